#pragma once
#include <QString>
#include <functional>

class QObject;

namespace platform {

/// Opens a local file with the desktop's document opener (never through a shell).
/// False when no opener could be started.
///
/// The opener (xdg-open, which hands the file to the desktop's viewer) is watched without
/// blocking: when it ends unsuccessfully (no viewer for the file, say), onFailure runs later
/// on this thread with the opener's reason, unless context was destroyed first. An opener that
/// keeps running (a viewer it waits for) is left alone, also when the program ends.
///
/// With GRYT_TEST_PRINT_DOCUMENTS set in the environment (for tests of an installed program,
/// which cannot be given a hook), the path is printed on standard output, one line each,
/// instead of opened, and the result is whether the file exists.
bool openDocument(const QString& path, QObject* context = nullptr,
                  std::function<void(const QString& reason)> onFailure = {});

/// Routes openDocument to hook instead of the desktop, for tests; nullptr restores.
void setOpenDocumentHookForTests(std::function<void(const QString& path)> hook);
/// The same with a hook that also gives openDocument's result (false: nothing could show it).
void setOpenDocumentResultHookForTests(std::function<bool(const QString& path)> hook);
/// Runs program as the opener instead of xdg-open, for tests; "" restores.
void setDocumentOpenerForTests(const QString& program);

} // namespace platform
