#include "app/ScreenFit.h"
#include "app/FramePlacer.h"
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <algorithm>

ScreenFit::ScreenFit(QMainWindow* window) : QObject(window), window(window) {
    window->installEventFilter(this);
}

int ScreenFit::menuBarHeight() const {
    return window->menuBar()->sizeHint().height();
}

int ScreenFit::chromeHeight() const {
    return menuBarHeight() + belowHeight;
}

QSize ScreenFit::clientSize() const {
    return QSize(window->width(), window->height() - chromeHeight());
}

void ScreenFit::setBelow(QWidget* widget) {
    below = widget;
    belowChanged();
}

void ScreenFit::belowChanged() {
    // A sizeable window keeps the client area the user gave it; a fixed one the one asked for.
    const QSize client = sizeable || !requestedClient.isValid() ? clientSize() : requestedClient;
    belowHeight = below && !below->isHidden() ? below->sizeHint().height() : 0;
    if (requestedClient.isValid() || sizeable) setClientSize(client.width(), client.height());
}

QSize ScreenFit::clientLimit() const {
    const QScreen* s = window->screen();
    if (!s) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The frame is known once the window manager has framed the window; until then it counts
    // as nothing, and the limit is taken again when it becomes known (a move event).
    const QMargins m = FramePlacer::frameMargins(window);
    const QSize frame(m.left() + m.right(), m.top() + m.bottom());
    const QSize limit = s->availableGeometry().size() - frame - QSize(0, chromeHeight());
    return limit.expandedTo(QSize(1, 1));
}

void ScreenFit::setClientSize(int width, int height) {
    requestedClient = QSize(width, height);
    appliedLimit = clientLimit();
    const QSize client = requestedClient.boundedTo(appliedLimit);
    const QSize outer(client.width(), client.height() + chromeHeight());
    if (sizeable) {
        window->resize(outer);
    } else {
        window->setFixedSize(outer);
    }
    if (client == requestedClient || !window->isVisible()) return;
    // A window as large as the screen area is moved into it, frame included.
    const QScreen* s = window->screen();
    if (!s) return;
    const QRect area = s->availableGeometry();
    const QMargins m = FramePlacer::frameMargins(window);
    const QSize frame = outer + QSize(m.left() + m.right(), m.top() + m.bottom());
    const QPoint at = window->geometry().topLeft() - QPoint(m.left(), m.top());
    const QPoint inside(
        std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())),
        std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
    if (inside != at) window->move(inside);
}

void ScreenFit::setSizeable(bool on) {
    sizeable = on;
    if (on) {
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        window->setFixedSize(window->size());
    }
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == window &&
        (type == QEvent::Move || type == QEvent::Show || type == QEvent::Resize))
        applyNewLimit();
    return false;
}

void ScreenFit::applyNewLimit() {
    // Shown and framed (the frame becomes known at one of these events, depending on the
    // window system), or moved to another screen: a fixed window takes the new limit. A
    // sizeable window is sized by the user and left alone.
    if (!sizeable && requestedClient.isValid() && clientLimit() != appliedLimit)
        setClientSize(requestedClient.width(), requestedClient.height());
}
