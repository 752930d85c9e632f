/*
 * Tests the window that picks a behaviour for each of the two grain kinds. As the cases check, a
 * choice of entry n in the list on tab t copies rule table n into tables 12 + 2t and 13 + 2t and
 * sets character t of the canvas's extra info to the digit n, keeping two characters; switching
 * tabs only reselects the list from that digit and shows foreground slots 12 + 2t and 13 + 2t.
 * Further tests cover the colour buttons, the customize buttons that open the rule editor on table
 * 5 or 6, the list's layout and where the editor opens.
 */
#include "tests/tools/ToolTestSupport.h"

#include "app/Unit1.h"
#include "canvas/Grytcanvas.h"
#include "tools/Color.h"
#include "tools/Grytset.h"
#include "tools/Moveset.h"
#include "tools/Unit4.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

namespace {

class GrytSettingTest : public ToolWindowTest {
  protected:
    QWidget* shownWindow() const override { return frmGrytSetting; }
    static void clickTab(int t) {
        QTabBar* tabs = frmGrytSetting->TabControl1;
        // Clicks the tab's centre as a user would; a failed ASSERT leaves only this helper, not
        // the test.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(t).center());
        ASSERT_EQ(tabs->currentIndex(), t);
    }
    static void clickEntry(int n) {
        QListWidget* list = frmGrytSetting->ListBox1;
        // Item views take mouse input on their viewport, here at the centre of the item's visual
        // rectangle.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(n)).center());
    }
};

TEST_F(GrytSettingTest, NewWorldShowsTheDefaultChoice) {
    // "03" selects entry 0 on tab 0 and entry 3 on tab 1.
    EXPECT_EQ(canvas()->getExtraInfo(), "03");
    EXPECT_EQ(frmGrytSetting->ListBox1->currentRow(), 0);
    clickTab(1);
    EXPECT_EQ(frmGrytSetting->ListBox1->currentRow(), 3);
    EXPECT_EQ(frmGrytSetting->ListBox1->currentItem()->text(), "Boiling gryt");
}

TEST_F(GrytSettingTest, ChoosingABehaviourCopiesItsTableAndRecordsTheDigit) {
    // Each case gives the extra info before, the tab and entry clicked and the text after; "035"
    // with entry 1 on tab 0 keeps only "13".
    const struct {
        const char* before;
        int tab;
        int entry;
        const char* after;
    } cases[] = {
        {"03", 1, 2, "02"},
        {"03", 0, 6, "63"},
        {"035", 0, 1, "13"}, // the third character goes
        {"41", 1, 4, "44"},
    };
    for (const auto& c : cases) {
        // Tables the choice must not touch, and a user table unlike every preset.
        for (int t = 12; t < 16; ++t)
            canvas()->copyGrytMove(t, 3);
        canvas()->copyGrytMove(6, 4);
        canvas()->setGrytMove(6, 0, 0, MoveLeft);
        canvas()->setExtraInfo(QString::fromLatin1(c.before));
        const auto boiling = ruleTable(3);
        clickTab(c.tab);
        clickEntry(c.entry);
        EXPECT_EQ(canvas()->getExtraInfo(), c.after) << c.before;
        // Tab 0 writes 12 and 13 and keeps 14 and 15; for tab 1, written is 14 and kept is 12.
        const int written = 12 + 2 * c.tab;
        const int kept = 12 + 2 * (1 - c.tab);
        EXPECT_EQ(ruleTable(written), ruleTable(c.entry)) << c.before;
        EXPECT_EQ(ruleTable(written + 1), ruleTable(c.entry)) << c.before;
        EXPECT_EQ(ruleTable(kept), boiling) << c.before;
        EXPECT_EQ(ruleTable(kept + 1), boiling) << c.before;
    }
}

TEST_F(GrytSettingTest, SwitchingTabsOnlyReselectsAndRecolours) {
    // Digit 2 for tab 0 and digit 5 for tab 1, the rows checked below.
    canvas()->setExtraInfo("25");
    std::vector<std::vector<int>> tables;
    for (int t = 0; t < 16; ++t)
        tables.push_back(ruleTable(t));
    const auto colours = paletteEntries();
    clickTab(1);
    EXPECT_EQ(frmGrytSetting->ListBox1->currentRow(), 5);
    // Tab 1 shows foreground slots 14 and 15, tab 0 slots 12 and 13.
    EXPECT_EQ(frmGrytSetting->Shape1->brushColor(), toColor(canvas()->getForeColor(14)));
    EXPECT_EQ(frmGrytSetting->Shape2->brushColor(), toColor(canvas()->getForeColor(15)));
    clickTab(0);
    EXPECT_EQ(frmGrytSetting->ListBox1->currentRow(), 2);
    EXPECT_EQ(frmGrytSetting->Shape1->brushColor(), toColor(canvas()->getForeColor(12)));
    EXPECT_EQ(frmGrytSetting->Shape2->brushColor(), toColor(canvas()->getForeColor(13)));
    for (int t = 0; t < 16; ++t)
        EXPECT_EQ(ruleTable(t), tables[t]) << t;
    EXPECT_EQ(paletteEntries(), colours);
    EXPECT_EQ(canvas()->getExtraInfo(), "25");
}

TEST_F(GrytSettingTest, ANonDigitChoiceSelectsNothingAndTouchesNoTable) {
    canvas()->setExtraInfo("x3");
    const auto first = ruleTable(12);
    Form1->refreshToolWindows();
    // 'x' is no digit, so tab 0's list has no current row.
    EXPECT_EQ(frmGrytSetting->ListBox1->currentRow(), -1);
    EXPECT_EQ(ruleTable(12), first);
    EXPECT_EQ(canvas()->getExtraInfo(), "x3");
}

TEST_F(GrytSettingTest, TabbingIntoTheListChoosesNothing) {
    canvas()->setExtraInfo("x3");
    const auto first = ruleTable(12);
    // Table 14 becomes a copy of table 4, so the end can check that tab 1's tables were left
    // alone.
    canvas()->copyGrytMove(14, 4);
    Form1->refreshToolWindows();
    frmGrytSetting->activateWindow();
    // Focus moves by key need the window to be active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmGrytSetting));
    frmGrytSetting->btnGrytColor2->setFocus();
    QTest::keyClick(frmGrytSetting->btnGrytColor2, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), frmGrytSetting->ListBox1);
    EXPECT_EQ(canvas()->getExtraInfo(), "x3");
    EXPECT_EQ(ruleTable(12), first);
    // The arrow key is a choice: the entry it selects is applied.
    QTest::keyClick(frmGrytSetting->ListBox1, Qt::Key_Down);
    const int chosen = frmGrytSetting->ListBox1->currentRow();
    ASSERT_GE(chosen, 0);
    // The chosen row's digit replaces the 'x' and the '3' stays.
    EXPECT_EQ(canvas()->getExtraInfo(), QString::number(chosen) + "3");
    EXPECT_EQ(ruleTable(12), ruleTable(chosen));
    EXPECT_EQ(ruleTable(14), ruleTable(4));
}

