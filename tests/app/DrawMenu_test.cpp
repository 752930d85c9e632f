// The Draw menu: its tools and keys on the main window, the size keys with the drawing tool's
// fields, the tool kept in the settings file, and shapes drawn through the window.
#include "app/DrawMenu.h"
#include "app/Unit1.h"
#include "app/WorldMenu.h"
#include "canvas/Grytcanvas.h"
#include "canvas/ShapeTool.h"
#include "tests/support/ProgramTest.h"
#include "tools/Unit4.h"
#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

DrawTool toolOf(QAction* item) {
    return static_cast<DrawTool>(item->data().toInt());
}

} // namespace

class DrawMenuTest : public ProgramTest {
  protected:
    DrawMenu* menu() const { return Form1->drawMenu; }
    DrawTool tool() const { return canvas()->getDrawTool(); }
    void startActive() {
        ASSERT_NO_FATAL_FAILURE(startShown());
        Form1->worldMenu->Pause1->trigger(); // the world stands still between the checks
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    }
};

TEST_F(DrawMenuTest, SitsAfterTheWorldMenuWithItsItemsAndKeys) {
    start();
    QStringList titles;
    for (QAction* a : Form1->menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&World", "&Draw", "&Help"}));

    const struct {
        QAction* DrawMenu::*item;
        const char* caption;
        const char* shown;
    } items[] = {
        {&DrawMenu::Freehand1, "&Freehand", "B"},
        {&DrawMenu::Line1, "&Line", "L"},
        {&DrawMenu::Rectangle1, "&Rectangle", "R"},
        {&DrawMenu::FilledRectangle1, "Fille&d rectangle", "Shift+R"},
        {&DrawMenu::Fill1, "F&ill", "F"},
        {&DrawMenu::LargerPen1, "Lar&ger pen", "]"},
        {&DrawMenu::SmallerPen1, "Smaller pe&n", "["},
    };
    for (const auto& i : items) {
        QAction* item = menu()->*i.item;
        EXPECT_EQ(item->text(), i.caption);
        EXPECT_EQ(item->shortcut().toString(QKeySequence::PortableText), i.shown) << i.caption;
        EXPECT_TRUE(menu()->Draw1->actions().contains(item)) << i.caption;
    }
    EXPECT_TRUE(menu()->Freehand1->isChecked()) << "Freehand is the default";
    EXPECT_EQ(tool(), DrawTool::Freehand);
}

// Each key checks its item alone and gives the canvas its tool; the existing single keys keep
// working beside them; in a tool window's field the same letters are only typed, elsewhere
// in the window they reach the main window.
TEST_F(DrawMenuTest, KeysChooseTheToolWhileTheMainWindowIsActive) {
    ASSERT_NO_FATAL_FAILURE(startActive());
    const struct {
        QKeyCombination key;
        QAction* DrawMenu::*item;
    } keys[] = {
        {QKeyCombination(Qt::Key_L), &DrawMenu::Line1},
        {QKeyCombination(Qt::Key_R), &DrawMenu::Rectangle1},
        {Qt::SHIFT | Qt::Key_R, &DrawMenu::FilledRectangle1},
        {QKeyCombination(Qt::Key_F), &DrawMenu::Fill1},
        {QKeyCombination(Qt::Key_B), &DrawMenu::Freehand1},
    };
    for (const auto& k : keys) {
        key(k.key.key(), k.key.keyboardModifiers());
        QAction* chosen = menu()->*k.item;
        EXPECT_EQ(tool(), toolOf(chosen)) << chosen->text().toStdString();
        for (QAction* item : menu()->toolGroup->actions())
            EXPECT_EQ(item->isChecked(), item == chosen) << item->text().toStdString();
    }

    key(Qt::Key_Space);
    EXPECT_FALSE(Form1->worldMenu->Pause1->isChecked());
    const int64_t steps = canvas()->getStepCount();
    key(Qt::Key_Period);
    EXPECT_TRUE(Form1->worldMenu->Pause1->isChecked());
    EXPECT_EQ(canvas()->getStepCount(), steps + 1);

    Form1->N8->trigger(); // the drawing tool window
    frmTool->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmTool));
    frmTool->Edit1->setFocus();
    QTest::keyClicks(frmTool->Edit1, "lr]");
    EXPECT_EQ(frmTool->Edit1->text(), "2lr]");
    EXPECT_EQ(tool(), DrawTool::Freehand);
    EXPECT_EQ(canvas()->getPenWidth(), 2);
    frmTool->setFocus(); // the window itself, not one of its controls
    QTest::keyClick(frmTool, Qt::Key_L);
    QTest::keyClick(frmTool, Qt::Key_BracketRight);
    EXPECT_EQ(tool(), DrawTool::Line);
    EXPECT_EQ(canvas()->getPenWidth(), 3);
}

