/*
 * Fills its whole area with the set colour inside a black outline; setting a colour schedules a
 * repaint.
 */
#include "tools/ColorShape.h"

#include "tools/ToolSupport.h"

#include <QPainter>

TColorShape::TColorShape(QWidget* parent) : QWidget(parent) {}

void TColorShape::setBrushColor(const QColor& color) {
    fill = color;
    update();
}

void TColorShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    tools::drawRectangle(painter, 0, 0, width(), height(), Qt::black, fill);
}
