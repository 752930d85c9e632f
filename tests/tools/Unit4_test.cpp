/*
 * Tests the drawing tool window. Three mode buttons (SpeedButton1 for walls, SpeedButton2 for
 * background, SpeedButton3 for grain) and a 4×4 picker of 32-pixel cells set the canvas's draw
 * mask and colour index. A double click on a cell edits that slot's colour through a colour dialog
 * answered by DialogAnswer. Two edits with spinner bars set the pen and eraser widths, and
 * pictures are checked at cell centres.
 */
#include "tests/tools/ToolTestSupport.h"

#include "app/Unit1.h"
#include "canvas/Grytcanvas.h"
#include "tools/Color.h"
#include "tools/Unit4.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

class DrawingToolTest : public ToolWindowTest {
  protected:
    QWidget* shownWindow() const override { return frmTool; }
    static void pressCell(int cell) {
        // Cell n is column n % 4 and row n / 4; e.g. cell 6 is pressed at (80, 48).
        QTest::mouseClick(frmTool->Image1, Qt::LeftButton, {},
                          QPoint(32 * (cell % 4) + 16, 32 * (cell / 4) + 16));
    }
    static QColor picker(int cell) {
        return cellCentre(frmTool->Image1->bitmap(), 32, cell % 4, cell / 4);
    }
};

// The gray of the cell outlines and of grain mode's unused cells.
const QColor kGray(0x80, 0x80, 0x80);

TEST_F(DrawingToolTest, StartsDrawingWallsWithSlotOne) {
    EXPECT_TRUE(frmTool->SpeedButton1->isChecked());
    // At start the wall mode is down with colour index 1, and the edits show widths 2 and 4.
    EXPECT_EQ(canvas()->getDrawColorMask(), DrawForeground);
    EXPECT_EQ(canvas()->getDrawColorIndex(), 1);
    EXPECT_EQ(frmTool->Edit1->text(), "2");
    EXPECT_EQ(frmTool->Edit2->text(), "4");
}

TEST_F(DrawingToolTest, ModesAndPickerSetMaskAndIndex) {
    struct Step {
        QToolButton* button; // clicked first, unless null
        int cell;            // pressed next, unless -1
        TDrawMask mask;
        int index;
    };
    // Steps run in order, each on the state the one before left. Cell 5 in wall mode gives index
    // 5, and in grain mode cell 1 gives 254 and cell 0 gives 220. Back in wall mode the selected
    // cell 0 gives index 0, and in background mode cell 9 gives 9.
    const Step steps[] = {
        {nullptr, 5, DrawForeground, 5},
        {frmTool->SpeedButton3, -1, DrawGryt, 220}, // cell 5 cannot stand for a grain kind
        {nullptr, 1, DrawGryt, 254},
        {nullptr, 0, DrawGryt, 220},
        {frmTool->SpeedButton1, -1, DrawForeground, 0}, // back in wall mode cell 0 stays
        {frmTool->SpeedButton2, 9, DrawBackground, 9},
        {frmTool->SpeedButton2, -1, DrawBackground, 9}, // the button already down stays down
    };
    for (const Step& step : steps) {
        if (step.button) QTest::mouseClick(step.button, Qt::LeftButton);
        if (step.cell >= 0) pressCell(step.cell);
        EXPECT_EQ(canvas()->getDrawColorMask(), step.mask);
        EXPECT_EQ(canvas()->getDrawColorIndex(), step.index);
        // Whenever the mask is background, its button must be shown down.
        EXPECT_TRUE(step.mask != DrawBackground || frmTool->SpeedButton2->isChecked());
    }
}

TEST_F(DrawingToolTest, GrainModeCellsTwoToFifteenAreInertAndGray) {
    QTest::mouseClick(frmTool->SpeedButton3, Qt::LeftButton);
    pressCell(1);
    // Cell 1 stays selected, and index 254 stays set, through every press on cells 2 to 15.
    for (int cell = 2; cell < 16; ++cell) {
        pressCell(cell);
        EXPECT_EQ(frmTool->getSelectedCell(), 1) << cell;
        EXPECT_EQ(canvas()->getDrawColorIndex(), 254) << cell;
        EXPECT_EQ(picker(cell), kGray) << cell;
    }
    // The two grain cells show each kind in its first colour.
    EXPECT_EQ(picker(0), toColor(canvas()->getForeColor(12)));
    EXPECT_EQ(picker(1), toColor(canvas()->getForeColor(14)));
    // The two grain kinds must look different in the picker.
    EXPECT_NE(picker(0), picker(1));
}

