// The File menu: New, Open, the bitmap commands, Save, Save as, the exits, and Copy.
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "app/WorldMenu.h"
#include "canvas/Grytcanvas.h"
#include "tests/support/BmpBytes.h"
#include "tests/support/Fifo.h"
#include "tests/support/ProgramTest.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

bool exists(const QString& path) {
    return QFile::exists(path);
}

// Writes a width x height BMP filled with one colour, so every pixel maps to the same palette slot
// and a load changes all covered cells alike.
void writeBitmap(const QString& path, int width, int height, QRgb color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    ASSERT_TRUE(image.save(path, "BMP"));
}

// TColor keeps red in the low byte, green in the next and blue in the third, so 0x123456 becomes
// qRgb(0x56, 0x34, 0x12); pictures written with it match the canvas's palette slots exactly.
QRgb rgbOf(TColor c) {
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

} // namespace

using AutoSaveTest = ProgramTest;

// The automatic save to Default.gryt comes before the New dialog opens, so cancelling still leaves
// the file behind, while the world keeps the starting size of 240 x 260.
TEST_F(AutoSaveTest, NewSavesTheWorldBeforeTheDialogEvenWhenCancelled) {
    start();
    ASSERT_TRUE(withModal(cancelDialog, [] { Form1->N1->trigger(); }));
    EXPECT_TRUE(exists(file("Default.gryt")));
    EXPECT_EQ(worldSize(), QSize(240, 260));
}

TEST_F(AutoSaveTest, NewOnATitledWorldSavesToItsFileAndLeavesAnUntitledWorld) {
    writeWorld(file("pile.gryt"), 64, 48);
    start({file("pile.gryt")});
    canvas()->setTitle("A title");
    canvas()->setExtraInfo("13 my notes");
    Form1->N21->trigger(); // zoomed before, real size after
    // Removing the world's own file first means its reappearance can only come from the save that
    // New makes before replacing the world.
    QFile::remove(file("pile.gryt"));
    ASSERT_TRUE(withModal(
        [](QWidget*) {
            // The first size choice is taken; the expected result below is a 112 x 192 world shown
            // at real size in a window that cannot be resized.
            frmNew->radioItems[0]->click(); // Small
            frmNew->Button1->click();
        },
        [] { Form1->N1->trigger(); }));
    EXPECT_TRUE(exists(file("pile.gryt")));
    EXPECT_FALSE(exists(file("Default.gryt")));
    EXPECT_EQ(worldSize(), QSize(112, 192));
    EXPECT_EQ(Form1->getClientSize(), QSize(112, 192));
    EXPECT_TRUE(Form1->N11->isChecked());
    EXPECT_FALSE(Form1->isSizeable());
    EXPECT_TRUE(Form1->getFilePath().isEmpty());
    EXPECT_EQ(Form1->windowTitle(), titleWithRate());
    EXPECT_EQ(canvas()->getTitle(), "");
    // Refreshed tool windows may have put the default kind choice back; the notes are gone.
    EXPECT_FALSE(canvas()->getExtraInfo().contains("notes"));
}

// Unlike New, Open saves only after a file is chosen, so a cancelled Open leaves no Default.gryt.
TEST_F(AutoSaveTest, OpenCancelledSavesNothing) {
    start();
    ASSERT_TRUE(withModal(cancelDialog, [] { Form1->Open1->trigger(); }));
    EXPECT_FALSE(exists(file("Default.gryt")));
}

// A bitmap chosen in Open is no world file: the save of pile.gryt still happens first, then one
// "Cannot open" message, and the world, path and title stay as they were.
TEST_F(AutoSaveTest, OpenOfAnUnreadableFileSavesFirstAndChangesNothing) {
    writeWorld(file("pile.gryt"), 64, 48);
    start({file("pile.gryt")});
    writeBitmap(file("picture.bmp"), 4, 4, qRgb(1, 2, 3));
    QFile::remove(file("pile.gryt"));
    Form1->showFPS = false; // a title that no rate change rebuilds
    Form1->updateCaption();
    ASSERT_TRUE(withModal(chooseFile(file("picture.bmp")), [] { Form1->Open1->trigger(); }));
    EXPECT_TRUE(exists(file("pile.gryt"))); // the automatic save came first
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::make_pair(QString("Gryt"), QString("Cannot open")));
    EXPECT_EQ(worldSize(), QSize(64, 48));
    EXPECT_EQ(Form1->getFilePath(), file("pile.gryt"));
    EXPECT_EQ(Form1->windowTitle(), "Gryt pile.gryt");
}

