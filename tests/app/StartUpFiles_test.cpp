// Start-up with world files that cannot be read: the program goes on as for a missing file.
#include "app/Unit1.h"
#include "tests/support/Fifo.h"
#include "tests/support/ProgramTest.h"
#include <QFileInfo>

using StartUpFilesTest = ProgramTest;

// A pipe would block a plain open until someone writes to it: the window would never show.
TEST_F(StartUpFilesTest, APipeIsRefusedLikeAnUnreadableFile) {
    const Fifo pipe(file("pipe.gryt").toStdString());
    writeWorld(file("Default.gryt"), 112, 192);
    ASSERT_TRUE(pipe.runsWithoutBlocking([&] { start({file("pipe.gryt")}); }))
        << "start-up waited on the pipe";
    EXPECT_EQ(worldSize(), QSize(112, 192)) << "the default world after the pipe";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::make_pair(QString("Gryt"), QString("Cannot open file.")));
    EXPECT_TRUE(Form1->getFilePath().isEmpty());
    quit();

    // A pipe in place of the default world: a new world, as when there is none.
    ASSERT_TRUE(QFile::remove(file("Default.gryt")));
    const Fifo defaultPipe(file("Default.gryt").toStdString());
    messages.clear();
    ASSERT_TRUE(defaultPipe.runsWithoutBlocking([&] { start({file("pipe.gryt")}); }))
        << "start-up waited on the pipe";
    EXPECT_EQ(worldSize(), QSize(240, 260));
    EXPECT_EQ(messages.size(), 1u);
    // The automatic save at close does not put a plain file in the pipe's place, and says so.
    messages.clear();
    closeAndQuit();
    EXPECT_FALSE(QFileInfo(file("Default.gryt")).isFile());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].second, QString("Cannot save"));
}
