#include "app/ToolWindows.h"
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#if defined(GRYT_HAVE_TOOLS) && __has_include("tools/Unit4.h")
#include "tools/Unit4.h"
#define HAVE_TOOL 1
#endif
#if defined(GRYT_HAVE_TOOLS) && __has_include("tools/Grytset.h")
#include "tools/Grytset.h"
#define HAVE_GRYTSET 1
#endif
#if defined(GRYT_HAVE_TOOLS) && __has_include("tools/Moveset.h")
#include "tools/Moveset.h"
#define HAVE_MOVESET 1
#endif
#if defined(GRYT_HAVE_TOOLS) && __has_include("tools/Setting.h")
#include "tools/Setting.h"
#define HAVE_SETTING 1
#endif
#if defined(GRYT_HAVE_TOOLS) && __has_include("tools/Color.h")
#include "tools/Color.h"
#define HAVE_COLOR 1
#endif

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
[[maybe_unused]] QSize outerSize(QWidget* window) {
    window->winId();
    const QWindow* handle = window->windowHandle();
    return handle ? window->size().grownBy(handle->frameMargins()) : window->size();
}

} // namespace

void create() {
#ifdef HAVE_TOOL
    make(frmTool);
#endif
#ifdef HAVE_GRYTSET
    make(frmGrytSetting);
#endif
#ifdef HAVE_MOVESET
    make(frmMoveSetting);
#endif
#ifdef HAVE_SETTING
    make(frmSetting);
#endif
#ifdef HAVE_COLOR
    make(frmColor);
#endif
}

void destroy() {
#ifdef HAVE_COLOR
    unmake(frmColor);
#endif
#ifdef HAVE_SETTING
    unmake(frmSetting);
#endif
#ifdef HAVE_MOVESET
    unmake(frmMoveSetting);
#endif
#ifdef HAVE_GRYTSET
    unmake(frmGrytSetting);
#endif
#ifdef HAVE_TOOL
    unmake(frmTool);
#endif
}

void refreshAll() {
#ifdef HAVE_TOOL
    if (frmTool) frmTool->refreshView();
#endif
#ifdef HAVE_GRYTSET
    if (frmGrytSetting) frmGrytSetting->refreshView();
#endif
#ifdef HAVE_MOVESET
    if (frmMoveSetting) frmMoveSetting->refreshView();
#endif
#ifdef HAVE_SETTING
    if (frmSetting) frmSetting->refreshView();
#endif
#ifdef HAVE_COLOR
    if (frmColor) frmColor->refreshView();
#endif
}

void showDrawingTool([[maybe_unused]] const QWidget* main) {
#ifdef HAVE_TOOL
    if (!frmTool || frmTool->isVisible()) return;
    const QRect m = main->frameGeometry();
    frmTool->move(std::max(0, m.left() - outerSize(frmTool).width()), m.top());
    frmTool->show();
#endif
}

void showGrytSetting([[maybe_unused]] const QWidget* main) {
#ifdef HAVE_GRYTSET
    if (!frmGrytSetting || frmGrytSetting->isVisible()) return;
    const QRect m = main->frameGeometry();
    int left = m.left() + m.width();
    if (const QScreen* s = main->screen()) {
        const int screenRight = s->geometry().x() + s->geometry().width();
        left = std::min(left, screenRight - outerSize(frmGrytSetting).width());
    }
    frmGrytSetting->move(left, m.top());
    frmGrytSetting->show();
#endif
}

void showSetting([[maybe_unused]] const QWidget* main) {
#ifdef HAVE_SETTING
    if (!frmSetting || frmSetting->isVisible()) return;
    const QRect m = main->frameGeometry();
    frmSetting->move(std::max(0, m.left() - 32),
                     std::max(0, m.top() - outerSize(frmSetting).height()));
    frmSetting->show();
#endif
}

void showColor() {
#ifdef HAVE_COLOR
    if (!frmColor) return;
    frmColor->show();
    frmColor->raise();
    frmColor->activateWindow();
#endif
}

} // namespace toolWindows
