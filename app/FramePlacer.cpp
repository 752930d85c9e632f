#include "app/FramePlacer.h"
#include <QEvent>
#include <QWidget>
#include <QWindow>

FramePlacer::FramePlacer(QWidget* window) : QObject(window), window(window) {
    window->installEventFilter(this);
}

FramePlacer* FramePlacer::of(QWidget* window) {
    auto* placer = window->findChild<FramePlacer*>(QString(), Qt::FindDirectChildrenOnly);
    return placer ? placer : new FramePlacer(window);
}

QMargins FramePlacer::frameMargins(const QWidget* window) {
    // Ask the platform window: the widget's own frame geometry is a cache that may still be
    // empty, or hold a passing value, while the window manager reparents the window.
    const QWindow* handle = window->windowHandle();
    if (!handle || !window->isVisible()) return {};
    const QMargins m = handle->frameMargins();
    return m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0 ? m : QMargins();
}

void FramePlacer::placeAndShow(const QWidget* framed, Rule rule) {
    // Before the window manager has framed the window, Qt moves its frame to the given place
    // only while no native window exists yet; nothing here creates one before showing.
    place(rule, known.value_or(frameMargins(framed)));
    pending = std::move(rule);
    window->show();
}

void FramePlacer::place(const Rule& rule, const QMargins& margins) {
    assumed = margins;
    window->move(rule(window->size().grownBy(margins)));
}

bool FramePlacer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window) return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::Hide) {
        pending = nullptr;
    } else if ((type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) &&
               window->isVisible()) {
        const QMargins margins = frameMargins(window);
        if (!margins.isNull()) {
            known = margins;
            // Only the first report of the frame after showing corrects the place; later
            // moves are the user's.
            if (pending) {
                const Rule rule = std::move(pending);
                pending = nullptr;
                if (margins != assumed) place(rule, margins);
            }
        }
    }
    return false;
}
