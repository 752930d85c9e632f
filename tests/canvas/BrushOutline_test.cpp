/*
 * Checks the canvas's brush outline: the cell rectangle outlineCells reports for each tool, button
 * and pen width, that the outline is drawn on screen only and never reaches the cells, the picture
 * or the clipboard, that a pointer move repaints only the old and new squares, and that the
 * outline goes when the pointer leaves or drawing is switched off. Each test builds its own canvas
 * with makeCanvas and moves the pointer by sending mouse events, so no window or user input is
 * needed.
 */
#include "CanvasFixture.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QPaintEvent>

using namespace canvastest;

namespace {

// Gives the widget pixel in the middle of a cell at the given zoom, so the press or hover lands
// inside that cell at any zoom; for cell 20 at zoom 2 this is 20 * 2 + 1 = 41.
QPoint centreOf(int cellX, int cellY, int zoom) {
    return {cellX * zoom + zoom / 2, cellY * zoom + zoom / 2};
}

// A mouse move with no button held is how the pointer hovers without drawing.
void hover(TGrytCanvas& canvas, QPoint at) {
    sendMouse(&canvas, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}

// Collects the regions the canvas is asked to paint.
class PaintSpy : public QObject {
  public:
    explicit PaintSpy(QWidget* w) { w->installEventFilter(this); }
    // Adds up the region of every paint event the canvas gets; returning false lets the canvas
    // still paint as usual.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
    QRegion painted;
};

} // namespace

// The outline covers exactly the cells a press at the pointer would paint with its tool.
TEST(BrushOutline, CoversTheCellsAPressWouldPaint) {
    // The rectangles are (x, y, width, height) in cells: an odd width of 5 at cell 10 covers
    // 8..12, an even width of 4 covers 9..12 with the extra cell after the pointer, width 0 covers
    // one cell, and a negative grain pen gives no outline. Rectangles are clipped to the world and
    // kept off row 0, so a 5-wide stamp at (0, 0) covers only x 0..2 and y 1..2. A held right or
    // middle button uses the eraser width instead of the pen width.
    const struct Case {
        const char* name;
        TDrawMask mask;
        int colour, pen, eraser;
        Qt::MouseButton held; // a drag with this button is in progress
        int x, y;
        QRect cells; // empty: no outline
    } cases[] = {
        {"stamp, odd width", DrawForeground, 1, 5, 4, Qt::NoButton, 10, 10, {8, 8, 5, 5}},
        {"stamp, even width", DrawBackground, 3, 4, 4, Qt::NoButton, 10, 10, {9, 9, 4, 4}},
        {"stamp, width 0", DrawDirect, 0x21, 0, 4, Qt::NoButton, 10, 10, {10, 10, 1, 1}},
        {"stamp kept off row 0", DrawForeground, 1, 5, 4, Qt::NoButton, 0, 0, {0, 1, 3, 2}},
        {"eraser while held", DrawForeground, 1, 2, 5, Qt::RightButton, 10, 10, {8, 8, 5, 5}},
        {"grain pen", DrawGryt, 0xDC, 5, 4, Qt::NoButton, 10, 10, {8, 8, 6, 6}},
        {"grain pen above the world", DrawGryt, 0xDC, 5, 4, Qt::NoButton, 1, 1, {0, 1, 5, 4}},
        {"grain pen, width 0", DrawGryt, 0xDC, 0, 4, Qt::NoButton, 10, 10, {10, 10, 1, 1}},
        {"grain pen, negative", DrawGryt, 0xDC, -2, 4, Qt::NoButton, 10, 10, {}},
        {"grain eraser", DrawGryt, 0xDC, 2, 5, Qt::MiddleButton, 10, 10, {8, 8, 5, 5}},
        {"grain pen of colour 0", DrawGryt, 0, 5, 2, Qt::NoButton, 10, 10, {8, 8, 5, 5}},
        {"grain eraser at the corner",
         DrawGryt,
         0xDC,
         2,
         5,
         Qt::RightButton,
         63,
         47,
         {61, 45, 3, 3}},
    };
    // The expected rectangles are in cells, so the same table must hold at zoom 1 and zoom 4.
    for (const int zoom : {1, 4}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", zoom " + std::to_string(zoom));
            auto canvas = makeCanvas(64, 48, zoom, true);
            canvas->setDrawColorMask(c.mask);
            canvas->setDrawColorIndex(c.colour);
            canvas->setPenWidth(c.pen);
            canvas->setEraserWidth(c.eraser);
            const QPoint at = centreOf(c.x, c.y, zoom);
            if (c.held != Qt::NoButton)
                sendMouse(canvas.get(), QEvent::MouseButtonPress, at, c.held, c.held);
            else
                hover(*canvas, at);
            EXPECT_EQ(canvas->outlineCells(), c.cells);
        }
    }
}

