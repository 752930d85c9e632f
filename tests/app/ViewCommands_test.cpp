// Zoom, the tool-window commands with their placement, help and About.
#include "app/ToolWindows.h"
#include "app/Unit1.h"
#include "app/Unit3.h"
#include "canvas/Grytcanvas.h"
#include "tests/support/ProgramTest.h"
#include "tools/Color.h"
#include "tools/Grytset.h"
#include "tools/Setting.h"
#include "tools/Unit4.h"
#include <QApplication>
#include <QDragMoveEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>

namespace {

// Counts the checked zoom items among the four. The tests expect exactly one.
int checkedZoomItems() {
    int n = 0;
    for (QAction* item : {Form1->N11, Form1->N21, Form1->N31, Form1->N41})
        n += item->isChecked();
    return n;
}

bool scrollBarsShown() {
    return Form1->clientArea->horizontalScrollBar()->isVisible() ||
           Form1->clientArea->verticalScrollBar()->isVisible();
}

} // namespace

using ZoomTest = ProgramTest;

// Zooming by two doubles the 240 by 260 world's canvas to 480 by 520 but keeps the client size, so
// scroll bars appear and the window becomes sizeable. Real size brings canvas and client area back
// to the world, with a fixed window and no scroll bars.
TEST_F(ZoomTest, ZoomingKeepsTheWindowAndRealSizeFitsItToTheWorldAgain) {
    ASSERT_NO_FATAL_FAILURE(startShown());
    Form1->N21->trigger();
    EXPECT_EQ(canvas()->size(), QSize(480, 520));
    EXPECT_EQ(worldSize(), QSize(240, 260));
    EXPECT_TRUE(Form1->N21->isChecked());
    EXPECT_EQ(checkedZoomItems(), 1);
    EXPECT_TRUE(Form1->isSizeable());
    // Waited for, since the shown size and the scroll bars follow the change only after events are
    // processed.
    EXPECT_TRUE(waitUntil([this] { return shownClientSize() == QSize(240, 260); }));
    EXPECT_TRUE(waitUntil(scrollBarsShown));

    Form1->N11->trigger();
    EXPECT_EQ(canvas()->size(), QSize(240, 260));
    EXPECT_TRUE(Form1->N11->isChecked());
    EXPECT_EQ(checkedZoomItems(), 1);
    EXPECT_FALSE(Form1->isSizeable());
    EXPECT_EQ(Form1->minimumSize(), Form1->maximumSize());
    EXPECT_TRUE(waitUntil([this] { return shownClientSize() == QSize(240, 260); }));
    EXPECT_TRUE(waitUntil([] { return !scrollBarsShown(); }));
}

// At eight times the canvas is 1920 by 2080, yet the client area stays 240 by 260. After the user
// enlarges it to 1000 by 1000, zooming to two times shrinks it to the 480 by 520 canvas.
TEST_F(ZoomTest, TheClientAreaOnlyShrinksToTheZoomedCanvas) {
    ASSERT_NO_FATAL_FAILURE(startShown());
    Form1->N41->trigger(); // *8
    EXPECT_EQ(canvas()->size(), QSize(1920, 2080));
    EXPECT_EQ(Form1->getClientSize(), QSize(240, 260));     // never grows
    // The menu bar's height is added because the client size does not include it.
    Form1->resize(1000, 1000 + Form1->menuBar()->height()); // the user enlarges it
    EXPECT_TRUE(waitUntil([this] { return shownClientSize() == QSize(1000, 1000); }));
    Form1->N21->trigger(); // *2
    EXPECT_EQ(canvas()->size(), QSize(480, 520));
    EXPECT_TRUE(waitUntil([this] { return shownClientSize() == QSize(480, 520); }));
    EXPECT_EQ(checkedZoomItems(), 1);
}

// New world at any zoom goes back to real size: the canvas is the new 112 by 192 world and the
// window is no longer sizeable.
TEST_F(ZoomTest, NewWorldWhileZoomedReturnsToRealSize) {
    ASSERT_NO_FATAL_FAILURE(startShown());
    Form1->N31->trigger();
    Form1->newWorld(112, 192);
    EXPECT_FALSE(Form1->isSizeable());
    EXPECT_EQ(canvas()->size(), QSize(112, 192));
    EXPECT_TRUE(waitUntil([this] { return shownClientSize() == QSize(112, 192); }));
}

using DragTest = ProgramTest;

