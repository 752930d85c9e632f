/*
 * Drives the move editor and checks what it writes into the canvas's rule tables; it edits table 5
 * when opened from the first user button and table 6 from the second. The four check boxes pick a
 * neighbour status, CheckBox1 being bit 0 and CheckBox4 bit 3. The sixteen slot buttons of that
 * status cycle through moves and write them at once, while the presets, the up-down mirror and the
 * copy button rewrite whole tables. Tables are read back as sixteen letters per status, and the
 * share labels as truncated percentages of those sixteen slots.
 */
#include "tests/tools/ToolTestSupport.h"

#include "app/Unit1.h"
#include "canvas/Grytcanvas.h"
#include "core/Grytadmin.h"
#include "platform/OpenDocument.h"
#include "tools/Grytset.h"
#include "tools/Moveset.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class MoveSettingTest : public ToolWindowTest {
  protected:
    QWidget* shownWindow() const override { return frmGrytSetting; }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ToolWindowTest::SetUp());
        // Every test starts with the editor open on table 5.
        openEditor(frmGrytSetting->btnUser1);
    }
    static void openEditor(QPushButton* customize) {
        QTest::mouseClick(customize, Qt::LeftButton);
        // The fatal failure ends SetUp, so no test body runs with the editor closed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frmMoveSetting));
    }
    /// Ticks exactly the boxes of a neighbour status.
    static void setStatus(int status) {
        QCheckBox* boxes[4] = {frmMoveSetting->CheckBox1, frmMoveSetting->CheckBox2,
                               frmMoveSetting->CheckBox3, frmMoveSetting->CheckBox4};
        // Clicks only the boxes whose state differs from the wanted bit, as a user would; e.g.
        // status 9 with no box ticked clicks CheckBox1 (bit 0) and CheckBox4 (bit 3).
        for (int bit = 0; bit < 4; ++bit)
            if (boxes[bit]->isChecked() != bool(status & (1 << bit)))
                QTest::mouseClick(boxes[bit], Qt::LeftButton);
    }
    static void clickPreset(int preset) {
        QTest::mouseClick(frmMoveSetting->presetButtons[preset], Qt::LeftButton);
    }
    static QString row(int table, int status) {
        QString letters;
        for (int k = 0; k < 16; ++k)
            letters += QLatin1Char("XULRD"[Form1->GrytCanvas1->getGrytMove(table, status, k)]);
        return letters;
    }
};

// Each click moves a slot to the next allowed move in the order X, U, L, R, D and round again,
// skipping moves into occupied neighbours. The button's letter and table 5's entry change together
// on every click.
TEST_F(MoveSettingTest, SlotsCycleThroughTheAllowedMoves) {
    const struct {
        int status;
        int slot;
        const char* shownAfterEachClick;
    } cases[] = {
        {0, 0, "XULRDX"}, // "Normal gryt" status 0 holds D
        {8, 0, "XULRXU"}, // below occupied: R goes on to X, never D
        {15, 12, "XXX"},  // every neighbour occupied: stop stays
        {6, 3, "XUDXUD"}, // left and right occupied
    };
    for (const auto& c : cases) {
        setStatus(c.status);
        QPushButton* button = frmMoveSetting->slotButtons[c.slot];
        // One click per expected letter; the length of the string sets the number of clicks.
        for (const char* shown = c.shownAfterEachClick; *shown; ++shown) {
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_EQ(button->text(), QString(QLatin1Char(*shown))) << c.status;
            // Checked in the table itself, so a click must write at once and not only relabel the
            // button.
            EXPECT_EQ(canvas()->getGrytMove(5, c.status, c.slot), GrytAdmin::directionIndex(*shown))
                << c.status;
        }
    }
}

