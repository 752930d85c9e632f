// Start-up, settings file, closing, stepping drivers and the title bar of the main window.
#include "app/Unit1.h"
#include "canvas/Grytcanvas.h"
#include "platform/IniFile.h"
#include "tests/support/Fifo.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ProgramTest.h"
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <sys/stat.h>

using StartUpTest = ProgramTest;

// Without Default.gryt, start-up makes a 240 by 260 world with no file path and no message box;
// the 100 by 64 world made before the close must be written to Default.gryt and come back at the
// next start.
TEST_F(StartUpTest, WithoutDefaultWorldMakesMediumWorldAndClosingKeepsItForTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(startShown());
    EXPECT_EQ(worldSize(), QSize(240, 260));
    EXPECT_EQ(canvas()->size(), QSize(240, 260));
    // The shown client size is polled until it matches, since the layout settles only after the
    // window is shown; on failure the size it reached is printed.
    EXPECT_TRUE(waitUntil([this] { return shownClientSize() == QSize(240, 260); }))
        << shownClientSize().width() << "x" << shownClientSize().height();
    // The client area begins right at the menu bar's bottom edge, with nothing between the two.
    EXPECT_EQ(Form1->clientArea->y(), Form1->menuBar()->height());
    EXPECT_TRUE(Form1->N11->isChecked());
    EXPECT_FALSE(Form1->isSizeable());
    EXPECT_TRUE(Form1->getFilePath().isEmpty());
    EXPECT_TRUE(messages.empty());

    // A distinct size, so that the next start shows which world it opened.
    Form1->newWorld(100, 64);
    closeAndQuit();
    ASSERT_TRUE(fileExists(file("Default.gryt").toStdString()));

    start();
    // 100 by 64 here can only come from Default.gryt, since a fresh start without it gives 240 by
    // 260.
    EXPECT_EQ(worldSize(), QSize(100, 64));
    EXPECT_EQ(Form1->getClientSize(), QSize(100, 64));
    EXPECT_TRUE(Form1->getFilePath().isEmpty()); // the default world stays untitled
    // The empty file name leaves a trailing space after the rate, and ShowFPS is on by default, so
    // the FPS part is shown.
    EXPECT_EQ(Form1->windowTitle(), "Gryt FPS:0 ");
}

