#include "canvas/IdleDriver.h"
#include <utility>

IdleDriver::IdleDriver(std::function<void()> onIdle, QObject* parent)
    : QObject(parent), onIdle(std::move(onIdle)) {
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, this, [this] {
        if (this->onIdle) this->onIdle();
    });
}
