#include "canvas/Movethread.h"
#include "canvas/Grytcanvas.h"

TMoveThread::TMoveThread(QObject* parent) : QThread(parent) {}

TMoveThread::~TMoveThread() {
    // The canvas always stops the thread first; this only guards against misuse.
    if (isRunning()) {
        requestStop();
        wait();
    }
}

void TMoveThread::run() {
    while (!isInterruptionRequested()) {
        // Not a blocking queued call: the GUI thread may itself be waiting for this thread,
        // and a stop must be able to wake us without the GUI thread serving the call.
        QMetaObject::invokeMethod(
            this,
            [this] {
                stepOnMainThread();
                handedBack.release();
            },
            Qt::QueuedConnection);
        handedBack.acquire();
    }
}

void TMoveThread::stepOnMainThread() {
    busy = true;
    if (targetCanvas) targetCanvas->move1step();
    busy = false;
}

void TMoveThread::requestStop() {
    requestInterruption();
    handedBack.release();
}

void TMoveThread::waitWhileBusy() {
    wait();
}
