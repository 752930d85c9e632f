/*
 * Exercises the grain canvas widget through its public calls and by painting it: how inner sizes
 * are rounded and when a paint lays out a new world, which operations keep the world in place, how
 * a cell byte splits into a background high nibble and a foreground low nibble, how grain and
 * rule-table calls refuse out-of-range arguments, and how files, the clipboard, scrolled views and
 * region rendering reproduce the cells. Most tests start from makeCanvas, whose third argument is
 * the zoom and whose fourth, when true, shows the canvas. grab and repaint force a paint at a
 * chosen moment, which is when a changed size is laid out.
 */
#include "CanvasFixture.h"
#include "canvas/Directbitmap.h"
#include "core/HeadlessWorld.h"
#include "tests/support/TempDir.h"
#include <QClipboard>
#include <QScrollArea>
#include <QScrollBar>
#include <cstring>
#include <functional>
#include <string>

using namespace canvastest;

namespace {

// --- Sizes and re-layout -------------------------------------------------------------------

TEST(CanvasSize, InnerSizeAfterLayoutMakesANewWorldAndSizesTheControl) {
    auto canvas = makeCanvas(240, 260);
    // Once laid out, setting an inner size builds the world at once. The expectations show 50
    // rounded down to 48 and 20 raised to 32, with the control and the image following the result,
    // while a height of 33 is kept as it is.
    canvas->setInnerWidth(50);
    EXPECT_EQ(canvas->getInnerWidth(), 48);
    EXPECT_EQ(canvas->width(), 48);
    EXPECT_EQ(canvas->image().getWidth(), 48);
    canvas->setInnerWidth(20);
    EXPECT_EQ(canvas->getInnerWidth(), 32);
    canvas->setInnerHeight(33);
    EXPECT_EQ(canvas->getInnerHeight(), 33);
    EXPECT_EQ(canvas->height(), 33);
    // The scan line is the image's row length in bytes, so it equals the width of 32 set last.
    EXPECT_EQ(canvas->getScanLine(), 32);
    EXPECT_EQ(canvas->image().image().bytesPerLine(), 32);
}

TEST(CanvasSize, FirstPaintLaysOutFromTheControlOrFromTheStoredSize) {
    // Each case sets sizes before the first paint. Without zoom the first paint takes the
    // control's 100 by 80. With zoom it takes the stored 50 by 40, rounded to 48 by 40.
    const struct {
        bool zoom;
        int expectedWidth, expectedHeight;
    } cases[] = {{false, 100, 80}, {true, 48, 40}};
    for (const auto& c : cases) {
        TGrytCanvas canvas;
        canvas.resize(100, 80);
        canvas.setAllowZoom(c.zoom);
        // The control is sized again after setAllowZoom, so both cases reach the first paint with
        // a control of 100 by 80, whatever that call did to its size.
        canvas.resize(100, 80);
        canvas.setInnerWidth(50);
        canvas.setInnerHeight(40);
        EXPECT_EQ(canvas.getInnerWidth(), 50); // only stored, unrounded
        // The cells stay null until grab forces the first paint, which lays out and builds them.
        EXPECT_EQ(canvas.world().getCells(), nullptr);
        canvas.grab();
        EXPECT_EQ(canvas.getInnerWidth(), c.expectedWidth) << "zoom " << c.zoom;
        EXPECT_EQ(canvas.getInnerHeight(), c.expectedHeight) << "zoom " << c.zoom;
        EXPECT_NE(canvas.world().getCells(), nullptr);
    }
}

TEST(CanvasSize, ResizingWithoutZoomReplacesTheWorldWithZoomOnlyRescales) {
    auto canvas = makeCanvas(64, 48);
    canvas->setPixel(10, 10, 0xAB, DrawDirect);
    // Without zoom, a new control size replaces the world at the next paint, so the pixel written
    // before it is gone.
    canvas->resize(80, 60);
    canvas->grab();
    EXPECT_EQ(canvas->getInnerWidth(), 80);
    EXPECT_EQ(canvas->getInnerHeight(), 60);
    EXPECT_NE(canvas->getPixel(10, 10, DrawDirect), 0xAB);

    // With a zoom of 4, resizing the control only rescales the picture. The cells pointer and the
    // pixel stay the same, and grab returns the control's own 300 by 100.
    auto zoomed = makeCanvas(64, 48, 4);
    zoomed->setPixel(10, 10, 0xAB, DrawDirect);
    // The cells pointer is kept to prove later that no new world was built.
    const uint8_t* cells = zoomed->world().getCells();
    zoomed->resize(300, 100);
    EXPECT_EQ(zoomed->grab().size(), QSize(300, 100));
    EXPECT_EQ(zoomed->world().getCells(), cells);
    EXPECT_EQ(zoomed->getPixel(10, 10, DrawDirect), 0xAB);

    zoomed->setAllowZoom(false); // back to real size: the control follows the world
    EXPECT_EQ(zoomed->size(), QSize(64, 48));
    zoomed->grab();
    EXPECT_EQ(zoomed->world().getCells(), cells);
}

// Scroll areas, layouts and window changes must never resize the canvas: that would replace
// the world at the next paint.
TEST(CanvasSize, AScrollAreaAroundTheCanvasNeverResizesIt) {
    QScrollArea area;
    // With setWidgetResizable false, the area keeps the widget's own size instead of fitting it to
    // the viewport.
    area.setWidgetResizable(false);
    // The raw pointer is owned by the area once setWidget takes it, and the area deletes it when
    // destroyed.
    auto* canvas = new TGrytCanvas;
    canvas->resize(64, 48);
    canvas->initSize(64, 48);
    canvas->setPixel(10, 10, 0xAB, DrawDirect);
    const uint8_t* cells = canvas->world().getCells();
    area.setWidget(canvas);
    area.resize(300, 200);
    area.show();
    // The window must be exposed first, so that the resize, move, hide and show steps act on a
    // real window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    area.resize(40, 30);
    area.move(50, 60);
    area.hide();
    area.show();
    QTest::qWait(20);
    // repaint runs a paint at once, which is the moment a changed size would replace the world.
    canvas->repaint();
    EXPECT_EQ(canvas->size(), QSize(64, 48));
    EXPECT_EQ(canvas->world().getCells(), cells);
    EXPECT_EQ(canvas->getPixel(10, 10, DrawDirect), 0xAB);
}

// A canvas laid out at 240 by 260 must start with the same cells, palette, grains and pen settings
// as a HeadlessWorld sized the same way.
TEST(CanvasSize, NewWorldMatchesTheHeadlessOne) {
    auto canvas = makeCanvas(240, 260);
    HeadlessWorld headless;
    ASSERT_TRUE(headless.initSize(240, 260));
    ASSERT_EQ(canvas->getInnerWidth(), headless.core.getWidth());
    ASSERT_EQ(canvas->getInnerHeight(), headless.core.getHeight());
    // There is one byte per cell, so the compared length is width times height.
    EXPECT_EQ(std::memcmp(canvas->world().getCells(), headless.core.getCells(), 240 * 260), 0);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(canvas->world().getColor(i), headless.core.getColor(i)) << "entry " << i;
    EXPECT_EQ(canvas->world().getGrainCount(), headless.core.getGrainCount());
    // A fixed grain count for this size pins the starting layout itself, not only its agreement
    // with the headless world.
    EXPECT_EQ(canvas->world().getGrainCount(), 6426);
    EXPECT_EQ(canvas->getPenWidth(), headless.core.getPenWidth());
    EXPECT_EQ(canvas->getEraserWidth(), headless.core.getEraserWidth());
    // getUserDrawing returns a number, so it is compared as a flag.
    EXPECT_EQ(canvas->getDrawing(), headless.core.getUserDrawing() != 0);
}

TEST(CanvasSize, AFailedImageLeavesAnInertCanvasUntilTheNextSize) {
    MessageCatcher catcher;
    auto canvas = makeCanvas(64, 48, 1, true);
    // A grain entry keeps its cell index in the low 24 bits, with the value shifted by 24 as the
    // grain tests show. That allows 16,777,216 positions, and 4100 by 4100 is 16,810,000 cells.
    canvas->initSize(4100, 4100); // more cells than grain positions can address
    // Exactly one message is expected: its text starts with the error number and ends with the
    // failed createBmp call, and its second part is ERROR.
    ASSERT_EQ(catcher.messages.size(), 1u);
    EXPECT_TRUE(catcher.messages[0].first.startsWith("Error no:"));
    EXPECT_TRUE(catcher.messages[0].first.endsWith(" createBmp(4100,4100)"));
    EXPECT_EQ(catcher.messages[0].second, "ERROR");
    // The failed size leaves the world without cells.
    EXPECT_EQ(canvas->world().getCells(), nullptr);

    // Nothing below may touch memory or crash.
    canvas->move1step();
    canvas->setPixel(1, 1, 5, DrawDirect);
    EXPECT_EQ(canvas->getPixel(1, 1, DrawDirect), 0);
    canvas->addGryt(12, 1, 1);
    canvas->drawGryt(0, 0, 0xDC, 5);
    canvas->drawLine(0, 0, 10, 10, 1, 3, DrawForeground);
    sendMouse(canvas.get(), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(canvas.get(), QEvent::MouseMove, {9, 9}, Qt::NoButton, Qt::LeftButton);
    sendMouse(canvas.get(), QEvent::MouseButtonRelease, {9, 9}, Qt::LeftButton, Qt::NoButton);
    canvas->repaint();
    canvas->copy();
    // The count stays 0 because addGryt had no cells to place a grain in.
    EXPECT_EQ(canvas->world().getGrainCount(), 0);

    // A later valid size builds a world again and reports no further message.
    canvas->initSize(64, 48);
    EXPECT_NE(canvas->world().getCells(), nullptr);
    EXPECT_EQ(catcher.messages.size(), 1u);
}

// A replaced world must show even while no step runs (a long MoveInterval): the window keeps
// the old picture otherwise, as nothing exposes the canvas again.
TEST(CanvasSize, AReplacedWorldShowsWithoutWaitingForAStep) {
    TempDir dir;
    const QString path = QString::fromStdString(dir.file("dark.gryt"));
    {
        auto dark = makeCanvas(64, 48);
        fillWorld(*dark, 0x00);
        ASSERT_TRUE(dark->save(path));
    }
    const struct {
        const char* name;
        std::function<void(TGrytCanvas&)> replace;
    } cases[] = {
        {"initSize", [](TGrytCanvas& c) { c.initSize(64, 48); }},
        {"load", [&](TGrytCanvas& c) { ASSERT_TRUE(c.load(path)); }},
    };
    for (const auto& c : cases) {
        auto canvas = makeCanvas(64, 48, 1, true);
        // The speed is stored as the move interval, so no step comes during the test and only the
        // replacement itself can bring a repaint.
        canvas->setSpeed(1000000);
        fillWorld(*canvas, 0x07);
        canvas->repaint();
        QTest::qWait(20);
        // Cells of 0x07 paint white, so this check proves the old picture is on screen before the
        // world is replaced. In the load case the saved all-zero world replaces it.
        ASSERT_EQ(QColor(shownImage(canvas.get()).pixel(20, 20)), QColor(Qt::white)) << c.name;
        c.replace(*canvas);
        ASSERT_EQ(canvas->getPixel(20, 20, DrawDirect), 0) << c.name;
        // The replacement gets up to 2000 ms to reach the screen, read back through shownImage.
        EXPECT_TRUE(waitUntil(
            [&] { return QColor(shownImage(canvas.get()).pixel(20, 20)) == QColor(Qt::black); },
            2000))
            << c.name;
    }
}

// --- Forwarding operations ------------------------------------------------------------------

TEST(CanvasCells, PixelReadsAndWritesByMask) {
    auto canvas = makeCanvas(64, 48);
    // 0x5A reads as 0x50 for the background and 0x0A for the foreground, while DrawDirect and
    // DrawGryt read the whole byte. Reads outside 64 by 48 return 0.
    canvas->setPixel(3, 4, 0x5A, DrawDirect);
    EXPECT_EQ(canvas->getPixel(3, 4, DrawBackground), 0x50);
    EXPECT_EQ(canvas->getPixel(3, 4, DrawForeground), 0x0A);
    EXPECT_EQ(canvas->getPixel(3, 4, DrawDirect), 0x5A);
    EXPECT_EQ(canvas->getPixel(3, 4, DrawGryt), 0x5A);
    EXPECT_EQ(canvas->getPixel(-1, 4, DrawDirect), 0);
    EXPECT_EQ(canvas->getPixel(64, 4, DrawDirect), 0);
    EXPECT_EQ(canvas->getPixel(3, 48, DrawDirect), 0);

    const struct {
        int value;
        TDrawMask mask;
        int expected;
    } writes[] = {
        {3, DrawBackground, 0x31}, {0x40, DrawBackground, 0x41}, {0xAB, DrawForeground, 0xAB},
        {5, DrawForeground, 0x25}, {7, DrawDirect, 0x07},        {0x1C, DrawGryt, 0x1C},
        {0x1FF, DrawDirect, 0xFF}, {-1, DrawDirect, 0xFF},
    };
    // Each write starts from 0x21. As background, 3 gives 0x31 and 0x40 gives 0x41, keeping the
    // low 1. As foreground, 5 gives 0x25, keeping the high 2, and 0xAB gives 0xAB. DrawDirect
    // keeps only the low byte, so 0x1FF and -1 both give 0xFF.
    for (const auto& w : writes) {
        canvas->setPixel(20, 20, 0x21, DrawDirect);
        canvas->setPixel(20, 20, w.value, w.mask);
        EXPECT_EQ(canvas->getPixel(20, 20, DrawDirect), w.expected)
            << "value " << w.value << " mask " << w.mask;
    }
    const int grains = canvas->world().getGrainCount();
    const auto before = cellBytes(canvas->world());
    // Writes one step outside each edge must change no byte.
    canvas->setPixel(-1, 0, 1, DrawDirect);
    canvas->setPixel(0, 48, 1, DrawDirect);
    canvas->setPixel(64, 0, 1, DrawDirect);
    EXPECT_EQ(cellBytes(canvas->world()), before);
    EXPECT_EQ(canvas->world().getGrainCount(), grains); // DrawGryt pixel wrote no grain
}

TEST(CanvasCells, DrawLineMovesBackgroundColoursToTheHighNibble) {
    auto canvas = makeCanvas(64, 48);
    fillWorld(*canvas, 0x01);
    // On row 5, the line expects 0x31 at x 10, 11 and 12, and leaves x 13 and the rest at 0x01.
    // The high nibble becomes 3 and the filled foreground 1 stays.
    canvas->drawLine(10, 5, 13, 5, 3, 1, DrawBackground);
    for (int x = 8; x < 16; ++x)
        EXPECT_EQ(canvas->getPixel(x, 5, DrawDirect), x >= 10 && x <= 12 ? 0x31 : 0x01) << x;
}

TEST(CanvasCells, GrainOperationsCheckTheirArguments) {
    auto canvas = makeCanvas(64, 48);
    fillWorld(*canvas, 0);
    // 16 and -1 lie outside the values 0 to 15, and each other tuple puts x or y one step outside
    // 64 by 48, so none may add a grain.
    for (const auto& [v, x, y] :
         {std::tuple{16, 5, 5}, {-1, 5, 5}, {12, -1, 5}, {12, 64, 5}, {12, 5, -1}, {12, 5, 48}})
        canvas->addGryt(v, x, y);
    EXPECT_EQ(canvas->world().getGrainCount(), 0);

    canvas->addGryt(12, 5, 6);
    canvas->addGryt(15, 7, 8);
    ASSERT_EQ(canvas->world().getGrainCount(), 2);
    EXPECT_EQ(canvas->getPixel(5, 6, DrawForeground), 12);
    // An entry packs the value in the top byte and the cell index y times width plus x below it.
    // For the grain at 5, 6 that is (12 << 24) | 389.
    EXPECT_EQ(canvas->getGrytInfo(0), (12 << 24) | (6 * 64 + 5));
    // Index 2 equals the count, so like -1 it is out of range and reads 0.
    EXPECT_EQ(canvas->getGrytInfo(2), 0);
    EXPECT_EQ(canvas->getGrytInfo(-1), 0);

    const int good = (13 << 24) | (10 * 64 + 10);
    // Every entry here is refused. Indexes 2 and -1 are out of range, 10*64+10 has value 0, (16 <<
    // 24) has a value above 15, and 64*48 is one past the last cell. Entry 0 must keep the grain
    // at 5, 6.
    for (const auto& [index, entry] : {std::pair{2, good},
                                       {-1, good},
                                       {0, 10 * 64 + 10},
                                       {0, (16 << 24) | 5},
                                       {0, (13 << 24) | (64 * 48)}})
        canvas->setGrytInfo(index, entry);
    EXPECT_EQ(canvas->getGrytInfo(0), (12 << 24) | (6 * 64 + 5));
    const auto before = cellBytes(canvas->world());
    canvas->setGrytInfo(0, good);
    EXPECT_EQ(canvas->getGrytInfo(0), good);
    EXPECT_EQ(cellBytes(canvas->world()), before); // the list entry only

    // deleteGryt at 7, 8 removes that grain and clears its foreground nibble, leaving the grain at
    // 5, 6.
    canvas->deleteGryt(7, 8, 1, 1);
    EXPECT_EQ(canvas->world().getGrainCount(), 1);
    EXPECT_EQ(canvas->getPixel(7, 8, DrawForeground), 0);

    canvas->clearGryt();
    EXPECT_EQ(canvas->world().getGrainCount(), 0);
    EXPECT_EQ(canvas->getPixel(5, 6, DrawForeground), 12); // a still obstacle now
    canvas->addGryt(12, 1, 1);
    // clear empties both the grain list and every cell, including the grain just added.
    canvas->clear();
    EXPECT_EQ(canvas->world().getGrainCount(), 0);
    EXPECT_EQ(cellBytes(canvas->world()), std::vector<uint8_t>(64 * 48, 0));
}

TEST(CanvasCells, RuleTablesAreForwardedWithRangeChecks) {
    TGrytCanvas canvas;
    // The first three arguments are the grain value, the status and the slot, each 0 to 15, and
    // the last is the move.
    canvas.setGrytMove(5, 0, 3, MoveDown);
    EXPECT_EQ(canvas.getGrytMove(5, 0, 3), MoveDown);
    canvas.setGrytMove(5, 8, 3, MoveDown); // down is occupied in status 8: refused
    EXPECT_NE(canvas.getGrytMove(5, 8, 3), MoveDown);
    // Each call has one argument out of range and must leave the stored MoveDown in place. Reads
    // out of range return 0.
    canvas.setGrytMove(16, 0, 3, MoveLeft);
    canvas.setGrytMove(5, -1, 3, MoveLeft);
    canvas.setGrytMove(5, 0, 16, MoveLeft);
    EXPECT_EQ(canvas.getGrytMove(5, 0, 3), MoveDown);
    EXPECT_EQ(canvas.getGrytMove(16, 0, 0), 0);
    EXPECT_EQ(canvas.getGrytMove(0, 0, -1), 0);

    // After copyGrytMove, all 256 status and slot entries of values 5 and 6 must match.
    canvas.copyGrytMove(6, 5);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(canvas.getGrytMove(6, i / 16, i % 16), canvas.getGrytMove(5, i / 16, i % 16));
    // Both calls pass a value out of range, and nothing is checked after them except that they
    // return.
    canvas.copyGrytMove(16, 5);
    canvas.copyGrytMove(6, -1);
}

TEST(CanvasCells, PropertiesForwardToTheWorld) {
    // A canvas that was never sized still answers with these defaults.
    TGrytCanvas canvas;
    EXPECT_EQ(canvas.getPenWidth(), 2);
    EXPECT_EQ(canvas.getEraserWidth(), 4);
    EXPECT_TRUE(canvas.getDrawing());
    EXPECT_TRUE(canvas.getOpenHole());
    EXPECT_EQ(canvas.getSpeed(), 0u);
    EXPECT_EQ(canvas.getDrawColorIndex(), 1);
    EXPECT_EQ(canvas.getDrawColorMask(), DrawForeground);
    EXPECT_FALSE(canvas.getAllowZoom());
    EXPECT_FALSE(canvas.getAutoMove());
    // The setter does not accept 7, so the mask stays DrawForeground.
    canvas.setDrawColorMask(static_cast<TDrawMask>(7));
    EXPECT_EQ(canvas.getDrawColorMask(), DrawForeground);

    // Non-ASCII characters must survive the title round trip.
    canvas.setTitle(QString::fromUtf8("Sand \u00e5 t\u00e9st"));
    EXPECT_EQ(canvas.getTitle(), QString::fromUtf8("Sand \u00e5 t\u00e9st"));
    canvas.setExtraInfo("36 rest");
    EXPECT_EQ(canvas.world().getExtraText(), "36 rest");
    // The speed setter stores the world's move interval, here 50.
    canvas.setSpeed(50);
    EXPECT_EQ(canvas.world().getMoveInterval(), 50u);
}

// --- Files and clipboard --------------------------------------------------------------------

TEST(CanvasFiles, SaveAndLoadForwardToTheWorldFile) {
    TempDir dir;
    const QString path = QString::fromStdString(dir.file("w.gryt"));
    auto source = makeCanvas(64, 48);
    source->setPixel(10, 10, 0xAB, DrawDirect);
    source->setForeColor(3, 0x123456, false);
    source->setTitle("Hills");
    ASSERT_TRUE(source->save(path));

    TGrytCanvas target; // never laid out
    // Loading sizes the control to the file's world, 64 by 48, and takes its cells, colours and
    // title.
    ASSERT_TRUE(target.load(path));
    EXPECT_EQ(target.size(), QSize(64, 48));
    EXPECT_EQ(cellBytes(target.world()), cellBytes(source->world()));
    EXPECT_EQ(target.getForeColor(3), 0x123456u);
    EXPECT_EQ(target.getTitle(), "Hills");
    target.grab(); // the laid-out size matches: no new world
    EXPECT_EQ(target.getPixel(10, 10, DrawDirect), 0xAB);
}

TEST(CanvasFiles, AFailedLoadChangesNothing) {
    TempDir dir;
    const std::string bad = dir.file("bad.gryt");
    // A short file of GRYT, then '9' and zeros, which the loader must refuse just as it refuses a
    // file that does not exist.
    writeFileBytes(bad, {'G', 'R', 'Y', 'T', '9', 0, 0, 0});
    auto canvas = makeCanvas(64, 48);
    canvas->setPixel(10, 10, 0xAB, DrawDirect);
    canvas->setForeColor(3, 0x123456, false);
    const auto cells = cellBytes(canvas->world());
    // Each failing load must leave the size, cells and colours as they were.
    for (const std::string& path : {dir.file("missing.gryt"), bad}) {
        EXPECT_FALSE(canvas->load(QString::fromStdString(path)));
        EXPECT_EQ(canvas->size(), QSize(64, 48));
        EXPECT_EQ(cellBytes(canvas->world()), cells);
        EXPECT_EQ(canvas->getForeColor(3), 0x123456u);
    }
    // Saving into a folder that does not exist returns false.
    EXPECT_FALSE(canvas->save(QString::fromStdString(dir.file("no/such/folder/x.gryt"))));
}

TEST(CanvasFiles, CopyPutsThePictureAtTheCurrentZoomOnTheClipboard) {
    for (const int zoom : {1, 4}) {
        // At each zoom the clipboard image has the zoomed size. Pixel (zoom-1, zoom-1) still lies
        // in the first cell, and pixel (zoom*2, zoom*150) lies in cell 2, 150.
        auto canvas = makeCanvas(240, 260, zoom);
        // Clearing first makes sure the image read back comes from this copy.
        QGuiApplication::clipboard()->clear();
        canvas->copy();
        const QImage copied = QGuiApplication::clipboard()->image();
        EXPECT_EQ(copied.size(), QSize(240 * zoom, 260 * zoom));
        // The outline wall at the top left, the empty inside black.
        EXPECT_EQ(QColor(copied.pixel(0, 0)), QColor(0x80, 0x80, 0x80)) << zoom;
        EXPECT_EQ(QColor(copied.pixel(zoom - 1, zoom - 1)), QColor(0x80, 0x80, 0x80)) << zoom;
        EXPECT_EQ(QColor(copied.pixel(zoom * 2, zoom * 150)), QColor(Qt::black)) << zoom;
    }
}

} // namespace

// --- What a scrolled view shows ------------------------------------------------------------

namespace {

// A world larger than its window, as the main window shows one: a scroll area that never
// resizes the canvas.
struct ScrolledView {
    QScrollArea area;
    // Owned by the area once the constructor's setWidget runs.
    TGrytCanvas* canvas = new TGrytCanvas;

