// Lines, rectangles and fills on the real canvas, driven with pointer events.
#include "CanvasFixture.h"
#include "canvas/ShapeTool.h"
#include "core/Random.h"
#include "core/Shapes.h"
#include "tests/support/CellScene.h"
#include <QClipboard>
#include <QGuiApplication>
#include <functional>

using namespace canvastest;

namespace {

constexpr int kZoom = 4;

void send(TGrytCanvas& c, QEvent::Type type, QPoint cell, Qt::MouseButton button,
          Qt::MouseButtons held, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    sendMouse(&c, type, pixelOf(cell, kZoom), button, held, mods);
}

void press(TGrytCanvas& c, QPoint cell, Qt::MouseButton b, Qt::KeyboardModifiers mods = {}) {
    send(c, QEvent::MouseButtonPress, cell, b, b, mods);
}
void moveTo(TGrytCanvas& c, QPoint cell, Qt::MouseButton held) {
    send(c, QEvent::MouseMove, cell, Qt::NoButton, held);
}
void release(TGrytCanvas& c, QPoint cell, Qt::MouseButton b) {
    send(c, QEvent::MouseButtonRelease, cell, b, Qt::NoButton);
}

// Press at from, one move to to, release there.
void drag(TGrytCanvas& c, QPoint from, QPoint to, Qt::MouseButton b,
          Qt::KeyboardModifiers mods = {}) {
    press(c, from, b, mods);
    moveTo(c, to, b);
    release(c, to, b);
}

struct Mode {
    const char* name;
    TDrawMask mask;
    int colour;
};
const Mode kModes[] = {
    {"walls", DrawForeground, 1},
    {"background", DrawBackground, 2},
    {"grains", DrawGryt, 0xDC},
};

void setMode(TGrytCanvas& canvas, const Mode& m) {
    canvas.setDrawColorMask(m.mask);
    canvas.setDrawColorIndex(m.colour);
}

// A small world with walls around a 10 x 8 box of empty cells on background 3.
std::unique_ptr<TGrytCanvas> boxWorld() {
    auto canvas = makeCanvas(40, 32, kZoom);
    fillWorld(*canvas, 0x31);
    for (int y = 5; y <= 12; ++y)
        for (int x = 5; x <= 14; ++x)
            canvas->setPixel(x, y, 0x30, DrawDirect);
    return canvas;
}

} // namespace

// Outside grain mode a line is, byte for byte, the freehand drag pressed at its start and moved
// to its end in one move, whatever the pointer did in between; so is Shift + drag in Freehand.
// In grain mode it is the core's grain line between the same two cells.
TEST(ShapeTool, LineIsTheFreehandDragFromStartToEnd) {
    const QPoint a(10, 4), b(40, 30), detour(60, 2);
    for (const Mode& m : kModes)
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            SCOPED_TRACE(std::string(m.name) + ", button " + std::to_string(int(button)));
            // Fresh canvases: the grain counters and the shuffled grain lists start alike. The
            // starting scene has walls and grains, and a background is added, for every mode
            // to paint over or erase.
            const auto fresh = [&] {
                gryt::setRandomState(257, 1023);
                auto c = makeCanvas(64, 48, kZoom);
                for (int y = 0; y < 48; ++y)
                    for (int x = 0; x < 64; ++x)
                        c->setPixel(x, y, 3, DrawBackground);
                setMode(*c, m);
                c->setPenWidth(3);
                c->setEraserWidth(5);
                return c;
            };
            auto freehand = fresh();
            if (m.mask == DrawGryt) {
                const bool erases = button != Qt::LeftButton;
                freehand->editCells([&](GrytAdmin& world, int&) {
                    return grainLine(world, a.x(), a.y(), b.x(), b.y(),
                                     {DrawGryt, erases ? 0 : m.colour}, erases ? 5 : 3);
                });
            } else {
                drag(*freehand, a, b, button);
            }
            const CellsAndGrains expected = cellsAndGrains(freehand->world());
            ASSERT_NE(expected, cellsAndGrains(fresh()->world())) << "the stroke changed nothing";

            const auto wanderTo = [&](TGrytCanvas& c, Qt::KeyboardModifiers mods) {
                press(c, a, button, mods);
                moveTo(c, detour, button);
                moveTo(c, b, button);
                release(c, b, button);
            };
            auto line = fresh();
            line->setDrawTool(DrawTool::Line);
            wanderTo(*line, Qt::NoModifier);
            EXPECT_EQ(cellsAndGrains(line->world()), expected);

            auto shifted = fresh();
            wanderTo(*shifted, Qt::ShiftModifier);
            EXPECT_EQ(cellsAndGrains(shifted->world()), expected);
            // (Walls and backgrounds painted over grains leave them listed, as the pen does.)
            if (m.mask == DrawGryt) {
                EXPECT_EQ(grainListMismatch(shifted->world()), "");
            }
        }
}

