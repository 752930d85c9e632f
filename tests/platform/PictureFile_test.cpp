// The picture writer that Save picture and gryt-cli render share: a written picture reads back
// the same, and a failed write leaves the folder as it was.
#include "platform/PictureFile.h"
#include "tests/support/Fifo.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"
#include <QList>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// An indexed picture whose pixels use every colour, as the program's pictures are.
QImage indexedPicture() {
    QImage picture(40, 24, QImage::Format_Indexed8);
    QList<QRgb> colors;
    for (int i = 0; i < 256; ++i)
        colors.push_back(qRgb(i, 255 - i, i * 7 % 256));
    picture.setColorTable(colors);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, uint((x * 31 + y * 7) % 256));
    return picture;
}

TEST(WritePngFile, ReplacesTheFileWithAPictureThatReadsBackTheSame) {
    TempDir dir;
    const std::string path = dir.file("shot.png");
    writeFileBytes(path, {'o', 'l', 'd'});
    const QImage picture = indexedPicture();
    QString reason;
    ASSERT_TRUE(writePngFile(QString::fromStdString(path), picture, reason))
        << reason.toStdString();
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"shot.png"});
    QString error;
    const QImage read = readPictureFile(QString::fromStdString(path), error);
    ASSERT_FALSE(read.isNull()) << error.toStdString();
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32),
              picture.convertToFormat(QImage::Format_RGB32));
}

TEST(WritePngFile, AFailedWriteSaysWhyAndLeavesTheFolderAsItWas) {
    TempDir dir;
    const std::string old = dir.file("shot.png");
    const struct {
        const char* what;
        std::string path;
        QImage picture;
    } cases[] = {
        {"no such folder", dir.file("missing/shot.png"), indexedPicture()},
        // Fails after the temporary file was made: nothing of it may remain.
        {"the encoder refuses", old, QImage()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFileBytes(old, {'o', 'l', 'd'});
        QString reason;
        EXPECT_FALSE(writePngFile(QString::fromStdString(c.path), c.picture, reason));
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"shot.png"});
        EXPECT_EQ(readFileBytes(old), (std::vector<uint8_t>{'o', 'l', 'd'}));
    }
}

// Qt's PNG writer drops a buffer of its own (2 KiB) when libpng gives up on a failed write; the
// leak checker is not to blame our code for it.
struct QtPngLeakAllowed {
    explicit QtPngLeakAllowed(bool png) : on(png) {
#if defined(__SANITIZE_ADDRESS__)
        if (on) __lsan_disable();
#endif
    }
    ~QtPngLeakAllowed() {
#if defined(__SANITIZE_ADDRESS__)
        if (on) __lsan_enable();
#endif
    }
    bool on;
};

TEST(WritePictureFile, AWriteThatFailsPartWayLeavesTheOldFileAsItWas) {
    // Noise does not compress: every format's file is far larger than the limit below.
    QImage noise(256, 256, QImage::Format_RGB32);
    uint32_t x = 12345;
    for (int y = 0; y < noise.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(noise.scanLine(y));
        for (int i = 0; i < noise.width(); ++i) {
            x = x * 1103515245u + 12345u;
            line[i] = 0xff000000u | (x >> 8);
        }
    }
    const std::vector<uint8_t> old{'o', 'l', 'd'};
    // BMP and JPEG writers do not all look at what a write returns: the file must still know.
    for (const char* format : {"png", "bmp", "jpg"}) {
        SCOPED_TRACE(format);
        TempDir dir;
        const std::string path = dir.file(std::string("shot.") + format);
        writeFileBytes(path, old);
        QString reason;
        bool written = true;
        {
            const FileSizeLimit limit(4096);
            const QtPngLeakAllowed pngLeak(std::string(format) == "png");
            written = writePictureFile(QString::fromStdString(path), noise, format, reason);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(reason, "cannot write: File too large");
        EXPECT_EQ(readFileBytes(path), old);
        EXPECT_EQ(namesIn(dir.path()).size(), 1u) << "no temporary file is left";
        ASSERT_TRUE(writePictureFile(QString::fromStdString(path), noise, format, reason))
            << "without the limit: " << reason.toStdString();
    }
}

TEST(WritePictureFile, APipeOrADeviceIsRefusedAndLeftAsItWas) {
    TempDir dir;
    const Fifo pipe(dir.file("pipe.png"));
    for (const std::string& path : {pipe.path(), std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        QString reason;
        EXPECT_TRUE(pipe.runsWithoutBlocking([&] {
            EXPECT_FALSE(writePngFile(QString::fromStdString(path), indexedPicture(), reason));
        }));
        EXPECT_EQ(reason, "cannot replace: not a regular file");
    }
    EXPECT_TRUE(std::filesystem::is_fifo(pipe.path()));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"pipe.png"});
}

} // namespace
