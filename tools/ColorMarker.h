#pragma once
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QWidget>

/// Draws the drag marker of the precise colour window over everything in the window; lets
/// every mouse event through.
class TColorMarker : public QWidget {
  public:
    explicit TColorMarker(QWidget* parent);
    /// Shows the marker centred on (x, y), filled with color.
    void showAt(int x, int y, const QColor& color);
    /// Takes the marker away, if it shows.
    void wipe();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect area() const { return QRect(centre.x() - 8, centre.y() - 8, 16, 16); }

    QPoint centre;
    QColor fill;
    bool shown = false;
};
