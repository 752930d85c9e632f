#pragma once
#include "core/CellEdit.h"
#include "core/CellPen.h"
#include "core/Grytadmin.h"
#include "tests/support/TestWorld.h"
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

// Worlds drawn as pictures, one character per cell, and the check that the grain list and the
// cells agree. Backgrounds 0 and 3 only:
//
//   background 0:  .  empty   #  wall   r  painted 2   a  grain 12   b  grain 13
//   background 3:  :  empty   =  wall   R  painted 2   A  grain 12   B  grain 13
//
// Any other byte shows as '?'.

using Picture = std::vector<std::string>;

inline constexpr char kSceneChars[] = ".#rab:=RAB";
inline constexpr uint8_t kSceneBytes[] = {0x00, 0x01, 0x02, 0x0C, 0x0D,
                                          0x30, 0x31, 0x32, 0x3C, 0x3D};

inline uint8_t sceneByte(char c) {
    for (size_t i = 0; i < sizeof kSceneBytes; ++i)
        if (kSceneChars[i] == c) return kSceneBytes[i];
    return 0xFF;
}

inline char sceneChar(uint8_t b) {
    for (size_t i = 0; i < sizeof kSceneBytes; ++i)
        if (kSceneBytes[i] == b) return kSceneChars[i];
    return '?';
}

/// Draws the picture into the world (its size must be the picture's); every grain cell gets
/// its grain, row by row, so that the list and the cells agree.
inline void drawScene(TestWorld& w, const Picture& rows) {
    w.core.resetGrains();
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            const uint8_t b = sceneByte(rows[y][x]);
            w.cell(x, y) = b;
            if (isGrainCell(b)) w.core.addGrainAt(b & 0x0F, x, y);
        }
}

/// A world of the picture's size that holds the picture.
struct SceneWorld : TestWorld {
    explicit SceneWorld(const Picture& rows)
        : TestWorld(static_cast<int>(rows[0].size()), static_cast<int>(rows.size())) {
        drawScene(*this, rows);
    }
};

inline Picture scenePicture(const GrytAdmin& core) {
    Picture rows;
    for (int y = 0; y < core.getHeight(); ++y) {
        std::string row;
        for (int x = 0; x < core.getWidth(); ++x)
            row += sceneChar(core.getCells()[y * core.getWidth() + x]);
        rows.push_back(row);
    }
    return rows;
}

/// The picture with the grains at the given positions (row * width + column) in the shade
/// their cell gives them (GrainShades::secondShadeAt); other characters stay.
inline Picture shadedByPosition(Picture rows, const std::vector<int>& positions) {
    const int width = static_cast<int>(rows[0].size());
    for (const int p : positions) {
        char& c = rows[p / width][p % width];
        const bool b = GrainShades::secondShadeAt(p % width, p / width);
        if (c == 'a' || c == 'b') c = b ? 'b' : 'a';
        if (c == 'A' || c == 'B') c = b ? 'B' : 'A';
    }
    return rows;
}

inline std::vector<uint32_t> grainEntries(const GrytAdmin& core) {
    std::vector<uint32_t> list;
    for (int i = 0; i < core.getGrainCount(); ++i)
        list.push_back(core.getGrain(i));
    return list;
}

/// The grain list as a set: placing a region rebuilds the list in an order of its own.
inline std::vector<uint32_t> sortedGrainEntries(const GrytAdmin& core) {
    std::vector<uint32_t> list = grainEntries(core);
    std::sort(list.begin(), list.end());
    return list;
}

/// The cells and the grain list together: what an edit may change.
struct CellsAndGrains {
    std::vector<uint8_t> cells;
    std::vector<uint32_t> grains;
    bool operator==(const CellsAndGrains&) const = default;
};

/// The grains in the list's order.
inline CellsAndGrains cellsAndGrains(const GrytAdmin& core) {
    return {cellBytes(core), grainEntries(core)};
}

/// The grains sorted, for edits that rebuild the list.
inline CellsAndGrains cellsAndSortedGrains(const GrytAdmin& core) {
    return {cellBytes(core), sortedGrainEntries(core)};
}

/// "" when the grain list and the cells agree: every cell with a grain value holds exactly
/// one entry, of that value, and no entry points at any other cell. Else the first mismatch.
inline std::string grainListMismatch(const GrytAdmin& core) {
    const int width = core.getWidth();
    const size_t n = static_cast<size_t>(width) * core.getHeight();
    const uint8_t* cells = core.getCells();
    std::vector<int> entriesAt(n, 0);
    std::ostringstream why;
    for (int i = 0; i < core.getGrainCount(); ++i) {
        const uint32_t e = core.getGrain(i);
        const size_t p = e & 0xFFFFFF;
        if (p >= n) {
            why << "entry " << i << " outside the world";
            return why.str();
        }
        if (int(e >> 24) != (cells[p] & 0x0F)) {
            why << "entry " << i << " at (" << p % width << ", " << p / width << ") has value "
                << (e >> 24) << ", its cell " << (cells[p] & 0x0F);
            return why.str();
        }
        ++entriesAt[p];
    }
    for (size_t p = 0; p < n; ++p)
        if (entriesAt[p] != (isGrainCell(cells[p]) ? 1 : 0)) {
            why << entriesAt[p] << " entries at (" << p % width << ", " << p / width << "), cell "
                << int(cells[p]);
            return why.str();
        }
    return "";
}
