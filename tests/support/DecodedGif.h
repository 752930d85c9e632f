#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct GifFileType;

/// A GIF file read whole by giflib, for checking what a viewer would show.
class DecodedGif {
  public:
    explicit DecodedGif(const std::string& path);
    ~DecodedGif();
    DecodedGif(const DecodedGif&) = delete;
    DecodedGif& operator=(const DecodedGif&) = delete;

    /// Whether the file was read; everything below needs it.
    bool ok() const { return gif != nullptr; }
    int width() const; // the screen
    int height() const;
    int frames() const;

    /// Frame f's rectangle on the screen.
    struct Rect {
        int left, top, width, height;
        friend bool operator==(const Rect&, const Rect&) = default;
    };
    Rect rect(int f) const;
    /// Whether frame f carries a colour table of its own.
    bool hasLocalColors(int f) const;
    /// Frame f's pixel (x, y) of its rectangle, as 0xRRGGBB through its colour table.
    uint32_t pixel(int f, int x, int y) const;
    /// Frame f's time on screen in hundredths of a second, or -1 without one.
    int delay(int f) const;
    /// Frame f's disposal method (giflib's DISPOSE_ values), or -1 without one.
    int disposal(int f) const;
    /// The count of the "NETSCAPE2.0" loop extension before the first frame, or -1 without.
    int loopCount() const;

    /// What a viewer shows after each frame: every frame drawn over the screen that the
    /// frames before it left (frames that leave the screen otherwise are not supported and
    /// give an empty list). One 0xRRGGBB value per pixel, rows one after the other.
    std::vector<std::vector<uint32_t>> screens() const;

    GifFileType* gif = nullptr;
};
