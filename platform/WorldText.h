#pragma once
#include <QString>
#include <string>

namespace platform {

/// A world's title or extra text as shown: stored as UTF-8; bytes that are not UTF-8 (older
/// files) read as Latin-1.
QString decodeWorldText(const std::string& bytes);
/// The bytes a world stores for text.
std::string encodeWorldText(const QString& text);

} // namespace platform
