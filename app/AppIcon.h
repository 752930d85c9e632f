#pragma once
#include <QPixmap>

/// The program's 32 by 32 icon: grains running out of a slope onto a pile in a box. Drawn in
/// code so that no image file has to travel with the program.
QPixmap programIcon();
