#pragma once
#include <QImage>
#include <QWidget>

/// The 4 x 4 colour picker of the drawing tool: paints the window's picker bitmap and hands
/// presses and double clicks to its window.
class TToolPicker : public QWidget {
    Q_OBJECT
  public:
    /// The side of one picker cell, in pixels.
    static constexpr int kCell = 32;

    explicit TToolPicker(QWidget* parent = nullptr);
    /// The picker bitmap, 128 x 128, drawn by TfrmTool::refreshView.
    QImage& bitmap() { return picture; }

  signals:
    void pressed(Qt::MouseButton button, int x, int y);
    void doubleClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QImage picture;
};
