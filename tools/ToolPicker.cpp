#include "tools/ToolPicker.h"

#include <QMouseEvent>
#include <QPainter>

TToolPicker::TToolPicker(QWidget* parent)
    : QWidget(parent), picture(4 * kCell, 4 * kCell, QImage::Format_RGB32) {
    picture.fill(Qt::white);
}

void TToolPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
}

void TToolPicker::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit pressed(event->button(), p.x(), p.y());
}

void TToolPicker::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is a press as well, then the double click itself.
    mousePressEvent(event);
    emit doubleClicked();
}