TEST_F(DrawingToolTest, PickerShowsSlotsAndTheSelectionMark) {
    pressCell(6);
    QTest::mouseClick(frmTool->SpeedButton2, Qt::LeftButton);
    const QImage& bitmap = frmTool->Image1->bitmap();
    for (int cell = 0; cell < 16; ++cell)
        EXPECT_EQ(picker(cell), toColor(canvas()->getBackgroundColor(cell))) << cell;
    // Cell 6 (column 2, row 1): gray outline, black ring at 3 pixels in, white ring at 4.
    EXPECT_EQ(bitmap.pixelColor(64, 48), kGray);
    // The mark is read along y = 48, the middle row of cell 6, whose left edge is x = 64.
    EXPECT_EQ(bitmap.pixelColor(67, 48), QColor(Qt::black));
    EXPECT_EQ(bitmap.pixelColor(68, 48), QColor(Qt::white));
    EXPECT_EQ(bitmap.pixelColor(92, 48), QColor(Qt::black)); // x + 28, the far side
    // An unselected cell has no mark.
    EXPECT_EQ(bitmap.pixelColor(3, 16), toColor(canvas()->getBackgroundColor(0)));
}

TEST_F(DrawingToolTest, DoubleClickChangesTheSlotAndRefreshesEveryWindow) {
    const QColor chosen(0x12, 0x34, 0x56);
    const uint32_t before = canvas()->getForeColor(5);
    DialogAnswer answer(frmTool->ColorDialog1, chosen);
    // (48, 48) lies in cell 5, column 1 and row 1.
    doubleClick(frmTool->Image1, QPoint(32 + 16, 32 + 16));
    ASSERT_TRUE(answer.opened());
    // The dialog opens on the slot's present colour.
    EXPECT_EQ(answer.preset(), toColor(before));
    // With red in the low byte, the colour 0x12, 0x34, 0x56 is stored as 0x563412.
    EXPECT_EQ(canvas()->getForeColor(5), 0x563412u);
    for (int b = 0; b < 16; ++b)
        EXPECT_EQ(canvas()->getPaletteColor(16 * b + 5), 0x563412u) << b;
    EXPECT_EQ(picker(5), chosen);
    // The colour window was refreshed too: its column 5 shows the new colour.
    EXPECT_EQ(cellCentre(frmColor->Image1->bitmap(), 24, 5, 7), chosen);
}

TEST_F(DrawingToolTest, CancelledDialogChangesNothingAndRefreshesNothing) {
    const auto colours = paletteEntries();
    // Changed behind the windows' backs: a refresh would show it in the colour grid.
    canvas()->setPaletteColor(0x35, 0x0000FF, false);
    const QColor gridBefore = cellCentre(frmColor->Image1->bitmap(), 24, 5, 3);
    DialogAnswer answer(frmTool->ColorDialog1, std::nullopt);
    doubleClick(frmTool->Image1, QPoint(16, 16));
    ASSERT_TRUE(answer.opened());
    auto expected = colours;
    expected[0x35] = 0x0000FF;
    // Only the entry changed behind the windows' backs differs, so cancelling wrote no slot.
    EXPECT_EQ(paletteEntries(), expected);
    // The grid is unchanged, so a cancelled dialog led to no refresh of the colour window.
    EXPECT_EQ(cellCentre(frmColor->Image1->bitmap(), 24, 5, 3), gridBefore);
}

TEST_F(DrawingToolTest, DoubleClickInGrainModeOpensNothing) {
    QTest::mouseClick(frmTool->SpeedButton3, Qt::LeftButton);
    const auto colours = paletteEntries();
    DialogAnswer answer(frmTool->ColorDialog1, QColor(Qt::red));
    doubleClick(frmTool->Image1, QPoint(16, 16));
    // 30 ms gives the 5 ms poll several ticks to find a dialog, if one had opened.
    QTest::qWait(30);
    EXPECT_FALSE(answer.opened());
    EXPECT_EQ(paletteEntries(), colours);
}

