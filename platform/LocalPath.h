#pragma once
#include <QFile>
#include <QString>
#include <string>

namespace platform {

/// A path as the system's file calls take it: in the file system's encoding.
inline std::string localPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace platform
