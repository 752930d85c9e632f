#include "media/GifRecorder.h"
#include "core/WorkerThread.h"
#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace {

// Viewers show a frame of 0 or 1 hundredths for about a tenth of a second.
constexpr uint64_t kShortestDelay = 2;
constexpr uint64_t kLongestDelay = 65535;

} // namespace

GifRecorder::~GifRecorder() {
    if (recording) stop(lastShownAt);
}

bool GifRecorder::start(const std::string& path, int pictureWidth, int pictureHeight, int scale,
                        std::string& startError) {
    if (recording) {
        startError = "a recording is running";
        return false;
    }
    animation = std::make_unique<GifAnimation>();
    if (!animation->openFile(path, pictureWidth, pictureHeight, scale, startError)) {
        animation.reset();
        return false;
    }
    width = pictureWidth;
    height = pictureHeight;
    const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height);
    try {
        for (Frame* frame : {&slot, &spare, &last, &work, &held})
            frame->pixels.assign(size, 0);
    } catch (const std::bad_alloc&) {
        animation.reset(); // drops the file begun beside path
        startError = "out of memory";
        return false;
    }
    slotFull = stopping = holding = hasLast = false;
    dropped = 0;
    heldAtMs = givenCs = 0;
    written = 0;
    error.clear();
    if (!gryt::startThread(
            worker, [this] { run(); }, startError)) {
        animation.reset(); // drops the file begun beside path
        return false;
    }
    recording = true;
    return true;
}

void GifRecorder::offer(const IndexedPicture& picture, const ColorTable& colors, uint32_t shownAt) {
    if (!recording || !picture.pixels || picture.width != width || picture.height != height) return;
    lastShownAt = shownAt;
    const auto row = [&](int y) { return last.pixels.data() + static_cast<size_t>(y) * width; };
    int y = 0; // rows above y are the same as last time's
    if (hasLast && last.colors == colors) {
        while (y < height && std::memcmp(row(y), picture.row(y), static_cast<size_t>(width)) == 0)
            ++y;
        if (y == height) return; // shown again: the frame before just stays longer
    }
    // Copied outside the lock, into a buffer the encoder never sees until the swap below; a
    // changed row is read once for both copies, while it is in the cache.
    const auto spareRow = [&](int r) {
        return spare.pixels.data() + static_cast<size_t>(r) * width;
    };
    std::memcpy(spare.pixels.data(), last.pixels.data(), static_cast<size_t>(y) * width);
    for (; y < height; ++y) {
        std::memcpy(row(y), picture.row(y), static_cast<size_t>(width));
        std::memcpy(spareRow(y), picture.row(y), static_cast<size_t>(width));
    }
    last.colors = colors;
    hasLast = true;
    spare.colors = colors;
    spare.shownAt = shownAt;
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (slotFull) ++dropped; // the encoder never took the picture that waited there
        std::swap(spare, slot);
        slotFull = true;
    }
    wake.notify_one();
}

bool GifRecorder::readyForPicture() {
    const std::lock_guard<std::mutex> guard(lock);
    return recording && !slotFull;
}

void GifRecorder::waitUntilTaken() {
    std::unique_lock<std::mutex> guard(lock);
    taken.wait(guard, [this] { return !slotFull; });
}

GifRecorder::Result GifRecorder::stop(uint32_t stopTime) {
    Result result;
    if (!recording) return result;
    {
        const std::lock_guard<std::mutex> guard(lock);
        stopping = true;
        stoppedAt = stopTime;
    }
    wake.notify_one();
    worker.join();
    recording = false;

    result.frames = written;
    result.dropped = dropped;
    if (error.empty() && animation->commit(error)) {
        result.saved = true;
        result.bytes = animation->size();
    } else {
        result.error = error;
    }
    animation.reset();
    for (Frame* frame : {&slot, &spare, &last, &work, &held})
        frame->pixels = {};
    return result;
}

void GifRecorder::run() {
    // Below the thread that shows the pictures: on a busy machine the encoder is the one to
    // fall behind, and it then drops frames instead of slowing the steps down.
    gryt::lowerThreadPriority(19);
    for (;;) {
        uint32_t stopTime = 0;
        bool finishing = false;
        {
            std::unique_lock<std::mutex> guard(lock);
            wake.wait(guard, [this] { return slotFull || stopping; });
            if (slotFull) {
                std::swap(slot, work);
                slotFull = false;
                taken.notify_all();
            } else {
                finishing = true;
                stopTime = stoppedAt;
            }
        }
        if (finishing) {
            if (holding) putHeld(heldAtMs + static_cast<uint32_t>(stopTime - held.shownAt));
            return;
        }
        take(work);
    }
}

void GifRecorder::take(Frame& frame) {
    if (!error.empty()) return;
    if (!holding) {
        std::swap(held, frame);
        holding = true;
        return;
    }
    // Pictures dropped in between may have led back to the one held: no new frame.
    if (frame.colors == held.colors && frame.pixels == held.pixels) return;
    const uint64_t frameAtMs = heldAtMs + static_cast<uint32_t>(frame.shownAt - held.shownAt);
    putHeld(frameAtMs);
    std::swap(held, frame);
    heldAtMs = frameAtMs;
}

void GifRecorder::putHeld(uint64_t untilMs) {
    if (!error.empty()) return;
    // The frame ends at the hundredth nearest to untilMs, as far as the delays before allow.
    const uint64_t until = (untilMs + 5) / 10;
    const uint64_t delay =
        std::clamp(until > givenCs ? until - givenCs : 0, kShortestDelay, kLongestDelay);
    const IndexedPicture picture{held.pixels.data(), width, height, width};
    if (!animation->addFrame(picture, held.colors, static_cast<int>(delay), error)) return;
    givenCs += delay;
    ++written;
}
