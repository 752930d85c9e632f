#include "core/FloodFill.h"
#include "core/Grytadmin.h"
#include "core/LargeArray.h"
#include <algorithm>
#include <bit>
#include <new>
#include <vector>

namespace {

// One bit per cell: the cells the fill has reached. Rows are padded to whole 64-bit words so
// that the sweep can combine a row with its neighbours a word at a time.
class CellMarks {
  public:
    bool make(int width, int height) {
        wordsPerRow = (static_cast<size_t>(width) + 63) / 64;
        words = gryt::LargeArray<uint64_t>::make(wordsPerRow * static_cast<size_t>(height));
        return static_cast<bool>(words);
    }
    uint64_t* row(int y) const { return words.get() + static_cast<size_t>(y) * wordsPerRow; }
    bool test(int x, int y) const { return (row(y)[x >> 6] >> (x & 63)) & 1; }
    void setRun(int y, int left, int right) {
        uint64_t* w = row(y);
        const int a = left >> 6;
        const int b = right >> 6;
        const uint64_t from = ~uint64_t{0} << (left & 63);
        const uint64_t to = ~uint64_t{0} >> (63 - (right & 63));
        if (a == b) {
            w[a] |= from & to;
            return;
        }
        w[a] |= from;
        std::fill(w + a + 1, w + b, ~uint64_t{0});
        w[b] |= to;
    }
    size_t wordsPerRow = 0;

  private:
    gryt::LargeArray<uint64_t> words;
};

// Row y over columns x1..x2 lies next to a run filled in row y - dy that covered them.
struct Span {
    int y;
    int x1;
    int x2;
    int dy; // +1 or -1: the side away from that run
};

// What a fill reached: its cells and the rectangle around them.
struct Reach {
    int64_t cells = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The scanline fill proper. Match says whether an unreached cell belongs to the region by
// its byte as it was before the fill (a filled cell is marked, so what Take writes into it
// is never looked at again); Take(row, left, right) fills a run of such cells.
template <class Match, class Take> class Filler {
  public:
    Filler(uint8_t* cells, int width, int height, CellMarks& marks, std::vector<Span>& stack,
           Match match, Take take)
        : cells(cells), width(width), height(height), marks(marks), stack(stack),
          limit(stack.capacity()), match(match), take(take) {}

    Reach run(int x, int y) {
        reach = {0, x, y, x, y};
        seed(x, y);
        drain();
        while (dropped) {
            dropped = false;
            sweep();
        }
        return reach;
    }

  private:
    bool fillable(int x, int y) const {
        return match(cells[static_cast<size_t>(y) * width + x]) && !marks.test(x, y);
    }

    // Fills the whole run of fillable cells through the fillable cell (x, y). Runs are only
    // ever filled whole, so no cell of a row's run of matching cells is marked while one is
    // not: the ends are found by the cells alone.
    void fillRun(int x, int y, int& left, int& right) {
        const uint8_t* line = cells + static_cast<size_t>(y) * width;
        left = x;
        while (left > 0 && match(line[left - 1]))
            --left;
        right = x;
        while (right < width - 1 && match(line[right + 1]))
            ++right;
        marks.setRun(y, left, right);
        take(y, left, right);
        reach.cells += right - left + 1;
        reach.left = std::min(reach.left, left);
        reach.right = std::max(reach.right, right);
        reach.top = std::min(reach.top, y);
        reach.bottom = std::max(reach.bottom, y);
    }

    void push(int y, int x1, int x2, int dy) {
        if (y < 1 || y > height - 2) return; // rows 0 and height-1 are never filled
        if (stack.size() >= limit) {
            dropped = true; // the sweep finds what this span would have
            return;
        }
        stack.push_back({y, x1, x2, dy});
    }

    void seed(int x, int y) {
        int left = 0, right = 0;
        fillRun(x, y, left, right);
        push(y + 1, left, right, 1);
        push(y - 1, left, right, -1);
    }

    // Every span's row is scanned under it; a run found there is followed on, away from the
    // run that led to it, and back toward that row only where it sticks out beyond the span
    // (the cells just past a span's ends there are filled or not fillable).
    void drain() {
        while (!stack.empty()) {
            const Span s = stack.back();
            stack.pop_back();
            for (int x = s.x1; x <= s.x2;) {
                if (!fillable(x, s.y)) {
                    ++x;
                    continue;
                }
                int left = 0, right = 0;
                fillRun(x, s.y, left, right);
                push(s.y + s.dy, left, right, s.dy);
                if (left < s.x1 - 1) push(s.y - s.dy, left, s.x1 - 2, -s.dy);
                if (right > s.x2 + 1) push(s.y - s.dy, s.x2 + 2, right, -s.dy);
                x = right + 2;
            }
        }
    }

    // After spans were dropped: seeds every unreached fillable cell next to a reached one, row
    // by row. A sweep during which nothing was dropped leaves the region complete.
    void sweep() {
        const size_t n = marks.wordsPerRow;
        const uint64_t lastWordMask = width % 64 ? (uint64_t{1} << (width % 64)) - 1 : ~uint64_t{0};
        // The rows reached and the one on either side of them.
        for (int y = std::max(reach.top - 1, 1); y <= std::min(reach.bottom + 1, height - 2); ++y) {
            for (size_t k = 0; k < n; ++k) {
                const uint64_t* here = marks.row(y);
                const uint64_t v = here[k];
                uint64_t near = marks.row(y - 1)[k] | marks.row(y + 1)[k] | v << 1 | v >> 1;
                if (k > 0) near |= here[k - 1] >> 63;
                if (k + 1 < n) near |= here[k + 1] << 63;
                uint64_t candidates = near & ~v & (k + 1 == n ? lastWordMask : ~uint64_t{0});
                while (candidates) {
                    const int x = static_cast<int>(k * 64) + std::countr_zero(candidates);
                    candidates &= candidates - 1;
                    if (!fillable(x, y)) continue;
                    seed(x, y);
                    drain();
                }
            }
        }
    }

    uint8_t* cells;
    int width;
    int height;
    CellMarks& marks;
    std::vector<Span>& stack; // never grows past the capacity it came with
    size_t limit;
    Match match;
    Take take;
    bool dropped = false;
    Reach reach;
};

template <class Match, class Take>
Reach runFill(GrytAdmin& world, CellMarks& marks, std::vector<Span>& stack, int x, int y,
              Match match, Take take) {
    Filler<Match, Take> filler(world.getCells(), world.getWidth(), world.getHeight(), marks, stack,
                               match, take);
    return filler.run(x, y);
}

// The row of a cell position (below 2^24) without a division per grain: a reciprocal that is
// at most one row short, then corrected.
class RowOf {
  public:
    explicit RowOf(int width) : width(width), factor((uint64_t{1} << 40) / width) {}
    int operator()(int position) const {
        int y = static_cast<int>((static_cast<uint64_t>(position) * factor) >> 40);
        if ((y + 1) * width <= position) ++y;
        return y;
    }

