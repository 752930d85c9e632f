#pragma once
#include <QColor>
#include <QWidget>

/// A small filled rectangle with a black outline, showing one colour.
class TColorShape : public QWidget {
    Q_OBJECT
  public:
    explicit TColorShape(QWidget* parent = nullptr);
    void setBrushColor(const QColor& color);
    QColor brushColor() const { return fill; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor fill = Qt::white;
};
