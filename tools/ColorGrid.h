#pragma once
#include <QImage>
#include <QWidget>

/// The 16 x 16 palette grid of the precise colour window. Presses, moves, releases and double
/// clicks go to its window; the drag marker is drawn over the grid, never into its bitmap.
class TColorGrid : public QWidget {
    Q_OBJECT
  public:
    /// The side of one palette cell, in pixels.
    static constexpr int kCell = 24;

    explicit TColorGrid(QWidget* parent = nullptr);
    QImage& bitmap() { return picture; }

  signals:
    void pressed(Qt::MouseButton button, int x, int y);
    void moved(int x, int y);
    void released(Qt::MouseButton button, int x, int y);
    void doubleClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QImage picture;
};
