#pragma once
#include "core/LargeArray.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// Cell byte: bits 0..3 foreground (0 empty, 1 wall, 2..11 painted, 12..15 grains),
// bits 4..7 background index. A cell is occupied when its foreground is not 0.
// Grain list entry: cell position in bits 0..23, grain value (= rule table) in bits 24..31.

/// Which half of a cell a write touches.
enum TDrawMask { DrawDirect = 0, DrawForeground = 1, DrawBackground = 2, DrawGryt = 3 };

/// The move of one rule slot; the value is also the index of the candidate cell in a step.
enum TMoveDirection { MoveStop = 0, MoveUp = 1, MoveLeft = 2, MoveRight = 3, MoveDown = 4 };

/// The keepMask of a write with the given mask: new byte = (old AND keepMask) OR value.
constexpr int keepMaskOf(TDrawMask mask) {
    return mask == DrawForeground ? 0xF0 : mask == DrawBackground ? 0x0F : 0x00;
}

/// A block of cells by its inclusive corners; empty when right < left or bottom < top.
struct CellRect {
    int left, top, right, bottom;
    bool isEmpty() const { return right < left || bottom < top; }
    int64_t cellCount() const {
        return isEmpty() ? 0 : (int64_t{right} - left + 1) * (int64_t{bottom} - top + 1);
    }
};

/// The owner of a core: provides the cell memory for a world read from a file. A load makes
/// the new cells aside and reads them before the old world is touched, so a file refused at
/// any point leaves the whole world as it was.
class GrytOwner {
  public:
    virtual ~GrytOwner() = default;
    /// Makes memory for width x height cells aside; the current cells stay attached and
    /// unchanged. Null when it cannot be made. Called at most once per load, before setSize
    /// or discardCells.
    virtual uint8_t* prepareCells(int width, int height) = 0;
    /// Called once per successful load, after the core's width and height are set and the
    /// cells are read into the prepared memory: the owner puts that memory in place of its
    /// old cells (which go). The core attaches it right after.
    virtual void setSize() = 0;
    /// A load refused after prepareCells: the owner frees the prepared memory.
    virtual void discardCells() = 0;
};

/// The simulation core: cells, grain list, rule tables, step, hole cycle and world files.
class GrytAdmin {
  public:
    static constexpr int kMaxCells = 1 << 24;        // grain positions are 24 bits
    static constexpr int kMaxSide = 32767;           // world files keep sizes in signed 16 bits
    static constexpr int kMaxGrains = 2 * kMaxCells; // the longest a grain list may grow

    /// Whether a world of width x height cells (both at least 1) stays within those limits.
    static constexpr bool sizeFits(int64_t width, int64_t height) {
        return width <= kMaxSide && height <= kMaxSide && width * height <= kMaxCells;
    }
    static constexpr int kRuleTables = 16;
    static constexpr int kRuleEntries = 256; // 16 statuses x 16 slots
    static constexpr int kPresets = 5;
    static constexpr int kInitialCapacity = 512;

    /// Every field takes its start value (the initialisers below): empty grain list of 512,
    /// no cells, default colours, the presets, every rule table "Normal gryt".
    explicit GrytAdmin(GrytOwner* owner);
    ~GrytAdmin();
    GrytAdmin(const GrytAdmin&) = delete;
    GrytAdmin& operator=(const GrytAdmin&) = delete;

    // --- A world as the program starts it (the canvas and HeadlessWorld alike) -------------

    /// The size a new world made for a wanted w x h gets: w at least 32 and rounded down to a
    /// multiple of 4 (an image row is then exactly w bytes), h at least 32.
    static constexpr void newWorldSize(int& w, int& h) {
        if (w < 32) w = 32;
        w &= ~3;
        if (h < 32) h = 32;
    }
    /// The options and colours a world starts with, beyond the core's own start values: pen 2,
    /// eraser 4, drawing on, and the default colours with the named slots' own. Set once when
    /// the owner is made; later new worlds keep what the user changed since.
    void setNewWorldDefaults();

    // --- World size and cells -----------------------------------------------------------

    /// Stores a size without cells (before the first layout); detaches any cells.
    void setWorldSize(int width, int height);
    /// Attaches borrowed cell memory of width x height bytes (null detaches).
    void attachCells(uint8_t* cells, int width, int height);
    uint8_t* getCells() const { return cells; }
    int getWidth() const { return width; }
    int getHeight() const { return height; }

