#pragma once
#include "media/GifAnimation.h"
#include "media/IndexedPicture.h"
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// Records the pictures one thread shows into an animated GIF, encoded on a thread of its own,
/// so that the showing thread never waits for the encoder.
///
/// start() opens the file (GifAnimation::openFile: written beside the target as it is made and
/// put in place only by stop(), so a failed recording leaves no file). offer() copies a
/// picture, its colours and the time it was shown into the one slot the encoder takes frames
/// from, and returns at once. A picture equal to the one offered before (pixels and colours)
/// is no new frame: the one before stays longer. When the encoder falls behind and the slot
/// still holds an earlier picture, that one is dropped and counted: the latest picture always
/// goes in, and the recording never holds more than five pictures however fast they come.
///
/// Each frame stays on the screen for the real time until the next frame was shown (the last
/// one until stop()), in hundredths of a second and at least 2, since viewers slow shorter
/// delays down; the rounding is carried over, so that frames slower than that add up to the
/// real time. Times are milliseconds of a 32-bit clock that may wrap between two frames.
///
/// offer(), stop() and the rest are for one thread only (the one that shows the pictures).
class GifRecorder {
  public:
    struct Result {
        bool saved = false;
        std::string error;   // why nothing was saved
        int frames = 0;      // frames in the file
        int64_t dropped = 0; // pictures offered that the encoder never took
        uint64_t bytes = 0;  // the file's size
    };

    GifRecorder() = default;
    /// A recording still running is stopped and saved.
    ~GifRecorder();
    GifRecorder(const GifRecorder&) = delete;
    GifRecorder& operator=(const GifRecorder&) = delete;

    /// Starts recording width by height pictures, each pixel a scale by scale square, to path.
    /// False, with error set and no file made, when the size is refused (GifAnimation::open)
    /// or no file can be written beside path.
    bool start(const std::string& path, int width, int height, int scale, std::string& error);
    bool isRecording() const { return recording; }
    /// Hands picture (of the size given to start) over to the encoder, shown at shownAt.
    /// Pictures of another size, and any picture while not recording, are ignored.
    void offer(const IndexedPicture& picture, const ColorTable& colors, uint32_t shownAt);
    /// Whether the encoder has taken the picture offered last, so that an offer now would not
    /// replace one still waiting. A caller whose pictures are dear to copy (a big world) asks
    /// first and lets pictures go by while the encoder is busy, offering the latest one before
    /// stop() (after waitUntilTaken) so that it is the last frame.
    bool readyForPicture();
    /// Waits until the encoder has taken the picture last offered. Recording never needs it
    /// (it would make the showing thread wait); it lets a caller offer pictures one by one
    /// without any being dropped.
    void waitUntilTaken();
    /// Ends the recording at stoppedAt: waits for the encoder to finish what it was given,
    /// then puts the file in place. Stopping while not recording gives an empty result.
    Result stop(uint32_t stoppedAt);

  private:
    struct Frame {
        std::vector<uint8_t> pixels; // width by height, rows one after the other
        ColorTable colors{};
        uint32_t shownAt = 0;
    };
    void run();
    /// Encoder: takes frame (whose buffer it may swap away) as the next picture.
    void take(Frame& frame);
    /// Encoder: writes the held frame, shown until untilMs after the first frame.
    void putHeld(uint64_t untilMs);

    int width = 0, height = 0;
    bool recording = false;
    std::thread worker;
    std::unique_ptr<GifAnimation> animation; // the encoder's alone while it runs

    // The hand-over, under lock.
    std::mutex lock;
    std::condition_variable wake;  // the encoder: a picture or the stop is there
    std::condition_variable taken; // the showing thread: the slot is free
    Frame slot;
    bool slotFull = false;
    bool stopping = false;
    uint32_t stoppedAt = 0;

    // The showing thread's.
    Frame last; // the picture offered last
    bool hasLast = false;
    Frame spare;
    int64_t dropped = 0;
    uint32_t lastShownAt = 0;

    // The encoder's.
    Frame work;
    Frame held; // the last frame taken, written once the next one shows how long it stayed
    bool holding = false;
    uint64_t heldAtMs = 0; // when held was shown, after the first frame
    uint64_t givenCs = 0;  // the delays written so far
    int written = 0;       // frames written
    std::string error;     // the first failure; later frames are then ignored
};
