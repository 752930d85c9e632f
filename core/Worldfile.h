#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class GrytAdmin;

/// A world file read into memory and checked in full, before it replaces any world.
/// Cells and grain entries stay in the file's bytes and are referenced by offset.
struct WorldFile {
    int version = 0; // 4 for "GRYT4", 3 for "GRYT3"
    int width = 0;
    int height = 0;
    int penWidth = 0;
    int eraserWidth = 0;
    int autoOpenHole = 0;
    int userDrawing = 0;
    uint32_t moveInterval = 0;
    size_t cellsOffset = 0;  // width x height bytes
    size_t grainsOffset = 0; // grainCount entries of 4 bytes
    int grainCount = 0;

    // "GRYT4" only.
    int holeRow = 0;
    int holeCounter = 0;
    int patternCountdown = 0;
    uint32_t colors[256] = {};
    int32_t rules[16][256] = {}; // entries outside 0..4 already turned into 0 (stop)
    std::string title;
    std::string extraInfo;

    // "GRYT3" only.
    int paletteCount = 0; // 256 with the "B" marker, else 6
    uint32_t palette[256] = {};
    int firstKindPreset = 0;  // 0..4
    int secondKindPreset = 0; // 0..4

    std::vector<uint8_t> bytes; // the whole file
};

/// Reads a whole file into bytes. False with a reason when it cannot be read.
bool readFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);

/// Checks a file's bytes against its real size and decodes its header. False with a reason
/// when the bytes are not a sound world; then out is not to be used.
bool parseWorldFile(std::vector<uint8_t> bytes, WorldFile& out, std::string& error);

/// The "GRYT4" bytes of the core's world (the core must have cells).
std::vector<uint8_t> encodeWorldFile(const GrytAdmin& core);

/// Writes bytes to a temporary file beside path and renames it over path, so the old file
/// survives any failure. False with a reason on failure; no temporary file is left behind.
bool writeFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes,
                        std::string& error);

/// Little-endian 32-bit read at an offset the caller has checked.
inline uint32_t readU32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
