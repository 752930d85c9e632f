#pragma once
#include <QObject>
#include <QTimer>
#include <functional>

/// The idle driver: calls a function whenever the GUI thread's event queue is empty, for as
/// long as it is started (a zero-interval timer).
class IdleDriver : public QObject {
    Q_OBJECT
  public:
    explicit IdleDriver(std::function<void()> onIdle, QObject* parent = nullptr);

    void start() { timer.start(); }
    void stop() { timer.stop(); }
    bool isActive() const { return timer.isActive(); }

  private:
    std::function<void()> onIdle;
    QTimer timer;
};