// With sixteen slots each one is worth 6.25%, shown truncated: one left and one right slot give 6%
// each, and the fourteen stopping slots give 87.5%, shown as 87%.
TEST_F(MoveSettingTest, SharesAfterRealGrytWithDownOccupied) {
    clickPreset(1);
    setStatus(8);
    EXPECT_EQ(row(5, 8), "RLXXXXXXXXXXXXXX");
    EXPECT_EQ(frmMoveSetting->lblUp->text(), "0%");
    EXPECT_EQ(frmMoveSetting->lblLeft->text(), "6%");
    EXPECT_EQ(frmMoveSetting->lblRight->text(), "6%");
    EXPECT_EQ(frmMoveSetting->lblDown->text(), "0%");
    EXPECT_EQ(frmMoveSetting->lblStop->text(), "87%");
    // A click updates the shares at once: slot 2 goes from X to U.
    QTest::mouseClick(frmMoveSetting->slotButtons[2], Qt::LeftButton);
    // After the click, up is 1/16, shown as 6%, and stop is 13/16 = 81.25%, shown as 81%.
    EXPECT_EQ(frmMoveSetting->lblUp->text(), "6%");
    EXPECT_EQ(frmMoveSetting->lblStop->text(), "81%");
}

// The mirror moves each status's row to the status with bits 0 and 3 swapped, and swaps U with D:
// status 8 goes to status 1, and status 7 (bits 0, 1, 2) pairs with status 14 (bits 1, 2, 3).
TEST_F(MoveSettingTest, MirroringNormalGrytSwapsUpAndDown) {
    clickPreset(0);
    QTest::mouseClick(frmMoveSetting->btnUpDown, Qt::LeftButton);
    EXPECT_EQ(row(5, 7), "XXXXXXXDDDDDDDDD");
    EXPECT_EQ(row(5, 14), "UUUUUUUUUUUUUUUU");
    EXPECT_EQ(row(5, 0), "UUUUUUUUUUUUUUUU");
    EXPECT_EQ(row(5, 1), "RRRRRRLLLLLLXXXX"); // status 8's row, now with up occupied
    EXPECT_EQ(row(5, 2), "UUUUUUUUUUUUUUUR");
    // Status 0 is the one shown: its buttons and shares follow the mirror.
    EXPECT_EQ(frmMoveSetting->slotButtons[0]->text(), "U");
    // All sixteen slots of status 0 now move up: 100%.
    EXPECT_EQ(frmMoveSetting->lblUp->text(), "100%");
}

TEST_F(MoveSettingTest, MirroringTwiceRestoresTheTable) {
    // Runs over presets 0 to 4: the first mirror must change the table, and the second must bring
    // back every entry.
    for (int preset = 0; preset < 5; ++preset) {
        clickPreset(preset);
        // Some edits of our own, so that no preset row survives by symmetry alone.
        setStatus(0);
        QTest::mouseClick(frmMoveSetting->slotButtons[3], Qt::LeftButton);
        setStatus(2);
        QTest::mouseClick(frmMoveSetting->slotButtons[15], Qt::LeftButton);
        const auto before = ruleTable(5);
        QTest::mouseClick(frmMoveSetting->btnUpDown, Qt::LeftButton);
        EXPECT_NE(ruleTable(5), before) << preset;
        QTest::mouseClick(frmMoveSetting->btnUpDown, Qt::LeftButton);
        EXPECT_EQ(ruleTable(5), before) << preset;
    }
}

// The canvas's extra info picks which kinds share table 5. A '5' as the first character makes
// tables 12 and 13 follow its edits, and a '5' as the second makes tables 14 and 15 follow; '0',
// '3' and '6' link neither pair.
TEST_F(MoveSettingTest, EditsReachOnlyTheKindsThatUseTheTable) {
    const struct {
        const char* choice;
        bool first;  // tables 12, 13 follow
        bool second; // tables 14, 15 follow
    } cases[] = {{"53", true, false},
                 {"05", false, true},
                 {"55", true, true},
                 {"03", false, false},
                 {"63", false, false}};
    for (const auto& c : cases) {
        canvas()->setExtraInfo(QString::fromLatin1(c.choice));
        for (int t = 12; t < 16; ++t)
            canvas()->copyGrytMove(t, 4); // unlike anything table 5 becomes below
        // All four tables were just copied from table 4, so table 12 gives the content that any
        // table not following must keep.
        const auto untouched = ruleTable(12);
        // A preset, a slot click, a mirror and a copy: each is an edit that must be applied.
        clickPreset(2);
        // Each kind of edit is checked right after it happens, on one of the four tables; the loop
        // below then checks all four tables after the last edit.
        EXPECT_EQ(ruleTable(12) == ruleTable(5), c.first) << c.choice;
        setStatus(0);
        QTest::mouseClick(frmMoveSetting->slotButtons[0], Qt::LeftButton);
        EXPECT_EQ(ruleTable(13) == ruleTable(5), c.first) << c.choice;
        EXPECT_EQ(ruleTable(14) == ruleTable(5), c.second) << c.choice;
        QTest::mouseClick(frmMoveSetting->btnUpDown, Qt::LeftButton);
        EXPECT_EQ(ruleTable(15) == ruleTable(5), c.second) << c.choice;
        for (int t = 12; t < 16; ++t) {
            const bool follows = t < 14 ? c.first : c.second;
            EXPECT_EQ(ruleTable(t), follows ? ruleTable(5) : untouched) << c.choice << " " << t;
        }
    }
}