TEST_F(GrytSettingTest, SecondColourOfTheSecondKindReachesEveryWindow) {
    showWindow(frmTool);
    // On tab 1 the colour buttons act on foreground slots 14 and 15.
    clickTab(1);
    const QColor chosen(0x20, 0x40, 0x60);
    DialogAnswer answer(frmGrytSetting->ColorDialog1, chosen);
    QTest::mouseClick(frmGrytSetting->btnGrytColor2, Qt::LeftButton);
    ASSERT_TRUE(answer.opened());
    // RGB 20 40 60, stored with red in the low byte.
    EXPECT_EQ(canvas()->getForeColor(15), 0x604020u);
    EXPECT_EQ(canvas()->getForeColor(14), 0xFFFF00u); // the first colour stays
    EXPECT_EQ(frmGrytSetting->Shape2->brushColor(), chosen);
    // Refreshed: the drawing tool's wall picker and the colour grid's column 15.
    EXPECT_EQ(cellCentre(frmTool->Image1->bitmap(), 32, 3, 3), chosen);
    // Column 15, row 9 of the 24-pixel grid is entry 159, foreground 15 over background 9.
    EXPECT_EQ(cellCentre(frmColor->Image1->bitmap(), 24, 15, 9), chosen);
}

TEST_F(GrytSettingTest, CancelledColourChangesNothing) {
    const auto colours = paletteEntries();
    DialogAnswer answer(frmGrytSetting->ColorDialog1, std::nullopt);
    QTest::mouseClick(frmGrytSetting->btnGrytColor1, Qt::LeftButton);
    ASSERT_TRUE(answer.opened());
    // Tab 0 is current, so the first button edits slot 12 and the chooser opens on that slot's
    // colour.
    EXPECT_EQ(answer.preset(), toColor(canvas()->getForeColor(12)));
    EXPECT_EQ(paletteEntries(), colours);
}

