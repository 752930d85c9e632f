#pragma once
#include "core/Region.h"
#include <QImage>
#include <QList>
#include <QString>

/// A region on the system clipboard, twice: as cells under the type kRegionMimeType
/// (RegionFormat), which another Gryt pastes, and as a picture for other programs.

/// The picture of a region: each cell in its palette colour, zoom x zoom pixels large. The
/// zoom is halved while the picture would have more pixels than a world may have cells.
QImage regionPicture(const Region& region, const QList<QRgb>& palette, int zoom);

/// Puts the region's cells and its picture on the clipboard; false when the region cannot
/// be written (not well formed, or larger than a world may be).
bool putRegionOnClipboard(const Region& region, const QImage& picture);

enum class ClipboardRegion {
    None,     // the clipboard holds no region
    Taken,    // out holds the clipboard's region
    Refused,  // it holds one that is damaged or too large; why says what is wrong
    NoAnswer, // its owner offers one but sends no bytes; why says so
};

/// Reads the region the clipboard holds. Its bytes may come from any program: they are
/// checked whole before anything is taken, and out is left alone unless they pass. An owner
/// that offers a region but sends no bytes gives NoAnswer, with "the clipboard did not answer".
ClipboardRegion takeRegionFromClipboard(Region& out, QString& why);