// Open after a zoom (N41) returns to real size: the canvas and client area both equal the opened
// 64 x 48 world, and N11 is the checked zoom item.
TEST_F(AutoSaveTest, OpenReplacesTheWorldAtRealSize) {
    writeWorld(file("pile.gryt"), 64, 48);
    start();
    Form1->N41->trigger();
    ASSERT_TRUE(withModal(chooseFile(file("pile.gryt")), [] { Form1->Open1->trigger(); }));
    EXPECT_TRUE(exists(file("Default.gryt")));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(worldSize(), QSize(64, 48));
    EXPECT_EQ(canvas()->size(), QSize(64, 48));
    EXPECT_EQ(Form1->getClientSize(), QSize(64, 48));
    EXPECT_TRUE(Form1->N11->isChecked());
    EXPECT_FALSE(Form1->N41->isChecked());
    EXPECT_EQ(Form1->getFilePath(), file("pile.gryt"));
    EXPECT_EQ(Form1->windowTitle(), titleWithRate("pile.gryt"));
}

// Open and the bitmap commands share one file dialog, so a cancelled Open keeps the bitmap filter;
// only a completed Open sets the world filter again, whose text then reads "Gryt file (*.gryt)"
// rather than the first "Gryt files (*.gryt)".
TEST_F(AutoSaveTest, OpenShowsTheFilterTheLastCommandLeft) {
    writeWorld(file("pile.gryt"), 64, 48);
    start();
    QString shown;
    const auto note = [&](QWidget* w) {
        shown = qobject_cast<QFileDialog*>(w)->nameFilters().value(0);
        cancelDialog(w);
    };
    withModal(note, [] { Form1->Open1->trigger(); });
    EXPECT_EQ(shown, "Gryt files (*.gryt)");
    withModal(note, [] { Form1->N12->trigger(); });
    EXPECT_EQ(shown, "Bitmap (*.bmp)");
    withModal(note, [] { Form1->Open1->trigger(); }); // cancelled: the filter stays
    EXPECT_EQ(shown, "Bitmap (*.bmp)");
    withModal(chooseFile(file("pile.gryt")), [] { Form1->Open1->trigger(); });
    withModal(note, [] { Form1->Open1->trigger(); });
    EXPECT_EQ(shown, "Gryt file (*.gryt)");
}

using SaveTest = ProgramTest;

// The folder "a.b" gives a typed path with a dot outside the file name: "a.b/world" is written
// without ".gryt", so the dot test looks at the whole path, while the title shows only the file's
// name.
TEST_F(SaveTest, SaveAsAddsTheExtensionOnlyToANameWithoutAnyDot) {
    ASSERT_TRUE(QDir(programDir()).mkdir("a.b"));
    struct Case {
        const char* typed;
        const char* written;
        const char* title;
    } cases[] = {
        {"world", "world.gryt", "Gryt world.gryt"},
        {"world.dat", "world.dat", "Gryt world.dat"},
        {"a.b/world", "a.b/world", "Gryt world"},
    };
    start();
    Form1->showFPS = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(withModal(chooseFile(file(c.typed)), [] { Form1->SaveAs1->trigger(); }));
        EXPECT_TRUE(exists(file(c.written)));
        EXPECT_EQ(Form1->getFilePath(), file(c.written));
        EXPECT_EQ(Form1->windowTitle(), c.title);
    }
    EXPECT_FALSE(exists(file("Default.gryt"))); // Save as never saves the old file first
}

// The first Save of an untitled world asks for a name and adds ".gryt"; the title keeps "Gryt "
// until updateCaption runs, and a later Save rewrites world.gryt without any dialog.
TEST_F(SaveTest, SaveOnAnUntitledWorldAsksOnceAndTheTitleFollowsLater) {
    start();
    Form1->showFPS = false;
    Form1->updateCaption();
    ASSERT_TRUE(withModal(chooseFile(file("world")), [] { Form1->Save1->trigger(); }));
    EXPECT_TRUE(exists(file("world.gryt")));
    EXPECT_EQ(Form1->getFileName(), "world.gryt");
    EXPECT_EQ(Form1->windowTitle(), "Gryt "); // not rebuilt by Save
    Form1->updateCaption();
    EXPECT_EQ(Form1->windowTitle(), "Gryt world.gryt");

    QFile::remove(file("world.gryt"));
    EXPECT_FALSE(withModal(cancelDialog, [] { Form1->Save1->trigger(); })); // no dialog now
    EXPECT_TRUE(exists(file("world.gryt")));
    EXPECT_FALSE(exists(file("Default.gryt")));
}

