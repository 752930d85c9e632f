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
    if (!global) global = new T();
}
template <class T> void unmake(T*& global) {
    delete global;
    global = nullptr;
}

// An open window that other windows cover comes to the front and takes the focus.
void bringForward(QWidget* window) {
    window->raise();
    window->activateWindow();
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
    unmake(frmColor);
    unmake(frmSetting);
    unmake(frmMoveSetting);
    unmake(frmGrytSetting);
    unmake(frmTool);
}

bool passesKeysOn(const QWidget* window) {
    if (!window) return false;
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

QPoint drawingToolPlace(const QRect& main, const QSize& outer) {
    return {std::max(0, main.left() - outer.width()), main.top()};
}

QPoint grytSettingPlace(const QRect& main, const QSize& outer, int screenRight) {
    return {std::min(main.left() + main.width(), screenRight - outer.width()), main.top()};
}

QPoint settingPlace(const QRect& main, const QSize& outer) {
    return {std::max(0, main.left() - 32), std::max(0, main.top() - outer.height())};
}

void showDrawingTool(const QWidget* main) {
    if (!frmTool) return;
    if (frmTool->isVisible()) return bringForward(frmTool);
    const QRect m = main->frameGeometry();
    FramePlacer::of(frmTool)->placeAndShow(
        main, [m](const QSize& outer) { return drawingToolPlace(m, outer); });
}

void showGrytSetting(const QWidget* main) {
    if (!frmGrytSetting) return;
    if (frmGrytSetting->isVisible()) return bringForward(frmGrytSetting);
    const QRect m = main->frameGeometry();
    const QScreen* s = main->screen();
    const int screenRight = s ? s->geometry().x() + s->geometry().width() : INT_MAX;
    FramePlacer::of(frmGrytSetting)->placeAndShow(main, [m, screenRight](const QSize& outer) {
        return grytSettingPlace(m, outer, screenRight);
    });
}

void showSetting(const QWidget* main) {
    if (!frmSetting) return;
    if (frmSetting->isVisible()) return bringForward(frmSetting);
    const QRect m = main->frameGeometry();
    FramePlacer::of(frmSetting)->placeAndShow(main, [m](const QSize& outer) {
        return settingPlace(m, outer);
    });
}

void showColor() {
    if (!frmColor) return;
    frmColor->show();
    bringForward(frmColor);
}

} // namespace toolWindows
