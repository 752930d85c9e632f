#pragma once
#include <QSemaphore>
#include <QThread>

class TGrytCanvas;

/// The thread driver: its thread only hands steps to the GUI thread, one at a time, and never
/// touches the world itself. Created, stopped and deleted by the canvas, on the GUI thread.
class TMoveThread : public QThread {
    Q_OBJECT
  public:
    explicit TMoveThread(QObject* parent = nullptr);
    ~TMoveThread() override;

    /// Runs on the GUI thread: one move1step of the target canvas, if there still is one.
    void stepOnMainThread();
    /// Asks the thread to leave its loop and wakes it if it waits for a hand-over.
    void requestStop();
    /// Waits until the thread has left its loop. Never hangs, also when called from inside a
    /// handed-over step: the thread waits for nothing but the hand-over, which requestStop
    /// has released.
    void waitWhileBusy();

    bool busy = false;                   // a step handed over by this thread is running
    TGrytCanvas* targetCanvas = nullptr; // GUI thread only; cleared first when stopping

  protected:
    void run() override;

  private:
    // Released once per finished hand-over, and once by requestStop.
    QSemaphore handedBack;
};
