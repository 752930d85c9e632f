#include "app/WheelZoom.h"
#include "canvas/Grytcanvas.h"
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <iterator>
#include <utility>

WheelZoom::WheelZoom(QScrollArea* area, TGrytCanvas* canvas, std::function<int()> level,
                     std::function<void(int)> setZoom, QObject* parent)
    : QObject(parent), area(area), canvas(canvas), level(std::move(level)),
      setZoom(std::move(setZoom)) {
    canvas->OnWheelZoom = [this](TGrytCanvas*, int notches, QPointF at) { zoom(notches, at); };
}

void WheelZoom::zoom(int notches, QPointF at) {
    const int now = level();
    const int next = std::clamp(now + notches, 0, static_cast<int>(std::size(kLevels)) - 1);
    if (next == now) return;
    // The point under the pointer, in cells (fractions kept), and where it sits in the view.
    const double cellX = at.x() * canvas->getInnerWidth() / std::max(1, canvas->width());
    const double cellY = at.y() * canvas->getInnerHeight() / std::max(1, canvas->height());
    const QPointF inView = at + QPointF(canvas->pos());
    setZoom(kLevels[next]);
    const double scaleX = double(canvas->width()) / std::max(1, canvas->getInnerWidth());
    const double scaleY = double(canvas->height()) / std::max(1, canvas->getInnerHeight());
    // The scroll bars clamp to their range: near the edges the point moves.
    area->horizontalScrollBar()->setValue(qRound(cellX * scaleX - inView.x()));
    area->verticalScrollBar()->setValue(qRound(cellY * scaleY - inView.y()));
}
