// World › Record animation: what the window shows becomes an animated GIF, which ends with the
// command, New, Open and the window, and fails without leaving a file.
#include "app/Recorder.h"
#include "app/Unit1.h"
#include "app/WorldMenu.h"
#include "canvas/Grytcanvas.h"
#include "tests/cli/CliProcess.h"
#include "tests/cli/RenderedPixels.h"
#include "tests/support/DecodedGif.h"
#include "tests/support/ProgramTest.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <filesystem>

namespace {

WorldMenu* menu() {
    return Form1->worldMenu;
}

} // namespace

class RecordingTest : public ProgramTest {
  protected:
    // Record animation with path typed into its dialog.
    void record(const QString& path) {
        ASSERT_TRUE(withModal(chooseFile(path), [] { menu()->Record1->trigger(); }));
    }
    // Paints of new pictures happen.
    bool framesShown(int atLeast = 3) {
        const int from = canvas()->getPaintCount();
        return waitUntil([&] { return canvas()->getPaintCount() >= from + atLeast; });
    }
    // The one message is "Animation saved." for path, with this many frames when given.
    void expectSaved(const QString& path, int frames = -1) {
        ASSERT_EQ(messages.size(), 1u) << messageDetails.join("|").toStdString();
        EXPECT_EQ(messages[0], std::make_pair(QString("Gryt"), QString("Animation saved.")));
        const QString detail = messageDetails.value(0);
        EXPECT_TRUE(detail.startsWith(QDir::toNativeSeparators(path) + "\n"))
            << detail.toStdString();
        if (frames >= 0) {
            EXPECT_TRUE(detail.contains(QString("\n%1 frames of ").arg(frames)))
                << detail.toStdString();
        }
    }
};

