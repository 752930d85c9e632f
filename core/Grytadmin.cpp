/*
 * Holds a grain world: one byte per cell (foreground in bits 0..3, background in bits 4..7), a
 * list of grain entries (cell position in bits 0..23, value in bits 24..31, the value also naming
 * the rule table that moves the grain), rule tables of direction codes, and a 256-entry colour
 * table indexed by cell byte. Drawing primitives stamp squares, lines and frames into the cells,
 * while the grain-list functions keep each entry's cell foreground in step with it, except
 * appendGrainEntries and setGrain, which touch only the list. step moves every grain once through
 * its table, drawing from the shared generator gryt::rngA and gryt::rngB, and then may open or
 * close holes in the barrier row. The cell array comes from outside, through attachCells or, on
 * load, from the owner's prepareCells.
 */
#include "core/Grytadmin.h"
#include "core/Random.h"
#include "core/Worldfile.h"
#include <algorithm>
#include <cstring>
#include <new>

namespace {

// The five built-in behaviours, one string of 16 slots per neighbour status 0..15.
constexpr const char* kPresetRows[GrytAdmin::kPresets][16] = {
    // "Normal gryt"
    {"DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDR", "DDDDDDDDDDDDDDRR",
     "DDDDDDDDDDDDDDDL", "DDDDDDDDDDDDDDLL", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD",
     "RRRRRRLLLLLLXXXX", "RRRRRRRLLLLLLLXX", "RRRRRRRRRRRRRRXX", "RRRRRRRRRRRRRRRR",
     "LLLLLLLLLLLLLLXX", "LLLLLLLLLLLLLLLL", "XXXXXXXUUUUUUUUU", "XXXXXXXXXXXXXXXX"},
    // "Real gryt"
    {"DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDRRR", "DDDDDDDDDDDDRRRR",
     "DDDDDDDDDDDDDLLL", "DDDDDDDDDDDDLLLL", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD",
     "RLXXXXXXXXXXXXXX", "RRRRRRLLLLLLXXXX", "RXXXXXXXXXXXXXXX", "RRRRRRRRRRRRXXXX",
     "LXXXXXXXXXXXXXXX", "LLLLLLLLLLLLXXXX", "XXXXXXXXXXXXXXXX", "XXXXXXXXXXXXXXXX"},
    // "Dusty gryt"
    {"DDDDDDDDDURRRLLL", "DDDDDDDDDDRRRLLL", "DDDDDDDDDDRRRRRR", "DDDDDDDDDDRRRRRR",
     "DDDDDDDDDDLLLLLL", "DDDDDDDDDDLLLLLL", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD",
     "RRRRRRLLLLLLUXXX", "RRRRRRRLLLLLLLXX", "RRRRRRRRRRRRRRUX", "RRRRRRRRRRRRRRRX",
     "LLLLLLLLLLLLLLUX", "LLLLLLLLLLLLLLLX", "XXXXXXXXXXXXUUUU", "XXXXXXXXXXXXXXXX"},
    // "Boiling gryt"
    {"DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDR", "DDDDDDDDDDDDDDRR",
     "DDDDDDDDDDDDDDDL", "DDDDDDDDDDDDDDLL", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD",
     "RRRRRRLLLLLLXXXX", "RRRRRRRLLLLLLLXX", "RRRRRRRRRRRRRRXX", "RRRRRRRRRRRRRRRR",
     "LLLLLLLLLLLLLLXX", "LLLLLLLLLLLLLLLL", "UUUUUUUUUUUUUUUU", "XXXXXXXXXXXXXXXX"},
    // "Magical gryt"
    {"DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDRRLL", "DDDDDDDDDDDDDRRR", "XXXXXXXXXXXXXXXD",
     "DDDDDDDDDDDDDLLL", "XXXXXXXXXXXXXXXD", "XXXXXXXXXXXXXXXU", "XXXXXXXXXXXXXXXD",
     "RRRRRRLLLLLLXXXX", "RRRRRRRLLLLLLLXX", "XXXXXXXXXXXRRRRR", "XXXXXXXXXXXXXXXR",
     "XXXXXXXXXXXLLLLL", "LXXXXXXXXXXXXXXX", "XXXXXXXXXXXXXXXX", "XXXXXXXXXXXXXXXX"},
};

// Signed counters that a file may set to any value must wrap, not overflow.
int wrapAdd(int a, int b) {
    // The sum is taken unsigned and converted back, so INT32_MAX + 1 comes out as INT32_MIN
    // instead of overflowing.
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// Integer fraction of a size: multiply first, then divide, truncating.
int frac(int size, int n, int d) {
    // Example: frac(200, 30, 112) is 6000 / 112 = 53. The 64-bit product keeps a large size from
    // overflowing before the division.
    return static_cast<int>(static_cast<int64_t>(size) * n / d);
}

int clampInt(int64_t v, int lo, int hi) {
    return static_cast<int>(std::max<int64_t>(lo, std::min<int64_t>(hi, v)));
}

} // namespace

// If memory for the grain list cannot be had, the capacity is 0, and addGrain then grows the list
// before its first write. Every rule table starts out compiled from preset 0's letters.
GrytAdmin::GrytAdmin(GrytOwner* owner) : owner(owner) {
    grains = gryt::LargeArray<uint32_t>::make(kInitialCapacity);
    grainCapacity = grains ? kInitialCapacity : 0;
    resetColors();
    for (int p = 0; p < kPresets; ++p)
        for (int status = 0; status < 16; ++status)
            putPresetRow(p, status, kPresetRows[p][status]);
    for (int t = 0; t < kRuleTables; ++t)
        compileRules(t, presetTables[0]);
}

GrytAdmin::~GrytAdmin() = default;

void GrytAdmin::setNewWorldDefaults() {
    penWidth = 2;
    eraserWidth = 4;
    userDrawing = 1;
    resetColors();
    // Stored without the palette-relative marker, as the canvas's colour setters store colours.
    static constexpr struct {
        int slot;
        uint32_t color;
    } kNamedForeColors[] = {{0, 0x000000},  {1, 0x808080},  {12, 0xFFFFFF},
                            {13, 0x808080}, {14, 0xFFFF00}, {15, 0xFF0000}};
    // Each named foreground colour goes into every colour table entry that forEachForeEntry gives
    // for its slot.
    for (const auto& named : kNamedForeColors)
        forEachForeEntry(named.slot, [&](int entry) { colorTable[entry] = named.color; });
    // Entry 16 is the byte of a cell with foreground 0 and background 1.
    colorTable[1 * 16] = 0xFF0000; // background slot 1
}

// A status's 16 letters fill entries status*16 to status*16+15, the same status-row and
// random-slot layout that the rule tables use.
void GrytAdmin::putPresetRow(int preset, int status, const char* letters) {
    std::memcpy(&presetTables[preset][status * 16], letters, 16);
}

// --- World size and cells ---------------------------------------------------------------

void GrytAdmin::setWorldSize(int w, int h) {
    // Passing no cells always empties the grain list.
    attachCells(nullptr, w, h);
}

// The grain list survives only when a non-null array with the same number of cells takes the old
// one's place.
void GrytAdmin::attachCells(uint8_t* newCells, int w, int h) {
    // Grain positions of a world with another number of cells point nowhere.
    if (!newCells || static_cast<int64_t>(w) * h != static_cast<int64_t>(width) * height)
        grainCount = 0;
    cells = newCells;
    width = w;
    height = h;
}

void GrytAdmin::clearCells() {
    if (!cells) return;
    std::memset(cells, 0, static_cast<size_t>(width) * height);
}

void GrytAdmin::initWorld() {
    if (!cells) return;
    const int W = width;
    const int H = height;
    // The layout is drawn on a 112 by 192 grid scaled to the world. For a world 224 cells wide,
    // x(30) is 60.
    const auto x = [W](int n) { return frac(W, n, 112); };
    const auto y = [H](int n) { return frac(H, n, 192); };

    clearCells();
    // Value 1 with keep mask 0xF0 sets the foreground to 1 and keeps each cell's background.
    drawFrame(0, 0, W - 1, H - 1, 1, 0xF0);
    drawFrame(x(30), y(150), x(88), y(181), 1, 0xF0);
    // Value 0 with keep mask 0xF0 empties the foreground, so these strokes cut openings into the
    // frame drawn just before.
    stampLine(x(30), y(150), x(90), y(150), 0, 1, 0xF0); // the box's open top
    stampLine(x(32), y(181), x(34), y(181), 0, 1, 0xF0); // a gap in its bottom

    stampLine(0, y(37), x(78), y(82), 1, 2, 0xF0);
    stampLine(x(100), y(86), x(60), y(116), 1, 2, 0xF0);
    stampLine(x(100), y(66), x(100), y(86), 1, 2, 0xF0);

    stampLine(x(47), y(140), x(59), y(128), 1, 1, 0xF0);
    stampLine(x(59), y(128), x(71), y(140), 1, 1, 0xF0);
    stampLine(x(35), y(147), x(59), y(164), 1, 1, 0xF0);
    stampLine(x(61), y(163), x(85), y(147), 1, 1, 0xF0);

    // The right end at W is clamped to column W-1 by stampSquare. holeRow is set to this same row
    // below.
    stampLine(0, y(24), W, y(24), 1, 1, 0xF0); // the barrier

    // Grain values 12 and 13 move by preset 0 and values 14 and 15 by preset 3, while tables 0 to
    // 4 take the five presets in order.
    compileRules(12, presetTables[0]);
    compileRules(13, presetTables[0]);
    compileRules(14, presetTables[3]);
    compileRules(15, presetTables[3]);
    for (int p = 0; p < kPresets; ++p)
        compileRules(p, presetTables[p]);

    grainCount = 0;
    // The store cycles through these values by the count so far, so of every 8 grains one is 15,
    // one is 13, three are 14 and three are 12.
    static constexpr int kStoreValues[8] = {15, 13, 14, 12, 14, 12, 14, 12};
    for (int row = y(4); row < y(24); ++row)
        for (int col = 1; col < W - 1; ++col)
            addGrainAt(kStoreValues[grainCount % 8], col, row);
    // step moves grains in list order, so shuffling keeps that order from following the rows the
    // store was filled in.
    shuffleGrains();
    holeRow = y(24);
}

// --- Grain list ---------------------------------------------------------------------------

void GrytAdmin::resetGrains() {
    // Only the list shrinks here; the cells keep their grain foregrounds (removeAllGrains empties
    // them first). A list at the initial capacity is reused.
    grainCount = 0;
    if (!grains || grainCapacity > kInitialCapacity) {
        grains = gryt::LargeArray<uint32_t>::make(kInitialCapacity);
        grainCapacity = grains ? kInitialCapacity : 0;
    }
}

bool GrytAdmin::growGrains() {
    // The list grows by an eighth plus 256: 0 becomes 256, and 1024 becomes 128 + 1024 + 256 =
    // 1408. On failure the old list stays as it was.
    const int64_t wanted = static_cast<int64_t>(grainCapacity) / 8 + grainCapacity + 256;
    if (wanted > kMaxGrains) return false; // more entries than any use for them
    const int newCapacity = static_cast<int>(wanted);
    auto bigger = gryt::LargeArray<uint32_t>::make(static_cast<size_t>(newCapacity));
    if (!bigger) return false;
    if (grainCount > 0) std::memcpy(bigger.get(), grains.get(), sizeof(uint32_t) * grainCount);
    grains = std::move(bigger);
    grainCapacity = newCapacity;
    return true;
}

void GrytAdmin::addGrain(int value, int position) {
    // Values above 15 would name a rule table that does not exist.
    if (!cells || value < 0 || value > 15) return;
    if (position < 0 || static_cast<int64_t>(position) >= static_cast<int64_t>(width) * height)
        return;
    if (grainCount >= grainCapacity && !growGrains()) return;
    grains[grainCount++] = static_cast<uint32_t>(position) | (static_cast<uint32_t>(value) << 24);
    cells[position] = static_cast<uint8_t>((cells[position] & 0xF0) | value);
}

// Grains in columns x..x+w-1 and rows y..y+h-1 leave the list and their cells lose their
// foreground, while the rest move up in order. The far ends are 64-bit, so no rectangle overflows.
// Returns how many grains remain.
int GrytAdmin::deleteGrains(int x, int y, int w, int h) {
    if (!cells || width <= 0) return grainCount;
    const int64_t x2 = static_cast<int64_t>(x) + w;
    const int64_t y2 = static_cast<int64_t>(y) + h;
    int kept = 0;
    for (int i = 0; i < grainCount; ++i) {
        const uint32_t entry = grains[i];
        const int p = static_cast<int>(entry & 0xFFFFFF);
        const int col = p % width;
        const int row = p / width;
        if (col >= x && col < x2 && row >= y && row < y2) {
            cells[p] &= 0xF0;
        } else {
            grains[kept++] = entry;
        }
    }
    grainCount = kept;
    return grainCount;
}

void GrytAdmin::removeAllGrains() {
    if (cells) {
        const int64_t cellCount = static_cast<int64_t>(width) * height;
        for (int i = 0; i < grainCount; ++i) {
            const uint32_t entry = grains[i];
            const int64_t position = entry & 0xFFFFFF;
            // A cell is emptied only if its foreground still equals the entry's value, so a cell
            // drawn over since then keeps its new contents. Positions outside the world are
            // skipped.
            if (position < cellCount && (cells[position] & 0x0F) == (entry >> 24))
                cells[position] &= 0xF0;
        }
    }
    resetGrains();
}

void GrytAdmin::shuffleGrains() {
    // With an empty list the loop never runs, so the modulo by grainCount never meets zero.
    for (int i = 0; i < grainCount; ++i) {
        const uint32_t j = (gryt::drawRandom() >> 16) % static_cast<uint32_t>(grainCount);
        std::swap(grains[i], grains[j]);
    }
}

void GrytAdmin::truncateGrains(int count) {
    // The count can only shrink; a negative count gives 0.
    grainCount = std::clamp(count, 0, grainCount);
}

// Entries are copied as they are and the cells are left untouched. The list grows as many times as
// needed; past kMaxGrains nothing is appended.
bool GrytAdmin::appendGrainEntries(const uint32_t* entries, int count) {
    if (count <= 0) return true;
    if (int64_t{grainCount} + count > kMaxGrains) return false;
    while (grainCapacity - grainCount < count)
        if (!growGrains()) return false;
    std::memcpy(grains.get() + grainCount, entries, sizeof(uint32_t) * static_cast<size_t>(count));
    grainCount += count;
    return true;
}

// Checks the value and position as addGrain does but leaves the cells alone, so the caller keeps
// the entry and its cell in agreement.
bool GrytAdmin::setGrain(int index, uint32_t entry) {
    if (index < 0 || index >= grainCount) return false;
    const uint32_t value = entry >> 24;
    const int64_t position = entry & 0xFFFFFF;
    if (value > 15 || position >= static_cast<int64_t>(width) * height) return false;
    grains[index] = entry;
    return true;
}

// --- Drawing primitives -------------------------------------------------------------------

void GrytAdmin::clampPoint(int& x, int& y, int marginX, int marginY) const {
    if (x < marginX) x = marginX;
    if (y < marginY) y = marginY;
    if (x >= width - marginX) x = width - marginX - 1;
    // A marginY of 1 keeps a point off rows 0 and height-1.
    if (y >= height - marginY) y = height - marginY - 1;
}

// Size 3 at x = 10 covers columns 9..11; size 4 covers 9..12, the extra cell going right and down.
// Size 0 covers the single cell (x, y).
CellRect GrytAdmin::stampSquare(int x, int y, int size) const {
    // Corners in 64 bits so that no argument can overflow; clamping brings them back.
    CellRect r{clampInt(int64_t{x} - (int64_t{size} - 1) / 2, INT32_MIN, INT32_MAX),
               clampInt(int64_t{y} - (int64_t{size} - 1) / 2, INT32_MIN, INT32_MAX),
               clampInt(int64_t{x} + size / 2, INT32_MIN, INT32_MAX),
               clampInt(int64_t{y} + size / 2, INT32_MIN, INT32_MAX)};
    clampPoint(r.left, r.top, 0, 1);
    clampPoint(r.right, r.bottom, 0, 1);
    return r;
}

// Returns the square's cell count, including cells that already held the value.
int64_t GrytAdmin::stamp(int x, int y, int size, int value, int keepMask) {
    if (!cells) return 0;
    const CellRect square = stampSquare(x, y, size);
    const uint8_t keep = static_cast<uint8_t>(keepMask);
    const uint8_t put = static_cast<uint8_t>(value);
    for (int row = square.top; row <= square.bottom; ++row) {
        uint8_t* line = cells + static_cast<size_t>(row) * width;
        for (int col = square.left; col <= square.right; ++col)
            line[col] = static_cast<uint8_t>((line[col] & keep) | put);
    }
    return square.cellCount();
}

int64_t GrytAdmin::stampLine(int x1, int y1, int x2, int y2, int value, int lineWidth,
                             int keepMask) {
    if (!cells) return 0;
    if (lineWidth < 1) lineWidth = 1;
    int64_t written = stamp(x1, y1, lineWidth, value, keepMask);
    CellRect previous = stampSquare(x1, y1, lineWidth);
    // n is the larger of the two axis distances. count = 2n / lineWidth places the squares at most
    // about half a width apart; a count below 2 stamps only the first point.
    const int64_t n = std::max(std::abs(int64_t{x1} - x2), std::abs(int64_t{y1} - y2));
    const int64_t count = 2 * n / lineWidth;
    for (int64_t i = 1; i < count; ++i) {
        // Interpolated in 64 bits, so coordinates of any size cannot overflow the products.
        const int x = static_cast<int>(((count - i) * x1 + i * x2) / count);
        const int y = static_cast<int>(((count - i) * y1 + i * y2) / count);
        // The squares' corners move one way along a line, so a square's cells that an earlier
        // square wrote are all in the square just before it.
        const CellRect square = stampSquare(x, y, lineWidth);
        const CellRect overlap{
            std::max(square.left, previous.left), std::max(square.top, previous.top),
            std::min(square.right, previous.right), std::min(square.bottom, previous.bottom)};
        written += stamp(x, y, lineWidth, value, keepMask) - overlap.cellCount();
        previous = square;
    }
    return written;
}

CellRect GrytAdmin::grainSquare(int x, int y, bool erases, int size) const {
    // Erasing covers size cells from x, and placing covers size + 1: with size 4 at x = 10, that
    // is 10..13 and 10..14. A negative y starts at row 0 for the eraser and at row 1 for the pen.
    const int64_t span = erases ? int64_t{size} - 1 : size;
    const int top = y >= 0 ? y : erases ? 0 : 1;
    // Far ends below -1 all mean nothing: kept there, no sum can wrap an int.
    const auto end = [span](int from, int cells) {
        return static_cast<int>(std::clamp<int64_t>(from + span, -1, int64_t{cells} - 1));
    };
    return {std::max(x, 0), top, end(x, width), end(y, height)};
}

void GrytAdmin::drawFrame(int x1, int y1, int x2, int y2, int value, int keepMask) {
    if (!cells) return;
    // Corners are clamped inside the world. When a first corner lies past its second one, the
    // matching edges are not drawn.
    clampPoint(x1, y1, 0, 0);
    clampPoint(x2, y2, 0, 0);
    const uint8_t keep = static_cast<uint8_t>(keepMask);
    const uint8_t put = static_cast<uint8_t>(value);
    // Writing a cell twice gives the same byte, so the corners that two edges share need no
    // special case.
    const auto write = [&](int col, int row) {
        uint8_t& c = cells[static_cast<size_t>(row) * width + col];
        c = static_cast<uint8_t>((c & keep) | put);
    };
    for (int col = x1; col <= x2; ++col) {
        write(col, y1);
        write(col, y2);
    }
    for (int row = y1; row <= y2; ++row) {
        write(x1, row);
        write(x2, row);
    }
}

// --- Rule tables --------------------------------------------------------------------------

int GrytAdmin::directionIndex(int d) {
    switch (d) {
    case 1:
    case 'U':
        return 1;
    case 2:
    case 'L':
        return 2;
    case 3:
    case 'R':
        return 3;
    case 4:
    case 'D':
        return 4;
    default:
        return 0;
    }
}

int GrytAdmin::directionBit(int d) {
    // Up, left, right and down have status bits 1, 2, 4 and 8, matching OccupiedBits divided by
    // 16.
    static constexpr int kBits[5] = {0, 1, 2, 4, 8};
    return kBits[directionIndex(d)];
}

void GrytAdmin::compileRules(int table, const char* letters) {
    if (table < 0 || table >= kRuleTables) return;
    compileLetters(letters, ruleTables[table]);
}

void GrytAdmin::compileLetters(const char* letters, int32_t (&out)[kRuleEntries]) {
    for (int i = 0; i < kRuleEntries; ++i)
        out[i] = directionIndex(static_cast<unsigned char>(letters[i]));
}

void GrytAdmin::setRule(int table, int status, int slot, int direction) {
    if (table < 0 || table > 15 || status < 0 || status > 15 || slot < 0 || slot > 15) return;
    // Example: status 8 (down occupied) refuses 'D'. Staying has bit 0, so it is always accepted.
    if (directionBit(direction) & status) return; // never into an occupied neighbour
    ruleTables[table][status * 16 + slot] = directionIndex(direction);
}

int GrytAdmin::getRule(int table, int status, int slot) const {
    if (table < 0 || table > 15 || status < 0 || status > 15 || slot < 0 || slot > 15) return 0;
    return ruleTables[table][status * 16 + slot];
}

void GrytAdmin::copyRules(int dst, int src) {
    if (dst < 0 || dst >= kRuleTables || src < 0 || src >= kRuleTables || dst == src) return;
    std::memcpy(ruleTables[dst], ruleTables[src], sizeof ruleTables[dst]);
}

void GrytAdmin::setRuleTable(int table, const int32_t* entries) {
    if (table < 0 || table >= kRuleTables) return;
    // Values are copied as given, without the occupied-neighbour test that setRule makes.
    std::memcpy(ruleTables[table], entries, sizeof ruleTables[table]);
}

// --- Colours ------------------------------------------------------------------------------

void GrytAdmin::resetColors() {
    defaultColors(colorTable);
}

void GrytAdmin::defaultColors(uint32_t (&out)[256]) {
    // Entry i + 16*j is the byte of a cell with foreground i and background j. Every entry with
    // foreground i shows colour i, and then entry i*16 (foreground 0, background i) shows colour
    // i, so an empty cell shows its background.
    for (int i = 0; i < 16; ++i) {
        const int a = i % 8;
        const uint32_t level = i < 8 ? 255 : 127;
        // Bits of i % 8: 1 is blue, 2 is red and 4 is green. Colours 0..7 use level 255 and
        // colours 8..15 use level 127, so colour 6 is 0x0200FFFF.
        const uint32_t red = (a & 2) ? level : 0;
        const uint32_t green = (a & 4) ? level : 0;
        const uint32_t blue = (a & 1) ? level : 0;
        const uint32_t color = red | green << 8 | blue << 16 | 0x2000000;
        for (int j = 0; j < 16; ++j)
            out[i + 16 * j] = color;
        if (i != 0) out[i * 16] = color;
    }
}

// --- Simulation ---------------------------------------------------------------------------

// Neighbour status bits of a cell byte, already shifted into place and times 16, so that the
// four lookups OR together into the row offset of a rule table: up 16, left 32, right 64,
// down 128 when the cell's foreground is not 0.
struct OccupiedBits {
    uint8_t up[256], left[256], right[256], down[256];
    constexpr OccupiedBits() : up(), left(), right(), down() {
        for (int b = 0; b < 256; ++b) {
            const bool occupied = (b & 15) != 0;
            up[b] = occupied ? 16 : 0;
            left[b] = occupied ? 32 : 0;
            right[b] = occupied ? 64 : 0;
            down[b] = occupied ? 128 : 0;
        }
    }
};
// Built at compile time, so step does no setup for it.
constexpr OccupiedBits kOccupied;

// The grain loop. Whether a grain moves is close to a coin toss while grains flow, so the
// loop decides it without branches: every grain writes its cell, its target and its entry,
// which are unchanged when it stays. Where nearly all grains sit walled in on four sides
// (a dense store, a settled pile), skipping those grains early is cheaper, and saves
// dirtying memory on large worlds; SkipEnclosed selects that variant. Both give the same
// bytes. Grains away from the wrapping rows and the array ends, nearly all of them, take a
// short path with fixed neighbour offsets.
template <bool SkipEnclosed>
static int stepGrains(uint8_t* const c, uint32_t* const list, const int count, const uint32_t W,
                      const uint32_t H, const uint8_t (&rules)[16][256], uint32_t& rngA,
                      uint32_t& rngB) {
    const uint32_t last = W * H - 1;
    const uint32_t wrapUp = 2 * W;         // rows 0 and 1 wrap upward
    const uint32_t wrapDown = (H - 2) * W; // start of row H-2; later cells wrap downward
    // The unsigned wrap makes p + (0u - W) equal p - W.
    const uint32_t offsets[5] = {0, 0u - W, 0u - 1, 1, W}; // stay, up, left, right, down

    // Tables whose enclosed row is all stop: their grains cannot move when walled in.
    uint32_t stopWhenEnclosed = 0;
    // Bit t is set when every slot of table t's status-15 row (all four neighbours occupied) says
    // stay.
    for (int t = 0; t < 16; ++t) {
        bool stop = true;
        for (int k = 0; k < 16; ++k)
            stop = stop && rules[t][15 * 16 + k] == 0;
        stopWhenEnclosed |= uint32_t{stop} << t;
    }

    uint32_t a = rngA;
    uint32_t b = rngB;
    int enclosed = 0;
    for (int i = 0; i < count; ++i) {
        const uint32_t entry = list[i];
        const uint32_t p = entry & 0xFFFFFF;
        const uint32_t v = entry >> 24;
        const uint32_t own = c[p];
        // The generator advances once for every grain, skipped ones included, so both variants use
        // the same random numbers. Bits 16..19 of a pick the slot.
        a += b;
        b += a;
        const uint32_t slot = (a >> 16) & 15u;

        uint32_t t;
        // As unsigned, this test holds just for p from 2W up to the first cell of row H-2. There,
        // up and down are simply p-W and p+W, and p-1 and p+1 lie inside the array.
        if (p - wrapUp <= wrapDown - wrapUp) {
            const uint32_t row = kOccupied.up[c[p - W]] | kOccupied.left[c[p - 1]] |
                                 kOccupied.right[c[p + 1]] | kOccupied.down[c[p + W]];
            // 240 is status 15 times 16: all four neighbours are occupied.
            enclosed += row == 240;
            if constexpr (SkipEnclosed) {
                // A skipped grain would have stayed, and a stay rewrites the same bytes, so
                // skipping changes nothing.
                if (row == 240 && ((stopWhenEnclosed >> v) & 1u)) continue;
            }
            // row picks the status row and slot the random entry within it.
            t = p + offsets[rules[v][row | slot]];
        } else {
            // Rows 0 and 1 take their up neighbour in row H-2, at the same column.
            const uint32_t up = p >= wrapUp ? p - W : (p < W ? p : p - W) + wrapDown;
            const uint32_t down =
                p > wrapDown ? (p >= wrapDown + W ? p - wrapDown - W : p - wrapDown) + wrapUp
                             : p + W;
            // Past either end of the array the missing neighbour counts as occupied.
            const bool leftInside = p != 0;
            const bool rightInside = p != last;
            const uint32_t row = kOccupied.up[c[up]] | kOccupied.down[c[down]] |
                                 (leftInside ? kOccupied.left[c[p - 1]] : 32u) |
                                 (rightInside ? kOccupied.right[c[p + 1]] : 64u);
            enclosed += row == 240;
            if constexpr (SkipEnclosed) {
                if (row == 240 && ((stopWhenEnclosed >> v) & 1u)) continue;
            }
            const uint32_t m = rules[v][row | slot];
            const uint32_t candidates[5] = {p, up, p - 1, p + 1, down};
            t = candidates[m];
            // A damaged table may point past an end of the array: the grain stays.
            if ((m == 2 && !leftInside) || (m == 3 && !rightInside)) t = p;
        }

        // moveMask is all ones when the grain moves and 0 when it stays, so the three writes below
        // keep everything as it was for a grain that stays.
        const uint32_t moveMask = 0u - uint32_t{t != p};
        // The source loses its foreground only if it still holds this grain's value.
        const uint32_t clearOwn = moveMask & (0u - uint32_t{(own & 15u) == v});
        c[p] = static_cast<uint8_t>(own & ~(clearOwn & 0x0Fu));
        const uint32_t there = c[t];
        // A moving grain's target keeps its background and takes the value as its foreground.
        c[t] = static_cast<uint8_t>((there & (0xF0u | (~moveMask & 0x0Fu))) | (v & moveMask));
        // The entry keeps its value byte and takes the new position.
        list[i] = t | (entry & 0xFF000000u);
    }
    // Stored back, so the next step and the hole cycle continue the same sequence.
    rngA = a;
    rngB = b;
    return enclosed;
}

void GrytAdmin::step() {
    // Without cells, or with fewer than three rows, nothing moves.
    if (!cells || height < 3) return;
    uint8_t rules[16][256];
    for (int t = 0; t < kRuleTables; ++t)
        for (int e = 0; e < kRuleEntries; ++e)
            rules[t][e] = static_cast<uint8_t>(ruleTables[t][e]);
    // The variant is chosen by the last step's count: the skipping one after a step in which more
    // than 80% of the grains were walled in.
    const auto run = mostlyEnclosed ? stepGrains<true> : stepGrains<false>;
    const int enclosed = run(cells, grains.get(), grainCount, static_cast<uint32_t>(width),
                             static_cast<uint32_t>(height), rules, gryt::rngA, gryt::rngB);
    // A hint for the next step only; it never changes the outcome.
    mostlyEnclosed = int64_t{enclosed} * 10 > int64_t{grainCount} * 8;
    if (autoOpenHole != 0) holeCycle();
}

void GrytAdmin::holeCycle() {
    // Called once a step while autoOpenHole is set.
    holeCounter = wrapAdd(holeCounter, 1);
    // Every fourth opening, counted by patternCountdown, uses a pattern from 1 to 4 taken from
    // bits of rngA; the others open a single small hole.
    if (holeCounter == holeOpenAt) {
        patternCountdown = wrapAdd(patternCountdown, -1);
        if (patternCountdown <= 0) {
            openHoles(static_cast<int>((gryt::rngA >> 16) & 3) + 1);
            patternCountdown = 4;
        } else {
            openHoles(0);
        }
        // A jump of 0 to 63 after an opening varies how long the holes stay open before
        // holeCloseAfter is passed.
        holeCounter = wrapAdd(holeCounter, static_cast<int>((gryt::rngB >> 16) & 63));
    } else if (holeCounter > holeCloseAfter) {
        const int32_t q = static_cast<int32_t>(gryt::rngA) >> 16;
        // q lies in -32768..32767, so the restart value falls in -149..49 and the time to the next
        // opening varies.
        holeCounter = q % 100 - 50;
        // Closing redraws the barrier's foreground from column 1 to the right edge.
        stampLine(1, holeRow, width - 1, holeRow, 1, 1, 0xF0);
    }
}

void GrytAdmin::openHoles(int pattern) {
    const int W = width;
    const int R = holeRow;
    const auto x = [W](int n) { return frac(W, n, 112); };
    // Value 0 with keep 0xF0 empties the barrier cells' foreground and keeps their background.
    const auto open = [this, R](int from, int to) { stampLine(from, R, to, R, 0, 1, 0xF0); };
    // Worlds are at least 32 wide, so the strides are never 0; the guard keeps an odd size
    // from looping forever.
    const auto stride = [&](int n) { return std::max(1, x(n)); };
    switch (pattern) {
    case 0: {
        // r lies in -3..3, so the small hole's right end moves by up to three cells.
        const int32_t r = (static_cast<int32_t>(gryt::drawRandom()) >> 16) % 4;
        open(x(27), x(29) + r);
        break;
    }
    case 1:
        open(x(4), W - x(12));
        break;
    case 2:
        // In a world 112 wide, this opens single cells at columns 20, 30, and so on up to 100.
        for (int col = x(20); col < W - x(8); col += stride(10))
            open(col, col);
        break;
    case 3:
        for (int col = x(20); col < W - x(8); col += stride(20))
            open(col, col + 2);
        break;
    case 4:
        for (int col = x(20); col < W - x(8); col += stride(14)) {
            open(col, col);
            open(col + 2, col + 2);
        }
        break;
    default:
        break;
    }
}

// --- World files --------------------------------------------------------------------------

bool GrytAdmin::saveWorld(const std::string& path) {
    // Nothing is written if the check fails. head and scratch stay alive here until the pieces
    // that refer to them have been written.
    if (!canWriteWorldFile(*this, error)) return false;
    // Written from the world's own memory: only the header and tables are assembled.
    std::vector<uint8_t> head;
    std::vector<uint32_t> scratch;
    const std::vector<FilePiece> pieces = worldFilePieces(*this, head, scratch);
    return writeFileReplacing(path, pieces, error);
}

bool GrytAdmin::loadWorld(const std::string& path) {
    // Everything is read and checked aside; the world changes only once nothing can fail.
    WorldFileReader reader;
    auto file = std::make_unique<WorldFileHeader>();
    if (!reader.open(path, *this, *file, error)) return false;
    auto list = gryt::LargeArray<uint32_t>::make(
        static_cast<size_t>(std::max(file->grainCount, kInitialCapacity)));
    if (!list) {
        error = "out of memory";
        return false;
    }
    int count = 0;
    if (!reader.readGrains(list.get(), count, error)) return false;
    // Without an owner there are no cells to load into, and the load fails.
    uint8_t* newCells = owner ? owner->prepareCells(file->width, file->height) : nullptr;
    if (!newCells) {
        error = "cannot make room for the world's cells";
        return false;
    }
    // The cells are read against the grains already read. On failure the owner drops the new
    // array, and the list is freed on return.
    if (!reader.readCells(newCells, {list.get(), static_cast<size_t>(count)}, error)) {
        owner->discardCells();
        return false;
    }

    std::memcpy(colorTable, file->colors, sizeof colorTable);
    std::memcpy(ruleTables, file->rules, sizeof ruleTables);
    title = std::move(file->title);
    extraInfo = std::move(file->extraInfo);
    holeRow = file->holeRow;
    patternCountdown = file->patternCountdown;
    holeCounter = file->holeCounter;
    penWidth = file->penWidth;
    eraserWidth = file->eraserWidth;
    autoOpenHole = file->autoOpenHole;
    userDrawing = file->userDrawing;
    moveInterval = file->moveInterval;

    // width and height change while cells is null and the grain count is 0, before the owner's
    // setSize runs; attachCells then installs the new array.
    setWorldSize(file->width, file->height);
    owner->setSize();
    attachCells(newCells, file->width, file->height);
    // The loaded list may exceed the initial capacity, in which case a later resetGrains replaces
    // it.
    grainCapacity = static_cast<int>(list.size());
    grains = std::move(list);
    grainCount = count;
    return true;
}
