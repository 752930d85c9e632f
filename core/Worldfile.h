#pragma once
#include "core/AtomicFile.h"
#include "core/RegularFile.h"
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class GrytAdmin;

/// Everything of a world file but its grain list and cells, in the shape of the current
/// format ("GRYT4") whichever version the file has, read and checked against the file's real
/// size before anything of a world changes.
struct WorldFileHeader {
    int width = 0;
    int height = 0;
    int penWidth = 0;
    int eraserWidth = 0;
    int autoOpenHole = 0;
    int userDrawing = 0;
    uint32_t moveInterval = 0;
    int grainCount = 0; // entries in the file, before those outside the world are dropped
    int holeRow = 0;
    int holeCounter = 0;
    int patternCountdown = 0;
    uint32_t colors[256] = {};
    int32_t rules[16][256] = {}; // entries outside 0..4 already turned into 0 (stop)
    std::string title;
    std::string extraInfo;
};

/// Reads a world file in two stages: open() reads and checks all but the grain list and the
/// cells, so that a bad file is refused before any big memory is asked for; then the grain
/// list and the cells are read straight into the memory that will hold them.
///
/// An old file ("GRYT3") is upgraded on the way, so that what the reader gives has the same
/// meaning for both versions: its grains get their values from their place in the file and
/// write them into the cells; its colours are the defaults with the old ones placed over
/// them; its two kinds take the rule tables of the presets it names, and the five preset
/// tables are made afresh. What it does not hold (texts, hole cycle counters, the other rule
/// tables) is taken from the world it is to replace; its barrier row is 59.
class WorldFileReader {
  public:
    /// Opens path (regular files only, never blocking) and reads its header, colours, rule
    /// tables and texts into out; world is the world the file is to replace. False with a
    /// reason when the file is not a sound world: unknown magic, a size outside the limits,
    /// lengths or counts that do not fit the file.
    bool open(const std::string& path, const GrytAdmin& world, WorldFileHeader& out,
              std::string& error);
    /// Reads the header's grainCount entries into out as the world's grain list: entries
    /// whose position lies outside the world are dropped, the rest keep their file order and
    /// hold their value in bits 24..27. count is set to the number kept.
    bool readGrains(uint32_t* out, int& count, std::string& error);
    /// Reads the width x height cell bytes into out. grains is the list readGrains gave: an
    /// old file's grains write their values into the cells (a current file's cells already
    /// hold them).
    bool readCells(uint8_t* out, std::span<const uint32_t> grains, std::string& error);

  private:
    RegularFile file;
    WorldFileHeader* header = nullptr;
    uint64_t grainsOffset = 0; // grainCount entries of 4 bytes
    uint64_t cellsOffset = 0;  // width x height bytes
    bool oldFormat = false;    // "GRYT3": grains are bare positions, their values not in cells
};

/// Reads and checks a world file's header, colours, tables and texts as a load does before it
/// touches a world (an old file upgraded against a fresh one), to describe the file without
/// reading its cells. False with a reason when the file is not a sound world.
bool readWorldFileHeader(const std::string& path, WorldFileHeader& out, std::string& error);

/// The largest file a world may take when its texts are titleLength and extraLength bytes
/// long: the most cells and grain entries a world may hold, and those texts.
uint64_t largestWorldFile(uint64_t titleLength, uint64_t extraLength);

/// Whether the core's world can be written as a file (it has cells, of a size a file can
/// keep); else false and why in error.
bool canWriteWorldFile(const GrytAdmin& core, std::string& error);

/// The "GRYT4" file of the core's world as pieces: the header and tables are assembled in
/// head, the texts, grain list and cells are the core's own memory. The core must have cells
/// and must not change while the pieces are in use.
std::vector<FilePiece> worldFilePieces(const GrytAdmin& core, std::vector<uint8_t>& head,
                                       std::vector<uint32_t>& grainScratch);

/// The "GRYT4" bytes of the core's world in one buffer (for comparisons; saving writes the
/// pieces without assembling them).
std::vector<uint8_t> encodeWorldFile(const GrytAdmin& core);
