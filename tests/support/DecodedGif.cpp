/*
 * Reads a GIF file whole through giflib and answers questions about its screen, frames, colours,
 * timing and looping. The constructor opens and slurps the file and leaves gif null on any
 * failure. Every accessor then dereferences gif without a check, so callers test ok() first.
 * Per-frame queries index SavedImages directly and need f below frames().
 */
#include "tests/support/DecodedGif.h"
#include <cstring>
#include <gif_lib.h>

DecodedGif::DecodedGif(const std::string& path) {
    int code = 0;
    gif = DGifOpenFileName(path.c_str(), &code);
    // A file that opens but does not decode is closed here, so ok() reports false and the
    // destructor has nothing to close.
    if (gif && DGifSlurp(gif) != GIF_OK) {
        DGifCloseFile(gif, &code);
        gif = nullptr;
    }
}

DecodedGif::~DecodedGif() {
    int code = 0;
    if (gif) DGifCloseFile(gif, &code);
}

int DecodedGif::width() const {
    return gif->SWidth;
}
int DecodedGif::height() const {
    return gif->SHeight;
}
int DecodedGif::frames() const {
    return gif->ImageCount;
}

DecodedGif::Rect DecodedGif::rect(int f) const {
    const GifImageDesc& d = gif->SavedImages[f].ImageDesc;
    return {d.Left, d.Top, d.Width, d.Height};
}

bool DecodedGif::hasLocalColors(int f) const {
    return gif->SavedImages[f].ImageDesc.ColorMap != nullptr;
}

uint32_t DecodedGif::pixel(int f, int x, int y) const {
    const SavedImage& image = gif->SavedImages[f];
    const ColorMapObject* map =
        image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
    // RasterBits holds one colour index per pixel, rows of the frame's own width; the frame's
    // table wins over the global one.
    const GifColorType c = map->Colors[image.RasterBits[y * image.ImageDesc.Width + x]];
    return uint32_t{c.Red} << 16 | uint32_t{c.Green} << 8 | c.Blue;
}

int DecodedGif::delay(int f) const {
    GraphicsControlBlock control{};
    // Gives -1 when the frame has no graphics control block to read.
    return DGifSavedExtensionToGCB(gif, f, &control) == GIF_OK ? control.DelayTime : -1;
}

int DecodedGif::disposal(int f) const {
    GraphicsControlBlock control{};
    return DGifSavedExtensionToGCB(gif, f, &control) == GIF_OK ? control.DisposalMode : -1;
}

int DecodedGif::loopCount() const {
    const SavedImage& first = gif->SavedImages[0];
    // The loop count sits in the block after the application block, so the last block cannot start
    // a pair.
    for (int i = 0; i + 1 < first.ExtensionBlockCount; ++i) {
        const ExtensionBlock& app = first.ExtensionBlocks[i];
        const ExtensionBlock& data = first.ExtensionBlocks[i + 1];
        if (app.Function == APPLICATION_EXT_FUNC_CODE && app.ByteCount == 11 &&
            std::memcmp(app.Bytes, "NETSCAPE2.0", 11) == 0 &&
            data.Function == CONTINUE_EXT_FUNC_CODE && data.ByteCount == 3 && data.Bytes[0] == 1)
            return data.Bytes[1] | data.Bytes[2] << 8;
    }
    return -1;
}

std::vector<std::vector<uint32_t>> DecodedGif::screens() const {
    std::vector<std::vector<uint32_t>> out;
    // The screen starts all 0, black, before the first frame is drawn.
    std::vector<uint32_t> screen(static_cast<size_t>(width()) * height(), 0);
    for (int f = 0; f < frames(); ++f) {
        // Only "leave in place" (or none given) keeps the screen for the next frame.
        if (f > 0 && disposal(f - 1) != DISPOSE_DO_NOT && disposal(f - 1) != DISPOSAL_UNSPECIFIED)
            return {};
        const Rect r = rect(f);
        if (r.left < 0 || r.top < 0 || r.left + r.width > width() || r.top + r.height > height())
            return {};
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                screen[static_cast<size_t>(r.top + y) * width() + r.left + x] = pixel(f, x, y);
        // A copy of the whole screen is kept after each frame, so later frames do not change
        // earlier entries.
        out.push_back(screen);
    }
    return out;
}