    ScrolledView(int w, int h, int zoom, QSize window) {
        area.setWidgetResizable(false);
        area.setFrameShape(QFrame::NoFrame);
        // The world is built at real size first. With zoom, the control is then enlarged, which
        // only rescales the picture and keeps the world.
        canvas->resize(w, h);
        canvas->initSize(w, h);
        if (zoom > 1) {
            canvas->setAllowZoom(true);
            canvas->resize(w * zoom, h * zoom);
        }
        area.setWidget(canvas);
        area.resize(window);
    }
    void show() {
        area.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&area));
    }
    QRect viewport() const { return area.viewport()->geometry(); }
    // What the window was given to show inside the viewport.
    QImage shown() const { return shownImage(const_cast<QScrollArea*>(&area)).copy(viewport()); }
    // The whole picture (which is what gryt-cli render makes) cut to the scrolled view.
    QImage expected() const {
        // A widget scrolled inside the viewport sits at a negative position, so negating it gives
        // the scroll offset into the whole picture.
        const QPoint offset = -canvas->pos();
        return canvas->picture().copy(QRect(offset, viewport().size()));
    }
    bool showsItsView() const { return shown() == expected(); }
};

// Every change that alters what the view should show is painted, and only the viewport's worth
// of pixels is ever converted, however large the zoomed world.
TEST(CanvasView, AScrolledViewShowsExactlyItsCellsAfterEveryChange) {
    for (const int zoom : {1, 8}) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        // A 150 by 110 window over a 240 by 260 world, or 1920 by 2080 at zoom 8, so both scroll
        // bars are needed.
        ScrolledView view(240, 260, zoom, QSize(150, 110));
        TGrytCanvas& canvas = *view.canvas;
        // With speed 0, each move1step steps, which the step cases rely on.
        canvas.setSpeed(0);
        // Falling grains near the top, and distinct colours in the background halves.
        fillWorld(canvas, 0);
        // Background colours change every 3 columns and every 5 rows, so each scroll brings a
        // distinct pattern into view.
        for (int y = 0; y < 260; ++y)
            for (int x = 0; x < 240; ++x)
                canvas.setPixel(x, y, (x / 3 + y / 5) % 16, DrawBackground);
        // 16 grains per row, at even x from 8 to 38, over rows 4 to 13: 160 grains in all.
        for (int y = 4; y < 14; ++y)
            for (int x = 8; x < 40; x += 2)
                canvas.addGryt(12, x, y);
        view.show();
        const auto scrollTo = [&](int x, int y) {
            view.area.horizontalScrollBar()->setValue(x);
            view.area.verticalScrollBar()->setValue(y);
        };
        const struct {
            const char* name;
            std::function<void()> change;
        } changes[] = {
            {"first paint", [] {}},
            {"scroll", [&] { scrollTo(zoom * 5 + 3, zoom * 2 + 1); }},
            {"steps",
             [&] {
                 for (int i = 0; i < 3; ++i)
                     canvas.move1step();
             }},
            {"colour", [&] { canvas.setBackgroundColor(2, 0x2080F0, true); }},
            {"scroll back and forth",
             [&] {
                 scrollTo(0, 0);
                 scrollTo(zoom * 7, zoom * 9);
             }},
            {"step while scrolling",
             [&] {
                 canvas.move1step();
                 scrollTo(zoom * 6, zoom * 3);
             }},
        };
        for (const auto& c : changes) {
            SCOPED_TRACE(c.name);
            // before comes from the whole picture, so the check that a change alters the view does
            // not depend on what has been painted yet.
            const QImage before = view.expected();
            c.change();
            if (std::strcmp(c.name, "first paint") != 0) {
                EXPECT_NE(view.expected(), before) << "the change must alter the view";
            }
            // The window must reach exactly that view within 2000 ms. The canvas's converted
            // buffer may be no larger than the viewport, even at zoom 8.
            EXPECT_TRUE(waitUntil([&] { return view.showsItsView(); }, 2000));
            const QSize buffer = canvas.image().bufferSize();
            EXPECT_LE(buffer.width(), view.viewport().width());
            EXPECT_LE(buffer.height(), view.viewport().height());
        }
    }
}