// In an 800 by 800 client area with a 480 by 520 canvas, 700,700 below the menu is bare and
// 100,100 lies on the canvas. The third point is in the middle of the menu bar. Only the bare
// point accepts the move.
TEST_F(DragTest, ADragIsWelcomeOnlyWhereTheCanvasDoesNotCoverTheClientArea) {
    ASSERT_NO_FATAL_FAILURE(startShown());
    Form1->N21->trigger(); // a 480 by 520 canvas in an enlarged window leaves bare client area
    const int menu = Form1->menuBar()->height();
    Form1->resize(800, 800 + menu);
    ASSERT_TRUE(waitUntil([this] { return shownClientSize() == QSize(800, 800); }));
    QMimeData data;
    data.setData("application/x-gryt-tool-window", QByteArray());
    const struct {
        const char* where;
        QPoint at;
        bool accepted;
    } cases[] = {
        {"bare client area", {700, menu + 700}, true},
        {"canvas", {100, menu + 100}, false},
        {"menu bar", {300, menu / 2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // An enter is sent before each move, as a real drag would do. Only the move's acceptance
        // is checked.
        QDragEnterEvent enter(c.at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Form1, &enter);
        QDragMoveEvent move(c.at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Form1, &move);
        EXPECT_EQ(move.isAccepted(), c.accepted);
    }
}

using HelpTest = ProgramTest;

// F1 on the canvas and the Index command each open the index page from the Help folder beside the
// program. openedDocuments records one entry per request.
TEST_F(HelpTest, F1AndIndexOpenTheHelpIndexPage) {
    ASSERT_NO_FATAL_FAILURE(startShown());
    Form1->activateWindow();
    // Waits until the main window is active so the key click is delivered as a user's would be.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    QTest::keyClick(Form1->GrytCanvas1, Qt::Key_F1);
    Form1->Index1->trigger();
    EXPECT_EQ(openedDocuments, QStringList({file("Help/index.html"), file("Help/index.html")}));
}

// About opens modally as frmAbout with its caption and version text, and its Button1 hides it
// again.
TEST_F(HelpTest, AboutShowsModallyAndOkClosesIt) {
    start();
    QString caption;
    const bool shown = withModal(
        [&](QWidget* w) {
            caption = w->windowTitle();
            EXPECT_EQ(w, frmAbout);
            frmAbout->Button1->click();
        },
        [] { Form1->N6->trigger(); });
    EXPECT_TRUE(shown);
    EXPECT_EQ(caption, "About gryt...");
    EXPECT_EQ(frmAbout->Label1->text(), "Gryt ver 4.11 for Linux");
    EXPECT_FALSE(frmAbout->isVisible());
}

using ToolPlacementTest = ProgramTest;

TEST_F(ToolPlacementTest, ToolWindowsArePlacedBesideTheMainWindow) {
    start();
    Form1->move(50, 300);
    const QRect main = Form1->frameGeometry();
    const int screenRight = Form1->screen()->geometry().right() + 1;

    // No room left of the main window at the screen's left edge: the drawing tool goes right.
    Form1->N8->trigger();
    EXPECT_TRUE(frmTool->isVisible());
    ASSERT_LT(50 - frmTool->frameGeometry().width(), 0);
    EXPECT_EQ(frmTool->pos(), QPoint(main.right() + 1, 300));

    Form1->N9->trigger();
    EXPECT_TRUE(frmSetting->isVisible());
    // 18 is 50 - 32: the settings window sits 32 pixels left of the main window and just above it,
    // with its top clamped at 0.
    EXPECT_EQ(frmSetting->pos(),
              QPoint(18, std::max(0, 300 - frmSetting->frameGeometry().height())));

    // Nor right of it at the right edge: the grain kind window goes left.
    Form1->move(screenRight - main.width(), 300);
    Form1->N7->trigger();
    EXPECT_TRUE(frmGrytSetting->isVisible());
    // The kinds window's right edge meets the moved main window's left edge.
    EXPECT_EQ(frmGrytSetting->frameGeometry().right() + 1, screenRight - main.width());
    EXPECT_EQ(frmGrytSetting->y(), 300);
}

// Frames come to 130 by 282, 196 by 357 and 164 by 326. The tool goes to 519 - 130 = 389. From x
// 20 it would start at -110, so it goes right to 20 + 242 = 262. Settings land at 519 - 32 = 487
// and 362 - 326 = 36. With no room, kinds sit at 1280 - 196 = 1084.
TEST(ToolPlacementRules, PlaceTheOuterFrames) {
    // Frames as openbox draws them: a 20-pixel title bar and 1-pixel borders around the
    // drawing tool (128 by 261), the grain kinds (194 by 336) and the settings (162 by 305).
    const QMargins m(1, 20, 1, 1);
    const QSize tool = QSize(128, 261).grownBy(m), kinds = QSize(194, 336).grownBy(m),
                settings = QSize(162, 305).grownBy(m);
    const QRect screen(0, 0, 1280, 1024);
    const QRect main(519, 362, 242, 300), topRight(1099, 40, 242, 300), left(20, 400, 242, 300);
    // A big world full screen: no room on any side.
    const QRect whole(0, 0, 1280, 1000);
    struct Case {
        const char* what;
        QPoint place, expected;
    };
    using namespace toolWindows;
    // Above the top-right main, settings would start at 40 - 326, so they go below at 40 + 300 =
    // 340. From the left main, x 20 - 32 is clamped to 0 and y is 400 - 326 = 74. On the second
    // screen the tool goes to 1799 - 130 = 1669.
    const Case cases[] = {
        {"drawing tool just left", drawingToolPlace(main, tool, screen), {389, 362}},
        {"drawing tool right at the screen's left",
         drawingToolPlace(left, tool, screen),
         {262, 400}},
        {"drawing tool without room", drawingToolPlace(whole, tool, screen), {0, 0}},
        {"grain kinds just right", grytSettingPlace(main, kinds, screen), {761, 362}},
        {"grain kinds left at the screen's right",
         grytSettingPlace(topRight, kinds, screen),
         {903, 40}},
        {"grain kinds without room", grytSettingPlace(whole, kinds, screen), {1084, 0}},
        {"settings just above", settingPlace(main, settings, screen), {487, 36}},
        {"settings below at the screen's top",
         settingPlace(topRight, settings, screen),
         {1067, 340}},
        {"settings at the screen's left", settingPlace(left, settings, screen), {0, 74}},
        {"settings without room", settingPlace(whole, settings, screen), {0, 0}},
        {"on a second screen",
         drawingToolPlace(main.translated(1280, 0), tool, screen.translated(1280, 0)),
         {1669, 362}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.place, c.expected) << c.what;
}

// Each tool window is opened, measured and closed twice, and both openings must give the same
// frame. Its top-left must follow the framed rule: tool to the left, kinds to the right, settings
// 32 pixels left and above.
TEST_F(ToolPlacementTest, FirstOpeningLandsWhereLaterOnesDo) {
    // The offscreen platform gives windows a frame too. (What a window manager does before it
    // has framed a window is checked under X11 by tool_placement_x11_test.)
    ASSERT_NO_FATAL_FAILURE(startShown());
    Form1->move(300, 500);
    ASSERT_TRUE(waitUntil([] { return Form1->frameGeometry().topLeft() == QPoint(300, 500); }));
    const QRect main = Form1->frameGeometry();
    // A frame geometry different from the client geometry shows the window has decorations, which
    // the placement must count.
    ASSERT_NE(main, Form1->geometry()); // framed

    // Where each frame belongs beside that main window (none of the limits apply).
    using Expected = QPoint (*)(const QRect& main, const QSize& frame);
    const struct {
        QAction* item;
        QWidget* window;
        Expected expected;
    } cases[] = {
        {Form1->N8, frmTool,
         [](const QRect& m, const QSize& f) { return QPoint(m.left() - f.width(), m.top()); }},
        {Form1->N7, frmGrytSetting,
         [](const QRect& m, const QSize&) { return QPoint(m.right() + 1, m.top()); }},
        {Form1->N9, frmSetting,
         [](const QRect& m, const QSize& f) {
             return QPoint(m.left() - 32, m.top() - f.height());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window->windowTitle().toStdString());
        QRect frames[2];
        for (QRect& frame : frames) {
            c.item->trigger();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(c.window));
            // Lets any later move of the window settle before the frame is read.
            QTest::qWait(50); // any late correction of the place
            frame = c.window->frameGeometry();
            c.window->close();
        }
        EXPECT_EQ(frames[0], frames[1]);
        // The frame's size differs from the client size, so a place computed from the client size
        // would be off.
        EXPECT_NE(frames[0].size(), c.window->size()); // placed by the frame, not the client
        EXPECT_EQ(frames[0].topLeft(), c.expected(main, frames[0].size()));
    }
}

// Triggering the drawing tool command while the tool is visible keeps it where the user moved it.
// The colour window is shown at the position it already has rather than placed beside the main
// window.
TEST_F(ToolPlacementTest, AVisibleToolWindowStaysWhereItIs) {
    start();
    Form1->move(400, 300);
    Form1->N8->trigger();
    frmTool->move(5, 7);
    Form1->N8->trigger();
    EXPECT_EQ(frmTool->pos(), QPoint(5, 7));

    frmColor->move(11, 13);
    Form1->N10->trigger(); // shown where it is, and brought forward when visible
    EXPECT_TRUE(frmColor->isVisible());
    EXPECT_EQ(frmColor->pos(), QPoint(11, 13));
}

// After the main window is raised over an open tool window and takes the focus, the tool window's
// command must make it active again without moving it.
TEST_F(ToolPlacementTest, ViewCommandsBringAnOpenButCoveredWindowForward) {
    ASSERT_NO_FATAL_FAILURE(startShown());
    const struct {
        QAction* item;
        QWidget* window;
    } cases[] = {{Form1->N8, frmTool},
                 {Form1->N7, frmGrytSetting},
                 {Form1->N9, frmSetting},
                 {Form1->N10, frmColor}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window->windowTitle().toStdString());
        c.item->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.window));
        const QPoint place = c.window->pos();
        // The main window comes over it and takes the focus.
        Form1->raise();
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
        c.item->trigger();
        EXPECT_TRUE(waitUntil([&] { return c.window->isActiveWindow(); }));
        EXPECT_EQ(c.window->pos(), place);
        // Closed so the next case starts with only the main window open.
        c.window->close();
    }
}