// Only a single argument names the world: with two, both are ignored and Default.gryt (112 by 192)
// opens, and a missing file falls back to it with one box.
TEST_F(StartUpTest, CommandLineChoosesTheWorld) {
    writeWorld(file("Default.gryt"), 112, 192);
    writeWorld(file("pile.gryt"), 64, 48);
    struct Case {
        const char* name;
        QStringList arguments;
        QSize world;
        QString title;
        // Serves both as the expected count of boxes and, when nonzero, as the signal to check the
        // box's text and the empty path and name.
        int cannotOpenMessages;
    } cases[] = {
        {"one good file", {file("pile.gryt")}, {64, 48}, "Gryt FPS:0 pile.gryt", 0},
        {"two arguments are ignored",
         {file("pile.gryt"), file("pile.gryt")},
         {112, 192},
         "Gryt FPS:0 ",
         0},
        {"missing file", {file("missing.gryt")}, {112, 192}, "Gryt FPS:0 ", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case so that boxes from an earlier start are not counted again.
        messages.clear();
        start(c.arguments);
        EXPECT_EQ(worldSize(), c.world);
        // In each case the client area takes exactly the world's size.
        EXPECT_EQ(Form1->getClientSize(), c.world);
        EXPECT_EQ(Form1->windowTitle(), c.title);
        ASSERT_EQ(static_cast<int>(messages.size()), c.cannotOpenMessages);
        if (c.cannotOpenMessages) {
            EXPECT_EQ(messages[0].first, "Gryt");
            EXPECT_EQ(messages[0].second, "Cannot open file.");
            EXPECT_TRUE(Form1->getFilePath().isEmpty());
            EXPECT_TRUE(Form1->getFileName().isEmpty());
        }
        // quit ends the run without the close-time saves, so no case writes over pile.gryt or
        // Default.gryt for the next one.
        quit();
    }
}

// A world opened from pile.gryt goes back to pile.gryt at close; no Default.gryt is created, and
// the second start reading 80 by 40 from pile.gryt proves the save.
TEST_F(StartUpTest, ATitledWorldIsSavedBackToItsOwnFileAtClose) {
    writeWorld(file("pile.gryt"), 64, 48);
    start({file("pile.gryt")});
    Form1->newWorld(80, 40); // changes the world, still titled pile.gryt
    closeAndQuit();
    EXPECT_FALSE(fileExists(file("Default.gryt").toStdString()));
    start({file("pile.gryt")});
    EXPECT_EQ(worldSize(), QSize(80, 40));
}

// Traced through the cases: UseThread=7 counts as on but "yes" as off, section and key names match
// regardless of case, a space before the value is accepted, and keys under another section are
// ignored.
TEST_F(StartUpTest, SettingsAreReadLeniently) {
    struct Case {
        const char* ini;
        bool useThread, onTop, showFPS;
    } cases[] = {
        {"", false, false, true}, // no file: the defaults
        {"[Gryt]\nUseThread=7\nAlwaysOnTop=1\nShowFPS=0\n", true, true, false},
        {"[Gryt]\nUseThread=yes\nAlwaysOnTop=0\n", false, false, true},
        {"[gryt]\nusethread= 1\n", true, false, true},
        {"[Other]\nUseThread=1\nShowFPS=0\n", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        // Removing first makes the empty case truly start without a file; a file is written only
        // for non-empty text.
        QFile::remove(file("Gryt4.ini"));
        if (*c.ini) writeFile(file("Gryt4.ini"), c.ini);
        start();
        // Thread mode and idle stepping exclude each other: with useThread the canvas moves
        // itself, otherwise the window steps it when idle.
        EXPECT_EQ(Form1->useThread, c.useThread);
        EXPECT_EQ(canvas()->getAutoMove(), c.useThread);
        EXPECT_EQ(Form1->isIdleStepping(), !c.useThread);
        EXPECT_EQ(Form1->getAlwaysOnTop(), c.onTop);
        EXPECT_EQ(Form1->showFPS, c.showFPS);
        // The FPS part of the title follows ShowFPS; with no file open only the trailing space
        // remains.
        EXPECT_EQ(Form1->windowTitle(), c.showFPS ? "Gryt FPS:0 " : "Gryt ");
        quit(); // no close: the file stays as written
    }
}

// After close, the leading comment line, the unknown Columns key and the [Other] section survive,
// while the three settings are rewritten with their new values.
TEST_F(StartUpTest, SettingsAreWrittenAtCloseKeepingOtherKeys) {
    writeFile(file("Gryt4.ini"), "; mine\n[Gryt]\nUseThread=0\nColumns=3\n\n[Other]\nA=b\n");
    start();
    Form1->setUseThread(true);
    Form1->setAlwaysOnTop(true);
    Form1->showFPS = false;
    Form1->N2->trigger(); // "Exit without saving" still writes the settings
    quit();

    const IniFile ini(file("Gryt4.ini"));
    EXPECT_EQ(ini.readString("Gryt", "UseThread"), "1");
    EXPECT_EQ(ini.readString("Gryt", "AlwaysOnTop"), "1");
    EXPECT_EQ(ini.readString("Gryt", "ShowFPS"), "0");
    EXPECT_EQ(ini.readString("Gryt", "Columns"), "3");
    EXPECT_EQ(ini.readString("Other", "A"), "b");
    EXPECT_TRUE(readFile(file("Gryt4.ini")).startsWith("; mine\n"));
    // The exit wrote no world, so Default.gryt is still absent, and no box was shown.
    EXPECT_FALSE(fileExists(file("Default.gryt").toStdString()));
    EXPECT_TRUE(messages.empty());
}

// The world would be lost with the window: the window stays until the user decides, and the
// settings are written when it does close.
TEST_F(StartUpTest, FailuresAtCloseAreShownAndTheWindowStaysUntilExitWithoutSaving) {
    // Directories where the files should go make both writes fail, even for root.
    ASSERT_TRUE(QDir(programDir()).mkdir("Default.gryt"));
    ASSERT_TRUE(QDir(programDir()).mkdir("Gryt4.ini"));
    start();
    bool closed = false;
    // formClosed is the test's only sign that the window really went away.
    QObject::connect(Form1, &TForm1::formClosed, [&] { closed = true; });
    Form1->X1->trigger();
    // The world cannot be written into the Default.gryt directory, so the window stays open and
    // shows one "Cannot save" box.
    EXPECT_FALSE(closed);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::make_pair(QString("Gryt"), QString("Cannot save")));

    // This time the window closes despite the failure; the second box names Gryt4.ini because the
    // settings still cannot be written into that directory.
    Form1->N2->trigger();
    EXPECT_TRUE(closed);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].first, "Gryt");
    EXPECT_TRUE(messages[1].second.contains("Gryt4.ini")) << messages[1].second.toStdString();
}

