#pragma once
#include "core/RegularFile.h"
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class GrytAdmin;

/// Everything of a world file but its grain list and cells, read and checked against the
/// file's real size before anything of a world changes.
struct WorldFileHeader {
    int version = 0; // 4 for "GRYT4", 3 for "GRYT3"
    int width = 0;
    int height = 0;
    int penWidth = 0;
    int eraserWidth = 0;
    int autoOpenHole = 0;
    int userDrawing = 0;
    uint32_t moveInterval = 0;
    int grainCount = 0;
    uint64_t grainsOffset = 0; // grainCount entries of 4 bytes
    uint64_t cellsOffset = 0;  // width x height bytes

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
};

/// Reads a world file in two stages: open() reads and checks all but the grain list and the
/// cells, so that a bad file is refused before any big memory is asked for; then the grain
/// list and the cells are read straight into the memory that will hold them.
class WorldFileReader {
  public:
    /// Opens path (regular files only, never blocking) and reads its header, colours, rule
    /// tables and texts. False with a reason when the file is not a sound world: unknown
    /// magic, a size outside the limits, lengths or counts that do not fit the file.
    bool open(const std::string& path, WorldFileHeader& out, std::string& error);
    /// Reads the header's grainCount raw 32-bit entries (GRYT4: position and value; GRYT3:
    /// position) into out.
    bool readGrains(uint32_t* out, std::string& error);
    /// Reads the width x height cell bytes into out.
    bool readCells(uint8_t* out, std::string& error);

  private:
    RegularFile file;
    WorldFileHeader* header = nullptr;
};

/// The largest file a world may take when its texts are titleLength and extraLength bytes
/// long: the most cells and grain entries a world may hold, and those texts.
uint64_t largestWorldFile(uint64_t titleLength, uint64_t extraLength);

/// A run of bytes to write; the memory stays the caller's.
struct FilePiece {
    const void* data;
    size_t size;
};

/// The "GRYT4" file of the core's world as pieces: the header and tables are assembled in
/// head, the texts, grain list and cells are the core's own memory. The core must have cells
/// and must not change while the pieces are in use.
std::vector<FilePiece> worldFilePieces(const GrytAdmin& core, std::vector<uint8_t>& head,
                                       std::vector<uint32_t>& grainScratch);

/// The "GRYT4" bytes of the core's world in one buffer (for comparisons; saving writes the
/// pieces without assembling them).
std::vector<uint8_t> encodeWorldFile(const GrytAdmin& core);

/// Writes pieces as the new content of path, so that a reader only ever sees the old file or
/// the whole new one: the bytes go to a temporary file in the same folder (unnamed where the
/// file system allows, so that a killed process leaves nothing), are flushed to disk, and
/// the file is renamed over path; then the folder is flushed so the new name lasts. Named
/// temporaries left by killed processes are removed. False with a reason on failure; the old
/// file is then untouched and no temporary file is left.
bool writeFileReplacing(const std::string& path, std::span<const FilePiece> pieces,
                        std::string& error);

/// Little-endian 32-bit read at an offset the caller has checked.
inline uint32_t readU32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