// The program folder stays without any file at all, Gryt4.ini and Default.gryt included.
TEST_F(SaveTest, SaveOnAnUntitledWorldCancelledWritesNothing) {
    start();
    ASSERT_TRUE(withModal(cancelDialog, [] { Form1->Save1->trigger(); }));
    EXPECT_TRUE(QDir(programDir()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(Form1->getFilePath().isEmpty());
}

// Saving into a folder that does not exist fails with one "Cannot save" message, and the path and
// title stay as they were before the command in both cases.
TEST_F(SaveTest, AFailedSaveIsShownAndKeepsTheName) {
    writeWorld(file("pile.gryt"), 64, 48);
    const auto before = readFileBytes(file("pile.gryt").toStdString());
    struct Case {
        const char* name;
        QStringList arguments;
        bool saveAs;
    } cases[] = {
        {"Save as on a titled world", {file("pile.gryt")}, true},
        {"Save on an untitled world", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The message list lives in the fixture and gathers across start and quit, so each case
        // clears it first.
        messages.clear();
        start(c.arguments);
        Form1->showFPS = false; // a title that no rate change rebuilds
        Form1->updateCaption();
        const QString path = Form1->getFilePath(), title = Form1->windowTitle();
        QAction* command = c.saveAs ? Form1->SaveAs1 : Form1->Save1;
        ASSERT_TRUE(
            withModal(chooseFile(file("missing/world.gryt")), [command] { command->trigger(); }));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], std::make_pair(QString("Gryt"), QString("Cannot save")));
        EXPECT_EQ(Form1->getFilePath(), path);
        EXPECT_EQ(Form1->windowTitle(), title);
        quit();
    }
    // Save as on pile.gryt never touched the old file: its bytes match those written before the
    // loop.
    EXPECT_EQ(readFileBytes(file("pile.gryt").toStdString()), before);
}

// Save and exit writes the world under its own file name rather than Default.gryt, hides the main
// window and writes the settings file too.
TEST_F(SaveTest, SaveAndExitWritesTheWorldsOwnFile) {
    writeWorld(file("pile.gryt"), 64, 48);
    start({file("pile.gryt")});
    QFile::remove(file("pile.gryt"));
    Form1->X1->trigger();
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_TRUE(exists(file("pile.gryt")));
    EXPECT_FALSE(exists(file("Default.gryt")));
    EXPECT_TRUE(exists(file("Gryt4.ini")));
}

// N31 is the *4 zoom: the 240 x 260 starting world gives a 960 x 1040 picture.
TEST_F(SaveTest, CopyPutsThePictureAtTheCurrentZoomOnTheClipboard) {
    start();
    Form1->N31->trigger();
    Form1->Copy1->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(960, 1040));
}

// At *8 a big world's picture would take gigabytes: it comes at the largest zoom at which it
// has no more pixels than the largest world has cells, here *2.
TEST_F(SaveTest, CopyOfABigWorldAtAHighZoomTakesTheLargestZoomThatFits) {
    // At *2 the 2048 x 2048 world gives a 4096 x 4096 picture; both higher zooms must copy that
    // same image.
    writeWorld(file("big.gryt"), 2048, 2048);
    start({file("big.gryt")});
    Form1->N21->trigger();
    const QImage atTwo = canvas()->picture();
    ASSERT_EQ(atTwo.size(), QSize(4096, 4096));
    for (QAction* zoom : {Form1->N31, Form1->N41}) {
        zoom->trigger();
        Form1->Copy1->trigger();
        EXPECT_EQ(QGuiApplication::clipboard()->image(), atTwo);
    }
}

// The main window is not shown in these tests, so no step changes a cell behind their back.
using BitmapTest = ProgramTest;

