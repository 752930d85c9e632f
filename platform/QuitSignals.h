#pragma once
#include <QWidget>

namespace platform {

/// Closes window, exactly as the user would, when the process is asked to end by a signal
/// (SIGTERM at logout or from a kill, SIGHUP when its terminal goes, SIGINT from Ctrl+C), so
/// that its close handling (saving the world, writing the settings) still runs.
void closeOnQuitSignals(QWidget* window);

} // namespace platform
