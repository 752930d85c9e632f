#pragma once
#include <QString>
#include <string>

namespace platform {

/// A path as the system's file calls take it: its bytes. The inverse of fromLocalPath, so a
/// name the system gave comes back as the same bytes.
std::string localPath(const QString& path);

/// A path the system gave (a file name is any bytes, not always UTF-8) as the program keeps
/// it: UTF-8 is read as text; each byte that is no part of valid UTF-8 becomes the lone
/// surrogate U+DC80 + (byte - 0x80), which localPath turns back into that byte. Such a name
/// shows a placeholder for those bytes and opens the file it names.
QString fromLocalPath(const std::string& path);

} // namespace platform