// A cell byte keeps the foreground in its low nibble and the background in its high nibble, so
// taking background slot 1 turns the first cell into (old & 0x0F) | 0x10 and leaves every other
// cell alone.
TEST_F(BitmapTest, OnePixelToTheBackgroundChangesOnlyTheFirstCellsBackground) {
    start();
    writeBitmap(file("dot.bmp"), 1, 1, rgbOf(canvas()->getBackgroundColor(1)));
    const auto before = cellBytes(canvas()->world());
    ASSERT_TRUE(withModal(chooseFile(file("dot.bmp")), [] { Form1->N13->trigger(); }));
    const auto after = cellBytes(canvas()->world());
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[0], (before[0] & 0x0F) | 0x10);
    size_t changed = 0;
    for (size_t i = 1; i < after.size(); ++i)
        changed += after[i] != before[i];
    EXPECT_EQ(changed, 0u);
    EXPECT_EQ(Form1->getFilePath(), "");
    EXPECT_FALSE(exists(file("Default.gryt"))); // nothing is saved first
}

// Background slot 5 gets a colour unique to it, so every pixel maps to 5; the 250 x 270 picture
// covers all 240 x 260 cells, each becoming (old & 0x0F) | 0x50, and the excess rows and columns
// are dropped.
TEST_F(BitmapTest, ABitmapLargerThanTheWorldIsCutAtItsEdges) {
    start();
    canvas()->setBackgroundColor(5, 0x123456, false); // a colour no other slot has
    writeBitmap(file("big.bmp"), 250, 270, rgbOf(0x123456));
    const auto before = cellBytes(canvas()->world());
    ASSERT_TRUE(withModal(chooseFile(file("big.bmp")), [] { Form1->N13->trigger(); }));
    const auto after = cellBytes(canvas()->world());
    ASSERT_EQ(after.size(), 240u * 260u);
    for (size_t i = 0; i < after.size(); ++i) {
        ASSERT_EQ(after[i], (before[i] & 0x0F) | 0x50) << "cell " << i;
    }
}

// The pixel is (100, 100, 100); the distance weighs red twice, green four times and blue once,
// e.g. green +10 costs 40 against blue +30 at 30, so slot 7 wins, while red +10 costs 20 and slot
// 3 wins over that same blue +30.
TEST_F(BitmapTest, EachPixelTakesTheNearestColourByTheTwoFourOneDistance) {
    const TColor far = 0xFFFFFF, pixel = 0x646464; // (100, 100, 100)
    struct Case {
        const char* name;
        TColor slot3, slot7;
        int expected;
    } cases[] = {
        {"exact tie goes to the lower index", 0x64645A, 0x64646E, 3}, // red -10 / +10
        {"green weighs four times", 0x646E64, 0x826464 /* blue +30 */, 7},
        {"red weighs twice", 0x64646E /* red +10: 20 */, 0x826464 /* blue +30 */, 3},
        {"a nearer colour wins", 0x505050, 0x646465, 7},
    };
    start();
    writeBitmap(file("dot.bmp"), 1, 1, rgbOf(pixel));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every slot is set to white, 155 away in each channel, so only slots 3 and 7 compete in
        // each case.
        for (int i = 0; i < 16; ++i)
            canvas()->setForeColor(i, far, false);
        canvas()->setForeColor(3, c.slot3, false);
        canvas()->setForeColor(7, c.slot7, false);
        // The background of cell (0, 0) is noted to show that a foreground load leaves it
        // untouched.
        const int background = canvas()->getPixel(0, 0, DrawBackground);
        ASSERT_TRUE(withModal(chooseFile(file("dot.bmp")), [] { Form1->N12->trigger(); }));
        EXPECT_EQ(canvas()->getPixel(0, 0, DrawForeground), c.expected);
        EXPECT_EQ(canvas()->getPixel(0, 0, DrawBackground), background);
    }
}

// With all sixteen slots black, every slot ties exactly and the lowest index, 0, wins; the cell is
// set to 9 first so an unchanged cell cannot pass.
TEST_F(BitmapTest, BlackTakesIndexZeroWhenColourZeroIsBlack) {
    start();
    for (int i = 0; i < 16; ++i)
        canvas()->setForeColor(i, 0x000000, false);
    writeBitmap(file("black.bmp"), 1, 1, qRgb(0, 0, 0));
    canvas()->setPixel(0, 0, 9, DrawForeground);
    ASSERT_TRUE(withModal(chooseFile(file("black.bmp")), [] { Form1->N12->trigger(); }));
    EXPECT_EQ(canvas()->getPixel(0, 0, DrawForeground), 0);
}

