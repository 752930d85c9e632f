/*
 * Paints a 384 x 384 bitmap, 16 x 16 cells of kCell pixels, that starts white and is drawn into
 * through bitmap(), and passes raw mouse input on as signals in widget pixel coordinates.
 */
#include "tools/ColorGrid.h"

#include <QMouseEvent>
#include <QPainter>

TColorGrid::TColorGrid(QWidget* parent)
    : QWidget(parent), picture(16 * kCell, 16 * kCell, QImage::Format_RGB32) {
    picture.fill(Qt::white);
}

void TColorGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
}

void TColorGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit pressed(event->button(), p.x(), p.y());
}

// While a button is held Qt keeps sending moves and the release here, also from outside.
void TColorGrid::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit moved(p.x(), p.y());
}

void TColorGrid::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit released(event->button(), p.x(), p.y());
}

// Qt sends the second press of a double click here instead of to mousePressEvent, so it is passed
// on as a press before doubleClicked.
void TColorGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
    emit doubleClicked();
}
