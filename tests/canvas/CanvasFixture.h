#pragma once
#include "canvas/Grytcanvas.h"
#include "platform/MessageBox.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace canvastest {

/// A canvas with a world of w x h cells shown at a whole-number zoom, laid out the way the
/// main window lays it out (control size first, so that no paint re-makes the world).
inline std::unique_ptr<TGrytCanvas> makeCanvas(int w, int h, int zoom = 1, bool show = false) {
    auto canvas = std::make_unique<TGrytCanvas>();
    canvas->resize(w, h);
    canvas->initSize(w, h);
    if (zoom > 1) {
        canvas->setAllowZoom(true);
        canvas->resize(w * zoom, h * zoom);
    }
    if (show) {
        canvas->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(canvas.get()));
    }
    return canvas;
}

/// Every cell set to byte, no grains.
inline void fillWorld(TGrytCanvas& canvas, int byte) {
    canvas.clear();
    for (int y = 0; y < canvas.getInnerHeight(); ++y)
        for (int x = 0; x < canvas.getInnerWidth(); ++x)
            canvas.setPixel(x, y, byte, DrawDirect);
}

inline std::vector<uint8_t> cellsOf(const TGrytCanvas& canvas) {
    const uint8_t* c = canvas.world().getCells();
    if (!c) return {};
    return {c, c + static_cast<size_t>(canvas.getInnerWidth()) * canvas.getInnerHeight()};
}

inline void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                      Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

/// What the window system was last given to show for a top-level widget (not a fresh render).
inline QImage shownImage(QWidget* w) {
    return w->screen()->grabWindow(w->winId()).toImage();
}

/// Runs the event loop until done() or the time is up; true when done() became true.
template <typename F> bool pumpUntil(F done, int timeoutMs = 5000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

/// Collects message boxes instead of showing them.
class MessageCatcher {
  public:
    MessageCatcher() {
        platform::setMessageHookForTests(
            [this](const QString& c, const QString& t, const QString& d) {
                messages.push_back({c, t});
                details.push_back(d);
            });
    }
    ~MessageCatcher() { platform::setMessageHookForTests(nullptr); }
    std::vector<std::pair<QString, QString>> messages;
    std::vector<QString> details;
};

} // namespace canvastest
