#pragma once
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

/// The idle driver: calls a function whenever the GUI thread's event queue is empty, for as
/// long as it is started, but never earlier than the function has work to do.
///
/// When given the query untilDue, the driver asks it after every call how long the next call
/// can wait: 0 means at the next idle turn (back to back, as fast as the queue allows), n
/// means sleep n milliseconds (a timer to the due time, no spinning), std::nullopt means
/// "not due until woken" (a paused world: the driver sleeps until wake() is called). Whoever
/// changes what the query answers (a new interval, the end of a pause) calls wake(), which
/// asks again at once. Without a query every idle turn is due.
class IdleDriver : public QObject {
    Q_OBJECT
  public:
    using DueQuery = std::function<std::optional<uint32_t>()>;

    explicit IdleDriver(std::function<void()> onIdle, QObject* parent = nullptr);
    IdleDriver(std::function<void()> onIdle, DueQuery untilDue, QObject* parent = nullptr);

    void start();
    void stop();
    /// Whether the driver is started (also while it sleeps until due or until woken).
    bool isActive() const { return running; }

  public slots:
    /// Asks the query again at once; does nothing while stopped.
    void wake();

  private:
    void turn();
    void schedule();

    std::function<void()> onIdle;
    DueQuery untilDue;
    QTimer timer;
    bool running = false;
};
