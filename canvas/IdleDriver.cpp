#include "canvas/IdleDriver.h"
#include <algorithm>
#include <climits>
#include <utility>

IdleDriver::IdleDriver(std::function<void()> onIdle, QObject* parent)
    : IdleDriver(std::move(onIdle), DueQuery(), parent) {}

IdleDriver::IdleDriver(std::function<void()> onIdle, DueQuery untilDue, QObject* parent)
    : QObject(parent), onIdle(std::move(onIdle)), untilDue(std::move(untilDue)) {
    // A coarse timer may fire several milliseconds late, which would stretch every interval.
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &IdleDriver::turn);
}

void IdleDriver::start() {
    running = true;
    schedule();
}

void IdleDriver::stop() {
    running = false;
    timer.stop();
}

void IdleDriver::wake() {
    if (running) schedule();
}

void IdleDriver::turn() {
    if (onIdle) onIdle();
    // The function may have stopped us, or stopped and started us again.
    if (running) schedule();
}

void IdleDriver::schedule() {
    const std::optional<uint32_t> wait = untilDue ? untilDue() : std::optional<uint32_t>(0);
    if (!wait) {
        timer.stop(); // until woken
        return;
    }
    const int ms = static_cast<int>(std::min<uint32_t>(*wait, INT_MAX));
    // A repeating timer that already runs at this interval keeps its rhythm.
    if (!timer.isActive() || timer.interval() != ms) timer.start(ms);
}