TEST(BrushOutline, ShowsOverThePictureButNeverInTheCellsOrTheCopy) {
    auto canvas = makeCanvas(64, 48, 2, true);
    fillWorld(*canvas, 1); // grey walls: both outline colours stand out
    canvas->setPenWidth(5);
    const std::vector<uint8_t> cells = cellBytes(canvas->world());
    const QImage picture = canvas->picture();

    hover(*canvas, centreOf(20, 20, 2)); // cells 18..22: pixels 36..45
    ASSERT_EQ(canvas->outlineCells(), QRect(18, 18, 5, 5));
    EXPECT_EQ(cellBytes(canvas->world()), cells);
    EXPECT_EQ(canvas->picture(), picture);
    canvas->copy();
    // The copy placed on the clipboard must equal the picture without the outline.
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), picture);

    // On screen, only the square's outermost pixels differ from the picture, in two colours.
    const QImage shown = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // At zoom 2, cells 18..22 cover pixels 36..45, a 10 by 10 square; only its outermost ring of
    // pixels may change on screen.
    const QRect square(36, 36, 10, 10);
    const QRegion border = QRegion(square) - QRegion(square.adjusted(1, 1, -1, -1));
    QSet<QRgb> colours;
    int changed = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) == picture.pixel(x, y)) continue;
            ++changed;
            colours.insert(shown.pixel(x, y));
            EXPECT_TRUE(border.contains(QPoint(x, y))) << x << ", " << y;
        }
    }
    // The ring of a 10 by 10 square holds 10 * 4 - 4 = 36 pixels, so every one of them must differ
    // from the picture.
    EXPECT_EQ(changed, 36);
    EXPECT_EQ(colours, QSet<QRgb>({qRgb(0, 0, 0), qRgb(255, 255, 255)}));
}

TEST(BrushOutline, AMoveRepaintsOnlyTheOldAndTheNewOutline) {
    // At zoom 4 a pen of 3 covers cells 9..11 around cell 10, which is pixels 36..47, a 12 pixel
    // square; the new square starts at cell 29, 19 in the same way.
    auto canvas = makeCanvas(64, 48, 4, true);
    canvas->setPenWidth(3);
    hover(*canvas, centreOf(10, 10, 4));
    // Pending paints of the first outline are handled before the spy is installed, so only the
    // repaints caused by the move are recorded.
    QCoreApplication::processEvents();
    PaintSpy spy(canvas.get());
    hover(*canvas, centreOf(30, 20, 4));
    ASSERT_TRUE(waitUntil([&] { return !spy.painted.isEmpty(); }));
    QCoreApplication::processEvents();

    const QRect oldSquare(9 * 4, 9 * 4, 12, 12);
    const QRect newSquare(29 * 4, 19 * 4, 12, 12);
    // Nothing outside the two squares may be repainted, both squares must be touched, and the
    // centre of the new square must not be, since only the outline pixels change.
    EXPECT_TRUE((spy.painted - QRegion(oldSquare) - QRegion(newSquare)).isEmpty());
    EXPECT_TRUE(spy.painted.contains(newSquare.topLeft()));
    EXPECT_TRUE(spy.painted.contains(oldSquare.bottomRight()));
    EXPECT_FALSE(spy.painted.contains(newSquare.center())) << "the inside does not change";
}

TEST(BrushOutline, GoesWhenThePointerLeavesOrDrawingIsOff) {
    auto canvas = makeCanvas(64, 48, 1, true);
    hover(*canvas, {20, 20});
    ASSERT_FALSE(canvas->outlineCells().isEmpty());
    // Leaving the canvas clears the outline at once, without a further move.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(canvas.get(), &leave);
    EXPECT_TRUE(canvas->outlineCells().isEmpty());

    hover(*canvas, {20, 20});
    canvas->setDrawing(false);
    EXPECT_TRUE(canvas->outlineCells().isEmpty());
    canvas->setDrawing(true);
    EXPECT_FALSE(canvas->outlineCells().isEmpty());
    // A pen of 7 at cell 20 covers cells 17..23; the outline follows the new width without a new
    // pointer move.
    canvas->setPenWidth(7); // follows the tool at once
    EXPECT_EQ(canvas->outlineCells(), QRect(17, 17, 7, 7));
}
