// The PNG writer that Save picture and gryt-cli render share: a written picture reads back the
// same, and a failed write leaves the folder as it was.
#include "platform/PictureFile.h"
#include "tests/support/TempDir.h"
#include <QList>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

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

} // namespace
