// Start-up with world files that cannot be read: the program goes on as for a missing file.
#include "app/Unit1.h"
#include "tests/app/AppTestSupport.h"
#include <QFileInfo>
#include <sys/stat.h>

using StartUpFilesTest = AppTest;

// A pipe would block a plain open until someone writes to it: the window would never show.
TEST_F(StartUpFilesTest, APipeIsRefusedLikeAnUnreadableFile) {
    ASSERT_EQ(::mkfifo(file("pipe.gryt").toLocal8Bit().constData(), 0600), 0);
    writeWorld(file("Default.gryt"), 112, 192);
    start({file("pipe.gryt")});
    EXPECT_EQ(worldSize(), QSize(112, 192)) << "the default world after the pipe";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::make_pair(QString("Gryt"), QString("Cannot open file.")));
    EXPECT_TRUE(Form1->getFilePath().isEmpty());
    quit();

    // A pipe in place of the default world: a new world, as when there is none.
    ASSERT_TRUE(QFile::remove(file("Default.gryt")));
    ASSERT_EQ(::mkfifo(file("Default.gryt").toLocal8Bit().constData(), 0600), 0);
    messages.clear();
    start({file("pipe.gryt")});
    EXPECT_EQ(worldSize(), QSize(240, 260));
    EXPECT_EQ(messages.size(), 1u);
    Form1->newWorld(100, 64);
    closeAndQuit(); // the automatic save replaces the pipe by the world
    EXPECT_TRUE(QFileInfo(file("Default.gryt")).isFile());
    start();
    EXPECT_EQ(worldSize(), QSize(100, 64));
    quit();
}
