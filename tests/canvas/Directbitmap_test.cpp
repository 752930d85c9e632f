#include "CanvasFixture.h"
#include "canvas/Directbitmap.h"
#include "canvas/Palette.h"
#include <QPainter>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>

using namespace canvastest;

namespace {

// Palette entry i is a distinct grey-free colour so that any mix-up shows.
void fillPalette(TPalette2& palette) {
    for (int i = 0; i < 256; ++i)
        palette.setEntryRGB(i, static_cast<uint8_t>(i), 0, 255 - i);
    palette.createPalette(256);
}

QRgb colourOf(int index) {
    return qRgb(index, 0, 255 - index);
}

// A w x h image whose cell i holds i * step, shown in the colours of colourOf.
void fillCells(TDirectBitmap& bmp, int w, int h, int step) {
    ASSERT_TRUE(bmp.createBmp(w, h));
    for (int i = 0; i < w * h; ++i)
        bmp.getBits()[i] = static_cast<uint8_t>(i * step);
    TPalette2 palette;
    fillPalette(palette);
    bmp.setColorTable(&palette);
}

TEST(DirectBitmap, PixelsAreRowMajorCellsWithTheWidthAsStride) {
    TDirectBitmap bmp;
    ASSERT_TRUE(bmp.createBmp(36, 33));
    const QImage& image = bmp.image();
    EXPECT_EQ(image.format(), QImage::Format_Indexed8);
    EXPECT_EQ(image.bytesPerLine(), 36);
    EXPECT_EQ(image.constBits(), bmp.getBits());
    for (int i = 0; i < 36 * 33; ++i)
        ASSERT_EQ(bmp.getBits()[i], 0) << i;

    // A colour table change must not move the pixels away from the core's pointer.
    TPalette2 palette;
    fillPalette(palette);
    bmp.setColorTable(&palette);
    EXPECT_EQ(bmp.image().constBits(), bmp.getBits());
    EXPECT_EQ(bmp.image().color(200), colourOf(200));
}

TEST(DirectBitmap, ColourTableSetBeforeTheImageIsAppliedWhenItIsMade) {
    TDirectBitmap bmp;
    TPalette2 palette;
    fillPalette(palette);
    bmp.setColorTable(&palette);
    ASSERT_TRUE(bmp.createBmp(32, 32));
    EXPECT_EQ(bmp.image().colorCount(), 256);
    EXPECT_EQ(bmp.image().color(7), colourOf(7));
}

TEST(DirectBitmap, BlitWithoutAnImageDrawsNothing) {
    MessageCatcher catcher;
    TDirectBitmap bmp;
    QImage target(8, 8, QImage::Format_RGB32);
    target.fill(Qt::green);
    {
        QPainter p(&target);
        bmp.blitTo(&p, 0, 0);
        bmp.stretchBlitTo(&p, 0, 0, 8, 8);
        bmp.createBmp(0, 10); // fails
        bmp.blitTo(&p, 0, 0);
        bmp.stretchBlitTo(&p, 0, 0, 8, 8);
    }
    EXPECT_EQ(target.pixel(3, 3), QColor(Qt::green).rgb());
    EXPECT_FALSE(bmp.hasImage());
    EXPECT_EQ(catcher.messages.size(), 1u);
}

TEST(DirectBitmap, RefusedSizesShowTheErrorBox) {
    // Too many cells, a side a world file cannot keep, nothing at all.
    const struct { int w, h; } sizes[] = {{4097, 4096}, {32768, 32}, {0, 48}, {64, -1}};
    for (const auto& s : sizes) {
        MessageCatcher catcher;
        TDirectBitmap bmp;
        EXPECT_FALSE(bmp.createBmp(s.w, s.h));
        EXPECT_FALSE(bmp.hasImage());
        EXPECT_EQ(bmp.getBits(), nullptr);
        ASSERT_EQ(catcher.messages.size(), 1u);
        const QString caption = catcher.messages[0].first;
        const QRegularExpression pattern(
            QString("^Error no:-?\\d+ createBmp\\(%1,%2\\)$").arg(s.w).arg(s.h));
        EXPECT_TRUE(pattern.match(caption).hasMatch()) << caption.toStdString();
        EXPECT_EQ(catcher.messages[0].second, "ERROR");
        // Under it: the size asked for and the system's reason.
        const QString reason =
            QString::fromLocal8Bit(std::strerror(s.w > 0 && s.h > 0 ? ENOMEM : EINVAL));
        EXPECT_EQ(catcher.messageDetails[0],
                  QString("%1 by %2 cells: %3").arg(s.w).arg(s.h).arg(reason));
    }
    // The largest world that grain positions can address is still made.
    MessageCatcher catcher;
    TDirectBitmap big;
    EXPECT_TRUE(big.createBmp(4096, 4096));
    EXPECT_TRUE(catcher.messages.empty());
}

// Every cell becomes a solid block of its colour; with a device pixel ratio of 2 the blocks
// are built in device pixels, with no blending at their edges.
TEST(DirectBitmap, StretchedCellsStayCrispAtEveryPixelRatio) {
    TDirectBitmap bmp;
    fillCells(bmp, 4, 2, 30);

    for (const int ratio : {1, 2})
        for (const int zoom : {1, 2, 3, 4, 8}) {
            QImage target(4 * zoom * ratio, 2 * zoom * ratio, QImage::Format_RGB32);
            target.setDevicePixelRatio(ratio);
            target.fill(Qt::white);
            {
                QPainter p(&target);
                bmp.stretchBlitTo(&p, 0, 0, 4 * zoom, 2 * zoom);
            }
            for (int y = 0; y < target.height(); ++y)
                for (int x = 0; x < target.width(); ++x) {
                    const int cell = (y / (zoom * ratio)) * 4 + x / (zoom * ratio);
                    ASSERT_EQ(target.pixel(x, y), colourOf(cell * 30))
                        << "ratio " << ratio << " zoom " << zoom << " at " << x << "," << y;
                }
        }
}

// Any other size: every pixel shows the cell its position falls into, truncating.
TEST(DirectBitmap, StretchesToAnySizeByTruncation) {
    TDirectBitmap bmp;
    fillCells(bmp, 4, 2, 30);
    for (const QSize size : {QSize(10, 5), QSize(3, 1), QSize(13, 7)}) {
        QImage target(size, QImage::Format_RGB32);
        {
            QPainter p(&target);
            bmp.stretchBlitTo(&p, 0, 0, size.width(), size.height());
        }
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const int cell = (y * 2 / size.height()) * 4 + x * 4 / size.width();
                ASSERT_EQ(target.pixel(x, y), colourOf(cell * 30))
                    << size.width() << "x" << size.height() << " at " << x << "," << y;
            }
    }
}

