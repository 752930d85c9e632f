#include "platform/PictureFile.h"
#include "core/BmpLayout.h"
#include "core/RegularFile.h"
#include <QBuffer>
#include <QFile>
#include <QImageReader>

QImage readPictureFile(const QString& path, QString& error) {
    std::vector<uint8_t> bytes;
    std::string reason;
    if (!readRegularFile(QFile::encodeName(path).toStdString(), maxPictureFileSize, bytes,
                         reason)) {
        error = QString::fromLocal8Bit(reason);
        return QImage();
    }
    // Qt's BMP reader trusts the headers: past the end of the file it hands out whatever
    // memory held, or black rows, without a word.
    const bool bmp = isBmp(bytes.data(), bytes.size());
    if (bmp && !checkBmp(bytes.data(), bytes.size(), reason)) {
        error = QString::fromStdString(reason);
        return QImage();
    }
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, bmp ? QByteArray("bmp") : QByteArray());
    QImage picture = reader.read();
    if (picture.isNull()) error = reader.errorString();
    return picture;
}
