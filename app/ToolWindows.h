#pragma once

class QWidget;

/// The five tool windows as the main window sees them.
namespace toolWindows {

/// Creates the tool windows once, in creation order: drawing tool, grain kinds, move rules,
/// settings, precise colours.
void create();
/// Destroys them in reverse order and clears their globals.
void destroy();
/// Calls every tool window's refreshView, in creation order, hidden ones included.
void refreshAll();

/// The view commands. The first three do nothing while their window is visible; otherwise
/// they place it beside the main window and show it. `main` is the main window.
void showDrawingTool(const QWidget* main);
void showGrytSetting(const QWidget* main);
void showSetting(const QWidget* main);
/// Shows the precise colour window where it last was and brings it to the front.
void showColor();

} // namespace toolWindows
