/*
 * Records a running world as a line of positions (the start, steps, edits and strokes) and
 * rebuilds any kept position from a keyframe of the whole state plus the steps and drawing patches
 * after it. Keyframes are copied on the caller's thread, handed to a worker that compresses them
 * with zstd, and swapped in by serial when collectCompressed runs. Within a run, a keyframe's
 * grain list may be stored as a difference from the keyframe before, so restoring walks a chain
 * back to a whole list. A byte budget drops the oldest run, with its positions and ops, when it is
 * exceeded. excerpt gathers the shared pieces a span of positions needs, so TimelineExcerpt::play
 * can rebuild that span without the timeline.
 */
#include "core/Timeline.h"
#include "core/Grytadmin.h"
#include "core/Random.h"
#include "core/WorkerThread.h"
#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <zstd.h>

namespace gryt {

/// Everything a step depends on at one position. Copied on the window's thread, then
/// replaced by its compressed form once the worker has made that.
struct KeyframeData {
    // Taken from the timeline's counter; collectCompressed uses it to find which stored keyframe a
    // compressed result replaces.
    uint64_t serial = 0;
    int width = 0, height = 0;
    int grainCount = 0;
    int holeRow = 0, holeCounter = 0, patternCountdown = 0, autoOpenHole = 0;
    // The random generator's state as the timeline holds it; restoreKeyframe hands it back through
    // setRandomState.
    uint32_t rngA = 0, rngB = 0;
    bool shufflePending = false;
    std::vector<int32_t> rules; // kRuleTables x kRuleEntries, kept as they are (16 KiB)

    // As copied, until compressed.
    std::vector<uint8_t> cells;
    // Shared, so the next keyframe can use this list as the base of its difference while this one
    // waits to be compressed.
    std::shared_ptr<const std::vector<uint32_t>> grains;

    // Compressed.
    bool compressed = false;
    // Set only when a base of equal length was given, so restoring needs the keyframes before it
    // back to a whole list.
    bool grainsDelta = false; // grainsZ holds the difference from the keyframe before
    std::vector<uint8_t> cellsZ, grainsZ;

    // The memory counted against the budget: the struct and its rules, plus either the compressed
    // buffers or the copied cells and grain list.
    size_t bytes() const {
        return sizeof(KeyframeData) + rules.size() * sizeof(int32_t) +
               (compressed ? cellsZ.size() + grainsZ.size()
                           : cells.size() + (grains ? grains->size() * sizeof(uint32_t) : 0));
    }
};

/// What a freehand drag wrote between two records: the cells of its areas as they became,
/// and the grain list from index grainsKept on.
struct TimelinePatch {
    std::vector<CellArea> areas;
    std::vector<uint8_t> cells; // the areas' rows, one area after the other
    // applyPatch truncates the world's list to this many entries and appends grainTail, so entries
    // before it are left as they were.
    int grainsKept = 0;
    std::vector<uint32_t> grainTail;
    bool shufflePending = false;

