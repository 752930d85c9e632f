#pragma once
#include "core/CellArea.h"
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class GrytAdmin;

namespace gryt {

class KeyframeWorker;
struct KeyframeData;
struct TimelinePatch;

/// One kept moment of a world's past: a position of its timeline.
enum class PositionKind : uint8_t {
    Start, // where the timeline began (a new, opened or dropped world)
    Step,  // a step of the world
    Edit,  // an edit that replaced cells at once (a shape, fill, region, Undo, a picture...)
    Stroke // the first cells a freehand drag wrote
};

/// A stretch of a timeline that needs nothing else to be played: its first keyframe and all
/// that followed up to its last position. Made on the window's thread, played on any: it
/// shares the timeline's compressed data, which never changes.
class TimelineExcerpt {
  public:
    TimelineExcerpt();
    ~TimelineExcerpt();
    TimelineExcerpt(TimelineExcerpt&&) noexcept;
    TimelineExcerpt& operator=(TimelineExcerpt&&) noexcept;

    bool empty() const { return first > last; }
    int64_t firstPosition() const { return first; }
    int64_t lastPosition() const { return last; }
    /// The clock's milliseconds when position was reached (0 outside the excerpt).
    uint32_t timeAt(int64_t position) const;
    /// Rebuilds each position from the first to the last into world (which must have the
    /// timeline's size) and calls visit(position) when it is complete; visit returning false
    /// stops. Draws from the calling thread's generator, which it sets. False with error set
    /// when the data cannot be read back.
    bool play(GrytAdmin& world, const std::function<bool(int64_t)>& visit,
              std::string& error) const;
    /// The same, telling also whether the list waits for its shuffle at the last position.
    bool play(GrytAdmin& world, const std::function<bool(int64_t)>& visit, std::string& error,
              bool& shufflePending) const;

  private:
    friend class Timeline;
    struct Entry;
    std::vector<std::shared_ptr<const KeyframeData>> chain; // the first keyframe and its bases
    std::vector<std::shared_ptr<const KeyframeData>> edits; // keyframes of edits on the way
    std::vector<Entry> entries;                             // the positions, first to last
    int64_t first = 0;
    int64_t last = -1;
};

/// A world's recent past, kept so that any kept position can be rebuilt exactly.
///
/// Every step is a position, and so is every edit. A keyframe keeps everything a step depends
/// on (cells, grain list in its order, hole cycle, rule tables, the generator's two words and
/// whether the list waits for its shuffle); the rest is what happened between keyframes: steps,
/// shuffles, and the cells a freehand drag wrote, which stay part of the positions the drag
/// spans. An edit that replaces cells at once is a keyframe of its own. Rebuilding a position
/// restores the nearest keyframe before it and replays what followed.
///
/// Keyframes are compressed (zstd) on a thread of its own; a keyframe's grain list is kept as
/// its difference from the keyframe before when the list kept its length, and every few
/// keyframes whole. The kept data stays within a byte budget: the oldest past goes first, a
/// whole run of keyframes at a time, down to the newest run. A keyframe not yet compressed is
/// held as it was copied and is not counted.
///
/// Positions are numbered from the timeline's start on; dropping old past does not renumber.
/// Everything but play() on an excerpt is for the window's thread alone.
class Timeline {
  public:
    static constexpr int kDefaultMegabytes = 256;

    /// budgetBytes 0: switched off; nothing is ever recorded.
    explicit Timeline(size_t budgetBytes);
    ~Timeline();
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    bool isOn() const { return budgetBytes > 0; }
    /// Forgets everything and starts again at world as it is now: position 0.
    void start(const GrytAdmin& world, bool shufflePending, uint32_t ms);
    /// Forgets everything; nothing is recorded until the next start.
    void clear();
    bool empty() const { return positions.empty(); }

    // --- Recording. A record while an older position is shown drops the positions after it.

