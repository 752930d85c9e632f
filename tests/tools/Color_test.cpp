/*
 * Tests the palette window's grid of 256 entries, 16 to a row in 24-pixel cells: that it draws the
 * palette, that a drag copies one entry onto another only when dropped on a different cell, that a
 * double click edits one entry through the colour chooser, that keys show their code in the
 * caption, and that Close hides the window. centreOf and gridCell turn an entry number into grid
 * coordinates.
 */
#include "tests/tools/ToolTestSupport.h"

#include "app/Unit1.h"
#include "canvas/Grytcanvas.h"
#include "tools/Color.h"
#include "tools/Unit4.h"

#include <QPushButton>
#include <QTest>

namespace {

class ColorWindowTest : public ToolWindowTest {
  protected:
    QWidget* shownWindow() const override { return frmColor; }
    static QPoint centreOf(int entry) {
        // Entry n sits in column n % 16 and row n / 16; for 81 that is column 1, row 5, centre
        // (36, 132).
        return QPoint(24 * (entry % 16) + 12, 24 * (entry / 16) + 12);
    }
    /// Press on one point of the grid, move through the window and release on another.
    static void dragOnGrid(QPoint from, QPoint to) {
        QWidget* grid = frmColor->Image1;
        QTest::mousePress(grid, Qt::LeftButton, {}, from);
        // A midway move first, so the drag passes over the grid as a pointer would.
        QTest::mouseMove(grid, (from + to) / 2);
        QTest::mouseMove(grid, to);
        QTest::mouseRelease(grid, Qt::LeftButton, {}, to);
    }
    static QColor gridCell(int entry) {
        return cellCentre(frmColor->Image1->bitmap(), 24, entry % 16, entry / 16);
    }
};

TEST_F(ColorWindowTest, GridShowsThePalette) {
    for (int entry = 0; entry < 256; ++entry)
        ASSERT_EQ(gridCell(entry), toColor(canvas()->getPaletteColor(entry))) << entry;
    // One-pixel gray outline around each cell.
    EXPECT_EQ(frmColor->Image1->bitmap().pixelColor(24 * 3, 24 * 5 + 10), QColor(0x80, 0x80, 0x80));
}

TEST_F(ColorWindowTest, DropOnEntry81AndItsOverwriteBySlotOne) {
    // Entry 32 (background slot 2) carried to entry 81 (wall slot 1 over background 5).
    canvas()->setBackgroundColor(2, 0x00AA33, false);
    frmColor->refreshView();
    auto expected = paletteEntries();
    // 81 is 16 * 5 + 1; no other entry is expected to change.
    expected[81] = 0x00AA33;
    dragOnGrid(centreOf(32), centreOf(81));
    EXPECT_EQ(frmColor->getPickedIndex(), 81);
    EXPECT_FALSE(frmColor->isDragging());
    EXPECT_EQ(paletteEntries(), expected);
    EXPECT_EQ(gridCell(81), toColor(0x00AA33));

    // A later change of foreground slot 1 in the drawing tool rewrites the whole column.
    showWindow(frmTool);
    DialogAnswer answer(frmTool->ColorDialog1, QColor(0x11, 0x22, 0x33));
    doubleClick(frmTool->Image1, QPoint(32 + 16, 16));
    ASSERT_TRUE(answer.opened());
    for (int b = 0; b < 16; ++b)
        EXPECT_EQ(canvas()->getPaletteColor(16 * b + 1), 0x332211u) << b;
    EXPECT_EQ(gridCell(81), QColor(0x11, 0x22, 0x33));
}

TEST_F(ColorWindowTest, MarkerFollowsThePointerOverTheWindowOnly) {
    const QImage before = frmColor->Image1->bitmap();
    const QPoint from = centreOf(32);
    QTest::mousePress(frmColor->Image1, Qt::LeftButton, {}, from);
    const QPoint over(200, 300);
    QTest::mouseMove(frmColor->Image1, over);
    // grab renders the window as shown, marker included, unlike the grid's own bitmap.
    const QImage shown = frmColor->grab().toImage();
    EXPECT_EQ(shown.pixelColor(over), toColor(canvas()->getPaletteColor(32)));
    EXPECT_EQ(shown.pixelColor(over.x() - 8, over.y()), QColor(Qt::white));
    EXPECT_EQ(frmColor->Image1->bitmap(), before); // never drawn into the grid's bitmap
    QTest::mouseRelease(frmColor->Image1, Qt::LeftButton, {}, from);
}

TEST_F(ColorWindowTest, SameCellAndOutsideDropsChangeNoColour) {
    const auto colours = paletteEntries();
    // The grid covers 0 to 383 on each axis, so y 384 is the first row below it and x -30 is left
    // of the window; picked stays the pressed entry in every case.
    const struct {
        QPoint from;
        QPoint to;
        int picked;
    } cases[] = {
        {centreOf(40), centreOf(40), 40},
        {centreOf(7), QPoint(190, 406), 7}, // over the "Close" button
        {centreOf(9), QPoint(-30, 20), 9},  // left of the window
        {centreOf(9), QPoint(100, 384), 9}, // one row below the grid
    };
    for (const auto& c : cases) {
        dragOnGrid(c.from, c.to);
        EXPECT_EQ(paletteEntries(), colours);
        EXPECT_EQ(frmColor->getPickedIndex(), c.picked);
        EXPECT_FALSE(frmColor->isDragging());
    }
    EXPECT_TRUE(frmColor->isVisible()); // releasing over "Close" does not press it
}

TEST_F(ColorWindowTest, DoubleClickSetsOneEntryAndRefreshesTheToolWindows) {
    showWindow(frmTool); // wall mode: its picker shows row 0 of the palette
    const auto colours = paletteEntries();
    const QColor chosen(0x44, 0x55, 0x66);
    DialogAnswer answer(frmColor->ColorDialog1, chosen);
    doubleClick(frmColor->Image1, centreOf(3));
    ASSERT_TRUE(answer.opened());
    EXPECT_EQ(answer.preset(), toColor(colours[3]));
    auto expected = colours;
    // The chosen RGB 44 55 66, stored with red in the low byte.
    expected[3] = 0x665544;
    EXPECT_EQ(paletteEntries(), expected);
    EXPECT_EQ(gridCell(3), chosen);
    // The tool's picker has 32-pixel cells and shows row 0, so entry 3 is its column 3.
    EXPECT_EQ(cellCentre(frmTool->Image1->bitmap(), 32, 3, 0), chosen);
    EXPECT_FALSE(frmColor->isDragging());
}

TEST_F(ColorWindowTest, CancelledChooserChangesNothing) {
    const auto colours = paletteEntries();
    DialogAnswer answer(frmColor->ColorDialog1, std::nullopt);
    doubleClick(frmColor->Image1, centreOf(200));
    ASSERT_TRUE(answer.opened());
    EXPECT_EQ(paletteEntries(), colours);
}

TEST_F(ColorWindowTest, KeysShowTheirCodeInTheCaption) {
    EXPECT_EQ(frmColor->windowTitle(), "Precise color setting");
    // Keys the focused "Close" button does not take reach the window.
    QTest::keyClick(frmColor->Button1, Qt::Key_Escape);
    // The caption takes the decimal key code, 27 for Escape, and Escape leaves the window open.
    EXPECT_EQ(frmColor->windowTitle(), "27");
    EXPECT_TRUE(frmColor->isVisible());
    QTest::keyClick(frmColor->Button1, Qt::Key_A);
    EXPECT_EQ(frmColor->windowTitle(), "65");
}

TEST_F(ColorWindowTest, CloseHidesTheWindow) {
    QTest::mouseClick(frmColor->Button1, Qt::LeftButton);
    EXPECT_FALSE(frmColor->isVisible());
}

} // namespace
