#pragma once
#include "core/Grytadmin.h"
#include "tests/support/CellBytes.h"
#include <cstdint>
#include <string>
#include <vector>

/// A core with blank cells of its own (no default scene), for tests that build their own
/// scenes. It also serves as the owner of loads and counts the call-backs it gets.
class TestWorld : public GrytOwner {
  public:
    TestWorld(int w, int h) : core(this) { resize(w, h); }

    /// The owner call-backs of a load: fresh cells aside, then in place of the old ones.
    uint8_t* prepareCells(int w, int h) override {
        prepared.clear();
        const int64_t n = static_cast<int64_t>(w) * h;
        if (failPrepare || w <= 0 || h <= 0 || n > GrytAdmin::kMaxCells) return nullptr;
        ++prepareCalls;
        prepared.assign(static_cast<size_t>(n), 0xCD); // not zero: a load must write every cell
        return prepared.data();
    }
    void setSize() override {
        ++setSizeCalls;
        cells.swap(prepared);
        prepared.clear();
    }
    void discardCells() override {
        ++discardCalls;
        prepared.clear();
    }

    uint8_t& cell(int x, int y) { return core.getCells()[y * core.getWidth() + x]; }
    int fg(int x, int y) { return cell(x, y) & 0x0F; }
    int pos(int x, int y) const { return y * core.getWidth() + x; }
    /// Wall around the whole world, as the default scene has it.
    void outline() { core.drawFrame(0, 0, core.getWidth() - 1, core.getHeight() - 1, 1, 0xF0); }
    std::vector<uint8_t> cellBytes() const { return ::cellBytes(core); }

    GrytAdmin core;
    int setSizeCalls = 0;
    int prepareCalls = 0; // memory handed out by prepareCells
    int discardCalls = 0;
    bool failPrepare = false; // prepareCells finds no memory

  private:
    void resize(int w, int h) {
        const int64_t n = static_cast<int64_t>(w) * h;
        if (w <= 0 || h <= 0 || n > GrytAdmin::kMaxCells) {
            core.attachCells(nullptr, 0, 0);
            return;
        }
        cells.assign(static_cast<size_t>(n), 0);
        core.attachCells(cells.data(), w, h);
    }

    std::vector<uint8_t> cells;
    std::vector<uint8_t> prepared;
};

/// Everything a world holds, taken apart for comparison.
struct WorldState {
    int width = 0, height = 0;
    const uint8_t* cellMemory = nullptr;
    std::vector<uint8_t> cells;
    int grainCapacity = 0;
    std::vector<uint32_t> grains;
    std::vector<int32_t> rules;
    std::vector<uint32_t> colors;
    std::string title, extraInfo;
    int penWidth = 0, eraserWidth = 0, autoOpenHole = 0, userDrawing = 0;
    uint32_t moveInterval = 0;
    int holeRow = 0, holeCounter = 0, patternCountdown = 0;

    bool operator==(const WorldState&) const = default;
};

inline WorldState captureState(const GrytAdmin& core) {
    WorldState s;
    s.width = core.getWidth();
    s.height = core.getHeight();
    s.cellMemory = core.getCells();
    if (s.cellMemory)
        s.cells.assign(s.cellMemory, s.cellMemory + static_cast<size_t>(s.width) * s.height);
    s.grainCapacity = core.getGrainCapacity();
    for (int i = 0; i < core.getGrainCount(); ++i)
        s.grains.push_back(core.getGrain(i));
    for (int t = 0; t < GrytAdmin::kRuleTables; ++t)
        s.rules.insert(s.rules.end(), core.ruleTable(t),
                       core.ruleTable(t) + GrytAdmin::kRuleEntries);
    s.colors.assign(core.getColorTable(), core.getColorTable() + 256);
    s.title = core.getTitleText();
    s.extraInfo = core.getExtraText();
    s.penWidth = core.getPenWidth();
    s.eraserWidth = core.getEraserWidth();
    s.autoOpenHole = core.getAutoOpenHole();
    s.userDrawing = core.getUserDrawing();
    s.moveInterval = core.getMoveInterval();
    s.holeRow = core.getHoleRow();
    s.holeCounter = core.getHoleCounter();
    s.patternCountdown = core.getPatternCountdown();
    return s;
}