    /// A step has just run (the canvas's world, after it), taking stepNanos.
    void recordStep(const GrytAdmin& world, uint32_t ms, uint64_t stepNanos);
    /// The grain list has just been shuffled.
    void recordShuffle();
    /// An edit has just changed world: a position of its own, kept as a keyframe.
    void recordEdit(const GrytAdmin& world, bool shufflePending, uint32_t ms);
    /// A freehand drag has just written cells inside areas and changed the grain list from
    /// index grainsKept on. startsPosition: the drag's first write, a position of its own;
    /// later writes belong to the position the world is at.
    void recordStroke(const GrytAdmin& world, const std::vector<CellArea>& areas, int grainsKept,
                      bool shufflePending, bool startsPosition, uint32_t ms);

    // --- The kept span ----------------------------------------------------------------------

    int64_t oldest() const { return firstPosition; }
    int64_t newest() const { return firstPosition + static_cast<int64_t>(positions.size()) - 1; }
    /// The position the world shows: newest() unless an older one was shown since.
    int64_t shown() const { return shownPosition; }
    bool showsNewest() const { return shownPosition == newest(); }
    /// The clock's milliseconds when position was reached (0 outside the span).
    uint32_t timeAt(int64_t position) const;
    PositionKind kindAt(int64_t position) const;
    /// The edits and strokes among positions first..last, in order.
    std::vector<int64_t> editsBetween(int64_t first, int64_t last) const;

    /// Rebuilds position into world (of the timeline's size) and makes it the shown one.
    /// shufflePending tells whether the list waits for its shuffle there. False, changing
    /// nothing, outside the span or when its data cannot be read back.
    bool show(int64_t position, GrytAdmin& world, bool& shufflePending);
    /// Forgets the positions after the shown one (running on, or editing, from the past).
    void dropFuture();
    /// Positions first..last (clamped to the span) for playing elsewhere.
    TimelineExcerpt excerpt(int64_t first, int64_t last) const;

    /// Bytes the kept past takes; never above the budget.
    size_t bytesUsed() const { return used; }
    size_t budget() const { return budgetBytes; }
    /// Waits until every keyframe is compressed (tests, benchmarks).
    void waitUntilCompressed();

  private:
    struct Position {
        int64_t firstOp; // the number of its own first operation
        uint32_t ms;
        PositionKind kind;
    };
    struct Op {
        std::shared_ptr<const TimelinePatch> patch; // null: a shuffle
    };
    struct Keyframe {
        int64_t position; // the state at it, before the operations that follow it
        bool whole;       // its grain list needs no keyframe before it
        std::shared_ptr<const KeyframeData> data;
    };

    void addKeyframe(const GrytAdmin& world, bool shufflePending, int64_t position);
    void collectCompressed();
    void keepWithinBudget();
    /// Takes in what the worker compressed and drops a shown past's future; false when
    /// nothing is kept any more (the budget let go of everything).
    bool beforeRecord();
    size_t keyframeIndexAtOrBefore(int64_t position) const;
    /// The keyframe's data and those its grain list builds on, oldest first.
    std::vector<std::shared_ptr<const KeyframeData>> chainOf(size_t keyframe) const;
    /// A new newest position, shown, whose operations start after those recorded so far.
    void pushPosition(PositionKind kind, uint32_t ms);
    int64_t opEnd(int64_t position) const;
    void dropBack(int64_t keepLast);

    size_t budgetBytes;
    size_t used = 0;
    std::deque<Position> positions;
    std::deque<Op> ops;
    std::deque<Keyframe> keyframes;
    int64_t firstPosition = 0;
    int64_t firstOpNumber = 0;
    int64_t shownPosition = -1;
    uint64_t nanosSinceKeyframe = 0;
    int stepsSinceKeyframe = 0;
    int runLength = 0;   // keyframes since the last whole one
    uint64_t serial = 0; // numbers keyframe data, to match compressed results
    std::shared_ptr<const std::vector<uint32_t>> lastGrains; // the newest keyframe's list
    std::vector<uint8_t> spareCells; // a compressed keyframe's copies, for the next one
    std::vector<uint32_t> spareGrains;
    std::unique_ptr<KeyframeWorker> worker;
};

} // namespace gryt
