#include "media/GifAnimation.h"
#include "core/AtomicFile.h"
#include <algorithm>
#include <cstring>
#include <gif_lib.h>
#include <new>

namespace {

// The encoded file grows in blocks of this size, so that a long animation is never moved
// around in memory as it grows.
constexpr size_t kChunkSize = size_t{1} << 20;
// An animation written as it is made goes to its file in writes of about this size, rather
// than in the encoder's blocks of at most 255 bytes.
constexpr size_t kWriteSize = size_t{64} << 10;

// A colour map the encoder copies; the caller frees it.
ColorMapObject* makeMap(const ColorTable& colors) {
    GifColorType entries[256];
    for (size_t i = 0; i < colors.size(); ++i)
        entries[i] = {colors[i].red, colors[i].green, colors[i].blue};
    return GifMakeMapObject(256, entries);
}

} // namespace

GifAnimation::GifAnimation() = default;

GifAnimation::~GifAnimation() {
    close();
}

void GifAnimation::close() {
    if (gif) {
        int code = 0;
        EGifCloseFile(gif, &code); // frees gif whatever the outcome
        gif = nullptr;
    }
    chunks = {};
    file.reset(); // drops a file not committed, leaving its target as it was
    unwritten = {};
    previous = {};
    frames = 0;
}

int GifAnimation::collect(GifFileType* gif, const uint8_t* bytes, int count) {
    auto* self = static_cast<GifAnimation*>(gif->UserData);
    // No exception may cross the encoder's C code: a failed allocation is a failed write.
    try {
        if (self->file) {
            self->unwritten.insert(self->unwritten.end(), bytes, bytes + count);
            if (self->unwritten.size() >= kWriteSize && !self->flushToFile()) return 0;
        }
        for (int done = 0; !self->file && done < count;) {
            if (self->chunks.empty() || self->chunks.back().size() == kChunkSize) {
                self->chunks.emplace_back();
                self->chunks.back().reserve(kChunkSize);
            }
            std::vector<uint8_t>& chunk = self->chunks.back();
            const int n = static_cast<int>(
                std::min<size_t>(static_cast<size_t>(count - done), kChunkSize - chunk.size()));
            chunk.insert(chunk.end(), bytes + done, bytes + done + n);
            done += n;
        }
    } catch (const std::bad_alloc&) {
        self->outOfMemory = true;
        return 0;
    }
    self->encodedBytes += static_cast<uint64_t>(count);
    return count;
}

bool GifAnimation::flushToFile() {
    if (!file->write(unwritten.data(), unwritten.size())) {
        writeFailed = true;
        return false;
    }
    unwritten.clear();
    return true;
}

bool GifAnimation::failed(int code, std::string& error) {
    const char* reason = GifErrorString(code);
    error = outOfMemory   ? std::string("out of memory")
            : writeFailed ? file->errorString()
            : reason      ? std::string(reason)
                          : "GIF encoding failed (" + std::to_string(code) + ")";
    close();
    return false;
}

bool GifAnimation::open(int pictureWidth, int pictureHeight, int pictureScale, std::string& error) {
    close();
    return begin(pictureWidth, pictureHeight, pictureScale, error);
}

bool GifAnimation::openFile(const std::string& path, int pictureWidth, int pictureHeight,
                            int pictureScale, std::string& error) {
    close();
    // The encoder writes nothing before the first frame: a refused size makes no file.
    if (!begin(pictureWidth, pictureHeight, pictureScale, error)) return false;
    auto target = std::make_unique<AtomicFile>();
    if (!target->open(path)) {
        error = target->errorString();
        close();
        return false;
    }
    file = std::move(target);
    return true;
}

bool GifAnimation::begin(int pictureWidth, int pictureHeight, int pictureScale,
                         std::string& error) {
    if (pictureWidth <= 0 || pictureHeight <= 0 || pictureScale <= 0) {
        error = "the picture has no pixels";
        return false;
    }
    const int64_t w = int64_t{pictureWidth} * pictureScale;
    const int64_t h = int64_t{pictureHeight} * pictureScale;
    if (w > kMaxSide || h > kMaxSide) {
        error = "a picture of " + std::to_string(w) + " by " + std::to_string(h) +
                " pixels is larger than a GIF can hold (" + std::to_string(kMaxSide) + " a side)";
        return false;
    }
    width = pictureWidth;
    height = pictureHeight;
    scale = pictureScale;
    outOfMemory = false;
    writeFailed = false;
    encodedBytes = 0;
    try {
        previous.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    } catch (const std::bad_alloc&) {
        error = "out of memory";
        return false;
    }
    int code = 0;
    gif = EGifOpen(this, collect, &code);
    if (!gif) return failed(code, error);
    EGifSetGifVersion(gif, true); // frame delays and looping need GIF89a
    return true;
}

bool GifAnimation::putScreen(const ColorTable& colors) {
    ColorMapObject* map = makeMap(colors);
    if (!map) {
        gif->Error = E_GIF_ERR_NOT_ENOUGH_MEM;
        return false;
    }
    const int written = EGifPutScreenDesc(gif, width * scale, height * scale, 8, 0, map);
    GifFreeMapObject(map);
    if (written == GIF_ERROR) return false;
    fileColors = colors;

    // Loop forever: the application extension "NETSCAPE2.0" with sub-block 1 and count 0.
    static const GifByteType loopForever[3] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) != GIF_ERROR &&
           EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") != GIF_ERROR &&
           EGifPutExtensionBlock(gif, 3, loopForever) != GIF_ERROR &&
           EGifPutExtensionTrailer(gif) != GIF_ERROR;
}