TEST_F(RecordingTest, TheFramesAreThePicturesTheWindowShowed) {
    ASSERT_NO_FATAL_FAILURE(startShown());
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    Form1->N21->trigger(); // *2
    menu()->Pause1->trigger();
    EXPECT_EQ(menu()->Record1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    ASSERT_TRUE(withModal(chooseFile(file("steps")), // ".gif" added
                          [] { QTest::keyClick(Form1, Qt::Key_R, Qt::ControlModifier); }));
    ASSERT_TRUE(menu()->isRecording());
    EXPECT_TRUE(menu()->Record1->isChecked());
    EXPECT_TRUE(Form1->windowTitle().startsWith("Gryt REC Paused "))
        << Form1->windowTitle().toStdString();

    // Each World › Step shows a new picture; the world file of each is rendered for comparison.
    // The encoder takes each frame before the next step: on a busy machine it would drop some.
    constexpr int kSteps = 3;
    QStringList worlds;
    for (int k = 0; k <= kSteps; ++k) {
        if (k > 0) {
            const int paints = canvas()->getPaintCount();
            menu()->Step1->trigger();
            ASSERT_TRUE(waitUntil([&] { return canvas()->getPaintCount() > paints; }));
        }
        menu()->recorder->waitUntilTaken();
        worlds << file(QString("step%1.gryt").arg(k));
        ASSERT_TRUE(canvas()->save(worlds.back()));
    }
    menu()->Record1->trigger(); // stops
    EXPECT_FALSE(menu()->isRecording());
    EXPECT_FALSE(menu()->Record1->isChecked());
    EXPECT_TRUE(Form1->windowTitle().startsWith("Gryt Paused "))
        << Form1->windowTitle().toStdString();
    ASSERT_NO_FATAL_FAILURE(expectSaved(file("steps.gif"), kSteps + 1));
    EXPECT_TRUE(messageDetails.value(0).contains(" of 480 by 520 pixels, "));
    EXPECT_TRUE(messageDetails.value(0).endsWith("\nNo frame was dropped."));

    const DecodedGif gif(file("steps.gif").toStdString());
    ASSERT_TRUE(gif.ok());
    EXPECT_EQ(gif.width(), 480);
    EXPECT_EQ(gif.height(), 520);
    ASSERT_EQ(gif.frames(), kSteps + 1);
    const auto screens = gif.screens();
    for (int k = 0; k <= kSteps; ++k) {
        SCOPED_TRACE("frame " + std::to_string(k));
        EXPECT_GE(gif.delay(k), 2);
        EXPECT_TRUE(screens[k] == rendered(worlds[k], 2, file("step.png")));
    }
}

// A picture of a big world costs a copy of all its cells, so while the encoder is busy the
// pictures shown go by; the one shown last is still the last frame.
TEST_F(RecordingTest, TheLastFrameIsThePictureShownLast) {
    ASSERT_NO_FATAL_FAILURE(startShown());
    writeWorld(file("big.gryt"), 1024, 1024);
    ASSERT_TRUE(Form1->openWorld(file("big.gryt")));
    ASSERT_NO_FATAL_FAILURE(record(file("big.gif")));
    ASSERT_TRUE(framesShown(10));
    menu()->Pause1->trigger();
    canvas()->update();
    ASSERT_TRUE(framesShown(1)); // the world as it stays
    ASSERT_TRUE(canvas()->save(file("last.gryt")));
    menu()->Record1->trigger();
    ASSERT_NO_FATAL_FAILURE(expectSaved(file("big.gif")));
    const DecodedGif gif(file("big.gif").toStdString());
    ASSERT_TRUE(gif.ok());
    EXPECT_GE(gif.frames(), 2);
    EXPECT_TRUE(gif.screens().back() == rendered(file("last.gryt"), 1, file("last.png")));
}

TEST_F(RecordingTest, NewOpenAndClosingEndTheRecordingWithAGoodFile) {
    const struct {
        const char* name;
        std::function<void()> stop;
    } cases[] = {
        {"New", [] { withModal(cancelDialog, [] { Form1->N1->trigger(); }); }},
        {"Open",
         [this] {
             writeWorld(file("other.gryt"), 64, 48);
             withModal(chooseFile(file("other.gryt")), [] { Form1->Open1->trigger(); });
         }},
        {"close", [this] { closeAndQuit(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        messageDetails.clear();
        const QString path = file(QString(c.name) + ".gif");
        ASSERT_NO_FATAL_FAILURE(startShown());
        ASSERT_NO_FATAL_FAILURE(record(path));
        ASSERT_TRUE(framesShown());
        c.stop();
        if (Form1) {
            EXPECT_FALSE(menu()->isRecording());
        }
        ASSERT_NO_FATAL_FAILURE(expectSaved(path));
        const DecodedGif gif(path.toStdString());
        ASSERT_TRUE(gif.ok());
        EXPECT_GE(gif.frames(), 2);
        EXPECT_EQ(gif.width(), 240);
        quit();
    }
}

TEST_F(RecordingTest, AFileThatCannotBeWrittenSaysCannotSaveAndLeavesNone) {
    ASSERT_NO_FATAL_FAILURE(startShown());
    // No one may create files here, not even root: refused at once.
    ASSERT_NO_FATAL_FAILURE(record("/proc/a.gif"));
    EXPECT_FALSE(menu()->isRecording());
    EXPECT_FALSE(menu()->Record1->isChecked());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::make_pair(QString("Gryt"), QString("Cannot save")));
    EXPECT_TRUE(messageDetails.value(0).startsWith("/proc/a.gif\n"))
        << messageDetails.value(0).toStdString();

    // A folder that goes while recording: the save at the end fails.
    const QString folder = file("gone");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_NO_FATAL_FAILURE(record(folder + "/a.gif"));
    ASSERT_TRUE(menu()->isRecording());
    ASSERT_TRUE(framesShown());
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(folder)); // another folder of that name
    menu()->Record1->trigger();
    EXPECT_FALSE(menu()->isRecording());
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], std::make_pair(QString("Gryt"), QString("Cannot save")));
    EXPECT_TRUE(messageDetails.value(1).startsWith(folder + "/a.gif\n"));
    EXPECT_TRUE(QDir(folder).isEmpty());
}