TEST(ShapeTool, RectangleSidesCellByCell) {
    const struct Case {
        const char* name;
        int width;
        QPoint from, to;
        QRect outer, inner; // the band between them changes; inner may be empty
    } cases[] = {
        {"width 1", 1, {6, 6}, {13, 11}, {6, 6, 8, 6}, {7, 7, 6, 4}},
        {"width 1, corners swapped", 1, {13, 11}, {6, 6}, {6, 6, 8, 6}, {7, 7, 6, 4}},
        {"width 3", 3, {6, 6}, {13, 11}, {5, 5, 10, 8}, {8, 8, 4, 2}},
        {"one row", 1, {6, 8}, {13, 8}, {6, 8, 8, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto canvas = boxWorld();
        canvas->setDrawTool(DrawTool::Rectangle);
        canvas->setPenWidth(c.width);
        canvas->setDrawColorIndex(2);
        const std::vector<uint8_t> before = cellBytes(canvas->world());
        drag(*canvas, c.from, c.to, Qt::LeftButton);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 40; ++x) {
                const uint8_t was = before[y * 40 + x];
                const bool side = c.outer.contains(x, y) && !c.inner.contains(x, y);
                ASSERT_EQ(canvas->getPixel(x, y, DrawDirect), side ? (was & 0xF0) | 2 : was)
                    << "cell " << x << "," << y;
            }
    }
}

// In grain mode the four sides are grain lines: the pen's square on every cell of the outline,
// each grain in its position's shade.
TEST(ShapeTool, GrainRectanglePutsSquaresAlongItsSides) {
    auto canvas = boxWorld();
    canvas->setDrawTool(DrawTool::Rectangle);
    setMode(*canvas, kModes[2]);
    canvas->setPenWidth(1); // squares of 2 x 2 from the cell right and down
    drag(*canvas, {7, 7}, {12, 10}, Qt::LeftButton);
    const QRect outer(7, 7, 7, 5), inner(9, 9, 3, 1);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool grain = outer.contains(x, y) && !inner.contains(x, y);
            ASSERT_EQ(canvas->getPixel(x, y, DrawForeground) >= 12, grain) << x << "," << y;
            if (grain) {
                EXPECT_EQ(canvas->getPixel(x, y, DrawForeground),
                          GrainShades::secondShadeAt(x, y) ? 13 : 12)
                    << x << "," << y;
            }
        }
    EXPECT_EQ(canvas->world().getGrainCount(), 7 * 5 - 3);
    EXPECT_EQ(grainListMismatch(canvas->world()), "");
}

