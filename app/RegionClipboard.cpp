#include "app/RegionClipboard.h"
#include "core/Grytadmin.h"
#include "core/RegionFormat.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

QImage regionPicture(const Region& region, const QList<QRgb>& palette, int zoom) {
    if (!region.wellFormed()) return {};
    zoom = std::max(zoom, 1);
    while (zoom > 1 &&
           static_cast<int64_t>(region.width) * zoom * region.height * zoom > GrytAdmin::kMaxCells)
        zoom /= 2;
    QImage cells(region.width, region.height, QImage::Format_Indexed8);
    if (cells.isNull()) return {};
    cells.setColorTable(palette);
    for (int row = 0; row < region.height; ++row)
        std::memcpy(cells.scanLine(row),
                    region.cells.data() + static_cast<size_t>(row) * region.width,
                    static_cast<size_t>(region.width));
    QImage picture = cells.convertToFormat(QImage::Format_RGB32);
    if (zoom > 1 && !picture.isNull())
        picture = picture.scaled(region.width * zoom, region.height * zoom, Qt::IgnoreAspectRatio,
                                 Qt::FastTransformation);
    return picture;
}

bool putRegionOnClipboard(const Region& region, const QImage& picture) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const std::vector<uint8_t> bytes = encodeRegion(region);
    if (!clipboard || bytes.empty()) return false;
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kRegionMimeType),
                  QByteArray(reinterpret_cast<const char*>(bytes.data()),
                             static_cast<qsizetype>(bytes.size())));
    if (!picture.isNull()) data->setImageData(picture);
    clipboard->setMimeData(data); // the clipboard owns it
    return true;
}

ClipboardRegion takeRegionFromClipboard(Region& out, QString& why) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    const QString type = QString::fromLatin1(kRegionMimeType);
    if (!data || !data->hasFormat(type)) return ClipboardRegion::None;
    const QByteArray bytes = data->data(type);
    std::string error;
    if (!decodeRegion(reinterpret_cast<const uint8_t*>(bytes.constData()),
                      static_cast<size_t>(bytes.size()), out, error)) {
        why = QString::fromStdString(error);
        return ClipboardRegion::Refused;
    }
    return ClipboardRegion::Taken;
}
