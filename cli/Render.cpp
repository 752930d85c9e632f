#include "cli/Render.h"
#include "core/Grytadmin.h"
#include "platform/LocalPath.h"
#include "platform/PictureFile.h"
#include <QImage>
#include <QList>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// While it lives, standard error goes nowhere. libpng prints its own failures there
// ("libpng error: Write Error") before Qt sees them; the command tells why on one line.
class QuietStandardError {
  public:
    QuietStandardError() {
        std::fflush(stderr);
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        saved = ::fcntl(2, F_DUPFD_CLOEXEC, 3);
        if (saved >= 0) ::dup2(nowhere, 2);
        ::close(nowhere);
    }
    ~QuietStandardError() {
        if (saved < 0) return;
        std::fflush(stderr);
        ::dup2(saved, 2);
        ::close(saved);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int saved = -1; // the standard error to give back
};

} // namespace

std::array<ShownColor, 256> shownColors(const GrytAdmin& core) {
    // Colours are red bits 0-7, green 8-15, blue 16-23; the top byte is a platform marker
    // that is never shown.
    std::array<ShownColor, 256> colors;
    for (int i = 0; i < 256; ++i) {
        const uint32_t c = core.getColor(i);
        colors[i] = {uint8_t(c & 0xFF), uint8_t((c >> 8) & 0xFF), uint8_t((c >> 16) & 0xFF)};
    }
    return colors;
}

IndexedPicture cellPicture(const GrytAdmin& core) {
    return {core.getCells(), core.getWidth(), core.getHeight(), core.getWidth()};
}

QImage indexedImage(const IndexedPicture& picture, const ColorTable& colours, int zoom) {
    // The bytes are palette indices, so an indexed picture is exact and a quarter of the size
    // of a true-colour one.
    QImage image(static_cast<qsizetype>(picture.width) * zoom,
                 static_cast<qsizetype>(picture.height) * zoom, QImage::Format_Indexed8);
    if (image.isNull()) return image;
    QList<QRgb> table;
    table.reserve(256);
    for (const ShownColor& c : colours)
        table.push_back(qRgb(c.red, c.green, c.blue));
    image.setColorTable(table);
    for (int y = 0; y < picture.height; ++y) {
        const uint8_t* src = picture.row(y);
        uchar* first = image.scanLine(y * zoom);
        for (int x = 0; x < picture.width; ++x)
            std::memset(first + static_cast<size_t>(x) * zoom, src[x], zoom);
        for (int k = 1; k < zoom; ++k)
            std::memcpy(image.scanLine(y * zoom + k), first,
                        static_cast<size_t>(picture.width) * zoom);
    }
    return image;
}

bool renderPng(const GrytAdmin& core, int zoom, const std::string& path, std::string& error) {
    const int w = core.getWidth(), h = core.getHeight();
    if (!core.getCells() || w <= 0 || h <= 0) {
        error = "the world has no cells";
        return false;
    }
    const QImage image = indexedImage(cellPicture(core), shownColors(core), zoom);
    if (image.isNull()) {
        error = "a picture of " + std::to_string(static_cast<int64_t>(w) * zoom) + " by " +
                std::to_string(static_cast<int64_t>(h) * zoom) + " pixels is too large";
        return false;
    }
    return savePng(image, path, error);
}

bool savePng(const QImage& image, const std::string& path, std::string& error) {
    QString reason;
    bool written = false;
    {
        const QuietStandardError quiet;
        // The name as the system gave it, whatever its bytes.
        written = writePngFile(platform::fromLocalPath(path), image, reason);
    }
    if (!written) {
        error = reason.toStdString();
        return false;
    }
    return true;
}