// Both stepping modes are tried: after the error the thread is running again only in thread mode
// and idle stepping only in the other, with no cell changed.
TEST_F(BitmapTest, AnUnreadableBitmapIsReportedAndSteppingResumesAsBefore) {
    ASSERT_NO_FATAL_FAILURE(writeFile(file("junk.bmp"), "this is not a picture"));
    for (bool thread : {false, true}) {
        SCOPED_TRACE(thread ? "thread" : "idle");
        messages.clear();
        start();
        Form1->setUseThread(thread);
        const auto before = cellBytes(canvas()->world());
        ASSERT_TRUE(withModal(chooseFile(file("junk.bmp")), [] { Form1->N12->trigger(); }));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].first, "Gryt");
        EXPECT_FALSE(messages[0].second.isEmpty());
        EXPECT_EQ(cellBytes(canvas()->world()), before);
        EXPECT_EQ(canvas()->getAutoMove(), thread);
        EXPECT_NE(Form1->isIdleStepping(), thread);
        quit();
    }
}

// The window is shown so steps can run; once the 8 x 8 picture is in, background slot 2 sits at
// (7, 7) as 0x20, and cells changing afterwards show the thread was restarted.
TEST_F(BitmapTest, LoadingWhileTheThreadStepsRestoresTheThread) {
    start();
    Form1->show();
    Form1->setUseThread(true);
    writeBitmap(file("dot.bmp"), 8, 8, rgbOf(canvas()->getBackgroundColor(2)));
    ASSERT_TRUE(withModal(chooseFile(file("dot.bmp")), [] { Form1->N13->trigger(); }));
    EXPECT_EQ(canvas()->getPixel(7, 7, DrawBackground), 0x20);
    EXPECT_TRUE(canvas()->getAutoMove());
    const auto before = cellBytes(canvas()->world());
    EXPECT_TRUE(waitUntil([&] { return cellBytes(canvas()->world()) != before; }));
}

// Files whose headers promise pixels that are not there: Qt's reader would hand out
// uninitialised memory or black rows for them, without an error.
TEST_F(BitmapTest, ADamagedBitmapIsReportedAndChangesNoCell) {
    using namespace bmpBytes;
    // Takes the bytes by value, so each case damages its own copy of a well-formed BMP.
    const auto damaged = [](std::vector<uint8_t> b,
                            const std::function<void(std::vector<uint8_t>&)>& damage) {
        damage(b);
        return b;
    };
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"pixel offset past the end",
         damaged(make(64, 64, 24), [](auto& b) { put32(b, pixelOffset, 1u << 20); })},
        {"rows missing at the end",
         damaged(make(64, 64, 24), [](auto& b) { b.resize(b.size() - 64 * 3 * 10); })},
        {"headers only", damaged(make(64, 64, 8), [](auto& b) { b.resize(54 + 1024); })},
        {"a height larger than the rows",
         damaged(make(64, 64, 24), [](auto& b) { put32(b, height, 100000); })},
        {"an unknown header size",
         damaged(make(64, 64, 24), [](auto& b) { put32(b, headerSize, 77); })},
    };
    start();
    canvas()->setForeColor(1, 0x808080, false); // the pictures' grey, were they taken
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        writeFileBytes(file("bad.bmp").toStdString(), c.bytes);
        const auto before = cellBytes(canvas()->world());
        ASSERT_TRUE(withModal(chooseFile(file("bad.bmp")), [] { Form1->N12->trigger(); }));
        EXPECT_EQ(cellBytes(canvas()->world()), before);
        // Exactly one message per damaged file, each captioned "Gryt" and with some text.
        EXPECT_EQ(messages.size(), 1u);
        for (const auto& [caption, text] : messages) {
            EXPECT_EQ(caption, "Gryt");
            EXPECT_FALSE(text.isEmpty());
        }
    }
}

