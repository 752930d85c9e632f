/*
 * Drives the canvas with synthetic pointer events and direct grain-pen calls, then reads cells
 * back to check what was written. dragAcross sends press, move and release at control pixels that
 * zoom maps onto cells. These cover pen and eraser strokes in each draw mask and button, grain
 * squares and their clipping, the pixel-to-cell mapping, and listeners that run before any
 * drawing. They also cover a second button during a drag, a drag that reaches the screen while the
 * world is still, and pending colours applied by a drag once 100 ms have passed since the last
 * step, timed with FakeClock.
 */
#include "CanvasFixture.h"
#include "tests/support/FakeClock.h"
#include <climits>

using namespace canvastest;

namespace {

// Press and move events carry the set of buttons held, not a single button. This wraps one button
// into that set.
Qt::MouseButtons heldWith(Qt::MouseButton b) {
    return Qt::MouseButtons(b);
}

// Press at cell (10, 10), drag to cell (14, 10), release.
void dragAcross(TGrytCanvas& canvas, Qt::MouseButton button, int zoom) {
    // The move event names no button of its own but keeps the button in the held set, the way a
    // drag arrives. The release leaves nothing held.
    sendMouse(&canvas, QEvent::MouseButtonPress, pixelOf({10, 10}, zoom), button, heldWith(button));
    sendMouse(&canvas, QEvent::MouseMove, pixelOf({14, 10}, zoom), Qt::NoButton, heldWith(button));
    sendMouse(&canvas, QEvent::MouseButtonRelease, pixelOf({14, 10}, zoom), button, Qt::NoButton);
}

const char* buttonName(Qt::MouseButton b) {
    return b == Qt::LeftButton ? "left" : b == Qt::RightButton ? "right" : "middle";
}

// Width 3: the press stamps 9..11 around (10, 10); the segment to (14, 10) stamps once more
// at (12, 10) and stops short of its end. So columns 9..13, rows 9..11.
TEST(PointerDrawing, DragWritesTheStrokeInEachMaskWithEachButton) {
    // Each case gives the draw mask, the colour index, and the bytes a pen and an eraser must
    // leave in a cell that held 0x37.
    const struct {
        TDrawMask mask;
        int colour;
        int pen, eraser; // what a pen and an eraser leave in a cell that held 0x37
    } masks[] = {
        {DrawForeground, 1, 0x31, 0x30},
        {DrawBackground, 2, 0x27, 0x07},
        {DrawDirect, 0xAB, 0xAB, 0x00},
    };
    // Every zoom, mask and button gets a fresh canvas, so no stroke carries over between cases.
    for (const int zoom : {1, 4})
        for (const auto& m : masks)
            for (const Qt::MouseButton button :
                 {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
                auto canvas = makeCanvas(64, 48, zoom);
                fillWorld(*canvas, 0x37);
                canvas->setPenWidth(3);
                canvas->setEraserWidth(3);
                canvas->setDrawColorMask(m.mask);
                canvas->setDrawColorIndex(m.colour);
                dragAcross(*canvas, button, zoom);
                // The left button draws with the pen, and the right and middle buttons both erase.
                const int inside = button == Qt::LeftButton ? m.pen : m.eraser;
                for (int y = 0; y < 48; ++y)
                    for (int x = 0; x < 64; ++x) {
                        const bool stroke = x >= 9 && x <= 13 && y >= 9 && y <= 11;
                        ASSERT_EQ(canvas->getPixel(x, y, DrawDirect), stroke ? inside : 0x37)
                            << "zoom " << zoom << ", mask " << m.mask << ", " << buttonName(button)
                            << " button, cell " << x << "," << y;
                    }
            }
}

// Grains go only where the pen is, square by square, never along the way between events.
TEST(PointerDrawing, GrainPenAndGrainEraserDrags) {
    // Pen width 3 gives grain squares of size 3, which cover 4 x 4 cells because the square is
    // inclusive: a press at 10 covers 9..12.
    for (const int zoom : {1, 4}) {
        auto canvas = makeCanvas(64, 48, zoom);
        fillWorld(*canvas, 0x30);
        canvas->setPenWidth(3);
        canvas->setDrawColorMask(DrawGryt);
        canvas->setDrawColorIndex(0xDC);
        dragAcross(*canvas, Qt::LeftButton, zoom);
        // Squares (9..12) x (9..12) and (13..16) x (9..12), each filled column by column.
        int placed = 0;
        // The counter runs on across both squares, so the one-in-four shade keeps counting from
        // the first square into the second.
        for (const int left : {9, 13})
            for (int x = left; x < left + 4; ++x)
                for (int y = 9; y <= 12; ++y, ++placed)
                    ASSERT_EQ(canvas->getPixel(x, y, DrawDirect), placed % 4 == 0 ? 0x3D : 0x3C)
                        << "zoom " << zoom << " cell " << x << "," << y;
        EXPECT_EQ(canvas->world().getGrainCount(), 32);
        // Cells just left of, right of and below the squares keep the fill byte.
        EXPECT_EQ(canvas->getPixel(8, 9, DrawDirect), 0x30);
        EXPECT_EQ(canvas->getPixel(17, 9, DrawDirect), 0x30);
        EXPECT_EQ(canvas->getPixel(9, 13, DrawDirect), 0x30);

        // The grain eraser clears only size cells per side, 3 x 3 here, where the pen covers size
        // + 1.
        for (const Qt::MouseButton eraser : {Qt::RightButton, Qt::MiddleButton}) {
            auto erased = makeCanvas(64, 48, zoom);
            fillWorld(*erased, 0x30);
            for (int y = 5; y < 16; ++y)
                for (int x = 5; x < 21; ++x)
                    erased->addGryt(12, x, y);
            erased->setEraserWidth(3);
            erased->setDrawColorMask(DrawGryt);
            dragAcross(*erased, eraser, zoom);
            // Squares (9..11) x (9..11) and (13..15) x (9..11); column 12 keeps its grains.
            for (int y = 5; y < 16; ++y)
                for (int x = 5; x < 21; ++x) {
                    const bool gone =
                        y >= 9 && y <= 11 && ((x >= 9 && x <= 11) || (x >= 13 && x <= 15));
                    ASSERT_EQ(erased->getPixel(x, y, DrawDirect), gone ? 0x30 : 0x3C)
                        << "zoom " << zoom << " " << buttonName(eraser) << " cell " << x << ","
                        << y;
                }
            // 11 rows by 16 columns of grains, minus two erased 3 x 3 squares: 176 - 18 = 158.
            EXPECT_EQ(erased->world().getGrainCount(), 11 * 16 - 18);
        }
    }
}

TEST(GrainPen, OneGrainInFourTakesShadeBAndTheSquareIsInclusive) {
    auto canvas = makeCanvas(64, 48);
    fillWorld(*canvas, 0);
    // Size 5 from (8, 8) covers 8..13 on both axes, 6 x 6 = 36 grains. Each grain whose placement
    // count is a multiple of 4 takes the other shade.
    canvas->drawGryt(8, 8, 0xDC, 5); // columns and rows 8..13
    int placed = 0;
    for (int x = 8; x <= 13; ++x)
        for (int y = 8; y <= 13; ++y, ++placed)
            ASSERT_EQ(canvas->getPixel(x, y, DrawDirect), placed % 4 == 0 ? 13 : 12)
                << x << "," << y;
    EXPECT_EQ(canvas->world().getGrainCount(), 36);

    canvas->drawGryt(8, 8, 0xDC, 5); // all full: nothing added, the count stands still
    EXPECT_EQ(canvas->world().getGrainCount(), 36);
    // The count is at 36, a multiple of 4, so this grain takes shade b (15). The next one at 37
    // takes 14.
    canvas->drawGryt(20, 20, 0xFE, 0); // size 0: the single cell; 36 placed so far: shade b
    EXPECT_EQ(canvas->getPixel(20, 20, DrawDirect), 15);
    canvas->drawGryt(21, 20, 0xFE, 0);
    EXPECT_EQ(canvas->getPixel(21, 20, DrawDirect), 14);
    canvas->drawGryt(22, 20, 14, 0); // a colour below 16 is both shades
    EXPECT_EQ(canvas->getPixel(22, 20, DrawDirect), 14);
    // The count stays at 39, which was reached by the three single cells above, so a negative size
    // places nothing.
    canvas->drawGryt(30, 30, 0xDC, -1);
    EXPECT_EQ(canvas->world().getGrainCount(), 39);

    // Colour 0 erases. Size 5 covers 8..12 here, so column 13 and row 13 keep their grains.
    canvas->drawGryt(8, 8, 0, 5); // the eraser covers 8..12 only
    for (int x = 8; x <= 13; ++x)
        for (int y = 8; y <= 13; ++y)
            EXPECT_EQ(canvas->getPixel(x, y, DrawForeground) != 0, x == 13 || y == 13)
                << x << "," << y;
    const int left = canvas->world().getGrainCount();
    // A size-0 eraser on (13, 13) removes nothing: the count stands.
    canvas->drawGryt(13, 13, 0, 0);
    EXPECT_EQ(canvas->world().getGrainCount(), left);
}

TEST(GrainPen, SquaresAreClippedToTheWorld) {
    // Each square starts at (x, y) and reaches size cells further. The expected rectangle holds
    // its inclusive corners.
    const struct {
        int x, y, size;
        QRect expected; // cells that receive grains
    } cases[] = {
        {5, -2, 4, QRect(QPoint(5, 1), QPoint(9, 2))},      // sticks out above: from row 1
        {30, 0, 2, QRect(QPoint(30, 0), QPoint(32, 2))},    // top exactly row 0: kept
        {40, 46, 5, QRect(QPoint(40, 46), QPoint(45, 47))}, // the last row can be filled
        {62, 20, 3, QRect(QPoint(62, 20), QPoint(63, 23))},
        {-3, 20, 4, QRect(QPoint(0, 20), QPoint(1, 24))},
        {70, 20, 4, QRect()},
        {-5, -5, INT_MAX, QRect(QPoint(0, 1), QPoint(63, 47))}, // far ends past any int
        {-5, -5, INT_MIN, QRect()},
    };
    for (const auto& c : cases) {
        auto canvas = makeCanvas(64, 48);
        fillWorld(*canvas, 0);
        canvas->drawGryt(c.x, c.y, 12, c.size);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                ASSERT_EQ(canvas->getPixel(x, y, DrawDirect), c.expected.contains(x, y) ? 12 : 0)
                    << "square at " << c.x << "," << c.y << " size " << c.size << ", cell " << x
                    << "," << y;
        // An empty QRect has width and height 0, so the cases off the world expect no grains.
        EXPECT_EQ(canvas->world().getGrainCount(), c.expected.width() * c.expected.height());
    }
}

TEST(PointerDrawing, NarrowPensAndStrokesPastTheEdge) {
    auto canvas = makeCanvas(64, 48, 4);
    fillWorld(*canvas, 0);
    // A press at the block of cell (10, 10) then writes that one cell only.
    canvas->setPenWidth(0); // counts as one cell
    sendMouse(canvas.get(), QEvent::MouseButtonPress, pixelOf({10, 10}, 4), Qt::LeftButton,
              Qt::LeftButton);
    EXPECT_EQ(canvas->getPixel(10, 10, DrawDirect), 1);
    EXPECT_EQ(canvas->getPixel(11, 10, DrawDirect), 0);
    EXPECT_EQ(canvas->getPixel(10, 11, DrawDirect), 0);
    // Past the top left corner with the button held: clamped onto column 0 and row 1.
    sendMouse(canvas.get(), QEvent::MouseMove, {-40, -40}, Qt::NoButton, Qt::LeftButton);
    sendMouse(canvas.get(), QEvent::MouseMove, {-41, -41}, Qt::NoButton, Qt::LeftButton);
    sendMouse(canvas.get(), QEvent::MouseButtonRelease, {-41, -41}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(canvas->getPixel(0, 1, DrawDirect), 1);
    for (int x = 0; x < 64; ++x)
        EXPECT_EQ(canvas->getPixel(x, 0, DrawDirect), 0) << x;
}

TEST(PointerDrawing, ZoomMapsControlPixelsToCells) {
    auto canvas = makeCanvas(240, 260, 2);
    const struct {
        int px, py, cx, cy;
    } cases[] = {
        {479, 519, 239, 259}, {1, 1, 0, 0}, {2, 3, 1, 1}, {-1, -3, 0, -1}, {480, 0, 240, 0}};
    for (const auto& c : cases) {
        int x = c.px, y = c.py;
        canvas->transXY(x, y);
        EXPECT_EQ(QPoint(x, y), QPoint(c.cx, c.cy)) << c.px << "," << c.py;
    }
    // With zoom off, transXY leaves the coordinates as they are.
    canvas->setAllowZoom(false);
    int x = 479, y = -5;
    canvas->transXY(x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(479, -5));
}

// Listeners hear every event, first and with control pixels as received, drawing or not.
TEST(PointerDrawing, EventsComeFirstAndAlsoWhenDrawingIsOff) {
    auto canvas = makeCanvas(64, 48, 4);
    fillWorld(*canvas, 0);
    std::vector<std::string> heard;
    canvas->OnMouseDown = [&](TGrytCanvas* s, Qt::MouseButton b, Qt::KeyboardModifiers, int x,
                              int y) {
        EXPECT_EQ(s, canvas.get());
        // The listener reads cell (10, 10) at press time. Seeing 0 there proves it ran before the
        // stroke was drawn.
        heard.push_back("down " + std::to_string(b) + " " + std::to_string(x) + "," +
                        std::to_string(y) + " cell " +
                        std::to_string(s->getPixel(10, 10, DrawDirect)));
    };
    canvas->OnMouseMove = [&](TGrytCanvas*, Qt::KeyboardModifiers, int x, int y) {
        heard.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    };
    canvas->OnMouseUp = [&](TGrytCanvas*, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
        heard.push_back("up " + std::to_string(b) + " " + std::to_string(x) + "," +
                        std::to_string(y));
    };
    dragAcross(*canvas, Qt::LeftButton, 4);
    // At zoom 4 the bottom right pixel of cell 10 is 43 and that of cell 14 is 59. Buttons print
    // as their flag values: left 1, right 2.
    EXPECT_EQ(heard, (std::vector<std::string>{"down 1 43,43 cell 0", "move 59,43", "up 1 59,43"}));
    EXPECT_EQ(canvas->getPixel(10, 10, DrawDirect), 1);

    heard.clear();
    fillWorld(*canvas, 0);
    // With drawing off, the listeners still hear every event, but no button or colour writes a
    // cell.
    canvas->setDrawing(false);
    dragAcross(*canvas, Qt::RightButton, 4);
    EXPECT_EQ(heard, (std::vector<std::string>{"down 2 43,43 cell 0", "move 59,43", "up 2 59,43"}));
    canvas->setDrawColorIndex(5);
    dragAcross(*canvas, Qt::LeftButton, 4);
    EXPECT_EQ(cellBytes(canvas->world()), std::vector<uint8_t>(64 * 48, 0));
}

TEST(PointerDrawing, ASecondButtonKeepsTheFirstToolAndEitherReleaseEndsTheDrag) {
    auto canvas = makeCanvas(64, 48);
    fillWorld(*canvas, 0x37);
    canvas->setPenWidth(1);
    canvas->setEraserWidth(1);
    int downs = 0;
    canvas->OnMouseDown = [&](TGrytCanvas*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        ++downs;
    };
    const Qt::MouseButtons both = Qt::LeftButton | Qt::RightButton;
    sendMouse(canvas.get(), QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    // A right press while the left button is held still reaches the listener, but the pen stays
    // the tool, so columns 10..13 get the pen byte.
    sendMouse(canvas.get(), QEvent::MouseButtonPress, {12, 10}, Qt::RightButton, both);
    sendMouse(canvas.get(), QEvent::MouseMove, {14, 10}, Qt::NoButton, both);
    EXPECT_EQ(downs, 2);
    for (int x = 10; x < 14; ++x)
        EXPECT_EQ(canvas->getPixel(x, 10, DrawDirect), 0x31) << x;
    // Releasing only the right button ends the drag. Later moves with the left button still held
    // draw nothing.
    sendMouse(canvas.get(), QEvent::MouseButtonRelease, {14, 10}, Qt::RightButton, Qt::LeftButton);
    sendMouse(canvas.get(), QEvent::MouseMove, {20, 20}, Qt::NoButton, Qt::LeftButton);
    sendMouse(canvas.get(), QEvent::MouseMove, {22, 20}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(canvas->getPixel(20, 20, DrawDirect), 0x37);
    EXPECT_EQ(canvas->getPixel(21, 20, DrawDirect), 0x37);
}

// Through the window system as a user's drag arrives, on a shown canvas; the stroke is on
// screen at once, though the world does not step.
TEST(PointerDrawing, ARealDragShowsAtOnce) {
    auto canvas = makeCanvas(64, 48, 4, true);
    fillWorld(*canvas, 0);
    // A very large speed value keeps the world from stepping, so only the stroke can cause the
    // repaint.
    canvas->setSpeed(1000000); // a world standing still
    canvas->repaint();
    // The paint count taken after a forced repaint is the base that the stroke's paint must pass.
    const int paints = canvas->getPaintCount();
    QTest::mousePress(canvas.get(), Qt::LeftButton, {}, pixelOf({10, 10}, 4));
    QTest::mouseMove(canvas.get(), pixelOf({14, 10}, 4));
    QTest::mouseRelease(canvas.get(), Qt::LeftButton, {}, pixelOf({14, 10}, 4));
    EXPECT_EQ(canvas->getPixel(12, 10, DrawDirect), 1);
    EXPECT_TRUE(waitUntil([&] { return canvas->getPaintCount() > paints; }, 2000));
    // (49, 41) lies inside the 4 x 4 block of cell (12, 10) in what the window system shows.
    EXPECT_EQ(QColor(shownImage(canvas.get()).pixel(12 * 4 + 1, 10 * 4 + 1)),
              QColor(0x80, 0x80, 0x80));
}

TEST(PointerDrawing, ADragAppliesPendingColoursWhenNoStepRanFor100Ms) {
    FakeClock clock(1000);
    auto canvas = makeCanvas(64, 48, 1, true);
    // The fake clock makes this step happen at 1000.
    canvas->move1step(); // the last step at 1000
    // The false argument leaves the colour change pending. The picture at (0, 0) shows whether it
    // has been applied.
    canvas->setForeColor(1, 0x0000FF, false);
    const auto wall = [&] { return canvas->picture().pixel(0, 0); };
    const auto dragTo = [&](int x) {
        sendMouse(canvas.get(), QEvent::MouseMove, {x, 20}, Qt::NoButton, Qt::LeftButton);
    };
    sendMouse(canvas.get(), QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
    clock.set(1100);
    // At 1100, exactly 100 ms after the step, the drag does not apply the pending colour yet. At
    // 1101 it does.
    dragTo(21);
    EXPECT_EQ(wall(), qRgb(0x80, 0x80, 0x80));
    clock.set(1101);
    dragTo(22);
    EXPECT_EQ(wall(), qRgb(0xFF, 0, 0));
    sendMouse(canvas.get(), QEvent::MouseButtonRelease, {22, 20}, Qt::LeftButton, Qt::NoButton);
}

} // namespace