  private:
    int width;
    uint64_t factor;
};

// Removes the grains on marked cells from the list, the others keeping their order: one
// pass that moves the kept entries up, then the list is cut after them.
int removeMarkedGrains(GrytAdmin& world, const CellMarks& marks) {
    const int width = world.getWidth();
    const int count = world.getGrainCount();
    const uint32_t* list = world.grainList();
    const RowOf rowOf(width);
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const uint32_t entry = list[i];
        const int position = static_cast<int>(entry & 0xFFFFFF);
        const int y = rowOf(position);
        if (marks.test(position - y * width, y)) continue;
        if (kept != i) world.setGrain(kept, entry);
        ++kept;
    }
    world.truncateGrains(kept);
    return count - kept;
}

} // namespace

CellEdit FloodFill::fill(GrytAdmin& world, int x, int y, const CellPen& pen) const {
    uint8_t* cells = world.getCells();
    const int width = world.getWidth();
    const int height = world.getHeight();
    if (!cells || x < 0 || x >= width || y < 1 || y > height - 2) return {};
    const uint8_t start = cells[static_cast<size_t>(y) * width + x];
    const bool grainMode = pen.mask == DrawGryt;
    if (!grainMode && pen.mask != DrawBackground && isGrainCell(start)) return {};
    if (grainMode && (pen.erases() ? !isGrainCell(start) : (start & 0x0F) != 0)) return {};
    CellMarks marks;
    if (!marks.make(width, height)) return {};
    std::vector<Span> stack;
    try {
        stack.reserve(stackLimit);
    } catch (const std::bad_alloc&) {
        return {};
    }

    CellEdit edit;
    const uint8_t keep = pen.keepMask();
    const uint8_t value = pen.value();
    const auto write = [cells, width, keep, value](int row, int left, int right) {
        uint8_t* line = cells + static_cast<size_t>(row) * width;
        for (int col = left; col <= right; ++col)
            line[col] = static_cast<uint8_t>((line[col] & keep) | value);
    };
    switch (pen.mask) {
    case DrawForeground: {
        const int fg = start & 0x0F;
        const auto sameForeground = [fg](uint8_t c) { return (c & 0x0F) == fg; };
        edit.cells = runFill(world, marks, stack, x, y, sameForeground, write).cells;
        break;
    }
    case DrawBackground: {
        const int bg = start & 0xF0;
        const auto sameBackground = [bg](uint8_t c) { return (c & 0xF0) == bg; };
        edit.cells = runFill(world, marks, stack, x, y, sameBackground, write).cells;
        break;
    }
    case DrawDirect: {
        const auto sameByte = [start](uint8_t c) { return c == start; };
        edit.cells = runFill(world, marks, stack, x, y, sameByte, write).cells;
        break;
    }
    case DrawGryt:
        if (pen.erases()) {
            const auto grain = [](uint8_t c) { return isGrainCell(c); };
            const auto empty = [cells, width](int row, int left, int right) {
                uint8_t* line = cells + static_cast<size_t>(row) * width;
                for (int col = left; col <= right; ++col)
                    line[col] &= 0xF0;
            };
            const Reach reach = runFill(world, marks, stack, x, y, grain, empty);
            edit.cells = reach.cells;
            edit.grainsRemoved = removeMarkedGrains(world, marks);
        } else {
            const int before = world.getGrainCount();
            const GrainShades shades(pen.colour);
            const auto emptyCell = [](uint8_t c) { return (c & 0x0F) == 0; };
            const auto place = [&world, &shades, width](int row, int left, int right) {
                const int rowStart = row * width;
                for (int col = left; col <= right; ++col)
                    world.addGrain(shades.at(col, row), rowStart + col);
            };
            edit.cells = runFill(world, marks, stack, x, y, emptyCell, place).cells;
            edit.grainsAdded = world.getGrainCount() - before;
        }
        break;
    }
    return edit;
}
