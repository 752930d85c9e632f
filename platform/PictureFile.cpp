#include "platform/PictureFile.h"
#include "core/BmpLayout.h"
#include "core/RegularFile.h"
#include "platform/AtomicFileDevice.h"
#include "platform/LocalPath.h"
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

QImage readPictureFile(const QString& path, QString& error, bool* undecodable) {
    if (undecodable) *undecodable = false;
    std::vector<uint8_t> bytes;
    std::string reason;
    if (!readRegularFile(platform::localPath(path), maxPictureFileSize, bytes, reason)) {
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
    if (picture.isNull()) {
        error = reader.errorString();
        if (undecodable) *undecodable = true;
    }
    return picture;
}

bool writePngFile(const QString& path, const QImage& picture, QString& reason) {
    return writePictureFile(path, picture, "png", reason);
}

QByteArray pictureFormatFor(const QString& path) {
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0) return "png";
    const QString extension = name.mid(dot + 1).toLower();
    if (extension == u"png" || extension == u"bmp") return extension.toLatin1();
    if (extension == u"jpg" || extension == u"jpeg") return "jpg";
    return {};
}

bool writePictureFile(const QString& path, const QImage& picture, const QByteArray& format,
                      QString& reason) {
    AtomicFileDevice file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
        // A picture that cannot be made has always been reported by the system's reason alone
        // (scripts read gryt-cli's line); refusals of other kinds keep their words.
        const QString create = QStringLiteral("cannot create: ");
        if (reason.startsWith(create)) reason.remove(0, create.size());
        return false;
    }
    QImageWriter writer(&file, format);
    if (!writer.write(picture)) {
        // A failed write makes the encoder fail too; the file then knows the better reason.
        reason = file.writeFailed() ? file.errorString() : writer.errorString();
        return false; // the file drops what was written
    }
    // Also when the encoder saw no failure: not every one looks at what its writes return.
    if (!file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}
