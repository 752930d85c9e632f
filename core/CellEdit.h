#pragma once
#include <cstdint>

/// Whether a cell holds a grain value in its foreground: 12 and 13 are the shades of the
/// first grain kind, 14 and 15 of the second. The edits that turn cells into grains or back
/// (fills, rectangles, regions) go by this, as a region's bytes carry no grain list.
constexpr bool isGrainCell(uint8_t cell) {
    return (cell & 0x0F) >= 12;
}

/// What an edit of cells did. The caller repaints when cells changed and asks for a shuffle
/// before the next step when grains were added, as the freehand grain pen does.
struct CellEdit {
    int64_t cells = 0;     // cells the edit wrote (or, for an erase, emptied)
    int grainsAdded = 0;   // entries appended to the grain list
    int grainsRemoved = 0; // entries that left the grain list

    /// Whether the edit changed anything: one that did not is no step for Undo.
    bool wrote() const { return cells > 0 || grainsAdded > 0 || grainsRemoved > 0; }
    CellEdit& operator+=(const CellEdit& more) {
        cells += more.cells;
        grainsAdded += more.grainsAdded;
        grainsRemoved += more.grainsRemoved;
        return *this;
    }
};
