// The keep-or-ask decision at a close, on a real canvas and real folders, without the window.
#include "app/Autosaver.h"
#include "app/UserFiles.h"
#include "app/WorldKeeper.h"
#include "canvas/Grytcanvas.h"
#include "platform/FileLock.h"
#include "platform/MessageBox.h"
#include "tests/support/MessageCatcher.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/TempDir.h"
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// The texts of the messages a signal close wrote to standard error ("Gryt: text (detail)").
QStringList textsOnStandardError(const std::string& err) {
    QStringList texts;
    for (const QString& line : QString::fromStdString(err).split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith("Gryt: ")) continue;
        texts << line.mid(6).section(" (", 0, 0);
    }
    return texts;
}

enum class End { Saved, Stays, Kept }; // Saved: the world is where it belongs, or dropped

TEST(WorldKeeper, ACloseSavesAsksKeepsOrStaysAsTheWorldAllows) {
    const QString kept = "The world was kept in the recovery folder";
    struct Case {
        const char* name;
        bool copy = false;              // another Gryt holds Default.gryt
        bool titled = false;            // the world has a file of its own, pile.gryt
        bool saveFails = false;         // its file (or Default.gryt) cannot be written
        bool bySignal = false;          // messages go to standard error
        bool exitWithoutSaving = false; // no save wanted
        bool named = false;             // the answer when a name is asked for
        End end = End::Saved;
        bool asked = false; // a name was asked for
        QStringList messages = {};
    };
    const Case cases[] = {
        {.name = "untitled"},
        {.name = "titled", .titled = true},
        {.name = "titled copy", .copy = true, .titled = true},
        {.name = "untitled fails",
         .saveFails = true,
         .end = End::Stays,
         .messages = {"Cannot save"}},
        {.name = "titled fails",
         .titled = true,
         .saveFails = true,
         .end = End::Stays,
         .messages = {"Cannot save"}},
        {.name = "untitled fails by signal",
         .saveFails = true,
         .bySignal = true,
         .end = End::Kept,
         .messages = {"Cannot save", kept}},
        {.name = "titled fails by signal",
         .titled = true,
         .saveFails = true,
         .bySignal = true,
         .end = End::Kept,
         .messages = {"Cannot save", kept}},
        {.name = "copy named", .copy = true, .named = true, .asked = true},
        {.name = "copy not named", .copy = true, .end = End::Stays, .asked = true},
        {.name = "copy by signal",
         .copy = true,
         .bySignal = true,
         .end = End::Kept,
         .messages = {kept}},
        {.name = "copy, exit without saving", .copy = true, .exitWithoutSaving = true},
        {.name = "fails, exit without saving", .saveFails = true, .exitWithoutSaving = true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir root;
        const QString dir = QString::fromStdString(root.path());
        writeFile(dir + "/Gryt4.ini", ""); // portable: everything stays in dir
        const UserFiles files(dir);
        const QString own = dir + (c.titled ? "/pile.gryt" : "/Default.gryt");
        if (c.saveFails) {
            ASSERT_TRUE(QDir(dir).mkdir(QFileInfo(own).fileName()));
        }
        FileLock otherGryt(files.defaultWorldLock());
        if (c.copy) {
            ASSERT_EQ(otherGryt.tryLock(), FileLock::Result::Locked);
        }

        TGrytCanvas canvas;
        canvas.resize(64, 48);
        canvas.setInnerWidth(64);
        canvas.setInnerHeight(48);
        canvas.init();
        const QString worldFile = c.titled ? own : QString();
        WorldKeeper keeper(
            files, canvas, [&] { return worldFile; }, nullptr);
        EXPECT_EQ(keeper.ownsDefaultWorld(), !c.copy);
        keeper.autosaver().saveNow(); // a recovery copy from the run, as the autosaver leaves
        keeper.autosaver().waitUntilWritten();
        const QString recovery = files.recoveryFolder();
        ASSERT_EQ(QDir(recovery).entryList({"*.gryt"}).size(), 1);

        MessageCatcher catcher;
        bool asked = false;
        if (c.bySignal) {
            platform::setMessagesToStandardError(true);
            testing::internal::CaptureStderr();
        }
        const bool closes = keeper.close(!c.exitWithoutSaving, [&] {
            asked = true;
            return c.named;
        });
        QStringList messages;
        if (c.bySignal) {
            messages = textsOnStandardError(testing::internal::GetCapturedStderr());
            platform::setMessagesToStandardError(false);
        }
        for (const auto& [caption, text] : catcher.messages)
            messages << text;

        EXPECT_EQ(closes, c.end != End::Stays);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(messages, c.messages);
        for (const QString& detail : catcher.messageDetails) // which file could not be saved
            EXPECT_EQ(detail.section(u'\n', 0, 0), own);
        // The run's copy stays while the window does, and for the next start when kept.
        EXPECT_EQ(QDir(recovery).entryList({"*.gryt"}).size(), c.end == End::Saved ? 0 : 1);
        const bool saved = !c.exitWithoutSaving && !c.saveFails && !(c.copy && !c.titled);
        EXPECT_EQ(QFileInfo(own).isFile(), saved);
        EXPECT_FALSE(c.copy && QFileInfo::exists(dir + "/Default.gryt")) << "another Gryt's";
    }
}

} // namespace
