// Every message keeps its main text and caption and names the file and the reason under it.
#include "app/Unit1.h"
#include "platform/OpenDocument.h"
#include "tests/support/ProgramTest.h"
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

class MessageDetailTest : public ProgramTest {
  protected:
    ~MessageDetailTest() override { platform::setDocumentOpenerForTests(QString()); }

    // Shows the program with script standing in for the desktop's opener (xdg-open).
    void startWithOpener(const QByteArray& script) {
        writeFile(file("opener"), script);
        ASSERT_TRUE(QFile::setPermissions(file("opener"), QFileDevice::ReadOwner |
                                                              QFileDevice::WriteOwner |
                                                              QFileDevice::ExeOwner));
        platform::setOpenDocumentHookForTests(nullptr);
        platform::setDocumentOpenerForTests(file("opener"));
        startShown();
    }

    // The one message shown: its main text, and its detail split into file and reason.
    void expectMessage(const QString& text, const QString& path, const QString& reason) {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].first, "Gryt");
        EXPECT_EQ(messages[0].second, text);
        const QStringList lines = messageDetails.value(0).split('\n');
        ASSERT_EQ(lines.size(), 2) << messageDetails.value(0).toStdString();
        EXPECT_EQ(lines[0], QDir::toNativeSeparators(path));
        EXPECT_TRUE(lines[1].contains(reason, Qt::CaseInsensitive)) << lines[1].toStdString();
    }
};

TEST_F(MessageDetailTest, AWorldNamedOnTheCommandLineThatCannotBeRead) {
    start({file("missing.gryt")});
    expectMessage("Cannot open file.", file("missing.gryt"), "No such file");
}

TEST_F(MessageDetailTest, OpenOfAFileThatIsNoWorld) {
    writeFile(file("notes.gryt"), "GRYT2 and then some text");
    start();
    ASSERT_TRUE(withModal(chooseFile(file("notes.gryt")), [] { Form1->Open1->trigger(); }));
    expectMessage("Cannot open", file("notes.gryt"), "not a world file");
}

TEST_F(MessageDetailTest, SaveAsIntoAMissingFolder) {
    start();
    ASSERT_TRUE(
        withModal(chooseFile(file("missing/world.gryt")), [] { Form1->SaveAs1->trigger(); }));
    expectMessage("Cannot save", file("missing/world.gryt"), "No such file");
}

TEST_F(MessageDetailTest, TheAutomaticSaveAtClose) {
    ASSERT_TRUE(QDir(programDir()).mkdir("Default.gryt")); // a folder in the world's place
    writeFile(file("Gryt4.ini"), "");
    start();
    Form1->close();
    expectMessage("Cannot save", file("Default.gryt"), "directory");
}

TEST_F(MessageDetailTest, ABitmapThatCannotBeRead) {
    writeFile(file("junk.bmp"), "this is not a picture");
    start();
    ASSERT_TRUE(withModal(chooseFile(file("junk.bmp")), [] { Form1->N12->trigger(); }));
    // Our own words, then the file and the decoder's reason, as for every other file.
    expectMessage("Cannot read the picture.", file("junk.bmp"), "");
}

TEST_F(MessageDetailTest, AHelpPageThatNoProgramCanShow) {
    platform::setOpenDocumentResultHookForTests([this](const QString& path) {
        openedDocuments.append(path);
        return false;
    });
    const struct {
        const char* name;
        bool pageExists;
        const char* reason;
    } cases[] = {
        {"no viewer", true, "No program"},
        {"no page", false, "missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        messageDetails.clear();
        QDir(file("Help")).removeRecursively();
        if (c.pageExists) {
            ASSERT_TRUE(QDir(programDir()).mkdir("Help"));
            writeFile(file("Help/index.html"), "<html></html>");
        }
        ASSERT_NO_FATAL_FAILURE(startShown());
        QTest::keyClick(Form1, Qt::Key_F1);
        expectMessage("Cannot show the help page.", file("Help/index.html"), c.reason);
        quit();
    }
}

TEST_F(MessageDetailTest, AHelpPageThatOpensSaysNothing) {
    ASSERT_NO_FATAL_FAILURE(startShown());
    Form1->Index1->trigger();
    EXPECT_EQ(openedDocuments, QStringList{file("Help/index.html")});
    EXPECT_TRUE(messages.empty());
}

TEST_F(MessageDetailTest, AnOpenerThatFailsLaterIsReportedWithoutBlocking) {
    // A stand-in for xdg-open without a browser: it takes a moment, then exits with 3.
    ASSERT_NO_FATAL_FAILURE(startWithOpener("#!/bin/sh\nsleep 0.2\nexit 3\n"));
    Form1->Index1->trigger();
    EXPECT_TRUE(messages.empty()); // the window went on while the opener ran
    EXPECT_TRUE(waitUntil([this] { return !messages.empty(); }, 10000));
    expectMessage("Cannot show the help page.", file("Help/index.html"), "no program");
}

TEST_F(MessageDetailTest, AnOpenerThatSucceedsSaysNothing) {
    ASSERT_NO_FATAL_FAILURE(startWithOpener("#!/bin/sh\nexit 0\n"));
    Form1->Index1->trigger();
    QTest::qWait(500);
    EXPECT_TRUE(messages.empty());
}

} // namespace
