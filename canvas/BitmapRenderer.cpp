#include "canvas/BitmapRenderer.h"
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// One device row of a picture zoomed by K: the first and last cells' blocks may be cut.
template <int K>
void blockRow(QRgb* p, const uint8_t* src, const int* runLen, size_t runs, const QRgb* lut) {
    for (int n = runLen[0]; n > 0; --n)
        *p++ = lut[src[0]];
    for (size_t r = 1; r + 1 < runs; ++r, p += K) {
        const QRgb c = lut[src[r]];
        for (int k = 0; k < K; ++k)
            p[k] = c;
    }
    for (int n = runLen[runs - 1]; n > 0; --n)
        *p++ = lut[src[runs - 1]];
}

} // namespace

void BitmapRenderer::setColorTable(const QList<QRgb>& colors) {
    for (int i = 0; i < 256; ++i)
        lut[i] = i < colors.size() ? colors[i] : qRgb(0, 0, 0);
}

// Translates the cells into RGB32 through the colour table, each cell replicated over the
// device pixels it covers, and draws that 1:1. This beats any scaled drawImage of an indexed
// image by far, and the cells stay crisp at every zoom and device pixel ratio. Only the exposed
// part is converted, so the buffer is the size of what is shown, never of the whole world.
void BitmapRenderer::render(QPainter* dc, const Cells& cells, const QRect& target,
                            const QRect& exposed) {
    const QRect area = exposed.isNull() ? target : target.intersected(exposed);
    if (area.isEmpty()) return;
    const qreal dpr = dc->device() ? dc->device()->devicePixelRatioF() : 1.0;

    // Everything below is in device pixels.
    const auto dev = [dpr](int v) { return static_cast<int>(std::lround(v * dpr)); };
    const int tx = dev(target.left()), ty = dev(target.top());
    const int tw = dev(target.left() + target.width()) - tx;
    const int th = dev(target.top() + target.height()) - ty;
    if (tw <= 0 || th <= 0) return;
    const int ax0 = std::max(tx, static_cast<int>(std::floor(area.left() * dpr)));
    const int ay0 = std::max(ty, static_cast<int>(std::floor(area.top() * dpr)));
    const int ax1 =
        std::min(tx + tw, static_cast<int>(std::ceil((area.left() + area.width()) * dpr)));
    const int ay1 =
        std::min(ty + th, static_cast<int>(std::ceil((area.top() + area.height()) * dpr)));
    const int aw = ax1 - ax0, ah = ay1 - ay0;
    if (aw <= 0 || ah <= 0) return;
    if (renderInPlace(dc, cells, QRect(tx, ty, tw, th), QRect(ax0, ay0, aw, ah))) return;

    if (frame.width() != aw || frame.height() != ah || frame.format() != QImage::Format_RGB32)
        frame = QImage(aw, ah, QImage::Format_RGB32);
    if (frame.isNull()) return;
    frame.setDevicePixelRatio(1.0); // written in device pixels; the ratio is set for drawing
    convert(cells, frame.bits(), frame.bytesPerLine(), tx, ty, tw, th, ax0, ay0, ax1, ay1);

    frame.setDevicePixelRatio(dpr);
    dc->save();
    dc->setRenderHint(QPainter::SmoothPixmapTransform, false);
    dc->drawImage(QPointF(ax0 / dpr, ay0 / dpr), frame);
    dc->restore();
}

// A window's backing store is mostly a plain RGB32 image that the painter only shifts: the
// cells are then written straight into it, which saves a buffer the size of the view and a
// copy of every pixel per frame.
bool BitmapRenderer::renderInPlace(QPainter* dc, const Cells& cells, const QRect& target,
                                   const QRect& area) const {
    QPaintEngine* engine = dc->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || dc->hasClipping() ||
        dc->opacity() != 1.0)
        return false;
    const QPainter::CompositionMode mode = dc->compositionMode();
    if (mode != QPainter::CompositionMode_SourceOver && mode != QPainter::CompositionMode_Source)
        return false;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image) return false;
    const QImage* store = static_cast<const QImage*>(device);
    // Opaque colours are the same pixels in both formats.
    if (store->format() != QImage::Format_RGB32 &&
        store->format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    const QTransform shift = dc->deviceTransform();
    if (shift.type() > QTransform::TxTranslate || std::abs(shift.dx()) > (1 << 30) ||
        std::abs(shift.dy()) > (1 << 30))
        return false;
    const int dx = static_cast<int>(shift.dx()), dy = static_cast<int>(shift.dy());
    if (dx != shift.dx() || dy != shift.dy()) return false;

    // The part of the store to write: the area, within the store and the region being
    // painted (a widget's paint event sets it, in device coordinates).
    QRegion region(area.translated(dx, dy) & store->rect());
    if (const QRegion painted = engine->systemClip(); !painted.isEmpty()) region &= painted;
    // The store's own pixels, without the detach that bits() might do under the painter.
    uchar* pixels = const_cast<uchar*>(store->constBits());
    const qsizetype stride = store->bytesPerLine();
    const QRect shifted = target.translated(dx, dy);
    for (const QRect& r : region)
        convert(cells, pixels + r.top() * stride + r.left() * sizeof(QRgb), stride, shifted.left(),
                shifted.top(), shifted.width(), shifted.height(), r.left(), r.top(),
                r.left() + r.width(), r.top() + r.height());
    return true;
}

