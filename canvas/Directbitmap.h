#pragma once
#include "canvas/BitmapRenderer.h"
#include "core/LargeArray.h"
#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <QRgb>
#include <cstdint>
#include <memory>

class QPainter;
class TPalette2;

/// The image of the world: one byte per pixel, a palette index, rows top to bottom with no
/// gap between them. Its pixel memory is the core's cell array, so a step draws straight
/// into the picture and showing it costs one translation through the colour table.
class TDirectBitmap {
    Q_DECLARE_TR_FUNCTIONS(TDirectBitmap)

  public:
    TDirectBitmap();
    ~TDirectBitmap();
    TDirectBitmap(const TDirectBitmap&) = delete;
    TDirectBitmap& operator=(const TDirectBitmap&) = delete;

    /// Replaces the image by a new one of width x height pixels, all 0 (the old pixels are
    /// gone). A size that cannot be made (not positive, more than 16,777,216 pixels, or no
    /// memory) shows the error box and leaves no image. True when an image was made.
    bool createBmp(int width, int height);
    /// Makes the pixel memory of a width x height image aside, leaving the current image as
    /// it is (a file is read into it before it replaces the world). Null when the size cannot
    /// be made; no box is shown then, the caller reports.
    uint8_t* prepareBmp(int width, int height);
    /// Replaces the image by one over the memory prepareBmp made, as createBmp would (the
    /// old pixels are gone). False, with no change, when nothing is prepared.
    bool usePreparedBmp();
    /// Frees the memory prepareBmp made.
    void dropPreparedBmp();
    /// Releases the image; the colour table stays.
    void destroyBmp();
    /// Takes the palette's entries as the colour table (kept across re-creations).
    void setColorTable(const TPalette2* palette);

    /// Draws the whole image 1:1 with its top left at (x, y). Only the part inside exposed
    /// is drawn when exposed is not null. Nothing without an image or a painter.
    void blitTo(QPainter* dc, int x, int y, const QRect& exposed = QRect());
    /// Draws the whole image stretched over the rectangle x, y, w, h, each cell a crisp
    /// block, never smoothed. Only the part inside exposed is drawn when exposed is not null.
    void stretchBlitTo(QPainter* dc, int x, int y, int w, int h, const QRect& exposed = QRect());
    /// Writes the image stretched over target straight into picture (RGB32), clipped to the
    /// picture, each cell a crisp block; no intermediate buffer, so a picture of the whole
    /// zoomed world costs its own memory only. Nothing without an image.
    void drawInto(QImage& picture, const QRect& target) const;

    bool hasImage() const { return bits != nullptr; }
    uint8_t* getBits() const { return bits; }
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    /// The indexed image over the pixel memory (null without an image). Never copy it to
    /// write into it: a copy that is written detaches from the cells.
    const QImage& image() const { return bitmapHandle; }
    /// The size of the conversion buffer kept for painting: that of the last area painted
    /// through it (empty while every paint has been written straight into its device).
    QSize bufferSize() const { return renderer.bufferSize(); }

  private:
    bool wrapPixels(bool freeOnFailure);

    QImage bitmapHandle;                      // Format_Indexed8 over pixelMemory; null: no image
    gryt::LargeArray<uint8_t> pixelMemory;    // the cells; lives exactly as long as the image
    gryt::LargeArray<uint8_t> preparedMemory; // the next image's pixels, while a load reads them
    int preparedWidth = 0;
    int preparedHeight = 0;
    uint8_t* bits = nullptr;
    QList<QRgb> colorTable; // empty until the first setColorTable
    int width = 0;
    int height = 0;

    BitmapRenderer renderer; // shows the cells through the colour table
};
