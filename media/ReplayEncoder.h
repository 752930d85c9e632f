#pragma once
#include "core/Timeline.h"
#include "media/IndexedPicture.h"
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class GifAnimation;

/// One frame of a replay: the kept position it shows and its time on screen.
struct ReplayFrame {
    int64_t position = 0;
    int delay = 0; // hundredths of a second
    friend bool operator==(const ReplayFrame&, const ReplayFrame&) = default;
};

/// Writes a stretch of a world's kept past as an animated GIF that loops forever (World › Save
/// replay...).
///
/// The frames are chosen on the caller's thread (chooseFrames) and rebuilt exactly on a thread
/// of its own: the excerpt is played into a world of its own, and each chosen position's cells
/// become a frame in the colours given, each cell a scale by scale square. The file is made
/// beside its target (GifAnimation::openFile) and put in place only by finish(), so a replay
/// that was cancelled, failed, or dropped unfinished leaves no file.
///
/// start(), cancel() and finish() belong to one thread (the window's); isDone() and
/// framesWritten() may be asked from any.
class ReplayEncoder {
  public:
    /// A kept position and the clock's milliseconds when it was reached.
    struct Moment {
        int64_t position = 0;
        uint32_t ms = 0;
    };
    struct Result {
        bool saved = false;
        bool cancelled = false;
        std::string error;  // why nothing was saved, unless cancelled
        int frames = 0;     // frames in the file
        uint64_t bytes = 0; // the file's size
    };

    /// The fewest hundredths a frame stays: viewers slow shorter delays down.
    static constexpr int kShortestDelay = 2;
    /// Frames closer together than this in real time are not both shown.
    static constexpr uint32_t kFrameMs = 20;

    /// The frames of a replay of moments (oldest first, times of a 32-bit clock that may
    /// wrap): the first moment, then each moment at least kFrameMs after the frame chosen
    /// before it; the last moment always ends the replay, in place of a frame chosen less than
    /// kFrameMs before it. Each frame stays for the real time until the next one, in
    /// hundredths and at least kShortestDelay, the rounding carried over so that the delays
    /// add up to the real time; the last frame stays as long as the one before it.
    static std::vector<ReplayFrame> chooseFrames(const std::vector<Moment>& moments);
    /// The oldest kept position no more than spanMs before the newest one; the oldest of all
    /// when the kept past is shorter. The timeline must not be empty.
    static int64_t firstWithin(const gryt::Timeline& timeline, uint32_t spanMs);

    ReplayEncoder();
    /// A replay still being written is cancelled, leaving no file.
    ~ReplayEncoder();
    ReplayEncoder(const ReplayEncoder&) = delete;
    ReplayEncoder& operator=(const ReplayEncoder&) = delete;

    /// Starts writing frames (positions of excerpt, in order) of a width by height world to
    /// path. False, with error set and no file made, when the size is refused, no file can be
    /// written beside path, or no thread can be started.
    bool start(const std::string& path, gryt::TimelineExcerpt excerpt,
               std::vector<ReplayFrame> frames, int width, int height, int scale,
               const ColorTable& colors, std::string& error);
    bool isRunning() const { return running; }
    /// The worker has ended: every frame written, or a failure, or a cancel.
    bool isDone() const { return done.load(); }
    int framesWritten() const { return written.load(); }
    /// Asks the worker to stop; finish() then leaves no file.
    void cancel() { cancelled.store(true); }
    /// Waits for the worker and puts the file in place, unless cancelled or failed.
    Result finish();

  private:
    void run();

    bool running = false;
    std::thread worker;
    std::atomic<bool> cancelled{false};
    std::atomic<bool> done{false};
    std::atomic<int> written{0};

    // The worker's while it runs; the caller's once it was joined.
    std::unique_ptr<GifAnimation> animation;
    gryt::TimelineExcerpt excerpt;
    std::vector<ReplayFrame> frames;
    int width = 0, height = 0;
    ColorTable colors{};
    std::string error; // the first failure
};
