#include "app/FramePlacer.h"
#include <QEvent>
#include <QRect>
#include <QWidget>

FramePlacer::FramePlacer(QWidget* window) : QObject(window), window(window) {
    window->installEventFilter(this);
}

FramePlacer* FramePlacer::of(QWidget* window) {
    auto* placer = window->findChild<FramePlacer*>(QString(), Qt::FindDirectChildrenOnly);
    return placer ? placer : new FramePlacer(window);
}

QMargins FramePlacer::frameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry(), client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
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
        // While the window manager reparents a window, Qt may report a passing geometry that
        // gives no sensible margins; only a real frame counts.
        const QMargins margins = frameMargins(window);
        const bool framed = !margins.isNull() && margins.left() >= 0 && margins.top() >= 0 &&
                            margins.right() >= 0 && margins.bottom() >= 0;
        if (framed) {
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
