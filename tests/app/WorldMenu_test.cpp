// The World menu (pause, step, undo and redo, clear, remove grains, save picture) and zooming
// with Ctrl + wheel, driven through key events, menu actions and pointer events.
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "app/WorldMenu.h"
#include "canvas/Grytcanvas.h"
#include "core/Random.h"
#include "tests/cli/CliProcess.h"
#include "tests/support/Fifo.h"
#include "tests/support/ProgramTest.h"
#include "tools/Setting.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <sys/stat.h>

namespace {

// Whether the canvas took the wheel event; Qt hands one it leaves to the scroll area.
bool wheel(QPoint at, int angle, Qt::KeyboardModifiers mods) {
    // The event goes straight to the canvas with a local position, the global position mapped from
    // it and a vertical angle delta; 120 is one wheel notch, so 240 is two and -360 is three
    // notches back.
    QWidget* canvas = Form1->GrytCanvas1;
    QWheelEvent e(QPointF(at), canvas->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, angle),
                  Qt::NoButton, mods, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &e);
    // After sendEvent, isAccepted tells whether the canvas's handler took the event; without Ctrl
    // it is expected to stay unaccepted.
    return e.isAccepted();
}

} // namespace

class WorldMenuTest : public ProgramTest {
  protected:
    // Waits until the step counter has moved at least atLeast past its value at the call; the
    // result is false if waitUntil runs out of time first.
    bool stepsRun(int atLeast = 3) {
        const int64_t from = canvas()->getStepCount();
        return waitUntil([&] { return canvas()->getStepCount() >= from + atLeast; });
    }
    // No step in a while.
    bool standsStill() {
        // qWait keeps the event loop running for 150 ms, so the idle or thread driver gets every
        // chance to step; any single step makes the result false.
        const int64_t from = canvas()->getStepCount();
        QTest::qWait(150);
        return canvas()->getStepCount() == from;
    }
    void startActive() {
        // Key events reach only the active window, so the test waits for activation before any key
        // is sent.
        ASSERT_NO_FATAL_FAILURE(startShown());
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    }
};

TEST_F(WorldMenuTest, PauseStopsStepsWithEitherDriverAndSurvivesASwitch) {
    ASSERT_NO_FATAL_FAILURE(startActive());
    // Both drivers are tried in turn, and each is switched away from and back while paused, which
    // must keep the pause and the still world.
    for (const bool thread : {false, true}) {
        SCOPED_TRACE(thread ? "thread driver" : "idle driver");
        Form1->setUseThread(thread);
        ASSERT_TRUE(stepsRun());
        key(Qt::Key_Space);
        EXPECT_TRUE(Form1->worldMenu->Pause1->isChecked());
        EXPECT_TRUE(standsStill());
        EXPECT_TRUE(Form1->windowTitle().startsWith("Gryt Paused "));

        Form1->setUseThread(!thread);
        EXPECT_TRUE(Form1->worldMenu->Pause1->isChecked());
        EXPECT_TRUE(standsStill());
        Form1->setUseThread(thread);
        EXPECT_TRUE(standsStill());

        key(Qt::Key_Space);
        EXPECT_FALSE(Form1->worldMenu->Pause1->isChecked());
        EXPECT_TRUE(stepsRun());
        // Once running again, the title goes back to the form with the rate.
        EXPECT_EQ(Form1->windowTitle(), titleWithRate());
    }
}

TEST_F(WorldMenuTest, PausedSaysSoWithTheRateHiddenAndIsNotSaved) {
    writeWorld(file("pile.gryt"), 64, 48);
    ASSERT_NO_FATAL_FAILURE(startShown({file("pile.gryt")}));
    // With the rate hidden, the paused title is exactly the word Paused and the file name.
    Form1->showFPS = false;
    Form1->worldMenu->Pause1->trigger();
    EXPECT_EQ(Form1->windowTitle(), "Gryt Paused pile.gryt");
    Form1->worldMenu->Pause1->trigger();
    EXPECT_EQ(Form1->windowTitle(), "Gryt pile.gryt");

    // A world saved while paused runs when opened again.
    Form1->worldMenu->Pause1->trigger();
    // The world is paused when the window closes; reopening pile.gryt must start it running, so
    // the pause is not stored in the file.
    closeAndQuit();
    ASSERT_NO_FATAL_FAILURE(startShown({file("pile.gryt")}));
    EXPECT_FALSE(Form1->worldMenu->Pause1->isChecked());
    EXPECT_TRUE(stepsRun());
}

