#pragma once
#include <QImage>
#include <QString>

/// Reads a picture for the bitmap commands: only a regular file, never waiting on it, read
/// once into memory (at most maxPictureFileSize bytes) and decoded from those bytes, so the
/// file cannot change between the checks and the decoding. A BMP must hold every pixel its
/// headers promise; other formats Qt reads are taken as they are. A null image, with the
/// reason in error, when the file is refused or cannot be read.
QImage readPictureFile(const QString& path, QString& error);

inline constexpr qint64 maxPictureFileSize = qint64{256} << 20;

/// Writes picture to path as a PNG file, through a temporary file beside it that replaces path
/// only once the whole picture is written, so a failed write leaves an old file as it was.
/// False, with the reason in reason, when the file could not be written.
bool writePngFile(const QString& path, const QImage& picture, QString& reason);
