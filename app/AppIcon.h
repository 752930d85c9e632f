#pragma once
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

/// The program's picture: grains pouring through a hole in a barrier onto a pile in a box.
/// One drawing in code gives the built-in icon, the installed PNG sizes and the SVG, so that
/// they always agree and the program needs no image file to run.

/// The picture at size by size pixels, transparent around its rounded square.
QImage renderIcon(int size);
/// The same picture as an SVG document.
QString iconSvg();
/// The 32 by 32 icon (the About box, and the window when no installed icon is found).
QPixmap programIcon();
/// The window icon: the desktop theme's "gryt", else the PNGs installed under the program's
/// prefix (programDir/../share/icons/hicolor), else the built-in programIcon.
QIcon programWindowIcon(const QString& programDir);
