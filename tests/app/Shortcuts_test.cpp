// The desktop's usual keys on the existing commands.
#include "app/DrawMenu.h"
#include "app/Unit1.h"
#include "app/WorldMenu.h"
#include "canvas/CanvasTool.h"
#include "canvas/Grytcanvas.h"
#include "tests/support/MenuKeys.h"
#include "tests/support/ProgramTest.h"
#include "tools/Unit4.h"
#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <string>

namespace {

using ShortcutTest = ProgramTest;

TEST_F(ShortcutTest, EachKeyTriggersItsCommandAndShowsInTheMenu) {
    const struct {
        QAction* TForm1::*command;
        QKeyCombination key;
        const char* shown;
    } cases[] = {
        {&TForm1::N1, Qt::CTRL | Qt::Key_N, "Ctrl+N"},
        {&TForm1::Open1, Qt::CTRL | Qt::Key_O, "Ctrl+O"},
        {&TForm1::Save1, Qt::CTRL | Qt::Key_S, "Ctrl+S"},
        {&TForm1::SaveAs1, Qt::CTRL | Qt::SHIFT | Qt::Key_S, "Ctrl+Shift+S"},
        {&TForm1::X1, Qt::CTRL | Qt::Key_Q, "Ctrl+Q"},
        {&TForm1::Copy1, Qt::CTRL | Qt::Key_C, "Ctrl+C"},
        {&TForm1::N11, Qt::CTRL | Qt::Key_1, "Ctrl+1"},
        {&TForm1::N21, Qt::CTRL | Qt::Key_2, "Ctrl+2"},
        {&TForm1::N31, Qt::CTRL | Qt::Key_4, "Ctrl+4"},
        {&TForm1::N41, Qt::CTRL | Qt::Key_8, "Ctrl+8"},
        {&TForm1::Index1, Qt::Key_F1, "F1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // A fresh window each time: offscreen, a cancelled dialog may stay the active window.
        ASSERT_NO_FATAL_FAILURE(startShown());
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
        QAction* command = Form1->*c.command;
        EXPECT_EQ(command->shortcut().toString(QKeySequence::PortableText), c.shown);
        QSignalSpy triggered(command, &QAction::triggered);
        // Commands that ask for a file or a size get their dialog cancelled.
        withModal(cancelDialog,
                  [&] { QTest::keyClick(Form1, c.key.key(), c.key.keyboardModifiers()); });
        EXPECT_EQ(triggered.count(), 1);
        quit();
    }
}

TEST_F(ShortcutTest, KeysDoWhatTheirMenuItemsDo) {
    ASSERT_NO_FATAL_FAILURE(startShown());
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    QTest::keyClick(Form1, Qt::Key_4, Qt::ControlModifier);
    EXPECT_TRUE(Form1->N31->isChecked());
    EXPECT_EQ(canvas()->size(), 4 * worldSize());
    QTest::keyClick(Form1, Qt::Key_1, Qt::ControlModifier);
    EXPECT_TRUE(Form1->N11->isChecked());
    EXPECT_EQ(canvas()->size(), worldSize());
    QTest::keyClick(Form1, Qt::Key_Q, Qt::ControlModifier); // Save and exit
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_TRUE(fileExists(file("Default.gryt").toStdString()));
}

TEST_F(ShortcutTest, CaptionsAndMnemonicsStayAsTheyWere) {
    start();
    const std::pair<QAction*, const char*> items[] = {
        {Form1->N1, "&New gryt"},
        {Form1->Open1, "&Open"},
        {Form1->SaveAs1, "Save as(&W)"},
        {Form1->Save1, "&Save"},
        {Form1->X1, "Save and e&xit"},
        {Form1->Copy1, "&Copy"},
        {Form1->N11, "Real size"},
        {Form1->N21, "*2"},
        {Form1->N31, "*4"},
        {Form1->N41, "*8"},
    };
    for (const auto& [action, caption] : items)
        EXPECT_EQ(action->text(), caption);
}

// The letter a caption marks with '&', in lower case; a null QChar for a caption without one.
QChar mnemonicOf(const QString& caption) {
    const QString keys = menuKeys(caption);
    return keys.isEmpty() ? QChar() : keys[0];
}

// In every menu a letter opens one item: no two items share a mnemonic, and each item of the
// World and Draw menus has one. The classic captions stay as they are, also where two of them
// share a letter (&Copy and Precise &color setting): there only our own items are held to it.
TEST_F(ShortcutTest, NoTwoItemsOfAMenuShareAMnemonic) {
    start();
    const QStringList classic = {"&New gryt",
                                 "&Open",
                                 "Load &Btimap",
                                 "Load to forground",
                                 "Load to background",
                                 "Save as(&W)",
                                 "&Save",
                                 "Save and e&xit",
                                 "Exit without saving",
                                 "&Copy",
                                 "&Zoom",
                                 "Real size",
                                 "*2",
                                 "*4",
                                 "*8",
                                 "View drawing &tool",
                                 "View gryt &setting window",
                                 "View setting window(&A)",
                                 "Precise &color setting",
                                 "Index",
                                 "&About"};
    const std::function<void(QMenu*, bool)> check = [&](QMenu* menu, bool ours) {
        SCOPED_TRACE(menu->title().toStdString());
        QMap<QChar, QStringList> byLetter;
        for (QAction* item : menu->actions()) {
            if (item->isSeparator()) continue;
            const QChar letter = mnemonicOf(item->text());
            if (ours) {
                EXPECT_FALSE(letter.isNull()) << item->text().toStdString() << " has none";
            }
            if (!letter.isNull()) byLetter[letter] << item->text();
            if (item->menu()) check(item->menu(), ours);
        }
        for (const QStringList& items : byLetter) {
            if (items.size() < 2) continue;
            const bool classicOnly = std::all_of(
                items.begin(), items.end(), [&](const QString& t) { return classic.contains(t); });
            EXPECT_TRUE(classicOnly) << items.join(" and ").toStdString();
        }
    };
    QStringList menus;
    for (QAction* top : Form1->menuBar()->actions()) {
        menus << top->text();
        check(top->menu(),
              top->menu() == Form1->worldMenu->World1 || top->menu() == Form1->drawMenu->Draw1);
    }
    EXPECT_EQ(menus, QStringList({"&File", "&Edit", "&World", "&Draw", "&Help"}));
    // The menu bar's own letters are apart too.
    for (const QString& menu : menus)
        EXPECT_EQ(menus.filter(QString("&") + menu[1]).size(), 1) << menu.toStdString();
}

// After a click in a tool window the World and Draw keys still reach the main window's
// commands, Space too, which would otherwise press the focused button; a text or number field
// with the focus keeps every key.
TEST_F(ShortcutTest, WorldAndDrawKeysReachTheMainWindowFromAToolWindow) {
    ASSERT_NO_FATAL_FAILURE(startShown());
    stroke({5, 5}, {20, 9}); // something to undo
    Form1->N8->trigger();    // View drawing tool
    ASSERT_TRUE(frmTool->isVisible());
    frmTool->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmTool));
    DrawMenu& draw = *Form1->drawMenu;
    WorldMenu& world = *Form1->worldMenu;
    const int pen = canvas()->getPenWidth();
    const bool wallMode = frmTool->SpeedButton1->isChecked();
    const struct {
        const char* name;
        QKeyCombination key;
        std::function<bool()> ran;
    } cases[] = {
        {"L", Qt::Key_L, [&] { return draw.Line1->isChecked(); }},
        {"Shift+R", Qt::SHIFT | Qt::Key_R, [&] { return draw.FilledRectangle1->isChecked(); }},
        {"B", Qt::Key_B, [&] { return draw.Freehand1->isChecked(); }},
        {"Space", Qt::Key_Space, [&] { return world.Pause1->isChecked(); }},
        {"]", Qt::Key_BracketRight, [&] { return canvas()->getPenWidth() == pen + 1; }},
        {"Ctrl+Z", Qt::CTRL | Qt::Key_Z, [&] { return canvas()->canRedo(); }},
    };
    // A mode button with the focus: each key runs its command.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmTool->SpeedButton2->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), frmTool->SpeedButton2);
        QTest::keyClick(frmTool->SpeedButton2, c.key.key(), c.key.keyboardModifiers());
        EXPECT_TRUE(c.ran());
        EXPECT_EQ(frmTool->SpeedButton1->isChecked(), wallMode) << "no button pressed";
    }

    // The pen width field with the focus: the keys are its own.
    draw.chooseTool(DrawTool::Rectangle);
    world.Pause1->setChecked(false);
    draw.SmallerPen1->trigger(); // the width field follows
    ASSERT_EQ(canvas()->getPenWidth(), pen);
    world.Redo1->trigger();
    frmTool->Edit1->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), frmTool->Edit1);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in a field");
        ASSERT_FALSE(c.ran());
        QTest::keyClick(frmTool->Edit1, c.key.key(), c.key.keyboardModifiers());
        EXPECT_FALSE(c.ran());
    }
}

} // namespace