TEST_F(GrytSettingTest, CustomizeButtonsOpenTheEditorOnTheirTable) {
    const struct {
        QPushButton* button;
        int table;
        const char* caption;
        const char* copyFrom;
        const char* slot9; // of status 0
    } cases[] = {
        {frmGrytSetting->btnUser1, 5, "Customize user gryt1", "User gryt2", "D"},
        {frmGrytSetting->btnUser2, 6, "Customize user gryt2", "User gryt1", "U"},
    };
    canvas()->copyGrytMove(6, 2); // "Dusty gryt" tells the two user tables apart
    clickTab(1);                  // the tab does not matter
    // After the copy, slot 9 of status 0 differs between the two tables: D in table 5 and U in
    // table 6.
    for (const auto& c : cases) {
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_TRUE(frmMoveSetting->isVisible());
        EXPECT_EQ(frmMoveSetting->editedTable, c.table);
        EXPECT_EQ(frmMoveSetting->windowTitle(), c.caption);
        EXPECT_EQ(frmMoveSetting->btnCopyFrom->text(), c.copyFrom);
        EXPECT_EQ(frmMoveSetting->slotButtons[9]->text(), c.slot9);
        // Hidden again so the next button opens the editor anew.
        frmMoveSetting->hide();
    }
}

TEST_F(GrytSettingTest, TheBehaviourListShowsAllSevenWithoutAScrollBar) {
    QListWidget* list = frmGrytSetting->ListBox1;
    ASSERT_EQ(list->count(), 7);
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    for (int i = 0; i < list->count(); ++i)
        EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(i)))) << i;
}

TEST_F(GrytSettingTest, TheRuleEditorOpensBesideThisWindowAndOnTheScreen) {
    const QRect area = frmGrytSetting->screen()->availableGeometry();
    const struct {
        const char* where;
        int x;
    } cases[] = {{"room on the right", 100}, {"at the screen's right edge", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // -1 stands for the spot where the frame's right edge meets the available area's right
        // edge.
        const int x = c.x >= 0 ? c.x : area.right() + 1 - frmGrytSetting->frameGeometry().width();
        frmGrytSetting->move(x, 200);
        // The window system may apply the move later, so the test waits for the new position.
        ASSERT_TRUE(QTest::qWaitFor([&] { return frmGrytSetting->pos() == QPoint(x, 200); }));
        QTest::mouseClick(frmGrytSetting->btnUser1, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frmMoveSetting));
        QTest::qWait(50); // any late correction of the place
        const QRect kinds = frmGrytSetting->frameGeometry(),
                    editor = frmMoveSetting->frameGeometry();
        EXPECT_TRUE(area.contains(editor)) << editor.x() << "," << editor.y();
        EXPECT_FALSE(editor.intersects(kinds));
        EXPECT_EQ(editor.top(), kinds.top());
        // QRect::right is left + width - 1, hence the + 1: with room the editor starts just right
        // of this window, at the screen edge it ends just left of it.
        EXPECT_EQ(c.x >= 0 ? editor.left() : editor.right() + 1,
                  c.x >= 0 ? kinds.right() + 1 : kinds.left());
        frmMoveSetting->hide();
    }
}

TEST_F(GrytSettingTest, CloseHidesTheWindow) {
    QTest::mouseClick(frmGrytSetting->btnOk, Qt::LeftButton);
    EXPECT_FALSE(frmGrytSetting->isVisible());
}

} // namespace
