#pragma once
#include "core/Grytadmin.h"
#include <cstddef>
#include <cstdint>
#include <vector>

/// A copy of a world's cell bytes, row by row; empty while the world has no cells.
inline std::vector<uint8_t> cellBytes(const GrytAdmin& world) {
    const uint8_t* cells = world.getCells();
    if (!cells) return {};
    return {cells, cells + static_cast<size_t>(world.getWidth()) * world.getHeight()};
}