    size_t bytes() const {
        return sizeof(TimelinePatch) + areas.size() * sizeof(CellArea) + cells.size() +
               grainTail.size() * sizeof(uint32_t);
    }
};

// One position of an excerpt, in order from the keyframe's position to the excerpt's last.
struct TimelineExcerpt::Entry {
    uint32_t ms = 0;
    PositionKind kind = PositionKind::Step;
    std::shared_ptr<const KeyframeData> keyframe;          // an edit's (or the start's)
    std::vector<std::shared_ptr<const TimelinePatch>> ops; // null: a shuffle
};

namespace {

// Number of int32 rule entries a keyframe copies, across all rule tables.
constexpr int kRuleInts = GrytAdmin::kRuleTables * GrytAdmin::kRuleEntries;
constexpr int kRunLength = 16;         // a whole grain list at least every this many keyframes
constexpr int kMaxStepsBetween = 4096; // keyframe at least this often, however cheap the steps
// Bounds in nanoseconds of step time a rebuild may replay: 60 ms to 900 ms.
constexpr uint64_t kMinReplayNanos = 60'000'000;
constexpr uint64_t kMaxReplayNanos = 900'000'000;
// Level 1 favours speed over ratio, since every keyframe passes through it.
constexpr int kZstdLevel = 1;

// Steps a rebuild may replay after its keyframe, as their cost when first run: short on small
// worlds (a keyframe costs little there), up to most of a second on the largest.
uint64_t replayNanosFor(int64_t cells) {
    // A world of half of kMaxCells gets 450 ms; a world so small its share falls under 60 ms is
    // raised to 60 ms by the clamp.
    const uint64_t share = static_cast<uint64_t>(static_cast<double>(kMaxReplayNanos) *
                                                 static_cast<double>(cells) / GrytAdmin::kMaxCells);
    return std::clamp(share, kMinReplayNanos, kMaxReplayNanos);
}

// Sizes out to the worst case, compresses, then trims to the real length; on error out is emptied
// and false returned.
bool compress(const void* data, size_t size, std::vector<uint8_t>& out) {
    out.resize(ZSTD_compressBound(size));
    const size_t n = ZSTD_compress(out.data(), out.size(), data, size, kZstdLevel);
    if (ZSTD_isError(n)) {
        out.clear();
        return false;
    }
    out.resize(n);
    out.shrink_to_fit();
    return true;
}

// Succeeds only when exactly size bytes come out, so the caller must know the uncompressed length
// (cells from width x height, grains from grainCount x 4).
bool decompress(const std::vector<uint8_t>& in, void* out, size_t size) {
    const size_t n = ZSTD_decompress(out, size, in.data(), in.size());
    return !ZSTD_isError(n) && n == size;
}

// A grain entry's four bytes go to four planes: the kinds' plane is nearly constant and the
// positions' high bytes change slowly, which the compressor finds far better apart.
void toPlanes(const uint32_t* entries, size_t count, std::vector<uint8_t>& planes) {
    // With count 3, entry i's lowest byte goes to planes[i], its next byte to planes[3 + i], and
    // so on to planes[9 + i].
    planes.resize(count * 4);
    for (size_t i = 0; i < count; ++i)
        for (size_t b = 0; b < 4; ++b)
            planes[b * count + i] = static_cast<uint8_t>(entries[i] >> (8 * b));
}

// The inverse of toPlanes: rebuilds each entry from its byte in each of the four planes, lowest
// plane to lowest byte.
void fromPlanes(const std::vector<uint8_t>& planes, size_t count, uint32_t* entries) {
    for (size_t i = 0; i < count; ++i) {
        uint32_t e = 0;
        for (size_t b = 0; b < 4; ++b)
            e |= uint32_t{planes[b * count + i]} << (8 * b);
        entries[i] = e;
    }
}

// Copies the small fields and rules, turns the grain list into a difference when base has the same
// length, splits it into planes and compresses cells and planes; null on a zstd error, so the
// caller keeps the copy. raw.grains must be set.
std::shared_ptr<const KeyframeData> compressKeyframe(const KeyframeData& raw,
                                                     const std::vector<uint32_t>* base) {
    auto done = std::make_shared<KeyframeData>();
    done->serial = raw.serial;
    done->width = raw.width;
    done->height = raw.height;
    done->grainCount = raw.grainCount;
    done->holeRow = raw.holeRow;
    done->holeCounter = raw.holeCounter;
    done->patternCountdown = raw.patternCountdown;
    done->autoOpenHole = raw.autoOpenHole;
    done->rngA = raw.rngA;
    done->rngB = raw.rngB;
    done->shufflePending = raw.shufflePending;
    done->rules = raw.rules;
    const std::vector<uint32_t>& grains = *raw.grains;
    std::vector<uint32_t> delta;
    const uint32_t* entries = grains.data();
    // Unsigned subtraction wraps, and restoreKeyframe's addition wraps back, so any pair of
    // entries round-trips exactly.
    if (base && base->size() == grains.size()) {
        delta.resize(grains.size());
        for (size_t i = 0; i < grains.size(); ++i)
            delta[i] = grains[i] - (*base)[i]; // unmoved grains give 0
        entries = delta.data();
        done->grainsDelta = true;
    }
    std::vector<uint8_t> planes;
    toPlanes(entries, grains.size(), planes);
    if (!compress(raw.cells.data(), raw.cells.size(), done->cellsZ) ||
        !compress(planes.data(), planes.size(), done->grainsZ))
        return nullptr; // it stays as copied
    done->compressed = true;
    return done;
}

} // namespace

/// Compresses keyframes in the order they come, on a thread of its own.
class KeyframeWorker {
  public:
    // running is whatever startThread reports; without a thread, add is never called and keyframes
    // are counted at their copied size.
    KeyframeWorker() {
        std::string error;
        running = startThread(
            thread, [this] { run(); }, error);
    }
    // run checks stopping before taking a job, so jobs still queued at destruction are not
    // compressed.
    ~KeyframeWorker() {
        {
            std::lock_guard<std::mutex> hold(lock);
            stopping = true;
        }
        wake.notify_all();
        if (thread.joinable()) thread.join();
    }
    /// False when there is no thread: the keyframe stays as copied.
    bool isRunning() const { return running; }

