#pragma once
#include <QPen>
#include <QRect>
#include <QRegion>

class QPainter;

/// What the pointer tools draw over the picture (the brush outline, shape previews, the
/// selection, the region in hand): black under white dashes, which shows on any colour.

/// The two pens, black first, made once: a paint makes no pens.
const QPen (&dashedPens())[2];
/// Draws the frame along the outermost pixels of a block of control pixels.
void drawDashedFrame(QPainter& painter, const QRect& pixels);
/// The pixels that frame covers, for repainting only them.
QRegion dashedFrameRing(const QRect& pixels);
