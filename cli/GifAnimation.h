#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GrytAdmin;
class QSaveFile;
struct GifFileType;

/// Writes a world's course as an animated GIF that loops forever, one frame at a time, so
/// that no more than one row of pixels is held besides the world. Each frame is the cells as
/// palette indices with the world's 256 colours, each cell a zoom by zoom square. The target
/// is replaced only by commit(); an animation dropped before that leaves it as it was.
class GifAnimation {
  public:
    GifAnimation();
    ~GifAnimation();
    GifAnimation(const GifAnimation&) = delete;
    GifAnimation& operator=(const GifAnimation&) = delete;

    /// Starts the file for the world's size and colours; `delay` is each frame's time on screen
    /// in hundredths of a second. False, with error set, when it cannot.
    bool open(const std::string& path, const GrytAdmin& core, int zoom, int delay,
              std::string& error);
    /// Appends the world's cells as the next frame.
    bool addFrame(const GrytAdmin& core, std::string& error);
    /// Ends the file and puts it in place of the target.
    bool commit(std::string& error);

    /// The largest picture side a GIF can describe.
    static constexpr int64_t kMaxSide = 65535;

  private:
    bool gifFailed(int code, std::string& error);
    void close();

    std::unique_ptr<QSaveFile> file;
    GifFileType* gif = nullptr;
    std::vector<uint8_t> row; // one row of pixels, reused by every frame
    int width = 0, height = 0, zoom = 1, delay = 0;
};
