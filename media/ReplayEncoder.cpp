/*
 * Turns a stretch of kept past into an animated GIF on a worker thread. chooseFrames thins
 * recorded moments to frames at least kFrameMs apart and gives each a delay; start opens the file
 * with GifAnimation::openFile and launches run, which replays the excerpt into a HeadlessWorld and
 * adds a frame whenever the played position matches the next chosen one. finish joins the worker
 * and commits unless it was cancelled or failed. The worker writes error and the animation, and
 * the other thread reads them only after the join; cancelled, done and written are atomics it may
 * watch meanwhile.
 */
#include "media/ReplayEncoder.h"
#include "core/HeadlessWorld.h"
#include "core/WorkerThread.h"
#include "media/GifAnimation.h"
#include <algorithm>
#include <utility>

namespace {

constexpr uint64_t kLongestDelay = 65535;

} // namespace

std::vector<ReplayFrame> ReplayEncoder::chooseFrames(const std::vector<Moment>& moments) {
    std::vector<ReplayFrame> chosen;
    std::vector<uint64_t> chosenAt; // milliseconds after the first moment
    uint64_t at = 0;
    for (size_t i = 0; i < moments.size(); ++i) {
        // Gaps are taken modulo 2^32, so a clock that wraps still counts forward: ms 4294967290
        // then 6 adds 12.
        if (i > 0) at += static_cast<uint32_t>(moments[i].ms - moments[i - 1].ms);
        const bool last = i + 1 == moments.size();
        // A moment too close after the last chosen one is skipped, unless it is the final one,
        // which replaces it.
        if (!chosen.empty() && at - chosenAt.back() < kFrameMs) {
            if (!last) continue;
            // The replay ends on the newest picture, which takes the place of the one before.
            chosen.pop_back();
            chosenAt.pop_back();
        }
        chosen.push_back({moments[i].position, 0});
        chosenAt.push_back(at);
    }
    // Each frame ends at the hundredth nearest to the next one's time, as far as the delays
    // before allow.
    uint64_t givenCs = 0;
    for (size_t i = 0; i + 1 < chosen.size(); ++i) {
        // Example: with the next frame at 104 ms, until is 10 hundredths, and with nothing given
        // yet the delay is 10. Delays clamped upward earlier are taken back from later ones.
        const uint64_t until = (chosenAt[i + 1] + 5) / 10;
        const uint64_t delay = std::clamp(until > givenCs ? until - givenCs : 0,
                                          uint64_t{kShortestDelay}, kLongestDelay);
        chosen[i].delay = static_cast<int>(delay);
        givenCs += delay;
    }
    // The last frame has no successor to time it, so it borrows the delay of the frame before, or
    // kShortestDelay when it is alone.
    if (!chosen.empty())
        chosen.back().delay = chosen.size() > 1 ? chosen[chosen.size() - 2].delay : kShortestDelay;
    return chosen;
}

// Walks back from the newest position while the summed gaps stay within spanMs, never past the
// oldest; with no earlier position in reach it returns the newest.
int64_t ReplayEncoder::firstWithin(const gryt::Timeline& timeline, uint32_t spanMs) {
    int64_t first = timeline.newest();
    uint32_t later = timeline.timeAt(first);
    uint64_t back = 0;
    while (first > timeline.oldest()) {
        const uint32_t before = timeline.timeAt(first - 1);
        back += static_cast<uint32_t>(later - before);
        if (back > spanMs) break;
        --first;
        later = before;
    }
    return first;
}

ReplayEncoder::ReplayEncoder() = default;

ReplayEncoder::~ReplayEncoder() {
    if (!running) return;
    cancel();
    // The worker's lambda uses this object, so it must end before any member is destroyed.
    worker.join(); // the animation, never committed, drops its file
}

bool ReplayEncoder::start(const std::string& path, gryt::TimelineExcerpt replayed,
                          std::vector<ReplayFrame> chosen, int pictureWidth, int pictureHeight,
                          int scale, const ColorTable& shownColors, std::string& startError) {
    if (running) {
        startError = "a replay is being saved";
        return false;
    }
    if (chosen.empty()) {
        startError = "nothing is kept to replay";
        return false;
    }
    animation = std::make_unique<GifAnimation>();
    if (!animation->openFile(path, pictureWidth, pictureHeight, scale, startError)) {
        animation.reset();
        return false;
    }
    excerpt = std::move(replayed);
    frames = std::move(chosen);
    width = pictureWidth;
    height = pictureHeight;
    colors = shownColors;
    error.clear();
    // Reset before the thread starts, since it reads them from its first step.
    cancelled.store(false);
    done.store(false);
    written.store(0);
    if (!gryt::startThread(
            worker, [this] { run(); }, startError)) {
        animation.reset(); // drops the file begun beside path
        return false;
    }
    running = true;
    return true;
}

void ReplayEncoder::run() {
    // Below the thread that steps the world: the replay may take its time.
    gryt::lowerThreadPriority(10);
    HeadlessWorld world;
    // The callback reads the cells as width by height bytes, so a world of any other size is
    // refused.
    if (!world.initSize(width, height) || world.core.getWidth() != width ||
        world.core.getHeight() != height) {
        error = "out of memory";
        done.store(true);
        return;
    }
    size_t next = 0;
    std::string playError;
    const bool played = excerpt.play(
        world.core,
        [&](int64_t position) {
            if (cancelled.load()) return false;
            // Returning true plays on; positions that were not chosen pass without a frame.
            if (position != frames[next].position) return true;
            const IndexedPicture picture{world.core.getCells(), width, height, width};
            if (!animation->addFrame(picture, colors, frames[next].delay, error)) return false;
            written.store(static_cast<int>(++next));
            // Returning false after the last chosen frame ends the playback early.
            return next < frames.size();
        },
        playError);
    if (error.empty() && !played) error = playError.empty() ? "cannot rebuild the past" : playError;
    if (error.empty() && !cancelled.load() && next < frames.size())
        error = "the kept past ended before the replay";
    done.store(true);
}

ReplayEncoder::Result ReplayEncoder::finish() {
    Result result;
    if (!running) return result;
    // The worker must end before error or the animation is read.
    worker.join();
    running = false;
    result.frames = written.load();
    if (cancelled.load()) {
        result.cancelled = true;
    } else if (error.empty() && animation->commit(error)) {
        result.saved = true;
        result.bytes = animation->size();
    } else {
        result.error = error;
    }
    animation.reset(); // without a commit, the file begun beside the target goes
    excerpt = {};
    frames = {};
    return result;
}
