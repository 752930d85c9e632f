/*
 * Creates, destroys, refreshes and places the global tool windows. The place functions only
 * compute: from the main window's frame, the tool window's outer size and the screen's area they
 * choose a side. Each show command captures the main frame and screen when called and hands
 * FramePlacer a function of the outer size, so the outer size can be learnt before the window is
 * placed.
 */
#include "app/ToolWindows.h"
#include "app/FramePlacer.h"
#include "tools/Color.h"
#include "tools/Grytset.h"
#include "tools/Moveset.h"
#include "tools/Setting.h"
#include "tools/Unit4.h"
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <iterator>

namespace toolWindows {

namespace {

// Creates a window into its global, or deletes it and clears the global.
template <class T> void make(T*& global) {
    // An existing window is kept, so a second create makes no duplicates.
    if (!global) global = new T();
}
template <class T> void unmake(T*& global) {
    // Deleting a null global does nothing, so destroy may run before create or twice.
    delete global;
    global = nullptr;
}

// An open window that other windows cover comes to the front and takes the focus.
void bringForward(QWidget* window) {
    window->raise();
    window->activateWindow();
}

// The area of the screen the main window is on; without one, no edge limits anything.
QRect screenOf(const QWidget* main) {
    const QScreen* s = main->screen();
    // The fallback rectangle is so large that no edge test in the place functions can fail.
    return s ? s->geometry() : QRect(INT_MIN / 2, INT_MIN / 2, INT_MAX, INT_MAX);
}

} // namespace

void create() {
    make(frmTool);
    make(frmGrytSetting);
    make(frmMoveSetting);
    make(frmSetting);
    make(frmColor);
}

void destroy() {
    // Reverse of the creation order in create.
    unmake(frmColor);
    unmake(frmSetting);
    unmake(frmMoveSetting);
    unmake(frmGrytSetting);
    unmake(frmTool);
}

bool passesKeysOn(const QWidget* window) {
    if (!window) return false;
    // frmColor is left out of this list on purpose of its keys; every other tool window passes
    // keys on.
    const QWidget* windows[] = {frmTool, frmGrytSetting, frmMoveSetting, frmSetting};
    return std::find(std::begin(windows), std::end(windows), window) != std::end(windows);
}

void refreshAll() {
    if (frmTool) frmTool->refreshView();
    if (frmGrytSetting) frmGrytSetting->refreshView();
    if (frmMoveSetting) frmMoveSetting->refreshView();
    if (frmSetting) frmSetting->refreshView();
    if (frmColor) frmColor->refreshView();
}

QPoint drawingToolPlace(const QRect& main, const QSize& outer, const QRect& screen) {
    const int left = main.left() - outer.width();
    const int right = main.left() + main.width();
    // Main at left 100, width 400, tool 150 wide, screen from 0 to 1920: left is -50, off screen,
    // and 500 + 150 fits, so the tool goes to x 500.
    if (left < screen.left() && right + outer.width() <= screen.left() + screen.width())
        return {right, main.top()};
    // With no room on the right either, x is clamped to 0, not to the screen's left edge.
    return {std::max(0, left), main.top()};
}

QPoint grytSettingPlace(const QRect& main, const QSize& outer, const QRect& screen) {
    const int right = main.left() + main.width();
    const int screenRight = screen.left() + screen.width();
    const int left = main.left() - outer.width();
    // The left side is used only when the right overflows and the left fits.
    if (right + outer.width() > screenRight && left >= screen.left()) return {left, main.top()};
    // Otherwise the right edge is pulled back to the screen's right, possibly over the main
    // window.
    return {std::min(right, screenRight - outer.width()), main.top()};
}

QPoint settingPlace(const QRect& main, const QSize& outer, const QRect& screen) {
    const int x = std::max(0, main.left() - 32);
    const int above = main.top() - outer.height();
    const int below = main.top() + main.height();
    // Below is used only when above leaves the screen's top and below fits.
    if (above < screen.top() && below + outer.height() <= screen.top() + screen.height())
        return {x, below};
    return {x, std::max(0, above)};
}

void showDrawingTool(const QWidget* main) {
    if (!frmTool) return;
    if (frmTool->isVisible()) return bringForward(frmTool);
    // Captured now: the main window moving before the placer calls back does not change the
    // result.
    const QRect m = main->frameGeometry();
    const QRect screen = screenOf(main);
    FramePlacer::of(frmTool)->placeAndShow(
        main, [m, screen](const QSize& outer) { return drawingToolPlace(m, outer, screen); });
}

void showGrytSetting(const QWidget* main) {
    if (!frmGrytSetting) return;
    if (frmGrytSetting->isVisible()) return bringForward(frmGrytSetting);
    const QRect m = main->frameGeometry();
    const QRect screen = screenOf(main);
    FramePlacer::of(frmGrytSetting)->placeAndShow(main, [m, screen](const QSize& outer) {
        return grytSettingPlace(m, outer, screen);
    });
}

void showSetting(const QWidget* main) {
    if (!frmSetting) return;
    if (frmSetting->isVisible()) return bringForward(frmSetting);
    const QRect m = main->frameGeometry();
    const QRect screen = screenOf(main);
    FramePlacer::of(frmSetting)->placeAndShow(main, [m, screen](const QSize& outer) {
        return settingPlace(m, outer, screen);
    });
}

void showColor() {
    if (!frmColor) return;
    // No placement here: the window shows where it last was.
    frmColor->show();
    bringForward(frmColor);
}

} // namespace toolWindows