TEST(ShapeTool, FilledRectangleChangesEveryCellAsThePenWould) {
    const struct Case {
        const char* name;
        Mode mode;
        Qt::MouseButton button;
        std::function<int(int was)> expect; // what a cell of the rectangle becomes
    } cases[] = {
        {"walls", kModes[0], Qt::LeftButton, [](int was) { return (was & 0xF0) | 1; }},
        {"wall eraser", kModes[0], Qt::RightButton, [](int was) { return was & 0xF0; }},
        {"background", kModes[1], Qt::LeftButton, [](int was) { return (was & 0x0F) | 0x20; }},
        {"background eraser", kModes[1], Qt::MiddleButton, [](int was) { return was & 0x0F; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto canvas = boxWorld();
        canvas->setDrawTool(DrawTool::FilledRectangle);
        setMode(*canvas, c.mode);
        const std::vector<uint8_t> before = cellBytes(canvas->world());
        // From beyond the top edge: rows 0 and 31 never change.
        drag(*canvas, {12, 9}, {3, -4}, c.button);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 40; ++x) {
                const int was = before[y * 40 + x];
                const bool inside = x >= 3 && x <= 12 && y >= 1 && y <= 9;
                ASSERT_EQ(canvas->getPixel(x, y, DrawDirect), inside ? c.expect(was) : was)
                    << "cell " << x << "," << y;
            }
    }
}

// Grains go into the empty cells only, row by row, each in its position's shade; the freehand
// pen's counter runs on past them untouched. The eraser takes the grains inside and leaves the
// walls.
TEST(ShapeTool, GrainShapesShadeByPositionAndLeaveThePensCounter) {
    auto canvas = boxWorld();
    setMode(*canvas, kModes[2]);
    canvas->setPenWidth(0);
    drag(*canvas, {14, 12}, {14, 12}, Qt::LeftButton); // one freehand grain: shade b
    ASSERT_EQ(canvas->world().getGrainCount(), 1);

    canvas->setDrawTool(DrawTool::FilledRectangle);
    drag(*canvas, {3, 4}, {7, 6}, Qt::LeftButton);
    // Empty cells of columns 3..7, rows 4..6: columns 5..7 of rows 5 and 6.
    std::vector<QPoint> filled;
    for (int y = 5; y <= 6; ++y)
        for (int x = 5; x <= 7; ++x)
            filled.push_back({x, y});
    const std::vector<uint32_t> grains = grainEntries(canvas->world());
    ASSERT_EQ(grains.size(), filled.size() + 1);
    for (size_t i = 0; i < filled.size(); ++i) {
        const QPoint c = filled[i];
        const uint32_t value = GrainShades::secondShadeAt(c.x(), c.y()) ? 13 : 12;
        EXPECT_EQ(grains[i + 1], value << 24 | uint32_t(c.y() * 40 + c.x())) << "grain " << i;
    }
    EXPECT_EQ(canvas->getPixel(4, 5, DrawForeground), 1) << "walls stay";
    EXPECT_EQ(grainListMismatch(canvas->world()), "");

    // Four more freehand grains: the second, third and fourth of the pen, then shade b.
    canvas->setDrawTool(DrawTool::Freehand);
    for (int x = 10; x < 14; ++x)
        drag(*canvas, {x, 11}, {x, 11}, Qt::LeftButton);
    EXPECT_EQ(canvas->getPixel(10, 11, DrawForeground), 12);
    EXPECT_EQ(canvas->getPixel(11, 11, DrawForeground), 12);
    EXPECT_EQ(canvas->getPixel(12, 11, DrawForeground), 12);
    EXPECT_EQ(canvas->getPixel(13, 11, DrawForeground), 13);

    canvas->setDrawTool(DrawTool::FilledRectangle);
    drag(*canvas, {6, 1}, {7, 8}, Qt::RightButton);
    EXPECT_EQ(canvas->world().getGrainCount(), 7);
    for (int y = 5; y <= 6; ++y)
        for (int x = 5; x <= 7; ++x) {
            const int shade = GrainShades::secondShadeAt(x, y) ? 0x3D : 0x3C;
            EXPECT_EQ(canvas->getPixel(x, y, DrawDirect), x == 5 ? shade : 0x30) << x << "," << y;
        }
    EXPECT_EQ(grainListMismatch(canvas->world()), "");
}

// A world split by walls: the fill takes the clicked part only, never through a diagonal gap,
// across a row's end or over the vertical wrap.
TEST(ShapeTool, FillStaysInItsRegion) {
    const int w = 40, h = 32;
    const auto scene = [&] {
        auto canvas = makeCanvas(w, h, kZoom);
        fillWorld(*canvas, 0x00);
        for (int x = 0; x < w; ++x)
            canvas->setPixel(x, 15, 1, DrawForeground); // top part | bottom part
        for (int y = 16; y < h; ++y)
            canvas->setPixel(20, y, 1, DrawForeground); // bottom left | bottom right
        // (30, 15) joins the top part and touches the bottom right only at a corner.
        canvas->setPixel(30, 15, 0, DrawForeground);
        canvas->setPixel(30, 16, 1, DrawForeground);
        return canvas;
    };
    const auto bottomRight = [&](int x, int y) {
        return x > 20 && y > 15 && y < h - 1 && !(x == 30 && y == 16);
    };

    auto canvas = scene();
    canvas->setDrawTool(DrawTool::Fill);
    canvas->setDrawColorIndex(2);
    const std::vector<uint8_t> before = cellBytes(canvas->world());
    press(*canvas, {35, 25}, Qt::LeftButton);
    release(*canvas, {35, 25}, Qt::LeftButton);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(canvas->getPixel(x, y, DrawDirect), bottomRight(x, y) ? 2 : before[y * w + x])
                << "cell " << x << "," << y;

    // The grain fill of the same part: its grains match the cells, each in its position's
    // shade.
    auto grains = scene();
    grains->setDrawTool(DrawTool::Fill);
    setMode(*grains, kModes[2]);
    drag(*grains, {35, 25}, {35, 25}, Qt::LeftButton);
    const std::vector<uint32_t> list = grainEntries(grains->world());
    ASSERT_EQ(list.size(), size_t(19 * 15 - 1));
    for (size_t i = 0; i < list.size(); ++i) {
        const int p = int(list[i] & 0xFFFFFF);
        EXPECT_TRUE(bottomRight(p % w, p / w)) << p;
        EXPECT_EQ(list[i] >> 24, GrainShades::secondShadeAt(p % w, p / w) ? 13u : 12u)
            << "grain " << i;
    }
    EXPECT_EQ(grainListMismatch(grains->world()), "");

    // The eraser fill takes them all back.
    drag(*grains, {25, 20}, {25, 20}, Qt::RightButton);
    EXPECT_EQ(grains->world().getGrainCount(), 0);
    EXPECT_EQ(cellBytes(grains->world()), before);
}

TEST(ShapeTool, EachShapeIsOneUndoStep) {
    const struct Case {
        const char* name;
        DrawTool tool;
        Mode mode;
    } cases[] = {
        {"line", DrawTool::Line, kModes[0]},
        {"rectangle of grains", DrawTool::Rectangle, kModes[2]},
        {"filled rectangle", DrawTool::FilledRectangle, kModes[1]},
        {"grain fill", DrawTool::Fill, kModes[2]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto canvas = boxWorld();
        canvas->setDrawTool(c.tool);
        setMode(*canvas, c.mode);
        drag(*canvas, {3, 3}, {3, 3}, Qt::LeftButton); // one edit before
        const CellsAndGrains before = cellsAndGrains(canvas->world());
        const size_t levels = canvas->getHistory().undoLevels();
        press(*canvas, {6, 7}, Qt::LeftButton);
        moveTo(*canvas, {9, 8}, Qt::LeftButton);
        moveTo(*canvas, {12, 10}, Qt::LeftButton);
        release(*canvas, {12, 10}, Qt::LeftButton);
        const CellsAndGrains after = cellsAndGrains(canvas->world());
        ASSERT_NE(after, before);
        EXPECT_EQ(canvas->getHistory().undoLevels(), levels + 1);
        ASSERT_TRUE(canvas->undo());
        EXPECT_EQ(cellsAndGrains(canvas->world()), before);
        ASSERT_TRUE(canvas->redo());
        EXPECT_EQ(cellsAndGrains(canvas->world()), after);
    }
}

// Until the release the shape is only a preview over the picture: the cells, Copy and the
// picture stay as they were, and cancelling leaves the world and its history untouched.
TEST(ShapeTool, PreviewIsNeverInTheWorldAndCancelChangesNothing) {
    for (const DrawTool tool : {DrawTool::Line, DrawTool::Rectangle, DrawTool::FilledRectangle}) {
        SCOPED_TRACE(int(tool));
        auto canvas = makeCanvas(64, 48, kZoom, true);
        fillWorld(*canvas, 1); // grey walls: both preview colours stand out
        canvas->setDrawColorIndex(2);
        canvas->setDrawTool(tool);
        const CellsAndGrains before = cellsAndGrains(canvas->world());
        const QImage picture = canvas->picture();
        const auto shown = [&] {
            QEvent leave(QEvent::Leave); // no brush outline
            QApplication::sendEvent(canvas.get(), &leave);
            return canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };

        press(*canvas, {10, 10}, Qt::LeftButton);
        moveTo(*canvas, {30, 20}, Qt::LeftButton);
        EXPECT_TRUE(canvas->getShapeTool().isDragging());
        EXPECT_EQ(cellsAndGrains(canvas->world()), before);
        EXPECT_EQ(canvas->picture(), picture);
        canvas->copy();
        EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                  picture);
        const QImage preview = shown();
        EXPECT_NE(preview, picture) << "the preview shows on the screen";
        const QPoint corner = pixelOf({30, 20}, kZoom) - QPoint(kZoom - 1, 0);
        EXPECT_NE(preview.pixel(corner), picture.pixel(corner)) << "the far corner is outlined";

        EXPECT_TRUE(canvas->getShapeTool().cancel());
        moveTo(*canvas, {40, 30}, Qt::LeftButton);
        release(*canvas, {40, 30}, Qt::LeftButton);
        EXPECT_EQ(cellsAndGrains(canvas->world()), before);
        EXPECT_FALSE(canvas->canUndo());
        EXPECT_EQ(shown(), picture);
    }
}

TEST(ShapeTool, NothingWithDrawingSwitchedOff) {
    for (const DrawTool tool : {DrawTool::Line, DrawTool::Fill}) {
        auto canvas = boxWorld();
        canvas->setDrawTool(tool);
        canvas->setDrawing(false);
        const CellsAndGrains before = cellsAndGrains(canvas->world());
        int presses = 0;
        canvas->OnMouseDown = [&](TGrytCanvas*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
            ++presses;
        };
        drag(*canvas, {6, 6}, {12, 10}, Qt::LeftButton);
        EXPECT_EQ(presses, 1) << "listeners still hear the pointer";
        EXPECT_FALSE(canvas->getShapeTool().isDragging());
        EXPECT_EQ(cellsAndGrains(canvas->world()), before);
        EXPECT_FALSE(canvas->canUndo());
    }
}

// With a shape tool chosen a second button neither starts a freehand stroke nor changes the
// shape's tool; the size keys follow the button held.
TEST(ShapeTool, SecondButtonKeepsTheFirstButtonsShape) {
    auto canvas = boxWorld();
    canvas->setDrawTool(DrawTool::Line);
    canvas->setDrawColorIndex(2);
    canvas->setPenWidth(1);
    press(*canvas, {6, 6}, Qt::LeftButton);
    EXPECT_FALSE(canvas->eraserHeld());
    send(*canvas, QEvent::MouseButtonPress, {8, 8}, Qt::RightButton,
         Qt::LeftButton | Qt::RightButton);
    EXPECT_TRUE(canvas->eraserHeld());
    const std::vector<uint8_t> before = cellBytes(canvas->world());
    moveTo(*canvas, {12, 6}, Qt::LeftButton);
    EXPECT_EQ(cellBytes(canvas->world()), before);
    release(*canvas, {12, 6}, Qt::RightButton);
    for (int x = 6; x <= 11; ++x) // the end cell is left to a next segment, as in freehand
        EXPECT_EQ(canvas->getPixel(x, 6, DrawForeground), 2) << x;
    EXPECT_EQ(canvas->getPixel(12, 6, DrawForeground), 0);
    release(*canvas, {12, 6}, Qt::LeftButton);
    EXPECT_FALSE(canvas->eraserHeld());
}
