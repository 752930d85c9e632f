#pragma once
#include <QWidget>

namespace platform {

/// Closes window, exactly as the user would, when the process is asked to end by a signal
/// (SIGTERM at logout or from a kill, SIGHUP when its terminal goes, SIGINT from Ctrl+C), so
/// that its close handling (saving the world, writing the settings) still runs. Messages
/// from then on go to standard error, not to boxes nobody may answer. A second signal that
/// comes while the first is still being handled ends the process at once. A later call
/// moves the handling to another window.
void closeOnQuitSignals(QWidget* window);

} // namespace platform