// The editor offers the other user table to copy from. Table 6 gets preset 4 first, then the
// editor reopened on table 5 copies table 6 into it.
TEST_F(MoveSettingTest, CopyButtonTakesTheOtherUserTable) {
    openEditor(frmGrytSetting->btnUser2);
    clickPreset(4);
    openEditor(frmGrytSetting->btnUser1);
    EXPECT_EQ(frmMoveSetting->btnCopyFrom->text(), "User gryt2");
    QTest::mouseClick(frmMoveSetting->btnCopyFrom, Qt::LeftButton);
    // Both user tables now equal table 4, which is what preset 4 left in table 6.
    EXPECT_EQ(ruleTable(5), ruleTable(4));
    EXPECT_EQ(ruleTable(6), ruleTable(4));
    setStatus(3);
    // The buttons and shares follow the copy: status 3's last slot reads D, and the other fifteen
    // stop, 15/16 = 93.75%, shown as 93%.
    EXPECT_EQ(frmMoveSetting->slotButtons[15]->text(), "D");
    EXPECT_EQ(frmMoveSetting->lblStop->text(), "93%");
}

// Closing only hides the editor. The boxes ticked for status 9 stay ticked when it reopens on
// table 6, and the slot buttons show table 6's row for that status, slot 14 being the row's
// fifteenth letter, X.
TEST_F(MoveSettingTest, CloseHidesAndKeepsTheBoxes) {
    setStatus(9);
    QTest::mouseClick(frmMoveSetting->Button22, Qt::LeftButton);
    EXPECT_FALSE(frmMoveSetting->isVisible());
    openEditor(frmGrytSetting->btnUser2);
    EXPECT_TRUE(frmMoveSetting->CheckBox1->isChecked());
    EXPECT_TRUE(frmMoveSetting->CheckBox4->isChecked());
    EXPECT_EQ(row(6, 9), "RRRRRRRLLLLLLLXX");
    EXPECT_EQ(frmMoveSetting->slotButtons[14]->text(), "X");
}

TEST_F(MoveSettingTest, F1OnlyWhileTheWindowItselfHasTheFocus) {
    QStringList opened;
    platform::setOpenDocumentHookForTests([&](const QString& path) { opened << path; });

    // A focused control leaves F1 unhandled, so Qt hands it on to the window: ignored there.
    for (QWidget* control : {static_cast<QWidget*>(frmMoveSetting->CheckBox1),
                             static_cast<QWidget*>(frmMoveSetting->CheckBox4),
                             static_cast<QWidget*>(frmMoveSetting->slotButtons[5])}) {
        control->setFocus();
        ASSERT_EQ(frmMoveSetting->focusWidget(), control);
        QTest::keyClick(control, Qt::Key_F1);
    }
    EXPECT_TRUE(opened.isEmpty()) << opened.join(' ').toStdString();

    // A click on the free area below the slots leaves no control focused: the window takes
    // the key itself.
    QTest::mouseClick(frmMoveSetting, Qt::LeftButton, {}, QPoint(10, 250));
    ASSERT_EQ(frmMoveSetting->focusWidget(), frmMoveSetting);
    QTest::keyClick(frmMoveSetting, Qt::Key_F1);
    EXPECT_EQ(opened, QStringList{Form1->programDir + "/Help/Customize.html"});
}

} // namespace
