#include "canvas/FramePacer.h"
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <utility>

FramePacer::FramePacer(std::function<void()> show) : show(std::move(show)) {
    qreal rate = 60;
    if (const QScreen* s = QGuiApplication::primaryScreen(); s && s->refreshRate() >= 1)
        rate = s->refreshRate();
    frameInterval = std::max(4, static_cast<int>(1000 / rate));
    frameTimer.setSingleShot(true);
    QObject::connect(&frameTimer, &QTimer::timeout, &frameTimer, [this] { this->show(); });
}

void FramePacer::endPaint() {
    // Smoothed, so that one slow paint (the first, a full expose) does not hold the next back.
    paintCostUs = (3 * paintCostUs + paintTime.nsecsElapsed() / 1000) / 4;
    sinceLastPaint.restart();
}

void FramePacer::requestFrame() {
    if (frameTimer.isActive()) return; // a repaint is already on its way
    // At most one repaint per display refresh, and painting takes at most about a tenth of the
    // time: a big view that is slow to paint is shown less often, so that the steps keep their
    // pace, but still a few times a second.
    const int interval = std::clamp(static_cast<int>(9 * paintCostUs / 1000), frameInterval,
                                    std::max(frameInterval, 250));
    const qint64 since = sinceLastPaint.isValid() ? sinceLastPaint.elapsed() : interval;
    if (since >= interval)
        show();
    else
        frameTimer.start(static_cast<int>(interval - since));
}
