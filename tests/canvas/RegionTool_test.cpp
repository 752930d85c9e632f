// Selecting and placing regions on the real canvas, driven with pointer events.
#include "CanvasFixture.h"
#include "canvas/RegionTool.h"
#include "canvas/ShapeTool.h"
#include "tests/support/CellScene.h"
#include <QClipboard>
#include <QGuiApplication>

using namespace canvastest;

namespace {

constexpr int kZoom = 4;
constexpr int kW = 64;
constexpr int kH = 48;

void send(TGrytCanvas& c, QEvent::Type type, QPoint cell, Qt::MouseButton button,
          Qt::MouseButtons held) {
    sendMouse(&c, type, pixelOf(cell, kZoom), button, held);
}
void click(TGrytCanvas& c, QPoint cell, Qt::MouseButton b = Qt::LeftButton) {
    send(c, QEvent::MouseButtonPress, cell, b, b);
    send(c, QEvent::MouseButtonRelease, cell, b, Qt::NoButton);
}
void drag(TGrytCanvas& c, QPoint from, QPoint to, Qt::MouseButton b = Qt::LeftButton) {
    send(c, QEvent::MouseButtonPress, from, b, b);
    send(c, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, b);
    send(c, QEvent::MouseMove, to, Qt::NoButton, b);
    send(c, QEvent::MouseButtonRelease, to, b, Qt::NoButton);
}

// A world with walls, colours and grains in every part, paused between the checks.
std::unique_ptr<TGrytCanvas> busyCanvas() {
    auto canvas = makeCanvas(kW, kH, kZoom, true);
    canvas->setPaused(true);
    for (int y = 5; y < 20; ++y)
        canvas->setPixel(7 + y, y, 3 + y % 5, DrawForeground);
    for (int x = 2; x < 60; x += 3)
        canvas->addGryt(14 + x % 2, x, 30);
    for (int i = 0; i < 30; ++i)
        canvas->stepOnce();
    EXPECT_EQ(grainListMismatch(canvas->world()), "");
    return canvas;
}

// A region whose cells are all different from their neighbours, grains in a corner.
Region patterned(int w, int h) {
    Region r{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h)};
    for (int i = 0; i < w * h; ++i)
        r.cells[i] = static_cast<uint8_t>(0x20 + i % 11);
    r.cells[0] = 0x0C;
    r.cells[w * h - 1] = 0x1E;
    return r;
}

uint8_t cellAt(const TGrytCanvas& c, int x, int y) {
    return c.world().getCells()[static_cast<size_t>(y) * c.getInnerWidth() + x];
}

} // namespace

// A drag with Select marks the rectangle between its ends, whatever the direction, and paints
// nothing, with any button; Escape, another tool and a new world end the selection.
TEST(RegionTool, SelectMarksCellsAndPaintsNothing) {
    auto canvas = busyCanvas();
    RegionTool& regions = canvas->getRegionTool();
    const CellsAndGrains before = cellsAndSortedGrains(canvas->world());
    canvas->setDrawTool(DrawTool::Select);

    drag(*canvas, {20, 9}, {6, 14});
    const CellArea s = regions.selection();
    EXPECT_EQ(QRect(s.x, s.y, s.width, s.height), QRect(QPoint(6, 9), QPoint(20, 14)));
    drag(*canvas, {30, 40}, {80, -9}); // past the world's edges: up to them
    EXPECT_EQ(QRect(regions.selection().x, regions.selection().y, regions.selection().width,
                    regions.selection().height),
              QRect(QPoint(30, 0), QPoint(kW - 1, 40)));
    drag(*canvas, {1, 1}, {30, 30}, Qt::RightButton);
    drag(*canvas, {1, 1}, {30, 30}, Qt::MiddleButton);
    EXPECT_EQ(regions.selection().x, 30) << "only the left button selects";
    EXPECT_EQ(cellsAndSortedGrains(canvas->world()), before);
    EXPECT_FALSE(canvas->canUndo());
    EXPECT_TRUE(canvas->outlineCells().isEmpty()) << "no brush outline with Select";

    EXPECT_TRUE(regions.cancel());
    EXPECT_FALSE(regions.hasSelection());
    EXPECT_FALSE(regions.cancel());

    regions.selectAll();
    canvas->setDrawTool(DrawTool::Select);
    EXPECT_TRUE(regions.hasSelection()) << "choosing the same tool keeps it";
    canvas->setDrawTool(DrawTool::Line);
    EXPECT_FALSE(regions.hasSelection());
    canvas->setDrawTool(DrawTool::Select);
    regions.selectAll();
    canvas->initSize(kW, kH);
    EXPECT_FALSE(regions.hasSelection());
}

