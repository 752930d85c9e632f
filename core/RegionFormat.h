#pragma once
#include "core/Region.h"
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// The clipboard's MIME type for a region's bytes.
inline constexpr const char* kRegionMimeType = "application/x-gryt-region";

/// The bytes of a region for the clipboard (layout in RegionFormat.cpp). Empty when the
/// region is not well formed or larger than a world may be.
std::vector<uint8_t> encodeRegion(const Region& region);

/// Reads a region from clipboard bytes, which may come from anywhere: the whole layout is
/// checked against the bytes given (magic, sizes within a world's limits, exactly the cells
/// after the header) before anything is allocated. On refusal false, `out` unchanged, and the
/// reason in `error`.
bool decodeRegion(const uint8_t* bytes, size_t size, Region& out, std::string& error);
