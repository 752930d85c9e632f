#pragma once
#include <QImage>
#include <QList>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <cstdint>
#include <vector>

class QPainter;

/// Shows an indexed picture (one byte per pixel, a palette index, rows with no gap between
/// them) through a 256-entry colour table: each pixel is translated into RGB32 and replicated
/// over the device pixels it covers, so cells stay crisp blocks at every zoom and device pixel
/// ratio, never smoothed. Where the painter's device is a plain RGB32 image that it only shifts
/// (a window's backing store, mostly), the pixels are written straight into it; elsewhere
/// through a buffer the size of the part shown, kept so that a paint allocates nothing.
class BitmapRenderer {
  public:
    /// The picture to show; the memory stays the caller's.
    struct Cells {
        const uint8_t* bits;
        int width;
        int height;
    };

    /// Takes colors as the colour table; entries past its end are black.
    void setColorTable(const QList<QRgb>& colors);
    /// Draws cells stretched over target (logical pixels); only the part inside exposed when
    /// exposed is not null.
    void render(QPainter* dc, const Cells& cells, const QRect& target, const QRect& exposed);
    /// Writes cells stretched over target straight into picture (RGB32), clipped to the
    /// picture; no intermediate buffer. Nothing without cells.
    void drawInto(QImage& picture, const Cells& cells, const QRect& target) const;
    /// The size of the buffer kept for painting: that of the last area painted through it
    /// (empty while every paint has been written straight into its device).
    QSize bufferSize() const { return frame.size(); }

  private:
    /// Writes the device pixels area of cells stretched over the device rectangle target
    /// straight into the painter's device, when that is an image it can write safely; false,
    /// with nothing drawn, when it is not.
    bool renderInPlace(QPainter* dc, const Cells& cells, const QRect& target,
                       const QRect& area) const;
    /// Fills out (RGB32 rows of stride bytes) with the device pixels [x0, x1) x [y0, y1) of
    /// cells stretched over the device rectangle tx, ty, tw, th.
    void convert(const Cells& cells, uchar* out, qsizetype stride, int tx, int ty, int tw, int th,
                 int x0, int y0, int x1, int y1) const;

    QRgb lut[256] = {}; // the colour table padded to 256 entries
    QImage frame;       // the RGB32 picture of the part last painted through a buffer
    mutable std::vector<int> runColumn; // source column of each run of equal device columns
    mutable std::vector<int> runLength;
};