// A close asked for by a signal (logout, kill) has nobody to answer a box: failures go to
// standard error, and the program still ends.
TEST_F(StartUpTest, FailuresAtACloseBySignalGoToStandardError) {
    ASSERT_TRUE(QDir(programDir()).mkdir("Default.gryt"));
    ASSERT_TRUE(QDir(programDir()).mkdir("Gryt4.ini"));
    start();
    // closeBySignal reports whether the program ended and what it wrote to standard error.
    const auto [ended, err] = closeBySignal();
    EXPECT_TRUE(ended);
    // No box may appear, since a close by signal has nobody to answer one.
    EXPECT_TRUE(messages.empty()) << messages.size() << " boxes";
    EXPECT_NE(err.find("Gryt: Cannot save"), std::string::npos) << err;
    EXPECT_NE(err.find("Gryt4.ini"), std::string::npos) << err;
}

// With Gryt4.ini a FIFO, both start and close must return without blocking; start-up falls back to
// the defaults, useThread off and ShowFPS on.
TEST_F(StartUpTest, ASettingsFileThatIsAPipeGivesTheDefaultsAndIsLeftAlone) {
    const Fifo fifo(file("Gryt4.ini").toStdString());
    ASSERT_TRUE(fifo.runsWithoutBlocking([this] { start(); })) << "start-up waited on the pipe";
    EXPECT_FALSE(Form1->useThread);
    EXPECT_TRUE(Form1->showFPS);
    // Changing ShowFPS gives the close something to write, which is refused with a single box
    // naming the file.
    Form1->showFPS = false;
    ASSERT_TRUE(fifo.runsWithoutBlocking([this] { closeAndQuit(); })) << "closing waited";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, "Gryt");
    EXPECT_TRUE(messages[0].second.contains("Gryt4.ini")) << messages[0].second.toStdString();
    EXPECT_TRUE(messages[0].second.contains("not a regular file"))
        << messages[0].second.toStdString();
    // stat confirms the path is still a FIFO and was not replaced by a regular file.
    struct stat st = {};
    ASSERT_EQ(::stat(fifo.path().c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// A full disk at close (a file size limit here): the settings file stays whole, and the window
// says so once, with the file and the reason.
TEST_F(StartUpTest, SettingsThatCannotBeWrittenAreKeptWholeAndReportedOnce) {
    // The 400 added lines make the file about 5,100 bytes (Line0 to Line9 at 11 bytes, Line10 to
    // Line99 at 12, Line100 to Line399 at 13), above the 4096-byte limit, so rewriting it must
    // fail partway.
    QByteArray settings = "[Gryt]\nShowFPS=1\n[Mine]\n";
    for (int i = 0; i < 400; ++i)
        settings += "Line" + QByteArray::number(i) + "=kept\n";
    writeFile(file("Gryt4.ini"), settings);
    start();
    Form1->showFPS = false;
    {
        // The limit lives only in this block, so it covers the exit's write and is lifted before
        // quit.
        const FileSizeLimit limit(4096);
        Form1->N2->trigger(); // "Exit without saving" writes the settings alone
    }
    quit();
    // Byte for byte the old file remains: the failed write neither truncated nor half-replaced it.
    EXPECT_EQ(readFile(file("Gryt4.ini")), settings);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              std::make_pair(QString("Gryt"), "Cannot save the settings to " + file("Gryt4.ini") +
                                                  ": cannot write: File too large"));
}

// The 64 by 64 world replaces the default one only in memory; after the exit, Default.gryt keeps
// its earlier bytes while Gryt4.ini is still written.
TEST_F(StartUpTest, ExitWithoutSavingLeavesTheDefaultWorldAsItWas) {
    writeWorld(file("Default.gryt"), 112, 192);
    const auto before = readFileBytes(file("Default.gryt").toStdString());
    start();
    Form1->newWorld(64, 64);
    Form1->N2->trigger();
    quit();
    EXPECT_EQ(readFileBytes(file("Default.gryt").toStdString()), before);
    EXPECT_TRUE(fileExists(file("Gryt4.ini").toStdString()));
}

using DriverTest = ProgramTest;

// The sequence repeats each mode twice in a row, so setting the current mode again is checked too;
// after every switch the world must keep changing, so one driver is stepping.
TEST_F(DriverTest, SwitchingTheSteppingModeLeavesExactlyOneDriverThatSteps) {
    ASSERT_NO_FATAL_FAILURE(startShown());
    const bool sequence[] = {true, true, false, false, true, false};
    for (bool thread : sequence) {
        SCOPED_TRACE(thread ? "thread" : "idle");
        Form1->setUseThread(thread);
        EXPECT_EQ(Form1->useThread, thread);
        EXPECT_EQ(canvas()->getAutoMove(), thread);
        EXPECT_NE(Form1->isIdleStepping(), canvas()->getAutoMove());
        // Snapshot of the cells, compared until a step changes them.
        const auto before = cellBytes(canvas()->world());
        EXPECT_TRUE(waitUntil([&] { return cellBytes(canvas()->world()) != before; }))
            << "the world does not move";
    }
}

TEST_F(DriverTest, TheTitleShowsTheRateAndTheFileName) {
    writeWorld(file("pile.gryt"), 64, 48);
    struct Case {
        bool showFPS;
        QStringList arguments;
        QString expected; // %1: the rate
    } cases[] = {
        {true, {}, "Gryt FPS:%1 "},
        {false, {}, "Gryt "},
        {true, {file("pile.gryt")}, "Gryt FPS:%1 pile.gryt"},
        {false, {file("pile.gryt")}, "Gryt pile.gryt"},
    };
    for (const Case& c : cases) {
        start(c.arguments);
        Form1->show();
        Form1->showFPS = c.showFPS;
        // updateCaption rebuilds the title from the showFPS value just set.
        Form1->updateCaption();
        // Let the rate change at least once while the window steps.
        ASSERT_TRUE(waitUntil([this] { return canvas()->getFPS() > 0; }));
        // Only with ShowFPS is the rate filled in; the FPS is read after the wait, so it is above
        // zero.
        const QString expected = c.showFPS ? c.expected.arg(canvas()->getFPS()) : c.expected;
        EXPECT_EQ(Form1->windowTitle(), expected);
        quit();
    }
}

using WindowTest = ProgramTest;

// Without zoom, a paint that finds the canvas resized would replace the world; nothing the
// window goes through may resize it.
TEST_F(WindowTest, ShowingHidingMovingAndResizingNeverReplaceTheWorld) {
    ASSERT_NO_FATAL_FAILURE(startShown());
    QTest::qWait(50);
    // Background markers: steps move grains in the foreground and leave backgrounds alone.
    const QPoint marks[] = {{0, 0}, {120, 130}, {239, 259}};
    // Value 15 goes to three background points, two of them the opposite corners of the 240 by 260
    // world; worldIntact expects each to read back as 0xF0 and the size unchanged.
    for (QPoint p : marks)
        canvas()->setPixel(p.x(), p.y(), 15, DrawBackground);
    const auto worldIntact = [&] {
        for (QPoint p : marks)
            if (canvas()->getPixel(p.x(), p.y(), DrawBackground) != 0xF0) return false;
        return worldSize() == QSize(240, 260);
    };

    const std::pair<const char*, std::function<void()>> steps[] = {
        {"hide", [] { Form1->hide(); }},
        {"show", [] { Form1->show(); }},
        {"move", [] { Form1->move(Form1->x() + 37, Form1->y() + 11); }},
        {"resize at real size", [] { Form1->resize(500, 500); }},
        {"zoom", [] { Form1->N21->trigger(); }},
        {"resize zoomed", [] { Form1->resize(900, 800); }},
        {"shrink zoomed", [] { Form1->resize(90, 80); }},
        {"hide zoomed", [] { Form1->hide(); }},
        {"show zoomed", [] { Form1->show(); }},
        {"real size", [] { Form1->N11->trigger(); }},
        {"minimize", [] { Form1->showMinimized(); }},
        {"restore", [] { Form1->showNormal(); }},
    };
    for (const auto& [name, action] : steps) {
        SCOPED_TRACE(name);
        // The paint count is taken before each action so the check can follow a paint that would
        // have replaced a resized world.
        const int paints = canvas()->getPaintCount();
        action();
        QTest::qWait(30);
        // A hidden or minimized window may not paint, so the wait for a new paint is made only
        // when visible, at most 500 ms.
        if (Form1->isVisible()) waitUntil([&] { return canvas()->getPaintCount() > paints; }, 500);
        EXPECT_TRUE(worldIntact());
    }
}