TEST_F(DrawMenuTest, SizeKeysStepThePenOrTheEraserAndTheDrawingToolFollows) {
    ASSERT_NO_FATAL_FAILURE(startActive());
    Form1->N8->trigger();
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    ASSERT_EQ(canvas()->getPenWidth(), 2);
    ASSERT_EQ(canvas()->getEraserWidth(), 4);

    key(Qt::Key_BracketRight);
    EXPECT_EQ(canvas()->getPenWidth(), 3);
    EXPECT_EQ(frmTool->Edit1->text(), "3");
    for (int i = 0; i < 5; ++i)
        key(Qt::Key_BracketLeft);
    EXPECT_EQ(canvas()->getPenWidth(), 0) << "never below 0";
    EXPECT_EQ(frmTool->Edit1->text(), "0");
    EXPECT_EQ(canvas()->getEraserWidth(), 4);

    // While the right button is held over the world, the eraser's size.
    const QPoint at(100, 150);
    mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    key(Qt::Key_BracketRight);
    key(Qt::Key_BracketRight);
    EXPECT_EQ(canvas()->getEraserWidth(), 6);
    EXPECT_EQ(frmTool->Edit2->text(), "6");
    mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    key(Qt::Key_BracketRight);
    EXPECT_EQ(canvas()->getPenWidth(), 1);
    EXPECT_EQ(canvas()->getEraserWidth(), 6);
    EXPECT_EQ(frmTool->Edit1->text(), "1");
}

// A line drawn with Shift in Freehand is one step of Undo, and Escape before the release
// leaves the world as it was.
TEST_F(DrawMenuTest, ShiftLineIsOneUndoStepAndEscapeCancels) {
    ASSERT_NO_FATAL_FAILURE(startActive());
    const QByteArray before = worldBytes();

    mouse(QEvent::MouseButtonPress, {20, 100}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    mouse(QEvent::MouseMove, {200, 180}, Qt::NoButton, Qt::LeftButton);
    key(Qt::Key_Escape);
    mouse(QEvent::MouseMove, {210, 190}, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, {210, 190}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(worldBytes(), before);
    EXPECT_FALSE(Form1->worldMenu->Undo1->isEnabled());

    mouse(QEvent::MouseButtonPress, {20, 100}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    mouse(QEvent::MouseMove, {120, 150}, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, {200, 180}, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, {200, 180}, Qt::LeftButton, Qt::NoButton);
    const QByteArray after = worldBytes();
    ASSERT_NE(after, before);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(worldBytes(), before);
    EXPECT_FALSE(Form1->worldMenu->Undo1->isEnabled());
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(worldBytes(), after);
}

// The tool is the program's: kept in Gryt4.ini beside the other keys, and not written at all
// while nobody chose another tool.
TEST_F(DrawMenuTest, ToolIsKeptInTheSettingsFile) {
    const QByteArray mine =
        "; mine\n[Gryt]\nUseThread=0\nAlwaysOnTop=0\nShowFPS=1\n\n[Other]\nA=b\n";
    writeFile(file("Gryt4.ini"), mine);
    start();
    closeAndQuit();
    EXPECT_EQ(readFile(file("Gryt4.ini")), mine);

    start();
    menu()->Fill1->trigger();
    closeAndQuit();
    const QByteArray written = readFile(file("Gryt4.ini"));
    EXPECT_TRUE(written.contains("[Gryt]\nUseThread=0\nAlwaysOnTop=0\nShowFPS=1\nDrawTool=Fill\n"))
        << written.toStdString();
    EXPECT_TRUE(written.startsWith("; mine\n"));
    EXPECT_TRUE(written.endsWith("\n[Other]\nA=b\n"));

    start();
    EXPECT_EQ(tool(), DrawTool::Fill);
    EXPECT_TRUE(menu()->Fill1->isChecked());
    EXPECT_FALSE(menu()->Freehand1->isChecked());
    menu()->Freehand1->trigger();
    closeAndQuit();
    EXPECT_TRUE(readFile(file("Gryt4.ini")).contains("DrawTool=Freehand\n"));

    for (const char* value : {"rectangle", "FilledRectangle", "Pencil", ""}) {
        writeFile(file("Gryt4.ini"), QByteArray("[Gryt]\nDrawTool=") + value + "\n");
        start();
        const DrawTool expected = QByteArray(value) == "rectangle" ? DrawTool::Rectangle
                                  : QByteArray(value) == "FilledRectangle"
                                      ? DrawTool::FilledRectangle
                                      : DrawTool::Freehand;
        EXPECT_EQ(tool(), expected) << value;
        quit();
    }
}