    /// Rebuilds the default scene for the current size. Does nothing without cells.
    void initWorld();
    /// Sets every cell to 0; the grain list is kept.
    void clearCells();

    // --- Grain list ---------------------------------------------------------------------

    /// Empties the list; shrinks it back to 512 entries when it had grown.
    void resetGrains();
    /// Appends a grain and writes its value into the cell's foreground. Positions outside the
    /// world are ignored; when the list cannot grow the grain is dropped.
    void addGrain(int value, int position);
    void addGrainAt(int value, int x, int y) { addGrain(value, x + y * width); }
    /// Removes the grains in columns [x, x+w) and rows [y, y+h), clearing their cells'
    /// foreground; keeps the order of the rest. Returns the new grain count.
    int deleteGrains(int x, int y, int w, int h);
    /// Empties the list as resetGrains does, and clears the foreground of every grain's cell
    /// that still shows that grain (a cell painted over since keeps its paint).
    void removeAllGrains();
    /// A random permutation of the list, drawn from the program-wide generator.
    void shuffleGrains();
    int getGrainCount() const { return grainCount; }
    int getGrainCapacity() const { return grainCapacity; }
    /// The packed entry at index (no range check: callers check against getGrainCount).
    uint32_t getGrain(int index) const { return grains[index]; }
    /// The list's first getGrainCount entries (null when the list has no memory).
    const uint32_t* grainList() const { return grains.get(); }
    /// Replaces entry index; refused (false) unless the index exists, the value is 0..15 and
    /// the position lies inside the world. The cells are not changed.
    bool setGrain(int index, uint32_t entry);
    /// Keeps the first count entries and drops the rest (count is clamped to 0..the grain
    /// count). The cells are not changed.
    void truncateGrains(int count);
    /// Appends count packed entries as they are; the cells are not changed. False, appending
    /// nothing, when the list cannot grow that far.
    bool appendGrainEntries(const uint32_t* entries, int count);

    // --- Drawing primitives (all clamp into the world; nothing without cells) ------------

    void clampPoint(int& x, int& y, int marginX, int marginY) const;
    /// The cells a stamp of the given size at (x, y) writes: a size x size square around
    /// (x, y), columns clamped into 0..width-1 and rows into 1..height-2, so that a square
    /// outside the world lands on its nearest edge.
    CellRect stampSquare(int x, int y, int size) const;
    /// Writes the cells of stampSquare(x, y, size); how many it wrote.
    int64_t stamp(int x, int y, int size, int value, int keepMask);
    /// A line of squares; toward larger coordinates it stops one cell short of (x2, y2). How
    /// many cells it wrote, each counted once however many squares cover it.
    int64_t stampLine(int x1, int y1, int x2, int y2, int value, int lineWidth, int keepMask);
    /// The square the grain pen works on from its corner (x, y), clipped to the world: size x
    /// size cells when it erases; size + 1 a side when it places grains, where a square sticking
    /// out above the world starts at row 1 while one whose top is row 0 keeps row 0.
    CellRect grainSquare(int x, int y, bool erases, int size) const;
    /// A rectangle outline; unlike stamps it may write the first and last rows.
    void drawFrame(int x1, int y1, int x2, int y2, int value, int keepMask);

    // --- Rule tables --------------------------------------------------------------------

    /// 1..4 or the letters "ULRD" give 1..4, everything else 0 (stop).
    static int directionIndex(int d);
    /// The neighbour bit of a direction: U 1, L 2, R 4, D 8, else 0.
    static int directionBit(int d);
    /// Compiles a table from 256 letters (16 rows of 16), row = neighbour status.
    void compileRules(int table, const char* letters);
    /// The move indices of kRuleEntries move letters, into out.
    static void compileLetters(const char* letters, int32_t (&out)[kRuleEntries]);
    /// Sets one slot; a move into a neighbour that the status marks occupied is refused.
    void setRule(int table, int status, int slot, int direction);
    /// The entry 0..4; 0 when an index is outside 0..15.
    int getRule(int table, int status, int slot) const;
    void copyRules(int dst, int src);
    /// Replaces table 0..15 with kRuleEntries entries as ruleTable gives them.
    void setRuleTable(int table, const int32_t* entries);
    /// The 256 letters of preset 0..4 (not terminated).
    const char* presetLetters(int preset) const { return presetTables[preset]; }
    /// The 256 entries of table 0..15, entry = status x 16 + slot.
    const int32_t* ruleTable(int table) const { return ruleTables[table]; }

