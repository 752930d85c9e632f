#include "app/RegionClipboard.h"
#include "canvas/RegionTool.h"
#include "canvas/ZoomMap.h"
#include "core/RegionFormat.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <cstdint>
#include <string>

QImage regionPicture(const Region& region, const QList<QRgb>& palette, int zoom) {
    zoom = fittingZoom(QSize(region.width, region.height), zoom);
    QImage picture = regionImage(region, palette).convertToFormat(QImage::Format_RGB32);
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
    // Qt hands the payload over whole (no platform streams it), so the header and the size
    // it claims are checked on Qt's own bytes before anything is copied or allocated.
    const QByteArray bytes = data->data(type);
    // An owner that lists the type but never sends the bytes leaves Qt with none once it has
    // waited; no region is empty.
    if (bytes.isEmpty()) {
        why = QCoreApplication::translate("RegionClipboard", "the clipboard did not answer");
        return ClipboardRegion::NoAnswer;
    }
    std::string error;
    if (!decodeRegion(reinterpret_cast<const uint8_t*>(bytes.constData()),
                      static_cast<size_t>(bytes.size()), out, error)) {
        why = QString::fromStdString(error);
        return ClipboardRegion::Refused;
    }
    return ClipboardRegion::Taken;
}
