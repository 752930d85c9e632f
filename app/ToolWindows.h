#pragma once

class QPoint;
class QRect;
class QSize;
class QWidget;

/// The five tool windows as the main window sees them.
namespace toolWindows {

/// Creates the tool windows once, in creation order: drawing tool, grain kinds, move rules,
/// settings, precise colours.
void create();
/// Destroys them in reverse order and clears their globals.
void destroy();
/// Whether window is a tool window that hands the main window's keys on to it (KeyRelay):
/// all but the precise colour window, which shows the code of every key in its title.
bool passesKeysOn(const QWidget* window);
/// Calls every tool window's refreshView, in creation order, hidden ones included.
void refreshAll();

/// Where the view commands put a tool window's outer frame, from the main window's outer frame
/// `main`, the tool window's outer size and the screen's area `screen`. Each window has its
/// side of the main window; where that side has no room on the screen and the opposite side
/// has, it goes there instead, so that it does not cover the main window. With room on
/// neither side it is kept on the screen as the first rule says.
/// - The drawing tool: just left of the main window, at least at 0; else just right of it.
QPoint drawingToolPlace(const QRect& main, const QSize& outer, const QRect& screen);
/// - The grain kinds: just right of it, but not past the screen's right edge; else just left.
QPoint grytSettingPlace(const QRect& main, const QSize& outer, const QRect& screen);
/// - The settings: just above it, 32 pixels further left, at least at 0 both ways; else just
///   below it, 32 pixels further left.
QPoint settingPlace(const QRect& main, const QSize& outer, const QRect& screen);

/// The view commands. The first three do nothing while their window is visible; otherwise
/// they place it beside the main window by its outer frame (also on its first showing, while
/// its frame is not known yet) and show it. `main` is the main window.
void showDrawingTool(const QWidget* main);
void showGrytSetting(const QWidget* main);
void showSetting(const QWidget* main);
/// Shows the precise colour window where it last was and brings it to the front.
void showColor();

} // namespace toolWindows
