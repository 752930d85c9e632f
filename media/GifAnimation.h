#pragma once
#include "media/IndexedPicture.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AtomicFile;
struct GifFileType;

/// Builds an animated GIF that loops forever from 8-bit indexed pictures, one frame at a
/// time, and writes it in one go at the end.
///
/// Every frame is a width by height picture with its own 256-colour table and time on screen;
/// each of its pixels becomes a scale by scale square, so a caller may feed cells with a zoom
/// or a picture it has already zoomed. The first frame is stored whole. Every later frame
/// stores only the rectangle of pixels that changed since the frame before (a single pixel
/// when none did) and leaves the rest of the screen in place, so a decoder that draws each
/// frame over the last shows every picture exactly; a frame whose colour table differs from
/// the one before is stored whole. The first frame's colours become the file's colour table;
/// a frame with other colours carries its own.
///
/// An animation begun with open() is built in memory and written by commit(path); one begun
/// with openFile() goes to a temporary file beside its target as it is made, so that a long
/// animation keeps nothing of it in memory, and commit() puts that file in place. Either way
/// the target is replaced only by the commit, through a temporary file renamed over it: an
/// animation dropped or failed before that leaves the target as it was and no temporary file.
/// Besides the encoded file, the previous picture is kept (width by height bytes). The same
/// frames always give the same bytes.
class GifAnimation {
  public:
    GifAnimation();
    ~GifAnimation();
    GifAnimation(const GifAnimation&) = delete;
    GifAnimation& operator=(const GifAnimation&) = delete;

    /// Starts an animation of width by height pictures, each pixel a scale by scale square.
    /// False, with error set, when the sizes are not positive or the picture would be larger
    /// than a GIF can hold.
    bool open(int width, int height, int scale, std::string& error);
    /// Like open, but the file is written beside path as it is made (see the class comment).
    /// False, with error set, also when no file can be made there (a missing folder, one that
    /// may not be written): that shows before the first frame.
    bool openFile(const std::string& path, int width, int height, int scale, std::string& error);
    /// Appends picture (of the size given to open) shown in colors for delay hundredths of a
    /// second (0..65535).
    bool addFrame(const IndexedPicture& picture, const ColorTable& colors, int delay,
                  std::string& error);
    /// Ends the animation and writes it to path (see the class comment). The animation is
    /// closed afterwards, whatever the outcome.
    bool commit(const std::string& path, std::string& error);
    /// Ends an animation begun with openFile and puts its file in place of the path given
    /// there. The animation is closed afterwards, whatever the outcome.
    bool commit(std::string& error);
    /// The bytes encoded so far (the whole file after a commit, until the next open).
    uint64_t size() const { return encodedBytes; }

    /// The largest picture side a GIF can describe.
    static constexpr int64_t kMaxSide = 65535;

  private:
    struct Rect {
        int left = 0, top = 0, width = 0, height = 0;
    };
    Rect changedRect(const IndexedPicture& picture) const;
    bool putFrame(const IndexedPicture& picture, Rect rect, int pixelSize, const ColorTable& colors,
                  int delay);
    bool putScreen(const ColorTable& colors);
    bool begin(int width, int height, int scale, std::string& error);
    bool failed(int code, std::string& error);
    /// Ends the encoding (the trailer goes out); false with error set when that fails.
    bool finish(std::string& error);
    bool flushToFile();
    void close();
    static int collect(GifFileType* gif, const uint8_t* bytes, int count);

    GifFileType* gif = nullptr;
    std::vector<std::vector<uint8_t>> chunks; // the encoded file so far, without a file
    std::unique_ptr<AtomicFile> file;         // where openFile's bytes go
    std::vector<uint8_t> unwritten;           // openFile's bytes not yet written to it
    bool outOfMemory = false;                 // collecting the encoded bytes failed
    bool writeFailed = false;                 // writing them to the file failed
    uint64_t encodedBytes = 0;
    std::vector<uint8_t> previous; // the last frame's picture, width by height
    std::vector<uint8_t> row;      // one row of scaled pixels for the encoder
    ColorTable fileColors{}, previousColors{};
    int width = 0, height = 0, scale = 1, frames = 0;
};