TEST(DirectBitmap, PaintsOnlyTheExposedPartAtItsPlace) {
    TDirectBitmap bmp;
    fillCells(bmp, 4, 4, 1);
    QImage target(16, 16, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        QPainter p(&target);
        bmp.stretchBlitTo(&p, 0, 0, 16, 16, QRect(5, 9, 6, 3)); // zoom 4, a part only
    }
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool inside = x >= 5 && x < 11 && y >= 9 && y < 12;
            const QRgb expected = inside ? colourOf((y / 4) * 4 + x / 4) : QColor(Qt::white).rgb();
            ASSERT_EQ(target.pixel(x, y), expected) << x << "," << y;
        }
}

// Painting on a plain image under a shift writes the cells straight into it; every other case
// (a clip, another format, a scale) goes through a buffer. Both must draw the same pixels,
// and none outside the exposed part, the clip or the image.
TEST(DirectBitmap, ShiftedClippedAndConvertedTargetsGetTheSamePixels) {
    TDirectBitmap bmp;
    fillCells(bmp, 4, 4, 16);
    const QRgb white = QColor(Qt::white).rgb();
    const QRect exposed(2, 1, 9, 13); // in the painter's coordinates
    const QRect clip(0, 0, 10, 7);
    for (const auto format :
         {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32})
        for (const bool clipped : {false, true})
            for (const QPoint shift : {QPoint(0, 0), QPoint(3, 5), QPoint(-6, -2)}) {
                SCOPED_TRACE(testing::Message() << "format " << format << " clipped " << clipped
                                                << " shift " << shift.x() << "," << shift.y());
                QImage target(14, 15, format);
                target.fill(Qt::white);
                {
                    QPainter p(&target);
                    p.translate(shift);
                    if (clipped) p.setClipRect(clip);
                    bmp.stretchBlitTo(&p, 0, 0, 12, 12, exposed); // zoom 3
                }
                for (int y = 0; y < target.height(); ++y)
                    for (int x = 0; x < target.width(); ++x) {
                        const QPoint at = QPoint(x, y) - shift; // in the painter's coordinates
                        const bool drawn = exposed.contains(at) &&
                                           QRect(0, 0, 12, 12).contains(at) &&
                                           (!clipped || clip.contains(at));
                        const QRgb expected =
                            drawn ? colourOf(((at.y() / 3) * 4 + at.x() / 3) * 16) : white;
                        ASSERT_EQ(target.pixel(x, y), expected) << x << "," << y;
                    }
            }
}

} // namespace
