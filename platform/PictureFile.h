#pragma once
#include <QImage>
#include <QString>

/// Reads a picture for the bitmap commands: only a regular file, never waiting on it, read
/// once into memory (at most maxPictureFileSize bytes) and decoded from those bytes, so the
/// file cannot change between the checks and the decoding. A BMP must hold every pixel its
/// headers promise; other formats Qt reads are taken as they are. A null image, with the
/// reason in error, when the file is refused or cannot be read; undecodable (when given) tells
/// whether the file was read whole but no picture could be made of its bytes.
QImage readPictureFile(const QString& path, QString& error, bool* undecodable = nullptr);

inline constexpr qint64 maxPictureFileSize = qint64{256} << 20;

/// Writes picture to path as a PNG file through an AtomicFile: a temporary file beside it
/// replaces path only once the whole picture is written and flushed, so a failed write leaves
/// an old file as it was, and a device or a pipe at path is refused, never replaced. False,
/// with the reason in reason (AtomicFile's, or the encoder's), when the file was not written.
bool writePngFile(const QString& path, const QImage& picture, QString& reason);
/// The same for the picture formats Save picture offers, by the file's extension: "png",
/// "bmp", "jpg" or "jpeg" (any case), PNG when the name has none. Empty for another extension.
QByteArray pictureFormatFor(const QString& path);
/// Writes picture in format (one that pictureFormatFor gives), as writePngFile does.
bool writePictureFile(const QString& path, const QImage& picture, const QByteArray& format,
                      QString& reason);
