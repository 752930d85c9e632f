#pragma once
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <functional>
#include <optional>

class QWidget;

/// Places a top-level window by its outer frame, the first time it is shown as well as later.
///
/// The window manager frames a window only when it is shown and drops the frame when it is
/// hidden, so the frame of a hidden window is unknown. The outer size is therefore estimated
/// from the frame this window had when it was last shown, or else from a window that is framed
/// now (the main window). Once the window manager has framed the window, it is placed again
/// by its real frame if the estimate was wrong.
class FramePlacer : public QObject {
    Q_OBJECT
  public:
    /// The frame's top left corner, in screen pixels, for a given outer size.
    using Rule = std::function<QPoint(const QSize& outerSize)>;

    /// Watches `window`, and is deleted with it.
    explicit FramePlacer(QWidget* window);

    /// The placer of window, made on first use.
    static FramePlacer* of(QWidget* window);

    /// Places the window by rule and shows it. Until the window's own frame is known, the
    /// frame of `framed`, a window already shown, stands in for it.
    void placeAndShow(const QWidget* framed, Rule rule);

    /// A shown window's frame margins; zero while hidden, without a frame or before the window
    /// manager has told them.
    static QMargins frameMargins(const QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void place(const Rule& rule, const QMargins& margins);

    QWidget* window;
    Rule pending;                  // from showing until the real frame is known
    QMargins assumed;              // the margins the last placement used
    std::optional<QMargins> known; // the window's own, from the last time it was framed
};