// Reading a named pipe with no writer would block, so the load has to refuse it as "not a regular
// file" before reading, leaving the cells alone and stepping back on the idle loop.
TEST_F(BitmapTest, ABitmapThatIsAPipeIsReportedWithoutWaiting) {
    start();
    const Fifo fifo(file("pipe.bmp").toStdString());
    const auto before = cellBytes(canvas()->world());
    EXPECT_TRUE(fifo.runsWithoutBlocking([&] {
        ASSERT_TRUE(withModal(chooseFile(file("pipe.bmp")), [] { Form1->N12->trigger(); }));
    })) << "loading waited on the pipe";
    EXPECT_EQ(cellBytes(canvas()->world()), before);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::make_pair(QString("Gryt"), QString("not a regular file")));
    EXPECT_FALSE(canvas()->getAutoMove());
    EXPECT_TRUE(Form1->isIdleStepping());
}

// PNG goes through the same command as BMP; background slot 6 appears as 0x60 at the far corner
// (2, 1).
TEST_F(BitmapTest, OtherPictureFormatsStillLoad) {
    start();
    canvas()->setBackgroundColor(6, 0x345678, false);
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(rgbOf(0x345678));
    ASSERT_TRUE(image.save(file("picture.png"), "PNG"));
    ASSERT_TRUE(withModal(chooseFile(file("picture.png")), [] { Form1->N13->trigger(); }));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(canvas()->getPixel(2, 1, DrawBackground), 0x60);
}

TEST_F(AutoSaveTest, ATypedPathsCompletionListClosesWithTheDialog) {
    writeWorld(file("typed.gryt"), 64, 48);
    ASSERT_NO_FATAL_FAILURE(startShown());
    bool listShown = false;
    ASSERT_TRUE(withModal(
        [&](QWidget* w) {
            auto* dialog = static_cast<QFileDialog*>(w);
            dialog->setDirectory(programDir());
            auto* nameEdit = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(nameEdit, nullptr);
            // The list comes up once the folder has been read, as while typing.
            QTest::keyClicks(nameEdit, "typ");
            // The completion list appears only after the dialog has read the folder, so complete()
            // is asked again on each pass until the list shows.
            listShown = waitUntil([&] {
                nameEdit->completer()->complete();
                return nameEdit->completer()->popup()->isVisible();
            });
            nameEdit->setText(file("typed.gryt"));
            static_cast<QDialog*>(dialog)->accept();
        },
        [] { Form1->Open1->trigger(); }));
    ASSERT_TRUE(listShown);
    EXPECT_EQ(Form1->getFileName(), "typed.gryt");
    // Nothing stays up to take the next key or click, not even a list that turns up late.
    QCompleter* completer = Form1->OpenDialog1->findChild<QLineEdit*>("fileNameEdit")->completer();
    EXPECT_FALSE(completer->popup()->isVisible());
    // Asking for completion again after the dialog closed must not leave a list showing, not even
    // one that shows up late, and no popup may stay active.
    completer->complete();
    EXPECT_TRUE(waitUntil([&] { return !completer->popup()->isVisible(); }));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(BitmapTest, APausedWorldShowsALoadedPictureAndANewNameAtOnce) {
    ASSERT_NO_FATAL_FAILURE(startShown());
    Form1->worldMenu->Pause1->trigger();
    writeBitmap(file("dot.bmp"), 8, 8, rgbOf(canvas()->getBackgroundColor(2)));
    // Lets pending paints run so the paint count below is a settled baseline for the paused world.
    QTest::qWait(50);
    const int paints = canvas()->getPaintCount();
    ASSERT_TRUE(withModal(chooseFile(file("dot.bmp")), [] { Form1->N13->trigger(); }));
    EXPECT_EQ(Form1->OpenDialog1->windowTitle(), "Load picture to background");
    EXPECT_TRUE(waitUntil([&] { return canvas()->getPaintCount() > paints; }));

    ASSERT_TRUE(withModal(chooseFile(file("named")), [] { Form1->Save1->trigger(); }));
    // Unlike the title kept by Save when the rate is hidden, this title already shows the paused
    // state and the new name.
    EXPECT_EQ(Form1->windowTitle(), "Gryt Paused named.gryt");
    ASSERT_TRUE(withModal(cancelDialog, [] { Form1->Open1->trigger(); }));
    // The bitmap command's dialog title does not carry over to the next Open in the shared dialog.
    EXPECT_NE(Form1->OpenDialog1->windowTitle(), "Load picture to background");
}
