#include "app/AppIcon.h"
#include <QPainter>

QPixmap programIcon() {
    QPixmap icon(32, 32);
    icon.fill(QColor(0x10, 0x18, 0x38));
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing, false);

    const QColor wall(0xB0, 0xB0, 0xB0);
    p.fillRect(1, 3, 2, 28, wall); // box: left side, bottom, right side
    p.fillRect(1, 29, 30, 2, wall);
    p.fillRect(29, 3, 2, 28, wall);
    p.setPen(QPen(wall, 2));
    p.drawLine(4, 6, 15, 12); // the slope the grains run down

    const QColor sand(0xE8, 0xC0, 0x50), darkSand(0xC0, 0x90, 0x30);
    const QPoint pile[] = {{3, 29}, {16, 17}, {28, 29}};
    p.setPen(Qt::NoPen);
    p.setBrush(sand);
    p.drawPolygon(pile, 3);
    // Falling grains, one pixel each, alternating two shades as the program draws them.
    const QPoint grains[] = {{16, 13}, {17, 15}, {16, 11}, {8, 6}, {11, 7}, {17, 14}, {15, 15}};
    for (int i = 0; i < 7; ++i) {
        p.fillRect(grains[i].x(), grains[i].y(), 1, 1, i % 2 ? darkSand : sand);
    }
    return icon;
}
