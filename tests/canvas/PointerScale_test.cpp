// Pointer positions onto cells at the screen's scale: CTest runs this file at QT_SCALE_FACTOR
// 1, 1.5 and 2. A scaled screen delivers its device pixel d as the fractional position
// d / scale; every device pixel that shows a cell must hit that cell, for the pen and the
// brush outline alike, unzoomed, zoomed and stretched.
#include "CanvasFixture.h"
#include <QPixmap>
#include <string>

using namespace canvastest;

namespace {

constexpr int kWall = 1;  // the one cell shown in the picture
constexpr int kPaint = 2; // what the pen writes

void sendAt(TGrytCanvas& c, QEvent::Type type, QPointF at, Qt::MouseButton button,
            Qt::MouseButtons held) {
    QMouseEvent e(type, at, c.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&c, &e);
}

// The device pixels of the rendered picture that show cell, the only wall in an empty world.
std::vector<QPoint> devicePixelsShowing(TGrytCanvas& canvas, QPoint cell) {
    QEvent leave(QEvent::Leave); // no outline over the picture
    QApplication::sendEvent(&canvas, &leave);
    fillWorld(canvas, 0);
    canvas.setPixel(cell.x(), cell.y(), kWall, DrawDirect);
    const QImage picture = canvas.grab().toImage();
    fillWorld(canvas, 0);
    const QRgb empty = picture.pixel(picture.width() - 1, picture.height() - 1);
    std::vector<QPoint> shown;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != empty) shown.push_back({x, y});
    return shown;
}

} // namespace

TEST(PointerScale, EveryDevicePixelOfACellHitsThatCell) {
    const struct Layout {
        const char* name;
        int zoom;          // 1: unzoomed
        QSize stretchedTo; // valid: the control's size with zoom, not zoom times the world's
    } layouts[] = {
        {"real size", 1, {}},
        {"zoom 3", 3, {}},
        {"stretched", 1, {100, 70}},
    };
    const QPoint cells[] = {{0, 1}, {1, 2}, {13, 7}, {22, 14}, {43, 27}};
    for (const Layout& l : layouts) {
        auto canvas = makeCanvas(44, 29, l.zoom);
        if (l.stretchedTo.isValid()) {
            canvas->setAllowZoom(true);
            canvas->resize(l.stretchedTo);
        }
        const qreal scale = canvas->devicePixelRatioF();
        SCOPED_TRACE(std::string(l.name) + " at scale " + std::to_string(scale));
        canvas->setDrawColorMask(DrawForeground);
        canvas->setDrawColorIndex(kPaint);
        canvas->setPenWidth(1);
        for (const QPoint cell : cells) {
            const std::vector<QPoint> pixels = devicePixelsShowing(*canvas, cell);
            ASSERT_FALSE(pixels.empty()) << cell.x() << "," << cell.y();
            for (const QPoint d : pixels)
                // Where the device pixel starts, and further in, as a finer pointer gives it.
                for (const qreal offset : {0.0, 0.6}) {
                    const QPointF at((d.x() + offset) / scale, (d.y() + offset) / scale);
                    const std::string where =
                        "device pixel " + std::to_string(d.x()) + "," + std::to_string(d.y()) +
                        " + " + std::to_string(offset) + " of cell " + std::to_string(cell.x()) +
                        "," + std::to_string(cell.y());
                    sendAt(*canvas, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
                    ASSERT_EQ(canvas->outlineCells(), QRect(cell, QSize(1, 1))) << where;
                    sendAt(*canvas, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
                    sendAt(*canvas, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
                    ASSERT_EQ(canvas->getPixel(cell.x(), cell.y(), DrawForeground), kPaint)
                        << where;
                    canvas->setPixel(cell.x(), cell.y(), 0, DrawDirect);
                }
        }
    }
}