    // --- Simulation ---------------------------------------------------------------------

    /// One step: every grain in list order, then the hole cycle when it is on.
    void step();
    /// Opens the barrier with pattern 0..4; other numbers do nothing.
    void openHoles(int pattern);

    // --- Texts (raw bytes; any byte survives a save and load) ---------------------------

    void setTitleText(std::string_view text) { title.assign(text); }
    void setExtraText(std::string_view text) { extraInfo.assign(text); }
    const std::string& getTitleText() const { return title; }
    const std::string& getExtraText() const { return extraInfo; }

    // --- Colours ------------------------------------------------------------------------

    /// Sets the default 256 colours.
    void resetColors();
    /// The default 256 colours (palette-relative marker 2 in bits 24..31).
    static void defaultColors(uint32_t (&out)[256]);
    /// Calls put(entry) for each colour entry of foreground slot 0..15: slot + 16k for every
    /// background k, but for slot 0 entry 0 alone (the rest of column 0 are the background
    /// colours).
    template <typename Put> static void forEachForeEntry(int slot, Put put) {
        for (int k = 0; k < (slot == 0 ? 1 : 16); ++k)
            put(slot + 16 * k);
    }
    uint32_t getColor(int index) const { return colorTable[index]; }
    void setColor(int index, uint32_t color) { colorTable[index] = color; }
    const uint32_t* getColorTable() const { return colorTable; }

    // --- Options saved with the world ---------------------------------------------------

    int getPenWidth() const { return penWidth; }
    void setPenWidth(int w) { penWidth = w; }
    int getEraserWidth() const { return eraserWidth; }
    void setEraserWidth(int w) { eraserWidth = w; }
    int getAutoOpenHole() const { return autoOpenHole; }
    void setAutoOpenHole(int on) { autoOpenHole = on; }
    int getUserDrawing() const { return userDrawing; }
    void setUserDrawing(int on) { userDrawing = on; }
    uint32_t getMoveInterval() const { return moveInterval; }
    void setMoveInterval(uint32_t ms) { moveInterval = ms; }

    // --- Hole cycle state ---------------------------------------------------------------

    int getHoleRow() const { return holeRow; }
    void setHoleRow(int row) { holeRow = row; }
    int getHoleCounter() const { return holeCounter; }
    void setHoleCounter(int c) { holeCounter = c; }
    int getPatternCountdown() const { return patternCountdown; }
    void setPatternCountdown(int c) { patternCountdown = c; }
    int getHoleOpenAt() const { return holeOpenAt; }
    int getHoleCloseAfter() const { return holeCloseAfter; }

    // --- World files --------------------------------------------------------------------

    /// Writes a GRYT4 file through a temporary file renamed over the target. On failure the
    /// old file is untouched and false is returned; errorString() tells why. A world with a
    /// side above kMaxSide cannot be written (the file could not be read back).
    bool saveWorld(const std::string& path);
    /// Reads a GRYT4 or GRYT3 file. A missing, unknown or damaged file returns false and
    /// leaves the whole core as it was; errorString() tells why.
    bool loadWorld(const std::string& path);
    /// Why the last saveWorld or loadWorld failed.
    const std::string& errorString() const { return error; }

  private:
    static constexpr int kHoleOpenAt = 600;
    static constexpr int kHoleCloseAfter = 1300;

    void putPresetRow(int preset, int status, const char* letters);
    void holeCycle();
    bool growGrains();

    int32_t ruleTables[kRuleTables][kRuleEntries] = {};
    char presetTables[kRuleTables][kRuleEntries] = {};
    int grainCapacity = 0;
    int grainCount = 0;
    int holeCounter = kHoleOpenAt - 10; // the first holes open 10 steps after the start
    GrytOwner* owner = nullptr;
    std::string title;
    std::string extraInfo;
    gryt::LargeArray<uint32_t> grains;
    uint8_t* cells = nullptr; // borrowed: the display image's pixels
    uint32_t moveInterval = 0;
    int width = 0;
    int height = 0;
    int penWidth = 0;
    int eraserWidth = 0;
    int autoOpenHole = 1;
    int userDrawing = 0;
    int holeOpenAt = kHoleOpenAt;
    int holeCloseAfter = kHoleCloseAfter;
    int patternCountdown = 1;
    int holeRow = 0;
    uint32_t colorTable[256] = {};
    std::string error;
    bool mostlyEnclosed = false; // step speed hint: most grains were walled in last step
};
