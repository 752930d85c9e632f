#include "app/ToolWindows.h"
#include "tools/Color.h"
#include "tools/Grytset.h"
#include "tools/Moveset.h"
#include "tools/Setting.h"
#include "tools/Unit4.h"
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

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

// The outer size of a window, frame included. The frame is known only once the window has
// its platform window, so make that first (showing it would make it anyway).
QSize outerSize(QWidget* window) {
    window->winId();
    const QWindow* handle = window->windowHandle();
    return handle ? window->size().grownBy(handle->frameMargins()) : window->size();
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

void refreshAll() {
    if (frmTool) frmTool->refreshView();
    if (frmGrytSetting) frmGrytSetting->refreshView();
    if (frmMoveSetting) frmMoveSetting->refreshView();
    if (frmSetting) frmSetting->refreshView();
    if (frmColor) frmColor->refreshView();
}

void showDrawingTool(const QWidget* main) {
    if (!frmTool || frmTool->isVisible()) return;
    const QRect m = main->frameGeometry();
    frmTool->move(std::max(0, m.left() - outerSize(frmTool).width()), m.top());
    frmTool->show();
}

void showGrytSetting(const QWidget* main) {
    if (!frmGrytSetting || frmGrytSetting->isVisible()) return;
    const QRect m = main->frameGeometry();
    int left = m.left() + m.width();
    if (const QScreen* s = main->screen()) {
        const int screenRight = s->geometry().x() + s->geometry().width();
        left = std::min(left, screenRight - outerSize(frmGrytSetting).width());
    }
    frmGrytSetting->move(left, m.top());
    frmGrytSetting->show();
}

void showSetting(const QWidget* main) {
    if (!frmSetting || frmSetting->isVisible()) return;
    const QRect m = main->frameGeometry();
    frmSetting->move(std::max(0, m.left() - 32),
                     std::max(0, m.top() - outerSize(frmSetting).height()));
    frmSetting->show();
}

void showColor() {
    if (!frmColor) return;
    frmColor->show();
    frmColor->raise();
    frmColor->activateWindow();
}

} // namespace toolWindows