void BitmapRenderer::drawInto(QImage& picture, const Cells& cells, const QRect& target) const {
    if (!cells.bits || target.isEmpty() || picture.format() != QImage::Format_RGB32) return;
    const QRect area = target.intersected(picture.rect());
    if (area.isEmpty()) return;
    convert(cells,
            picture.bits() + area.top() * picture.bytesPerLine() + area.left() * sizeof(QRgb),
            picture.bytesPerLine(), target.left(), target.top(), target.width(), target.height(),
            area.left(), area.top(), area.left() + area.width(), area.top() + area.height());
}

void BitmapRenderer::convert(const Cells& cells, uchar* out, qsizetype stride, int tx, int ty,
                             int tw, int th, int x0, int y0, int x1, int y1) const {
    const int width = cells.width, height = cells.height;
    const int aw = x1 - x0;
    // Runs of device columns that show the same cell column.
    runColumn.clear();
    runLength.clear();
    for (int X = x0; X < x1; ++X) {
        const int column = static_cast<int>(static_cast<int64_t>(X - tx) * width / tw);
        if (!runColumn.empty() && runColumn.back() == column)
            ++runLength.back();
        else {
            runColumn.push_back(column);
            runLength.push_back(1);
        }
    }
    const size_t runs = runColumn.size();
    const int* runCol = runColumn.data();
    const int* runLen = runLength.data();
    // The common shapes get tight loops: real size (every run one pixel), and zoom 2, 4 or 8
    // (consecutive cells, every run but the first and last, which the exposed area may cut,
    // as wide as the zoom).
    const bool consecutive = runCol[runs - 1] - runCol[0] == static_cast<int>(runs) - 1;
    const bool oneToOne = consecutive && runs == static_cast<size_t>(aw);
    int blockWidth = 0;
    if (runs > 2 && consecutive) {
        blockWidth = runLen[1];
        for (size_t r = 2; r + 1 < runs; ++r)
            if (runLen[r] != blockWidth) blockWidth = 0;
    }

    int previousRow = -1;
    for (int Y = y0; Y < y1; ++Y) {
        const int row = static_cast<int>(static_cast<int64_t>(Y - ty) * height / th);
        QRgb* line = reinterpret_cast<QRgb*>(out + (Y - y0) * stride);
        if (row == previousRow) {
            // Same cell row as the line above: a plain copy.
            std::memcpy(line, out + (Y - y0 - 1) * stride, static_cast<size_t>(aw) * sizeof(QRgb));
            continue;
        }
        previousRow = row;
        const uint8_t* rowCells = cells.bits + static_cast<size_t>(row) * width;
        if (oneToOne) {
            const uint8_t* src = rowCells + runCol[0];
            for (int i = 0; i < aw; ++i)
                line[i] = lut[src[i]];
        } else if (blockWidth == 2) {
            blockRow<2>(line, rowCells + runCol[0], runLen, runs, lut);
        } else if (blockWidth == 4) {
            blockRow<4>(line, rowCells + runCol[0], runLen, runs, lut);
        } else if (blockWidth == 8) {
            blockRow<8>(line, rowCells + runCol[0], runLen, runs, lut);
        } else {
            QRgb* p = line;
            for (size_t r = 0; r < runs; ++r) {
                const QRgb c = lut[rowCells[runCol[r]]];
                for (int n = runLen[r]; n > 0; --n)
                    *p++ = c;
            }
        }
    }
}