    // pending counts jobs queued or being compressed; it falls only when run finishes one.
    void add(std::shared_ptr<const KeyframeData> raw,
             std::shared_ptr<const std::vector<uint32_t>> base) {
        {
            std::lock_guard<std::mutex> hold(lock);
            queue.push_back({std::move(raw), std::move(base)});
            ++pending;
        }
        wake.notify_all();
    }
    /// The keyframes compressed since the last call.
    std::vector<std::shared_ptr<const KeyframeData>> take() {
        std::lock_guard<std::mutex> hold(lock);
        return std::exchange(done, {});
    }
    // Jobs queued or in progress; recordStep adds a due keyframe only when this is zero.
    size_t busy() {
        std::lock_guard<std::mutex> hold(lock);
        return pending;
    }
    void waitUntilIdle() {
        std::unique_lock<std::mutex> hold(lock);
        idle.wait(hold, [this] { return pending == 0; });
    }

  private:
    struct Job {
        std::shared_ptr<const KeyframeData> raw;
        std::shared_ptr<const std::vector<uint32_t>> base;
    };
    // Compresses outside the lock so add, take and busy are not held up. Clearing the job before
    // relocking drops its references to the copy and its base, so collectCompressed can find them
    // held by the timeline alone.
    void run() {
        lowerThreadPriority(5);
        std::unique_lock<std::mutex> hold(lock);
        for (;;) {
            wake.wait(hold, [this] { return stopping || !queue.empty(); });
            if (stopping) return;
            Job job = std::move(queue.front());
            queue.pop_front();
            hold.unlock();
            auto result = compressKeyframe(*job.raw, job.base.get());
            job = {};
            hold.lock();
            // A failed compression posts nothing: the stored keyframe stays as copied.
            if (result) done.push_back(std::move(result));
            --pending;
            if (pending == 0) idle.notify_all();
        }
    }

