#pragma once
#include <QObject>
#include <QSize>

class QWidget;

class QMainWindow;

/// Keeps a main window inside the available area of its screen, frame included.
///
/// The caller asks for a size of the client area (below the menu bar); the window takes it,
/// cut to the largest area that fits the screen, and whatever does not fit scrolls inside it.
/// A fixed window (not sizeable) is sized again from the last request whenever that limit
/// changes: when the window manager has framed it, or when it moved to another screen. A
/// sizeable window is sized by the user, and only setClientSize changes it.
///
/// A widget under the client area (setBelow: the timeline strip) counts like the menu bar
/// while it is not hidden: the client area keeps its size and the window is taller by it.
class ScreenFit : public QObject {
    Q_OBJECT
  public:
    /// Watches `window`, and is deleted with it.
    explicit ScreenFit(QMainWindow* window);

    /// Sizes the client area, limited to the screen. A window that was cut to the limit while
    /// shown is moved, if need be, so that its frame lies inside the available area.
    void setClientSize(int width, int height);
    /// The client area as the window is sized now.
    QSize clientSize() const;
    /// Whether the user may resize the window; a fixed window keeps the size it has.
    bool isSizeable() const { return sizeable; }
    void setSizeable(bool on);
    /// The widget under the client area, which the window's layout places there.
    void setBelow(QWidget* widget);
    /// The widget below was shown or hidden: the window grows or shrinks by its height, and the
    /// client area keeps its size.
    void belowChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    /// The largest client area that keeps the framed window inside the available area of its
    /// screen.
    QSize clientLimit() const;
    /// Sizes a fixed window again when its limit changed since it was sized.
    void applyNewLimit();
    int menuBarHeight() const;
    /// The menu bar's height and the widget below's while it is not hidden.
    int chromeHeight() const;

    QMainWindow* window;
    bool sizeable = false;
    QSize requestedClient; // the last client size asked for, before the screen's limit
    QSize appliedLimit;    // the limit that requestedClient was last cut to
    QWidget* below = nullptr;
    int belowHeight = 0; // the widget below's height as the window was last sized
};