/// The five built-in behaviours, one string per neighbour status.
inline const char* const kPresetRows[5][16] = {
    {"DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDR", "DDDDDDDDDDDDDDRR",
     "DDDDDDDDDDDDDDDL", "DDDDDDDDDDDDDDLL", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD",
     "RRRRRRLLLLLLXXXX", "RRRRRRRLLLLLLLXX", "RRRRRRRRRRRRRRXX", "RRRRRRRRRRRRRRRR",
     "LLLLLLLLLLLLLLXX", "LLLLLLLLLLLLLLLL", "XXXXXXXUUUUUUUUU", "XXXXXXXXXXXXXXXX"},
    {"DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDRRR", "DDDDDDDDDDDDRRRR",
     "DDDDDDDDDDDDDLLL", "DDDDDDDDDDDDLLLL", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD",
     "RLXXXXXXXXXXXXXX", "RRRRRRLLLLLLXXXX", "RXXXXXXXXXXXXXXX", "RRRRRRRRRRRRXXXX",
     "LXXXXXXXXXXXXXXX", "LLLLLLLLLLLLXXXX", "XXXXXXXXXXXXXXXX", "XXXXXXXXXXXXXXXX"},
    {"DDDDDDDDDURRRLLL", "DDDDDDDDDDRRRLLL", "DDDDDDDDDDRRRRRR", "DDDDDDDDDDRRRRRR",
     "DDDDDDDDDDLLLLLL", "DDDDDDDDDDLLLLLL", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD",
     "RRRRRRLLLLLLUXXX", "RRRRRRRLLLLLLLXX", "RRRRRRRRRRRRRRUX", "RRRRRRRRRRRRRRRX",
     "LLLLLLLLLLLLLLUX", "LLLLLLLLLLLLLLLX", "XXXXXXXXXXXXUUUU", "XXXXXXXXXXXXXXXX"},
    {"DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDR", "DDDDDDDDDDDDDDRR",
     "DDDDDDDDDDDDDDDL", "DDDDDDDDDDDDDDLL", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD",
     "RRRRRRLLLLLLXXXX", "RRRRRRRLLLLLLLXX", "RRRRRRRRRRRRRRXX", "RRRRRRRRRRRRRRRR",
     "LLLLLLLLLLLLLLXX", "LLLLLLLLLLLLLLLL", "UUUUUUUUUUUUUUUU", "XXXXXXXXXXXXXXXX"},
    {"DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDRRLL", "DDDDDDDDDDDDDRRR", "XXXXXXXXXXXXXXXD",
     "DDDDDDDDDDDDDLLL", "XXXXXXXXXXXXXXXD", "XXXXXXXXXXXXXXXU", "XXXXXXXXXXXXXXXD",
     "RRRRRRLLLLLLXXXX", "RRRRRRRLLLLLLLXX", "XXXXXXXXXXXRRRRR", "XXXXXXXXXXXXXXXR",
     "XXXXXXXXXXXLLLLL", "LXXXXXXXXXXXXXXX", "XXXXXXXXXXXXXXXX", "XXXXXXXXXXXXXXXX"},
};

/// Preset p as 256 letters, status 0 first.
inline std::string presetString(int p) {
    std::string s;
    for (const char* row : kPresetRows[p])
        s += row;
    return s;
}

/// The move index a preset letter compiles to.
inline int moveOfLetter(char c) {
    switch (c) {
    case 'U':
        return 1;
    case 'L':
        return 2;
    case 'R':
        return 3;
    case 'D':
        return 4;
    default:
        return 0;
    }
}

/// Expects table t of the core to be preset p compiled.
inline bool tableIsPreset(const GrytAdmin& core, int t, int p) {
    const std::string letters = presetString(p);
    for (int e = 0; e < GrytAdmin::kRuleEntries; ++e)
        if (core.ruleTable(t)[e] != moveOfLetter(letters[e])) return false;
    return true;
}
