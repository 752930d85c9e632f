#include "tools/ToolSupport.h"

#include "app/Unit1.h"
#include "canvas/Grytcanvas.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QPainter>
#include <QScrollBar>

namespace tools {

int spinValue(int value, int sliderAction) {
    // A vertical bar grows downwards, so Qt calls the upper arrow a subtraction.
    if (sliderAction == QAbstractSlider::SliderSingleStepAdd && value > 0) return value - 1;
    if (sliderAction == QAbstractSlider::SliderSingleStepSub) return int(uint32_t(value) + 1u);
    return value;
}

void resetSpinner(QScrollBar* bar) {
    // Inside actionTriggered this overrides whatever position the action computed.
    bar->setSliderPosition(10);
}

QColor toQColor(uint32_t color) {
    return QColor(toQRgb(color));
}

uint32_t toColorValue(const QColor& color) {
    return fromQRgb(color.rgb());
}

QFont toolFont() {
    // The windows were laid out for a 12-pixel face; the desktop's own family, as the menus
    // use, at that size.
    QFont font = QApplication::font();
    font.setPixelSize(12);
    return font;
}

void drawRectangle(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& pen,
                   const QBrush& brush) {
    const QRect area(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    if (brush.style() != Qt::NoBrush) painter.fillRect(area, brush);
    painter.setPen(QPen(pen, 0));
    painter.setBrush(Qt::NoBrush);
    // A cosmetic pen outlines a rect one pixel beyond its size, hence the shrink.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

TGrytCanvas* canvas() {
    return Form1 ? Form1->GrytCanvas1 : nullptr;
}

void openHelpPage(const QString& page) {
    if (Form1) Form1->openHelpPage(page);
}

void setUpToolWindow(QWidget* window, const QString& caption, int clientWidth, int clientHeight) {
    window->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    window->setWindowTitle(caption);
    window->setFont(toolFont());
    window->setFixedSize(clientWidth, clientHeight);
}

} // namespace tools
