/*
 * Routes pointer events through the tools in list order. Press, move and release each build a
 * ToolEvent carrying the buttons held before the event, and stop at the first tool that returns
 * true. Press and release keep the held drawing buttons current. Press first gives way to a
 * freehand drag, then to a tool holding the pointer.
 */
#include "canvas/ToolList.h"
#include <algorithm>

namespace {

bool isDrawingButton(Qt::MouseButton b) {
    return b == Qt::LeftButton || b == Qt::RightButton || b == Qt::MiddleButton;
}

} // namespace

bool ToolList::press(QPoint cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                     bool penHolds) {
    // Built before held changes, so a press event reports the buttons that were already down, not
    // the one pressed.
    const ToolEvent event{cell, button, held, modifiers};
    // Only the three drawing buttons are tracked, so other buttons never make eraserHeld true.
    // This runs even when the pen holds the pointer, so a later release still finds the button
    // recorded.
    if (isDrawingButton(button)) held |= button;
    if (penHolds) return true;
    const auto holder = std::find_if(tools.begin(), tools.end(),
                                     [](const CanvasTool* t) { return t->holdsPointer(); });
    if (holder != tools.end()) {
        (*holder)->press(event); // a drag of its own: other presses are its
        return true;
    }
    // any_of stops at the first tool that takes the press, so later tools never see it.
    return std::any_of(tools.begin(), tools.end(), [&](CanvasTool* t) { return t->press(event); });
}

bool ToolList::move(QPoint cell, Qt::KeyboardModifiers modifiers) {
    const ToolEvent event{cell, Qt::NoButton, held, modifiers};
    return std::any_of(tools.begin(), tools.end(), [&](CanvasTool* t) { return t->move(event); });
}

bool ToolList::release(QPoint cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    const ToolEvent event{cell, button, held, modifiers};
    // Clearing a button that was never recorded leaves held unchanged.
    held &= ~Qt::MouseButtons(button);
    return std::any_of(tools.begin(), tools.end(),
                       [&](CanvasTool* t) { return t->release(event); });
}

bool ToolList::cancel() {
    for (CanvasTool* tool : tools)
        if (tool->holdsPointer() && tool->cancel()) return true;
    return std::any_of(tools.begin(), tools.end(), [](CanvasTool* t) { return t->cancel(); });
}

bool ToolList::hidesBrush() const {
    return std::any_of(tools.begin(), tools.end(),
                       [](const CanvasTool* t) { return t->hidesBrush(); });
}

void ToolList::paint(QPainter& painter, const QRect& exposed) const {
    for (auto t = tools.rbegin(); t != tools.rend(); ++t)
        (*t)->paint(painter, exposed);
}