GifAnimation::Rect GifAnimation::changedRect(const IndexedPicture& picture) const {
    int top = -1, bottom = -1, left = width, right = -1;
    for (int y = 0; y < height; ++y) {
        const uint8_t* was = previous.data() + static_cast<size_t>(y) * width;
        const uint8_t* now = picture.row(y);
        if (std::memcmp(was, now, static_cast<size_t>(width)) == 0) continue;
        if (top < 0) top = y;
        bottom = y;
        // The row differs somewhere, so both searches stop inside it.
        int l = 0;
        while (l < left && was[l] == now[l])
            ++l;
        left = l;
        int r = width - 1;
        while (r > right && was[r] == now[r])
            --r;
        right = r;
    }
    if (top < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

bool GifAnimation::putFrame(const IndexedPicture& picture, Rect rect, int pixelSize,
                            const ColorTable& colors, int delay) {
    // Each frame stays on the screen for the next one to draw over.
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) ==
        GIF_ERROR)
        return false;

    ColorMapObject* local = nullptr;
    if (colors != fileColors) {
        local = makeMap(colors);
        if (!local) {
            gif->Error = E_GIF_ERR_NOT_ENOUGH_MEM;
            return false;
        }
    }
    // giflib drops its copy of an earlier frame's local colour map without freeing it when
    // this frame has none; freeing it first is what it would have done.
    if (!local && gif->Image.ColorMap) {
        GifFreeMapObject(gif->Image.ColorMap);
        gif->Image.ColorMap = nullptr;
    }
    const int described =
        EGifPutImageDesc(gif, rect.left * scale, rect.top * scale, rect.width * pixelSize,
                         rect.height * pixelSize, false, local);
    GifFreeMapObject(local); // the encoder keeps its own copy
    if (described == GIF_ERROR) return false;

    // Each row of the rectangle becomes pixelSize rows of pixels. The encoder may rewrite the
    // row it is given, so it gets our copy, never the caller's pixels.
    row.resize(static_cast<size_t>(rect.width) * pixelSize);
    for (int y = rect.top; y < rect.top + rect.height; ++y) {
        const uint8_t* src = picture.row(y) + rect.left;
        if (pixelSize == 1) {
            std::memcpy(row.data(), src, row.size());
        } else {
            for (int x = 0; x < rect.width; ++x)
                std::memset(row.data() + static_cast<size_t>(x) * pixelSize, src[x], pixelSize);
        }
        for (int k = 0; k < pixelSize; ++k)
            if (EGifPutLine(gif, row.data(), static_cast<int>(row.size())) == GIF_ERROR)
                return false;
    }
    return true;
}

bool GifAnimation::addFrame(const IndexedPicture& picture, const ColorTable& colors, int delay,
                            std::string& error) {
    if (!gif) {
        error = "the animation is not open";
        return false;
    }
    if (!picture.pixels || picture.width != width || picture.height != height ||
        picture.stride < width) {
        error = "the picture is not " + std::to_string(width) + " by " + std::to_string(height) +
                " pixels";
        return false;
    }
    if (delay < 0 || delay > 65535) {
        error = "a frame delay of " + std::to_string(delay) + " hundredths is not 0 to 65535";
        return false;
    }

    Rect rect{0, 0, width, height};
    int pixelSize = scale;
    if (frames == 0) {
        if (!putScreen(colors)) return failed(gif->Error, error);
    } else if (colors == previousColors) {
        rect = changedRect(picture);
        // A frame must hold a pixel: the top left one, showing what it already shows.
        if (rect.width == 0) {
            rect = {0, 0, 1, 1};
            pixelSize = 1;
        }
    }
    if (!putFrame(picture, rect, pixelSize, colors, delay)) return failed(gif->Error, error);

    // Outside the rectangle the previous picture is still right.
    for (int y = rect.top; y < rect.top + rect.height; ++y)
        std::memcpy(previous.data() + static_cast<size_t>(y) * width + rect.left,
                    picture.row(y) + rect.left, static_cast<size_t>(rect.width));
    previousColors = colors;
    ++frames;
    return true;
}

bool GifAnimation::finish(std::string& error) {
    if (!gif) {
        error = "the animation is not open";
        return false;
    }
    if (frames == 0) {
        close();
        error = "the animation has no frames";
        return false;
    }
    int code = 0;
    const int closed = EGifCloseFile(gif, &code); // writes the trailer, frees gif
    gif = nullptr;
    if (closed == GIF_ERROR) return failed(code, error);
    return true;
}

bool GifAnimation::commit(const std::string& path, std::string& error) {
    if (file) {
        close();
        error = "the animation is written to the file it was opened with";
        return false;
    }
    if (!finish(error)) return false;
    std::vector<FilePiece> pieces;
    pieces.reserve(chunks.size());
    for (const std::vector<uint8_t>& chunk : chunks)
        pieces.push_back({chunk.data(), chunk.size()});
    const bool written = writeFileReplacing(path, pieces, error);
    close();
    return written;
}

bool GifAnimation::commit(std::string& error) {
    if (gif && !file) {
        close();
        error = "the animation was opened without a file";
        return false;
    }
    if (!finish(error)) return false;
    const bool written = flushToFile() && file->commit();
    if (!written) error = file->errorString();
    close();
    return written;
}
