#include "canvas/Directbitmap.h"
#include "canvas/Palette.h"
#include "core/Grytadmin.h"
#include "platform/MessageBox.h"
#include <cerrno>
#include <cstring>
#include <new>
#include <utility>

TDirectBitmap::TDirectBitmap() = default;

TDirectBitmap::~TDirectBitmap() {
    destroyBmp();
}

bool TDirectBitmap::createBmp(int width, int height) {
    destroyBmp();
    this->width = width;
    this->height = height;

    int errorCode = 0;
    const int64_t count = static_cast<int64_t>(width) * height;
    if (width <= 0 || height <= 0) {
        errorCode = EINVAL;
    } else if (!GrytAdmin::sizeFits(width, height)) {
        // Grain positions are 24 bits and world files keep 16-bit sides: a bigger world
        // could neither be addressed nor saved.
        errorCode = ENOMEM;
    } else {
        // Zeroed memory that costs nothing until it is written.
        pixelMemory = gryt::LargeArray<uint8_t>::make(static_cast<size_t>(count));
        if (!pixelMemory) errorCode = ENOMEM;
    }
    if (!errorCode && !wrapPixels(true)) errorCode = ENOMEM;
    if (errorCode) {
        platform::showMessage(
            nullptr,
            QStringLiteral("Error no:%1 createBmp(%2,%3)").arg(errorCode).arg(width).arg(height),
            tr("ERROR"),
            tr("%1 by %2 cells: %3")
                .arg(width)
                .arg(height)
                .arg(QString::fromLocal8Bit(std::strerror(errorCode))));
        return false;
    }
    return true;
}

uint8_t* TDirectBitmap::prepareBmp(int width, int height) {
    dropPreparedBmp();
    if (width <= 0 || height <= 0 || !GrytAdmin::sizeFits(width, height)) return nullptr;
    preparedMemory =
        gryt::LargeArray<uint8_t>::make(static_cast<size_t>(width) * static_cast<size_t>(height));
    if (!preparedMemory) return nullptr;
    preparedWidth = width;
    preparedHeight = height;
    return preparedMemory.get();
}

bool TDirectBitmap::usePreparedBmp() {
    if (!preparedMemory) return false;
    auto memory = std::move(preparedMemory);
    const int w = preparedWidth, h = preparedHeight;
    dropPreparedBmp();
    destroyBmp();
    width = w;
    height = h;
    pixelMemory = std::move(memory);
    // The core takes these cells whatever happens: they stay, even without an image over them.
    const bool wrapped = wrapPixels(false);
    bits = pixelMemory.get();
    return wrapped;
}

void TDirectBitmap::dropPreparedBmp() {
    preparedMemory.reset();
    preparedWidth = 0;
    preparedHeight = 0;
}

bool TDirectBitmap::wrapPixels(bool freeOnFailure) {
    // The stride is exactly the width, so the rows are the core's cell rows.
    bitmapHandle = QImage(pixelMemory.get(), width, height, width, QImage::Format_Indexed8);
    if (bitmapHandle.isNull()) {
        if (freeOnFailure) pixelMemory.reset();
        return false;
    }
    bits = pixelMemory.get();
    if (!colorTable.isEmpty()) bitmapHandle.setColorTable(colorTable);
    return true;
}

void TDirectBitmap::destroyBmp() {
    bitmapHandle = QImage();
    pixelMemory.reset();
    bits = nullptr;
}

void TDirectBitmap::setColorTable(const TPalette2* palette) {
    // The list the palette's last createPalette made is the colour table as it stands.
    const QList<QRgb>* colors = palette ? palette->getPaletteHandle() : nullptr;
    if (!colors) return;
    colorTable = *colors;
    renderer.setColorTable(colorTable);
    // An image made over our own memory with no other reference: this keeps the same pixels.
    if (!bitmapHandle.isNull()) bitmapHandle.setColorTable(colorTable);
}

void TDirectBitmap::blitTo(QPainter* dc, int x, int y, const QRect& exposed) {
    if (!bits || !dc) return;
    renderer.render(dc, {bits, width, height}, QRect(x, y, width, height), exposed);
}

void TDirectBitmap::stretchBlitTo(QPainter* dc, int x, int y, int w, int h, const QRect& exposed) {
    if (!bits || !dc || w <= 0 || h <= 0) return;
    renderer.render(dc, {bits, width, height}, QRect(x, y, w, h), exposed);
}

void TDirectBitmap::drawInto(QImage& picture, const QRect& target) const {
    renderer.drawInto(picture, {bits, width, height}, target);
}