// A left click puts the region in hand down with its top left at the clicked cell, as one
// Undo step, and keeps it in hand; a right click lets it go, changing nothing.
TEST(RegionTool, EachClickPlacesOnceAndOneUndoTakesItBack) {
    auto canvas = busyCanvas();
    RegionTool& regions = canvas->getRegionTool();
    const Region region = patterned(5, 3);
    regions.take(region);
    ASSERT_TRUE(regions.isFloating());
    EXPECT_TRUE(canvas->outlineCells().isEmpty()) << "no brush outline while a region is in hand";
    const CellsAndGrains before = cellsAndSortedGrains(canvas->world());

    click(*canvas, {10, 20});
    EXPECT_EQ(regions.handCell(), QPoint(10, 20));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(cellAt(*canvas, 10 + x, 20 + y), region.cells[y * 5 + x]) << x << "," << y;
    EXPECT_EQ(grainListMismatch(canvas->world()), "");
    EXPECT_TRUE(regions.isFloating());
    const CellsAndGrains once = cellsAndSortedGrains(canvas->world());

    click(*canvas, {40, 35});
    EXPECT_EQ(cellAt(*canvas, 40, 35), 0x0C);
    ASSERT_TRUE(canvas->undo());
    EXPECT_EQ(cellsAndSortedGrains(canvas->world()), once);
    ASSERT_TRUE(canvas->undo());
    EXPECT_EQ(cellsAndSortedGrains(canvas->world()), before);
    EXPECT_FALSE(canvas->canUndo());

    click(*canvas, {3, 3}, Qt::RightButton);
    EXPECT_FALSE(regions.isFloating());
    EXPECT_EQ(cellsAndSortedGrains(canvas->world()), before);
    click(*canvas, {3, 3}); // the classic pen again
    EXPECT_NE(cellsAndSortedGrains(canvas->world()), before);
}

// At the edges only the cells inside the world and off its first and last rows are written;
// the grain list follows the cells whatever is placed where.
TEST(RegionTool, PlacingAtTheEdgesClipsAndKeepsTheGrainListTrue) {
    auto canvas = busyCanvas();
    RegionTool& regions = canvas->getRegionTool();
    Region grains{4, 4, std::vector<uint8_t>(16, 0x0E)};
    const struct {
        QPoint at;
        QRect written;
    } cases[] = {
        {{kW - 2, 10}, QRect(kW - 2, 10, 2, 4)},
        {{20, kH - 2}, QRect(20, kH - 2, 4, 1)},
        {{0, 0}, QRect(0, 1, 4, 3)},
    };
    for (const auto& c : cases) {
        const std::vector<uint8_t> before = cellBytes(canvas->world());
        regions.take(grains);
        click(*canvas, c.at);
        const std::vector<uint8_t> after = cellBytes(canvas->world());
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const size_t i = static_cast<size_t>(y) * kW + x;
                if (c.written.contains(x, y))
                    EXPECT_EQ(after[i], 0x0E) << x << "," << y;
                else
                    EXPECT_EQ(after[i], before[i]) << x << "," << y;
            }
        EXPECT_EQ(grainListMismatch(canvas->world()), "") << c.at.x() << "," << c.at.y();
        regions.drop();
    }
}

// Nothing is placed while drawing is switched off; the press is still the region's.
TEST(RegionTool, NoPlacingWhileDrawingIsOff) {
    auto canvas = busyCanvas();
    canvas->setDrawing(false);
    canvas->getRegionTool().take(patterned(3, 3));
    const CellsAndGrains before = cellsAndSortedGrains(canvas->world());
    click(*canvas, {10, 10});
    EXPECT_EQ(cellsAndSortedGrains(canvas->world()), before);
    EXPECT_FALSE(canvas->canUndo());
    EXPECT_TRUE(canvas->getRegionTool().isFloating());
}

// The selection's outline and the preview show on the canvas only: the cells, the picture
// that Copy and Save picture use and the clipboard stay without them.
TEST(RegionTool, OutlineAndPreviewAreOnlyOnTheScreen) {
    auto canvas = busyCanvas();
    const CellsAndGrains cells = cellsAndSortedGrains(canvas->world());
    const QImage picture = canvas->picture();
    const QImage screen = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(screen, picture.convertToFormat(QImage::Format_RGB32));

    canvas->setDrawTool(DrawTool::Select);
    drag(*canvas, {4, 4}, {20, 12});
    canvas->getRegionTool().take(Region{6, 6, std::vector<uint8_t>(36, 0x01)});
    send(*canvas, QEvent::MouseMove, {30, 20}, Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(canvas->getRegionTool().handCell(), QPoint(30, 20));

    const QImage shown = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect selectionPixels(4 * kZoom, 4 * kZoom, 17 * kZoom, 9 * kZoom);
    EXPECT_NE(shown.copy(selectionPixels), screen.copy(selectionPixels)) << "outline drawn";
    const QRect handPixels(31 * kZoom, 21 * kZoom, 4 * kZoom, 4 * kZoom); // inside the hand
    const QImage handShown = shown.copy(handPixels);
    EXPECT_NE(handShown, screen.copy(handPixels)) << "preview drawn";
    EXPECT_NE(handShown.pixel(0, 0), canvas->GetPalette()->at(0x01) | 0xff000000u)
        << "the world shows through";

    EXPECT_EQ(cellsAndSortedGrains(canvas->world()), cells);
    EXPECT_EQ(canvas->picture(), picture);
    canvas->copy();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              picture.convertToFormat(QImage::Format_RGB32));
}