// Rendering into an image writes the cells straight into it: only the region asked for, where
// it was asked for, with the same pixels as the whole picture.
TEST(CanvasView, RenderingARegionWritesExactlyThatRegion) {
    // At zoom 2 the picture is 80 by 72. The second rectangle of the region reaches x 74 and y 70,
    // still inside it.
    auto canvas = makeCanvas(40, 36, 2);
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 40; ++x)
            canvas->setPixel(x, y, (x * 7 + y * 3) % 12, DrawDirect);
    const QImage picture = canvas->picture();
    // No cell paints this colour, so any target pixel left untouched keeps it.
    const QRgb sentinel = qRgb(1, 2, 3);
    const QRegion region = QRegion(3, 4, 30, 20) + QRegion(50, 40, 25, 31);
    const QPoint offset(5, 7);
    for (const auto format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        SCOPED_TRACE(format);
        QImage target(100, 90, format);
        target.fill(sentinel);
        canvas->render(&target, offset, region, QWidget::DrawChildren);
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x) {
                // The region's top left lands at the offset.
                const QPoint at = QPoint(x, y) - offset + region.boundingRect().topLeft();
                // region.contains is tested before picture.pixel, so the picture is only read at
                // points inside it. With the region's top left at 3, 4, target (5, 7) maps to
                // picture (3, 4).
                const QRgb expected = region.contains(at) ? picture.pixel(at) : sentinel;
                // ASSERT ends the test at the first wrong pixel instead of reporting thousands of
                // failures.
                ASSERT_EQ(target.pixel(x, y), expected) << x << "," << y;
            }
    }
}

} // namespace