    std::thread thread;
    bool running = false;
    std::mutex lock;
    std::condition_variable wake, idle;
    std::deque<Job> queue;
    std::vector<std::shared_ptr<const KeyframeData>> done;
    size_t pending = 0;
    bool stopping = false;
};

namespace {

// Puts a keyframe's state (its grain list given apart) into world.
bool restoreKeyframe(const std::vector<std::shared_ptr<const KeyframeData>>& chain,
                     GrytAdmin& world, bool& shufflePending, std::string& error) {
    // chain runs oldest first; its last element is the keyframe whose cells and state are
    // restored, the earlier ones only supply the grain list it builds on.
    const KeyframeData& key = *chain.back();
    uint8_t* cells = world.getCells();
    if (!cells || key.width != world.getWidth() || key.height != world.getHeight()) {
        error = "the world changed size";
        return false;
    }
    // The grain list: the first of the chain whole, each later one a difference or whole.
    std::vector<uint32_t> grains, part;
    std::vector<uint8_t> planes;
    for (const auto& link : chain) {
        const size_t count = static_cast<size_t>(link->grainCount);
        // A keyframe not yet compressed holds its whole list, whatever its place in a run, so the
        // list restarts from it.
        if (!link->compressed) {
            grains = *link->grains;
            continue;
        }
        planes.resize(count * 4);
        // An empty list has nothing to decompress, so count 0 skips zstd.
        if (count > 0 && !decompress(link->grainsZ, planes.data(), planes.size())) {
            error = "damaged keyframe";
            return false;
        }
        // A difference must apply to a list of the same length, else the chain does not fit
        // together.
        if (link->grainsDelta) {
            if (grains.size() != count) {
                error = "damaged keyframe";
                return false;
            }
            part.resize(count);
            fromPlanes(planes, count, part.data());
            for (size_t i = 0; i < count; ++i)
                grains[i] += part[i];
        } else {
            grains.resize(count);
            fromPlanes(planes, count, grains.data());
        }
    }
    const size_t cellCount = static_cast<size_t>(key.width) * static_cast<size_t>(key.height);
    if (key.compressed) {
        if (!decompress(key.cellsZ, cells, cellCount)) {
            error = "damaged keyframe";
            return false;
        }
    } else {
        std::memcpy(cells, key.cells.data(), cellCount);
    }
    // The world's list is replaced whole, before the keyframe's list is appended.
    world.truncateGrains(0);
    if (!world.appendGrainEntries(grains.data(), static_cast<int>(grains.size()))) {
        error = "out of memory";
        return false;
    }
    for (int t = 0; t < GrytAdmin::kRuleTables; ++t)
        world.setRuleTable(t, key.rules.data() + t * GrytAdmin::kRuleEntries);
    world.setHoleRow(key.holeRow);
    world.setHoleCounter(key.holeCounter);
    world.setPatternCountdown(key.patternCountdown);
    world.setAutoOpenHole(key.autoOpenHole);
    setRandomState(key.rngA, key.rngB);
    shufflePending = key.shufflePending;
    return true;
}

// Undoes nothing: it sets the grain list's tail and the areas' cells to what they were after the
// drag, reading patch.cells in the order recordStroke wrote them.
void applyPatch(const TimelinePatch& patch, GrytAdmin& world, bool& shufflePending) {
    world.truncateGrains(patch.grainsKept);
    world.appendGrainEntries(patch.grainTail.data(), static_cast<int>(patch.grainTail.size()));
    uint8_t* cells = world.getCells();
    const size_t width = static_cast<size_t>(world.getWidth());
    size_t at = 0;
    for (const CellArea& area : patch.areas)
        for (int y = area.y; y < area.y + area.height; ++y) {
            std::memcpy(cells + static_cast<size_t>(y) * width + static_cast<size_t>(area.x),
                        patch.cells.data() + at, static_cast<size_t>(area.width));
            at += static_cast<size_t>(area.width);
        }
    shufflePending = patch.shufflePending;
}

} // namespace

// --- Excerpt ------------------------------------------------------------------------------------

TimelineExcerpt::TimelineExcerpt() = default;
TimelineExcerpt::~TimelineExcerpt() = default;
TimelineExcerpt::TimelineExcerpt(TimelineExcerpt&&) noexcept = default;
TimelineExcerpt& TimelineExcerpt::operator=(TimelineExcerpt&&) noexcept = default;

uint32_t TimelineExcerpt::timeAt(int64_t position) const {
    // The entries start at the keyframe's position, which may lie before first.
    const int64_t start = last - static_cast<int64_t>(entries.size()) + 1;
    if (position < first || position > last) return 0;
    return entries[static_cast<size_t>(position - start)].ms;
}

// For callers that do not need the shuffle state left at the end.
bool TimelineExcerpt::play(GrytAdmin& world, const std::function<bool(int64_t)>& visit,
                           std::string& error) const {
    bool pending = false;
    return play(world, visit, error, pending);
}

// Restores the chain's keyframe, then walks the entries: each one after the first steps the world
// or, at an edit, reloads that edit's keyframe, then applies its ops. visit is called at positions
// from first on; when it returns false, or at last, play stops and returns true.
bool TimelineExcerpt::play(GrytAdmin& world, const std::function<bool(int64_t)>& visit,
                           std::string& error, bool& shufflePending) const {
    if (empty() || chain.empty()) {
        error = "nothing kept";
        return false;
    }
    if (!restoreKeyframe(chain, world, shufflePending, error)) return false;
    int64_t position = last - static_cast<int64_t>(entries.size()) + 1;
    for (size_t i = 0; i < entries.size(); ++i, ++position) {
        const Entry& entry = entries[i];
        // The first entry is the keyframe's own position, already restored, so it neither steps
        // nor reloads.
        if (i > 0) {
            if (entry.kind == PositionKind::Step)
                world.step();
            else if (entry.keyframe &&
                     !restoreKeyframe({entry.keyframe}, world, shufflePending, error))
                return false;
        }
        // A shuffle after the position's last drawing is the next step's: it waits for it.
        size_t shown = entry.ops.size();
        // Ops [patch, null] give shown 1, so visit sees the drawn state before that shuffle is
        // applied.
        while (shown > 0 && !entry.ops[shown - 1])
            --shown;
        for (size_t o = 0; o < entry.ops.size(); ++o) {
            // At last, the trailing shuffles are never applied; they belong to the next step.
            if (o == shown && position >= first && (!visit(position) || position == last))
                return true;
            if (entry.ops[o]) {
                applyPatch(*entry.ops[o], world, shufflePending);
            } else {
                world.shuffleGrains();
                shufflePending = false;
            }
        }
        // When the position ends in a drawing, visit comes after all its ops.
        if (shown == entry.ops.size() && position >= first &&
            (!visit(position) || position == last))
            return true;
    }
    return true;
}

// --- Timeline -----------------------------------------------------------------------------------

Timeline::Timeline(size_t budgetBytes) : budgetBytes(budgetBytes) {}

Timeline::~Timeline() = default;

// serial is not reset, so results still in the worker for dropped keyframes match no entry and are
// discarded by collectCompressed.
void Timeline::clear() {
    positions.clear();
    ops.clear();
    keyframes.clear();
    spareCells = {};
    spareGrains = {};
    used = 0;
    firstPosition = 0;
    firstOpNumber = 0;
    // -1 marks that no position is shown.
    shownPosition = -1;
    nanosSinceKeyframe = 0;
    stepsSinceKeyframe = 0;
    runLength = 0;
    lastGrains.reset();
}

// Needs recording on and a world with cells; the worker is made once and kept across clears.
void Timeline::start(const GrytAdmin& world, bool shufflePending, uint32_t ms) {
    clear();
    if (!isOn() || !world.getCells()) return;
    if (!worker) worker = std::make_unique<KeyframeWorker>();
    positions.push_back({0, ms, PositionKind::Start});
    used += sizeof(Position);
    shownPosition = 0;
    addKeyframe(world, shufflePending, 0);
}

// Copies the whole state now and queues it for compression; the new keyframe's grain list becomes
// the base for the next one.
void Timeline::addKeyframe(const GrytAdmin& world, bool shufflePending, int64_t position) {
    auto data = std::make_shared<KeyframeData>();
    data->serial = ++serial;
    data->width = world.getWidth();
    data->height = world.getHeight();
    data->grainCount = world.getGrainCount();
    data->holeRow = world.getHoleRow();
    data->holeCounter = world.getHoleCounter();
    data->patternCountdown = world.getPatternCountdown();
    data->autoOpenHole = world.getAutoOpenHole();
    data->rngA = rngA;
    data->rngB = rngB;
    data->shufflePending = shufflePending;
    data->rules.resize(kRuleInts);
    for (int t = 0; t < GrytAdmin::kRuleTables; ++t)
        std::memcpy(data->rules.data() + t * GrytAdmin::kRuleEntries, world.ruleTable(t),
                    sizeof(int32_t) * GrytAdmin::kRuleEntries);
    const size_t cellCount = static_cast<size_t>(world.getWidth()) * world.getHeight();
    // The last keyframe's memory, already paged in, copies far faster than fresh memory.
    if (spareCells.size() == cellCount) data->cells = std::move(spareCells);
    data->cells.resize(cellCount);
    std::memcpy(data->cells.data(), world.getCells(), cellCount);
    const uint32_t* list = world.grainList();
    const size_t grainCount = static_cast<size_t>(world.getGrainCount());
    // Starts from the spare list's memory when collectCompressed left one; it is resized to fit
    // either way.
    auto grains = std::make_shared<std::vector<uint32_t>>(std::move(spareGrains));
    grains->resize(grainCount);
    if (grainCount > 0) std::memcpy(grains->data(), list, grainCount * sizeof(uint32_t));
    data->grains = grains;

    // Its list builds on the keyframe before while the run is short and the length kept.
    const bool whole = keyframes.empty() || !lastGrains || runLength + 1 >= kRunLength ||
                       lastGrains->size() != grains->size();
    // After a whole list, runLength climbs 1 to 15 over the next keyframes; the one where
    // runLength + 1 reaches 16 is whole again, so each whole list is followed by at most 15
    // differences.
    runLength = whole ? 0 : runLength + 1;
    auto base = whole ? nullptr : lastGrains;
    lastGrains = grains;
    keyframes.push_back({position, whole, data});
    nanosSinceKeyframe = 0;
    stepsSinceKeyframe = 0;
    // With a worker, the copy is not counted; its compressed size is added when collectCompressed
    // swaps it in.
    if (worker && worker->isRunning())
        worker->add(std::move(data), std::move(base));
    else
        used += data->bytes(); // nothing will make it smaller
    // Counted bytes only change when no worker is running, so dropping here mostly covers that
    // case.
    keepWithinBudget();
}

// Swaps each compressed result in for the stored copy with the same serial and counts its size.
void Timeline::collectCompressed() {
    if (!worker) return;
    for (auto& done : worker->take()) {
        // The keyframe may have gone meanwhile (old past dropped, or a future dropped).
        for (auto it = keyframes.rbegin(); it != keyframes.rend(); ++it) {
            if (it->data->serial != done->serial) continue;
            std::shared_ptr<const KeyframeData> copied = std::exchange(it->data, std::move(done));
            // Made by us and held by nothing else: its cells' memory serves the next copy.
            if (copied.use_count() == 1) {
                auto& raw = const_cast<KeyframeData&>(*copied);
                spareCells = std::move(raw.cells);
                // Its list too, unless it is the base of the next keyframe's difference.
                if (raw.grains.use_count() == 1)
                    spareGrains = std::move(const_cast<std::vector<uint32_t>&>(*raw.grains));
            }
            // The copied form was never counted while the worker ran, so only the compressed size
            // is added.
            used += it->data->bytes();
            break;
        }
    }
    keepWithinBudget();
}

// Drops whole runs from the oldest until under budget. With whole flags [W, d, d, W, d], next is 3
// and the first three keyframes go.
void Timeline::keepWithinBudget() {
    while (used > budgetBytes && !keyframes.empty()) {
        // The oldest run: its first keyframe up to the next whole one.
        size_t next = 1;
        while (next < keyframes.size() && !keyframes[next].whole)
            ++next;
        if (next >= keyframes.size()) {
            // Not even the newest run fits: everything goes, and the next record starts anew.
            clear();
            return;
        }
        const int64_t newFirst = keyframes[next].position;
        // Only sizes that were counted are taken off: compressed keyframes, or every keyframe when
        // no worker runs.
        for (size_t k = 0; k < next; ++k)
            if (keyframes[k].data->compressed || !worker || !worker->isRunning())
                used -= keyframes[k].data->bytes();
        keyframes.erase(keyframes.begin(), keyframes.begin() + static_cast<ptrdiff_t>(next));
        // Ops before the first op of the new oldest position belong to dropped positions.
        const int64_t newFirstOp = positions[static_cast<size_t>(newFirst - firstPosition)].firstOp;
        while (firstOpNumber < newFirstOp) {
            if (ops.front().patch) used -= ops.front().patch->bytes();
            used -= sizeof(Op);
            ops.pop_front();
            ++firstOpNumber;
        }
        while (firstPosition < newFirst) {
            positions.pop_front();
            used -= sizeof(Position);
            ++firstPosition;
        }
        // A shown position that was dropped moves to the new oldest.
        shownPosition = std::max(shownPosition, firstPosition);
    }
}

// Takes in compressed keyframes and, when an older position is shown, drops everything after it;
// false when nothing is kept, so the caller starts anew.
bool Timeline::beforeRecord() {
    collectCompressed();
    if (!positions.empty() && !showsNewest()) dropFuture();
    return !positions.empty();
}

void Timeline::dropFuture() {
    if (positions.empty() || showsNewest()) return;
    dropBack(shownPosition);
}

// Removes the ops, positions and keyframes after keepLast.
void Timeline::dropBack(int64_t keepLast) {
    const int64_t end = opEnd(keepLast);
    while (firstOpNumber + static_cast<int64_t>(ops.size()) > end) {
        if (ops.back().patch) used -= ops.back().patch->bytes();
        used -= sizeof(Op);
        ops.pop_back();
    }
    while (newest() > keepLast) {
        positions.pop_back();
        used -= sizeof(Position);
    }
    while (!keyframes.empty() && keyframes.back().position > keepLast) {
        if (keyframes.back().data->compressed || !worker || !worker->isRunning())
            used -= keyframes.back().data->bytes();
        keyframes.pop_back();
    }
    // The next keyframe starts a run of its own: the newest one's list may not be at hand.
    lastGrains.reset();
    runLength = 0;
    // A keyframe at or before keepLast remains, since the oldest kept position always has one.
    stepsSinceKeyframe = static_cast<int>(keepLast - keyframes.back().position);
    nanosSinceKeyframe = 0;
    shownPosition = keepLast;
}

// The new position's ops start at the next op number, so ops recorded from now on belong to it.
void Timeline::pushPosition(PositionKind kind, uint32_t ms) {
    positions.push_back({firstOpNumber + static_cast<int64_t>(ops.size()), ms, kind});
    used += sizeof(Position);
    shownPosition = newest();
}

// With position 5 starting at op 10 and position 6 at op 12, opEnd(5) is 12, so position 5 owns
// ops 10 and 11.
int64_t Timeline::opEnd(int64_t position) const {
    if (position >= newest()) return firstOpNumber + static_cast<int64_t>(ops.size());
    return positions[static_cast<size_t>(position + 1 - firstPosition)].firstOp;
}

// Nothing kept turns this step into a fresh start.
void Timeline::recordStep(const GrytAdmin& world, uint32_t ms, uint64_t stepNanos) {
    if (!isOn()) return;
    if (!beforeRecord()) {
        start(world, false, ms);
        return;
    }
    pushPosition(PositionKind::Step, ms);
    nanosSinceKeyframe += stepNanos;
    ++stepsSinceKeyframe;
    const int64_t cells = int64_t{world.getWidth()} * world.getHeight();
    // On a world of kMaxCells cells a keyframe is due after 900 ms of step time; on any world,
    // after 4096 steps.
    const bool due =
        nanosSinceKeyframe >= replayNanosFor(cells) || stepsSinceKeyframe >= kMaxStepsBetween;
    // One keyframe at a time on its way: a worker that falls behind makes them rarer.
    if (due && (!worker || worker->busy() == 0))
        addKeyframe(world, false, newest());
    else
        keepWithinBudget();
}

// A null op attaches to the newest position; with nothing kept the shuffle is not recorded.
void Timeline::recordShuffle() {
    if (!isOn() || !beforeRecord()) return;
    ops.push_back({nullptr});
    used += sizeof(Op);
    keepWithinBudget();
}

// Every edit gets a keyframe at its own position, which play reloads instead of replaying.
void Timeline::recordEdit(const GrytAdmin& world, bool shufflePending, uint32_t ms) {
    if (!isOn()) return;
    if (!beforeRecord()) {
        start(world, shufflePending, ms);
        return;
    }
    pushPosition(PositionKind::Edit, ms);
    addKeyframe(world, shufflePending, newest());
}

// Stores the clipped areas' cells and the grain list from grainsKept on as they are now.
void Timeline::recordStroke(const GrytAdmin& world, const std::vector<CellArea>& areas,
                            int grainsKept, bool shufflePending, bool startsPosition, uint32_t ms) {
    if (!isOn()) return;
    if (!beforeRecord()) {
        start(world, shufflePending, ms);
        return;
    }
    auto patch = std::make_shared<TimelinePatch>();
    const int width = world.getWidth();
    const uint8_t* cells = world.getCells();
    for (const CellArea& wanted : areas) {
        const CellArea area = clipArea(wanted, width, 0, world.getHeight() - 1);
        if (area.empty()) continue;
        patch->areas.push_back(area);
        for (int y = area.y; y < area.y + area.height; ++y) {
            const uint8_t* row = cells + static_cast<size_t>(y) * width + area.x;
            patch->cells.insert(patch->cells.end(), row, row + area.width);
        }
    }
    // Clamping keeps grainTail's range inside the world's list.
    patch->grainsKept = std::clamp(grainsKept, 0, world.getGrainCount());
    patch->grainTail.assign(world.grainList() + patch->grainsKept,
                            world.grainList() + world.getGrainCount());
    patch->shufflePending = shufflePending;
    // Pushed before the op, so the new position's first op is this patch; otherwise the patch
    // joins the newest position.
    if (startsPosition) pushPosition(PositionKind::Stroke, ms);
    used += sizeof(Op) + patch->bytes();
    ops.push_back({std::move(patch)});
    keepWithinBudget();
}

uint32_t Timeline::timeAt(int64_t position) const {
    if (position < oldest() || position > newest()) return 0;
    return positions[static_cast<size_t>(position - firstPosition)].ms;
}

PositionKind Timeline::kindAt(int64_t position) const {
    // Outside the kept span the answer is Step.
    if (position < oldest() || position > newest()) return PositionKind::Step;
    return positions[static_cast<size_t>(position - firstPosition)].kind;
}

// Positions that changed the world by drawing or editing rather than stepping, clamped to the kept
// span.
std::vector<int64_t> Timeline::editsBetween(int64_t first, int64_t last) const {
    std::vector<int64_t> found;
    first = std::max(first, oldest());
    last = std::min(last, newest());
    for (int64_t p = first; p <= last; ++p) {
        const PositionKind kind = positions[static_cast<size_t>(p - firstPosition)].kind;
        if (kind == PositionKind::Edit || kind == PositionKind::Stroke) found.push_back(p);
    }
    return found;
}

// Keyframes at 0, 40 and 90 with position 50: upper_bound finds 90 at index 2, giving index 1. A
// keyframe at or before position must exist.
size_t Timeline::keyframeIndexAtOrBefore(int64_t position) const {
    auto it = std::upper_bound(keyframes.begin(), keyframes.end(), position,
                               [](int64_t p, const Keyframe& k) { return p < k.position; });
    return static_cast<size_t>(it - keyframes.begin()) - 1;
}

// Walks back while the keyframe is a compressed difference; an uncompressed keyframe, a whole one
// or index 0 ends the chain, which is returned oldest first.
std::vector<std::shared_ptr<const KeyframeData>> Timeline::chainOf(size_t keyframe) const {
    std::vector<std::shared_ptr<const KeyframeData>> chain;
    for (size_t k = keyframe;; --k) {
        const auto& data = keyframes[k].data;
        chain.push_back(data);
        if (!data->compressed || !data->grainsDelta || k == 0) break;
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// Starts at the keyframe at or before first, so entries before first exist only to be replayed.
TimelineExcerpt Timeline::excerpt(int64_t first, int64_t last) const {
    TimelineExcerpt out;
    if (positions.empty()) return out;
    first = std::max(first, oldest());
    last = std::min(last, newest());
    if (first > last) return out;
    const size_t k = keyframeIndexAtOrBefore(first);
    out.chain = chainOf(k);
    out.first = first;
    out.last = last;
    size_t nextKey = k + 1;
    for (int64_t p = keyframes[k].position; p <= last; ++p) {
        const Position& at = positions[static_cast<size_t>(p - firstPosition)];
        TimelineExcerpt::Entry entry;
        entry.ms = at.ms;
        entry.kind = at.kind;
        // nextKey moves to the first keyframe at or after p.
        while (nextKey < keyframes.size() && keyframes[nextKey].position < p)
            ++nextKey;
        // Only Edit and Start entries carry a keyframe; step keyframes only serve as starting
        // points, and replay steps through them.
        if ((at.kind == PositionKind::Edit || at.kind == PositionKind::Start) &&
            nextKey < keyframes.size() && keyframes[nextKey].position == p)
            entry.keyframe = keyframes[nextKey].data;
        for (int64_t o = at.firstOp; o < opEnd(p); ++o)
            entry.ops.push_back(ops[static_cast<size_t>(o - firstOpNumber)].patch);
        out.entries.push_back(std::move(entry));
    }
    return out;
}

// Rebuilds the one position into world and marks it shown, so the next record drops the positions
// after it.
bool Timeline::show(int64_t position, GrytAdmin& world, bool& shufflePending) {
    collectCompressed();
    if (positions.empty() || position < oldest() || position > newest()) return false;
    const TimelineExcerpt part = excerpt(position, position);
    std::string error;
    if (!part.play(
            world, [](int64_t) { return true; }, error, shufflePending))
        return false;
    shownPosition = position;
    return true;
}

// Blocks until every queued keyframe is compressed, then swaps them all in.
void Timeline::waitUntilCompressed() {
    if (worker) worker->waitUntilIdle();
    collectCompressed();
}

} // namespace gryt
