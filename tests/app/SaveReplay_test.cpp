// World › Save replay...: the world's last seconds as an animated GIF whose frames are the
// worlds at the kept positions, paced by the real time between them; a cancelled or failed
// save leaves no file.
#include "app/ReplaySaver.h"
#include "app/TimelineMenu.h"
#include "app/Unit1.h"
#include "app/WorldMenu.h"
#include "canvas/Grytcanvas.h"
#include "tests/cli/CliProcess.h"
#include "tests/cli/RenderedPixels.h"
#include "tests/support/DecodedGif.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ProgramTest.h"
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

class SaveReplayTest : public ProgramTest {
  protected:
    static TimelineMenu& menu() { return *Form1->timelineMenu; }
    static ReplaySaver& saver() { return *Form1->timelineMenu->replaySaver; }

    // Save replay with path typed into its dialog, which must be the replay's.
    static void saveReplay(const QString& path) {
        const auto choose = chooseFile(path);
        ASSERT_TRUE(withModal(
            [&](QWidget* dialog) {
                EXPECT_EQ(dialog->windowTitle(), "Save replay");
                choose(dialog);
            },
            [] { menu().SaveReplay1->trigger(); }));
    }
    // A paused world of its own, with some kept past.
    void startPausedWorld() {
        ASSERT_NO_FATAL_FAILURE(startShown());
        Form1->worldMenu->Pause1->trigger();
        Form1->newWorld(64, 48);
        for (int k = 0; k < 30; ++k)
            Form1->worldMenu->Step1->trigger();
    }
    // The files in the program folder.
    QStringList files() const { return QDir(programDir()).entryList(QDir::Files); }
};

TEST_F(SaveReplayTest, TheFramesAreTheKeptWorldsOfTheLastTenSecondsAtTheirRealPace) {
    FakeClock clock(1000);
    ASSERT_NO_FATAL_FAILURE(startShown());
    Form1->worldMenu->Pause1->trigger();
    Form1->newWorld(64, 48);
    Form1->N21->trigger(); // *2
    // Milliseconds before each step. The first position falls out of the last ten seconds;
    // steps less than 20 ms after the frame before are no frames, but the last one ends the
    // replay in place of the one before it.
    const uint32_t waits[] = {9950, 30, 5, 5, 5, 30, 25, 3};
    QStringList worlds{file("step0.gryt")};
    ASSERT_TRUE(canvas()->save(worlds.back()));
    for (const uint32_t wait : waits) {
        clock.advance(wait);
        Form1->worldMenu->Step1->trigger();
        worlds << file(QString("step%1.gryt").arg(worlds.size()));
        ASSERT_TRUE(canvas()->save(worlds.back()));
    }
    ASSERT_TRUE(menu().SaveReplay1->isEnabled());
    EXPECT_EQ(menu().SaveReplay1->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));

    ASSERT_NO_FATAL_FAILURE(saveReplay(file("replay"))); // ".gif" added
    ASSERT_TRUE(waitUntil([] { return !saver().isSaving(); }, 30000));
    ASSERT_EQ(messages.size(), 1u) << messageDetails.join("|").toStdString();
    EXPECT_EQ(messages[0], std::make_pair(QString("Gryt"), QString("Replay saved.")));
    EXPECT_TRUE(messageDetails.value(0).startsWith(QDir::toNativeSeparators(file("replay.gif")) +
                                                   "\n4 frames of 128 by 96 pixels, "))
        << messageDetails.value(0).toStdString();

    const DecodedGif gif(file("replay.gif").toStdString());
    ASSERT_TRUE(gif.ok());
    EXPECT_EQ(gif.width(), 128);
    EXPECT_EQ(gif.height(), 96);
    EXPECT_EQ(gif.loopCount(), 0);
    const struct {
        int world;
        int delay;
    } frames[] = {{1, 3}, {2, 5}, {6, 2}, {8, 2}};
    ASSERT_EQ(gif.frames(), int(std::size(frames)));
    const auto screens = gif.screens();
    for (int f = 0; f < gif.frames(); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        EXPECT_EQ(gif.delay(f), frames[f].delay);
        EXPECT_TRUE(screens[f] == rendered(worlds[frames[f].world], 2, file("frame.png")));
    }
    EXPECT_TRUE(canvas()->isPaused()); // the save paused nothing, and ran nothing
}

TEST_F(SaveReplayTest, ACancelledSaveLeavesNoFile) {
    ASSERT_NO_FATAL_FAILURE(startPausedWorld());
    const QStringList before = files();
    ASSERT_NO_FATAL_FAILURE(saveReplay(file("cancelled.gif")));
    QProgressDialog* progress = saver().progressDialog();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->windowTitle(), "Save replay");
    auto* cancel = progress->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] { return !saver().isSaving(); }, 30000));
    EXPECT_TRUE(messages.empty()) << messageDetails.join("|").toStdString();
    EXPECT_EQ(files(), before);
}

TEST_F(SaveReplayTest, AFailedWriteSaysCannotSaveAndLeavesNoFile) {
    ASSERT_NO_FATAL_FAILURE(startPausedWorld());
    const struct {
        const char* name;
        QString path;
        bool diskFull;
    } cases[] = {
        {"a folder no one may write in", "/proc/a.gif", false},
        {"a full disk", file("full.gif"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        messageDetails.clear();
        const QStringList before = files();
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (c.diskFull) limit = std::make_unique<FileSizeLimit>(64);
            ASSERT_NO_FATAL_FAILURE(saveReplay(c.path));
            ASSERT_TRUE(waitUntil([] { return !saver().isSaving(); }, 30000));
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], std::make_pair(QString("Gryt"), QString("Cannot save")));
        EXPECT_TRUE(messageDetails.value(0).startsWith(c.path + "\n"))
            << messageDetails.value(0).toStdString();
        EXPECT_EQ(files(), before);
    }
}

} // namespace
