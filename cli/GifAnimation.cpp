/*
 * Writes a world's course as a looping animated GIF through giflib, with the encoder's bytes going
 * into a QSaveFile so the target changes only at commit. open checks the scaled size, opens the
 * save file, and writes the screen descriptor with the world's 256 colours as the one palette,
 * then the looping extension. Each addFrame writes a frame header and the cells row by row, each
 * row widened and repeated zoom times. commit closes the encoder and commits the file. A null gif
 * means no animation is open, and addFrame and commit refuse it.
 */
#include "cli/GifAnimation.h"
#include "cli/Render.h"
#include "core/Grytadmin.h"
#include <QFile>
#include <QSaveFile>
#include <cstring>
#include <gif_lib.h>

namespace {

// The encoder's output hook: UserData is the QSaveFile handed to EGifOpen, and the byte count
// QSaveFile reports goes back to the encoder.
int writeToFile(GifFileType* gif, const GifByteType* bytes, int count) {
    auto* file = static_cast<QSaveFile*>(gif->UserData);
    return static_cast<int>(file->write(reinterpret_cast<const char*>(bytes), count));
}

} // namespace

GifAnimation::GifAnimation() = default;

// Closing the encoder first pushes its last bytes into the file. cancelWriting then drops them, so
// the target is untouched unless commit ran.
GifAnimation::~GifAnimation() {
    close();
    if (file) file->cancelWriting();
}

// Any close error is ignored here, because the only caller is the destructor, which has nowhere to
// report it.
void GifAnimation::close() {
    if (!gif) return;
    int code = 0;
    EGifCloseFile(gif, &code); // frees gif whatever the outcome
    gif = nullptr;
}

// Always returns false, so a caller can end with return gifFailed(...).
bool GifAnimation::gifFailed(int code, std::string& error) {
    // A failed write is the file's fault; its reason says more than the encoder's.
    error = file && file->error() != QFileDevice::NoError ? file->errorString().toStdString()
                                                          : std::string(GifErrorString(code));
    return false;
}

bool GifAnimation::open(const std::string& path, const GrytAdmin& core, int zoomFactor,
                        int frameDelay, std::string& error) {
    // Held as int64_t so that a side times zoom cannot overflow int: a width of 40000 at zoom 2
    // gives 80000, which is over 65535 and refused.
    const int64_t w = core.getWidth(), h = core.getHeight();
    if (!core.getCells() || w <= 0 || h <= 0) {
        error = "the world has no cells";
        return false;
    }
    if (w * zoomFactor > kMaxSide || h * zoomFactor > kMaxSide) {
        error = "a picture of " + std::to_string(w * zoomFactor) + " by " +
                std::to_string(h * zoomFactor) + " pixels is larger than a GIF can hold (" +
                std::to_string(kMaxSide) + " a side)";
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    zoom = zoomFactor;
    delay = frameDelay;
    // One scaled pixel row: 300 cells at zoom 3 give 900 bytes.
    row.assign(static_cast<size_t>(width) * zoom, 0);

    file = std::make_unique<QSaveFile>(QFile::decodeName(path.c_str()));
    if (!file->open(QIODevice::WriteOnly)) {
        error = file->errorString().toStdString();
        return false;
    }
    int code = 0;
    gif = EGifOpen(file.get(), writeToFile, &code);
    if (!gif) return gifFailed(code, error);
    EGifSetGifVersion(gif, true); // frame delays and looping need GIF89a

    // With 256 entries, each cell byte is directly its own palette index.
    GifColorType colors[256];
    const auto shown = shownColors(core);
    for (int i = 0; i < 256; ++i)
        colors[i] = {shown[i].red, shown[i].green, shown[i].blue};
    ColorMapObject* map = GifMakeMapObject(256, colors);
    if (!map) return gifFailed(E_GIF_ERR_NOT_ENOUGH_MEM, error);
    const int written = EGifPutScreenDesc(gif, width * zoom, height * zoom, 8, 0, map);
    // The screen descriptor keeps its own copy of the map, so ours is freed whatever the outcome.
    GifFreeMapObject(map);
    if (written == GIF_ERROR) return gifFailed(gif->Error, error);

    // Loop forever: the application extension "NETSCAPE2.0" with sub-block 1 and count 0.
    static const GifByteType loopForever[3] = {1, 0, 0};
    // Written once, before the first frame, so that viewers loop the whole animation.
    if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_ERROR ||
        EGifPutExtensionBlock(gif, 3, loopForever) == GIF_ERROR ||
        EGifPutExtensionTrailer(gif) == GIF_ERROR)
        return gifFailed(gif->Error, error);
    return true;
}

bool GifAnimation::addFrame(const GrytAdmin& core, std::string& error) {
    if (!gif) {
        error = "the animation is not open";
        return false;
    }
    // The sizes are compared with those from open, because row and the screen descriptor were made
    // for them.
    if (core.getWidth() != width || core.getHeight() != height || !core.getCells()) {
        error = "the world changed its size";
        return false;
    }
    // Every frame covers the whole screen, so nothing needs disposing. The delay is in hundredths
    // of a second.
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) ==
            GIF_ERROR ||
        EGifPutImageDesc(gif, 0, 0, width * zoom, height * zoom, false, nullptr) == GIF_ERROR)
        return gifFailed(gif->Error, error);

    // Each row of cells becomes zoom rows of pixels. The encoder may rewrite the row it is
    // given, so it gets our copy, never the world's cells.
    const uint8_t* cells = core.getCells();
    for (int y = 0; y < height; ++y) {
        const uint8_t* src = cells + static_cast<size_t>(y) * width;
        if (zoom == 1) {
            std::memcpy(row.data(), src, row.size());
        } else {
            // Each cell byte fills zoom pixels: at zoom 2, cells 5 and 7 become 5,5,7,7.
            for (int x = 0; x < width; ++x)
                std::memset(row.data() + static_cast<size_t>(x) * zoom, src[x], zoom);
        }
        for (int k = 0; k < zoom; ++k)
            if (EGifPutLine(gif, row.data(), static_cast<int>(row.size())) == GIF_ERROR)
                return gifFailed(gif->Error, error);
    }
    return true;
}

bool GifAnimation::commit(std::string& error) {
    if (!gif) {
        error = "the animation is not open";
        return false;
    }
    int code = 0;
    // Closing writes the trailer and frees gif even on failure, so gif is cleared and the
    // destructor will not close it again.
    const int closed = EGifCloseFile(gif, &code);
    gif = nullptr;
    if (closed == GIF_ERROR) return gifFailed(code, error);
    // QSaveFile puts the finished file in place of the target only here.
    if (!file->commit()) {
        error = file->errorString().toStdString();
        return false;
    }
    return true;
}