TEST_F(DrawingToolTest, WidthFieldsAreReadLeniently) {
    const struct {
        const char* typed;
        int width;
    } cases[] = {{"", 0}, {"12abc", 12}, {"abc", 0}, {"  7", 7}, {"+5", 5}, {"-3", -3}};
    for (const auto& c : cases) {
        typeInto(frmTool->Edit1, QString::fromLatin1(c.typed));
        EXPECT_EQ(canvas()->getPenWidth(), c.width) << c.typed;
        typeInto(frmTool->Edit2, QString::fromLatin1(c.typed));
        EXPECT_EQ(canvas()->getEraserWidth(), c.width) << c.typed;
    }
}

// The upper arrow adds one to the width read from the edit, while the lower one takes one off only
// above 0, so 0 and -3 stay as typed. Each bar goes back to 10 after the step.
TEST_F(DrawingToolTest, SpinnerArrowsStepTheWidth) {
    const struct {
        const char* typed;
        bool upper;
        const char* shown;
        int width;
    } cases[] = {
        {"abc", true, "1", 1},  {"0", false, "0", 0}, {"-3", false, "-3", -3},
        {"-3", true, "-2", -2}, {"5", false, "4", 4}, {"5", true, "6", 6},
    };
    for (const auto& c : cases) {
        typeInto(frmTool->Edit1, QString::fromLatin1(c.typed));
        clickArrow(frmTool->ScrollBar1, c.upper);
        EXPECT_EQ(frmTool->Edit1->text(), c.shown) << c.typed;
        EXPECT_EQ(canvas()->getPenWidth(), c.width) << c.typed;
        EXPECT_EQ(frmTool->ScrollBar1->value(), 10);
        // The eraser's bar starts at 0, where its upper arrow must still work.
        typeInto(frmTool->Edit2, QString::fromLatin1(c.typed));
        clickArrow(frmTool->ScrollBar2, c.upper);
        EXPECT_EQ(canvas()->getEraserWidth(), c.width) << c.typed;
        EXPECT_EQ(frmTool->ScrollBar2->value(), 10);
    }
}

// Only the arrows step the width: a thumb drag, a page step and a jump to the minimum leave width
// 6, and the bar returns to 10.
TEST_F(DrawingToolTest, ThumbAndTrackChangeNoWidth) {
    typeInto(frmTool->Edit1, "6");
    frmTool->ScrollBar1->setSliderPosition(70);                             // dragging the thumb
    frmTool->ScrollBar1->triggerAction(QAbstractSlider::SliderPageStepAdd); // the track
    frmTool->ScrollBar1->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(canvas()->getPenWidth(), 6);
    EXPECT_EQ(frmTool->Edit1->text(), "6");
    EXPECT_EQ(frmTool->ScrollBar1->value(), 10);
}

// A refresh sends the window's own mode and selection to the canvas again, so grain mode's cell 1
// gives index 254 once more. It takes the widths from the canvas, 9 and 11.
TEST_F(DrawingToolTest, RefreshReappliesTheModeAndShowsTheWorldsWidths) {
    QTest::mouseClick(frmTool->SpeedButton3, Qt::LeftButton);
    pressCell(1);
    // As if another world had been opened: its own widths, the canvas's mode reset.
    canvas()->setPenWidth(9);
    canvas()->setEraserWidth(11);
    canvas()->setDrawColorMask(DrawForeground);
    canvas()->setDrawColorIndex(1);
    Form1->refreshToolWindows();
    EXPECT_EQ(canvas()->getDrawColorMask(), DrawGryt);
    EXPECT_EQ(canvas()->getDrawColorIndex(), 254);
    EXPECT_EQ(frmTool->Edit1->text(), "9");
    EXPECT_EQ(frmTool->Edit2->text(), "11");
    EXPECT_EQ(canvas()->getPenWidth(), 9);
}

} // namespace

// The tool windows speak in the desktop's own face, as the menus do, at their 12 pixels.
TEST_F(DrawingToolTest, TheWindowsUseTheDesktopsFamilyAtTwelvePixels) {
    EXPECT_EQ(frmTool->font().family(), QApplication::font().family());
    EXPECT_EQ(frmTool->font().pixelSize(), 12);
}
