#pragma once
#include <QString>
#include <functional>

namespace platform {

/// Opens a local file with the desktop's document opener (never through a shell).
/// False when the opener refused it.
bool openDocument(const QString& path);

/// Routes openDocument to hook instead of the desktop, for tests; nullptr restores.
void setOpenDocumentHookForTests(std::function<void(const QString& path)> hook);

} // namespace platform
