#pragma once
#include <QElapsedTimer>
#include <QTimer>
#include <functional>

/// Paces the repaints that steps ask for: at most one per display refresh, and for a view
/// that is slow to paint only so many that painting takes about a tenth of the time, but
/// still a few times a second. No request is lost: one that comes too early is shown when
/// its frame is due, and the requests in between join it, so the last state is always shown.
///
/// The canvas brackets each of its paints with beginPaint and endPaint, from which the pacer
/// learns how long a paint takes and when the last one ended, and calls requestFrame after a
/// step. The pacer calls show, which asks for the repaint, at once or when the frame is due.
class FramePacer {
  public:
    /// The display refresh is the primary screen's (60 Hz when it does not tell).
    explicit FramePacer(std::function<void()> show);

    void beginPaint() { paintTime.start(); }
    void endPaint();
    void requestFrame();

  private:
    std::function<void()> show;
    QTimer frameTimer; // fires the repaint that a throttled request deferred
    QElapsedTimer paintTime;
    QElapsedTimer sinceLastPaint;
    int frameInterval = 16; // ms between two paced repaints (one display refresh)
    qint64 paintCostUs = 0; // how long a paint takes, smoothed over the last few
};
