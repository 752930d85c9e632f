#pragma once
#include <QString>
#include <functional>

namespace platform {

/// Opens a local file with the desktop's document opener (never through a shell).
/// False when no opener could show it.
///
/// With GRYT_TEST_PRINT_DOCUMENTS set in the environment (for tests of an installed program,
/// which cannot be given a hook), the path is printed on standard output, one line each,
/// instead of opened, and the result is whether the file exists.
bool openDocument(const QString& path);

/// Routes openDocument to hook instead of the desktop, for tests; nullptr restores.
void setOpenDocumentHookForTests(std::function<void(const QString& path)> hook);
/// The same with a hook that also gives openDocument's result (false: nothing could show it).
void setOpenDocumentResultHookForTests(std::function<bool(const QString& path)> hook);

} // namespace platform
