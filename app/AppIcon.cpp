/*
 * Draws one fixed picture, laid out on a 64-unit grid from constant tables, and gives it in three
 * forms: a raster QImage of any size, an SVG document and a window icon. renderIcon scales a
 * painter so the grid fills the image, then paints the rounded background, the pile triangle and
 * each box in table order, so later boxes cover earlier ones. iconSvg writes the same tables in
 * the same order, so the two forms match. programWindowIcon prefers the theme icon, then PNG files
 * under the program's prefix, then the built-in 32-pixel raster.
 */
#include "app/AppIcon.h"
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

namespace {

// Everything on a 64 by 64 grid, drawn in this order.
struct Box {
    // A radius of 0 means a plain rectangle; any other value rounds the corners by that many grid
    // units.
    int x, y, w, h, radius;
    QRgb colour;
};

const QRgb kNight = qRgb(0x10, 0x18, 0x38);
const QRgb kWall = qRgb(0xB0, 0xB0, 0xB0);
const QRgb kSand = qRgb(0xE8, 0xC0, 0x50);
const QRgb kDarkSand = qRgb(0xC0, 0x90, 0x30);

const Box kBackground = {0, 0, 64, 64, 10, kNight};
// The pile's three corners, filled as one sand-coloured triangle before the boxes, so the walls
// and grains cover its edges.
const QPoint kPile[] = {{10, 54}, {32, 35}, {54, 54}};
const Box kBoxes[] = {
    {6, 10, 4, 48, 0, kWall},  // the box: left side, floor, right side
    {6, 54, 52, 4, 0, kWall},  //
    {54, 10, 4, 48, 0, kWall}, //
    {10, 20, 17, 3, 0, kWall}, // the barrier, with its hole in the middle
    {37, 20, 17, 3, 0, kWall}, //
    // Grains waiting on the barrier and falling through the hole, in the two shades.
    {11, 17, 3, 3, 0, kSand},
    {14, 17, 3, 3, 0, kDarkSand},
    {17, 17, 3, 3, 0, kSand},
    {22, 17, 3, 3, 0, kSand},
    {13, 14, 3, 3, 0, kSand},
    {39, 17, 3, 3, 0, kSand},
    {42, 17, 3, 3, 0, kSand},
    {45, 17, 3, 3, 0, kDarkSand},
    {49, 17, 3, 3, 0, kSand},
    {43, 14, 3, 3, 0, kSand},
    {30, 21, 3, 3, 0, kSand},
    {32, 25, 3, 3, 0, kDarkSand},
    {29, 28, 3, 3, 0, kSand},
    {33, 31, 3, 3, 0, kSand},
};

void drawBox(QPainter& p, const Box& b) {
    // Square boxes take the plain fillRect; only rounded ones need a path.
    if (b.radius == 0) {
        p.fillRect(QRectF(b.x, b.y, b.w, b.h), QColor(b.colour));
        return;
    }
    QPainterPath path;
    path.addRoundedRect(QRectF(b.x, b.y, b.w, b.h), b.radius, b.radius);
    p.fillPath(path, QColor(b.colour));
}

QString svgColour(QRgb c) {
    return QColor(c).name();
}

QString svgBox(const Box& b) {
    // The rx attribute appears only for a nonzero radius, as in drawBox: the background gets
    // rx="10", a wall none.
    return QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"%5 fill=\"%6\"/>\n")
        .arg(b.x)
        .arg(b.y)
        .arg(b.w)
        .arg(b.h)
        .arg(b.radius ? QStringLiteral(" rx=\"%1\"").arg(b.radius) : QString())
        .arg(svgColour(b.colour));
}

} // namespace

QImage renderIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // Cleared first so the corners outside the rounded background stay transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // At size 32 the factor is 0.5, so the left wall at x 6, width 4 lands at x 3, width 2.
    p.scale(size / 64.0, size / 64.0);
    drawBox(p, kBackground);
    // Without a pen, drawPolygon only fills the triangle; fillRect and fillPath ignore the pen
    // anyway.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kSand));
    p.drawPolygon(kPile, 3);
    for (const Box& b : kBoxes)
        drawBox(p, b);
    return image;
}

QString iconSvg() {
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" "
                                 "height=\"64\" viewBox=\"0 0 64 64\">\n");
    svg += svgBox(kBackground);
    QString points;
    // Builds "10,54 32,35 54,54 ", whose trailing space trimmed() removes below.
    for (const QPoint& pt : kPile)
        points += QStringLiteral("%1,%2 ").arg(pt.x()).arg(pt.y());
    svg += QStringLiteral("  <polygon points=\"%1\" fill=\"%2\"/>\n")
               .arg(points.trimmed(), svgColour(kSand));
    for (const Box& b : kBoxes)
        svg += svgBox(b);
    svg += QStringLiteral("</svg>\n");
    return svg;
}

QPixmap programIcon() {
    return QPixmap::fromImage(renderIcon(32));
}

QIcon programWindowIcon(const QString& programDir) {
    QIcon icon = QIcon::fromTheme(QStringLiteral("gryt"));
    if (!icon.isNull()) return icon;
    // Installed under a prefix the desktop does not search (make install PREFIX=...).
    const QDir hicolor(programDir + QStringLiteral("/../share/icons/hicolor"));
    // Each subfolder of hicolor is taken as a size folder, and its PNG is added only when the file
    // is there.
    for (const QString& size : hicolor.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString png = hicolor.filePath(size + QStringLiteral("/apps/gryt.png"));
        if (QFileInfo::exists(png)) icon.addFile(png);
    }
    return icon.isNull() ? QIcon(programIcon()) : icon;
}