TEST_F(WorldMenuTest, StepGivesTheBytesOfOneCommandLineStep) {
    ASSERT_NO_FATAL_FAILURE(startActive());
    ASSERT_TRUE(stepsRun());
    key(Qt::Key_Period); // pauses a running world first
    ASSERT_TRUE(Form1->worldMenu->Pause1->isChecked());
    const QString in = file("in.gryt");
    ASSERT_TRUE(canvas()->save(in));

    // The random state is set to the command-line runner's start, so the step below makes the same
    // random choices as one command-line step from in.gryt.
    gryt::setRandomState(257, 1023); // the command-line runner's start
    const int64_t steps = canvas()->getStepCount();
    // While paused, each Period key press runs exactly one step.
    key(Qt::Key_Period);
    EXPECT_EQ(canvas()->getStepCount(), steps + 1);
    EXPECT_TRUE(standsStill());
    const QByteArray shown = worldBytes();

    const std::string out = file("cli.gryt").toStdString();
    const CliResult r = runCli({"run", in.toStdString(), "1", out});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(shown, readFile(QString::fromStdString(out)));
    // Guards against a trivial match in which the step moved no grain and both files equal the
    // input.
    EXPECT_NE(shown, readFile(in)) << "the step moved nothing";
}

TEST_F(WorldMenuTest, UndoAndRedoOfAStrokeWhileTheWorldRuns) {
    ASSERT_NO_FATAL_FAILURE(startActive());
    EXPECT_FALSE(Form1->worldMenu->Undo1->isEnabled());
    EXPECT_FALSE(Form1->worldMenu->Redo1->isEnabled());
    ASSERT_TRUE(stepsRun());

    const QByteArray before = worldBytes();
    // The world keeps running around the stroke and the undo; undo must still bring back the exact
    // bytes from before the stroke, so the grain moves made after the stroke are not kept.
    stroke({40, 100}, {200, 110});
    const QByteArray after = worldBytes();
    ASSERT_NE(before, after);
    EXPECT_TRUE(Form1->worldMenu->Undo1->isEnabled());
    ASSERT_TRUE(stepsRun()); // grains move on

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(worldBytes(), before);
    // Only one edit was made, so a single undo empties the undo history.
    EXPECT_FALSE(Form1->worldMenu->Undo1->isEnabled());
    EXPECT_TRUE(Form1->worldMenu->Redo1->isEnabled());

    ASSERT_TRUE(stepsRun());
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(worldBytes(), after);
    EXPECT_FALSE(Form1->worldMenu->Redo1->isEnabled());

    key(Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z is expected to redo just like Ctrl+Y: after the undo it brings back the state
    // after the stroke.
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(worldBytes(), after);
}

TEST_F(WorldMenuTest, EachEditIsTakenBackAndReappliedExactly) {
    ASSERT_NO_FATAL_FAILURE(startShown());
    // Paused, so the bytes change only through the edit under test and the before and after
    // snapshots can be compared exactly.
    Form1->worldMenu->Pause1->trigger();
    QImage picture(20, 12, QImage::Format_RGB32);
    picture.fill(qRgb(250, 10, 10));
    ASSERT_TRUE(picture.save(file("red.bmp"), "BMP"));

    struct Case {
        const char* name;
        // The tool step runs before the before snapshot is taken, so option changes are never part
        // of the edit that undo must take back.
        std::function<void()> tool; // options belong to the world but are no edit
        std::function<void()> edit;
    };
    const auto none = [] {};
    const Case cases[] = {
        {"wall stroke", none,
         [] {
             stroke({30, 120}, {180, 140});
         }},
        {"grain stroke",
         [this] {
             canvas()->setDrawColorMask(DrawGryt);
             canvas()->setDrawColorIndex(0xDC);
         },
         [] {
             stroke({60, 200}, {90, 210});
         }},
        {"grain eraser", [this] { canvas()->setEraserWidth(12); },
         [] {
             stroke({100, 20}, {140, 30}, Qt::RightButton);
         }},
        {"bitmap", none,
         [this] { withModal(chooseFile(file("red.bmp")), [] { Form1->N13->trigger(); }); }},
        {"clear world", none, [] { Form1->worldMenu->ClearWorld1->trigger(); }},
        // Undo brings back the grains Clear world took.
        {"remove grains", [] { Form1->worldMenu->Undo1->trigger(); },
         [] { Form1->worldMenu->RemoveGrains1->trigger(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.tool();
        const QByteArray before = worldBytes();
        c.edit();
        const QByteArray after = worldBytes();
        // Every edit must change the world, otherwise the undo and redo checks below would pass
        // without doing anything.
        ASSERT_NE(before, after);
        Form1->worldMenu->Undo1->trigger();
        EXPECT_EQ(worldBytes(), before);
        Form1->worldMenu->Redo1->trigger();
        EXPECT_EQ(worldBytes(), after);
    }
}

TEST_F(WorldMenuTest, ClearWorldAndRemoveGrainsKeepWhatTheyShould) {
    ASSERT_NO_FATAL_FAILURE(startShown());
    Form1->worldMenu->Pause1->trigger();
    const GrytAdmin& world = canvas()->world();
    const auto count = [&](auto pred) {
        int n = 0;
        for (uint8_t c : cellBytes(canvas()->world()))
            n += pred(c);
        return n;
    };
    // A wall painted over an erased grain's cell, whose grain entry stays in the list.
    const uint32_t stale = world.getGrain(0);
    const int sx = int(stale & 0xFFFFFF) % world.getWidth();
    const int sy = int(stale & 0xFFFFFF) / world.getWidth();
    // A wall is painted on the grain's cell; Remove grains must still leave that wall in place
    // even though the grain list names the cell.
    canvas()->setPixel(sx, sy, 1, DrawForeground);
    // Background colour 3 is set on cell 5, 5; it must survive Remove grains and reads back as
    // 0x30, outside the low four bits that hold the foreground kind.
    canvas()->setBackgroundColor(3, 0x123456, false);
    canvas()->setPixel(5, 5, 3, DrawBackground);
    const int walls = count([](uint8_t c) { return (c & 15) == 1; });
    const std::vector<uint32_t> colors(world.getColorTable(), world.getColorTable() + 256);

    Form1->worldMenu->RemoveGrains1->trigger();
    EXPECT_EQ(world.getGrainCount(), 0);
    // In the low four bits, 1 is a wall and 12 or more is a grain; no grain cell may remain, and
    // the wall count must not change.
    EXPECT_EQ(count([](uint8_t c) { return (c & 15) >= 12; }), 0);
    EXPECT_EQ(count([](uint8_t c) { return (c & 15) == 1; }), walls);
    EXPECT_EQ(canvas()->getPixel(5, 5, DrawBackground), 0x30);

    // Clear world zeroes every cell byte and the grain list, but keeps the 240 by 260 size and all
    // 256 entries of the colour table.
    Form1->worldMenu->ClearWorld1->trigger();
    EXPECT_EQ(world.getGrainCount(), 0);
    EXPECT_EQ(count([](uint8_t c) { return c != 0; }), 0);
    EXPECT_EQ(worldSize(), QSize(240, 260));
    EXPECT_EQ(std::vector<uint32_t>(world.getColorTable(), world.getColorTable() + 256), colors);
}

TEST_F(WorldMenuTest, ANewEditClearsRedoAndNewAndOpenClearBoth) {
    writeWorld(file("pile.gryt"), 64, 48);
    ASSERT_NO_FATAL_FAILURE(startShown());
    Form1->worldMenu->Pause1->trigger();
    stroke({30, 50}, {60, 50});
    stroke({30, 80}, {60, 80});
    Form1->worldMenu->Undo1->trigger();
    ASSERT_TRUE(Form1->worldMenu->Redo1->isEnabled());
    // A new stroke after an undo drops the redo history, while the undo history stays.
    stroke({30, 120}, {60, 120});
    EXPECT_FALSE(Form1->worldMenu->Redo1->isEnabled());
    Form1->worldMenu->Undo1->trigger();
    EXPECT_TRUE(Form1->worldMenu->Undo1->isEnabled());
    EXPECT_TRUE(Form1->worldMenu->Redo1->isEnabled());

    // Opening a world clears both histories, while the pause, which belongs to the window and not
    // the world, stays on.
    ASSERT_TRUE(withModal(chooseFile(file("pile.gryt")), [] { Form1->Open1->trigger(); }));
    ASSERT_EQ(worldSize(), QSize(64, 48));
    EXPECT_FALSE(Form1->worldMenu->Undo1->isEnabled());
    EXPECT_FALSE(Form1->worldMenu->Redo1->isEnabled());
    EXPECT_TRUE(Form1->worldMenu->Pause1->isChecked()) << "pausing is not the world's";

    stroke({10, 10}, {30, 20});
    Form1->worldMenu->Undo1->trigger();
    stroke({10, 30}, {30, 30});
    // Making a new world clears both histories as well and sets the size back to 240 by 260.
    ASSERT_TRUE(
        withModal([](QWidget*) { frmNew->Button1->click(); }, [] { Form1->N1->trigger(); }));
    ASSERT_EQ(worldSize(), QSize(240, 260));
    EXPECT_FALSE(Form1->worldMenu->Undo1->isEnabled());
    EXPECT_FALSE(Form1->worldMenu->Redo1->isEnabled());
}

TEST_F(WorldMenuTest, SavePictureWritesWhatTheCommandLineRendersAtThatZoom) {
    ASSERT_NO_FATAL_FAILURE(startShown());
    Form1->worldMenu->Pause1->trigger();
    Form1->N31->trigger(); // *4
    ASSERT_TRUE(
        withModal(chooseFile(file("shot")), [] { Form1->worldMenu->SavePicture1->trigger(); }));
    EXPECT_TRUE(messages.empty());
    const QImage saved(file("shot.png"));
    // The name shot has no extension, so the picture is saved as shot.png.
    ASSERT_FALSE(saved.isNull()) << "\".png\" is added to a name without one";

    const QString world = file("w.gryt");
    ASSERT_TRUE(canvas()->save(world));
    const std::string rendered = file("cli.png").toStdString();
    // At zoom 4 the 240 by 260 world renders to 960 by 1040 pixels, and the saved picture must
    // match the command-line render pixel for pixel.
    const CliResult r = runCli({"render", world.toStdString(), rendered, "--zoom", "4"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const QImage expected(QString::fromStdString(rendered));
    ASSERT_EQ(saved.size(), QSize(960, 1040));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
              expected.convertToFormat(QImage::Format_RGB32));
}

TEST_F(WorldMenuTest, SavePictureSaysWhyItCannotSave) {
    ASSERT_NO_FATAL_FAILURE(startShown());
    // No one may create files here, not even root.
    ASSERT_TRUE(
        withModal(chooseFile("/proc/shot.png"), [] { Form1->worldMenu->SavePicture1->trigger(); }));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::make_pair(QString("Gryt"), QString("Cannot save")));
    // The detail starts with the chosen path, followed by a colon and the reason.
    EXPECT_TRUE(messageDetails.value(0).startsWith("/proc/shot.png: "))
        << messageDetails.value(0).toStdString();
}

TEST_F(WorldMenuTest, SavePictureRefusesAPipeOrADeviceAndLeavesThemAsTheyWere) {
    ASSERT_NO_FATAL_FAILURE(startShown());
    // A pipe without a reader would block any writer that opens it, so runsWithoutBlocking shows
    // the save refuses without ever opening it.
    const Fifo pipe(file("pipe.png").toStdString());
    // A device under a picture's name (Save picture adds ".png" to "/dev/null").
    ASSERT_TRUE(QFile::link("/dev/null", file("device.png")));
    for (const QString& path : {file("pipe.png"), file("device.png")}) {
        SCOPED_TRACE(path.toStdString());
        messages.clear();
        messageDetails.clear();
        bool answered = false;
        EXPECT_TRUE(pipe.runsWithoutBlocking([&] {
            answered =
                withModal(chooseFile(path), [] { Form1->worldMenu->SavePicture1->trigger(); });
        })) << "the save waited on the pipe";
        ASSERT_TRUE(answered);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], std::make_pair(QString("Gryt"), QString("Cannot save")));
        // Both the pipe and the link to a device are refused with the same detail, since neither
        // is a regular file.
        EXPECT_EQ(messageDetails.value(0), path + ": cannot replace: not a regular file");
    }
    // Afterwards the pipe is still a pipe, device.png is still a symbolic link and its target is
    // still a character device.
    struct stat st = {};
    ASSERT_EQ(::stat(pipe.path().c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(::lstat(QFile::encodeName(file("device.png")).constData(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    // Listing System entries includes the pipe and the link; exactly the two names must be there,
    // with no other file left beside them.
    EXPECT_EQ(QDir(programDir()).entryList({"pipe*", "device*"}, QDir::AllEntries | QDir::System),
              (QStringList{"device.png", "pipe.png"}));
}

TEST_F(WorldMenuTest, SavePictureWritesTheFormatItsNameAsksForAndRefusesOthers) {
    ASSERT_NO_FATAL_FAILURE(startShown());
    Form1->worldMenu->Pause1->trigger();
    // The shown picture is taken once while paused, so every format is compared against the same
    // picture.
    const QImage shown = canvas()->picture();
    const struct {
        const char* name;
        const char* written; // the file the picture lands in; null: refused
        const char* format;  // what its bytes are
    } cases[] = {
        {"a.png", "a.png", "png"},    {"b.BMP", "b.BMP", "bmp"}, {"c.jpg", "c.jpg", "jpeg"},
        {"d.jpeg", "d.jpeg", "jpeg"}, {"e", "e.png", "png"},     {"f.gif", nullptr, nullptr},
        {"g.txt", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        messageDetails.clear();
        ASSERT_TRUE(
            withModal(chooseFile(file(c.name)), [] { Form1->worldMenu->SavePicture1->trigger(); }));
        // A refused name leaves no file and gives one message that lists the accepted extensions.
        if (!c.written) {
            EXPECT_FALSE(QFile::exists(file(c.name)));
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], std::make_pair(QString("Gryt"), QString("Cannot save")));
            EXPECT_TRUE(messageDetails.value(0).contains(".png, .bmp, .jpg or .jpeg"));
            continue;
        }
        EXPECT_TRUE(messages.empty());
        QImageReader reader(file(c.written));
        // The upper-case b.BMP must still be written as a BMP picture.
        EXPECT_EQ(reader.format(), QByteArray(c.format));
        const QImage saved = reader.read();
        ASSERT_EQ(saved.size(), shown.size());
        // Lossless formats hold exactly the picture shown.
        if (QByteArray(c.format) != "jpeg") {
            EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), shown);
        }
    }
    EXPECT_EQ(Form1->worldMenu->PictureDialog->windowTitle(), "Save picture");
}

TEST_F(WorldMenuTest, SpeedItemsSetTheIntervalAsTheSettingsFieldDoesAndFollowIt) {
    ASSERT_NO_FATAL_FAILURE(startShown());
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    WorldMenu* menu = Form1->worldMenu;
    // Returns the index of the only checked item, -1 if none is checked and -2 if more than one
    // is; aboutToShow is emitted first because the checks are set when the menu opens.
    const auto checked = [menu] {
        emit menu->Speed1->aboutToShow(); // as when the menu opens
        int index = -1;
        for (int i = 0; i < 4; ++i)
            if (menu->speedItems[i]->isChecked()) index = index == -1 ? i : -2;
        return index;
    };
    const Qt::Key keys[4] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};
    // Ctrl+Shift+1 to 4 set the intervals 0, 5, 20 and 100; going from the last key to the first
    // makes each press change the value.
    const uint32_t intervals[4] = {0, 5, 20, 100};
    for (int i = 3; i >= 0; --i) {
        SCOPED_TRACE(i);
        key(keys[i], Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(canvas()->getSpeed(), intervals[i]);
        EXPECT_EQ(frmSetting->Edit1->text(), QString::number(intervals[i]));
        EXPECT_EQ(checked(), i);
    }
    // An interval typed in the settings window: no item fits it.
    frmSetting->Edit1->setText("37");
    ASSERT_EQ(canvas()->getSpeed(), 37u);
    EXPECT_EQ(checked(), -1);
    canvas()->setSpeed(20);
    EXPECT_EQ(checked(), 2);
    // Chosen from the menu, the item is the one shown.
    menu->speedItems[0]->trigger();
    EXPECT_EQ(canvas()->getSpeed(), 0u);
    EXPECT_EQ(checked(), 0);
}

TEST_F(WorldMenuTest, CtrlWheelZoomsAboutTheCellUnderThePointer) {
    ASSERT_NO_FATAL_FAILURE(startShown());
    QScrollArea* area = Form1->clientArea;
    // The cell under viewport point v.
    const auto cellAt = [&](QPoint v) {
        QPoint p = v - canvas()->pos();
        int x = p.x(), y = p.y();
        canvas()->transXY(x, y);
        return QPoint(x, y);
    };
    const QPoint view(150, 170);
    const QPoint cell = cellAt(view);
    // One notch from *1 goes to *2, which makes the 240 by 260 world 480 by 520; the view must
    // scroll so the same cell stays under the pointer.
    wheel(view - canvas()->pos(), 120, Qt::ControlModifier);
    EXPECT_TRUE(Form1->N21->isChecked());
    EXPECT_EQ(canvas()->size(), QSize(480, 520));
    EXPECT_GT(area->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(cellAt(view), cell);

    wheel(view - canvas()->pos(), 240, Qt::ControlModifier); // two notches: *8
    EXPECT_TRUE(Form1->N41->isChecked());
    EXPECT_EQ(cellAt(view), cell);
    wheel(view - canvas()->pos(), 120, Qt::ControlModifier); // no level beyond *8
    EXPECT_TRUE(Form1->N41->isChecked());

    // Near the top left corner the view cannot scroll further: the corner stays in view.
    wheel(QPoint(4, 4) - canvas()->pos(), -120, Qt::ControlModifier);
    EXPECT_TRUE(Form1->N31->isChecked());

    // Without Ctrl the wheel is left to the scroll area around, and the zoom stays.
    EXPECT_FALSE(wheel(view - canvas()->pos(), -120, Qt::NoModifier));
    EXPECT_TRUE(Form1->N31->isChecked());

    // Three notches back from *4 give *1 and the original size.
    wheel(view - canvas()->pos(), -360, Qt::ControlModifier);
    EXPECT_TRUE(Form1->N11->isChecked());
    EXPECT_EQ(canvas()->size(), QSize(240, 260));
}

// Every item of the World menu has a mnemonic of its own, and each file dialog of ours is
// titled with its command.
TEST_F(WorldMenuTest, ItemsHaveTheirOwnMnemonicsAndDialogsTheirCommandsTitles) {
    ASSERT_NO_FATAL_FAILURE(start());
    QMap<QChar, QString> taken;
    for (QAction* item : Form1->worldMenu->World1->actions()) {
        if (item->isSeparator()) continue;
        const QString text = item->text();
        // The mnemonic is the letter after the first ampersand, lower-cased; an item without one
        // stops the test.
        const qsizetype at = text.indexOf(u'&');
        ASSERT_GE(at, 0) << text.toStdString();
        const QChar letter = text.at(at + 1).toLower();
        // No two items of the World menu may share a letter.
        EXPECT_FALSE(taken.contains(letter))
            << text.toStdString() << " and " << taken.value(letter).toStdString();
        taken.insert(letter, text);
    }

    QString title;
    // Records the dialog's title and cancels it, so the action returns and withModal can finish.
    const auto note = [&](QWidget* w) {
        title = w->windowTitle();
        cancelDialog(w);
    };
    withModal(note, [] { Form1->worldMenu->Record1->trigger(); });
    EXPECT_EQ(title, "Record animation");
    withModal(note, [] { Form1->N12->trigger(); });
    withModal(note, [] { Form1->Open1->trigger(); });
    EXPECT_EQ(title, "Open");
}
