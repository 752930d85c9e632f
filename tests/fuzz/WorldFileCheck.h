#pragma once
#include "core/AtomicFile.h"
#include "core/HeadlessWorld.h"
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// Bytes held as a file in memory, named through /proc so the core opens it like any path.
/// One file is refilled for every input rather than made anew.
class MemoryFile {
  public:
    MemoryFile();
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    /// Makes the file hold exactly these pieces, one after another; false when it cannot.
    bool assign(std::span<const FilePiece> pieces);
    bool assign(const void* data, size_t size) { return assign({{{data, size}}}); }
    std::string path() const { return "/proc/self/fd/" + std::to_string(fd); }

  private:
    int fd = -1;
};

/// Loads bytes as a world file into a core that holds a world. A refused file must leave that
/// world as it was (its saved bytes are compared before and after); an accepted one is
/// stepped, saved, loaded again and must give the same bytes.
///
/// The worlds live from one input to the next, since making them costs far more than most
/// checks, yet what an input runs never depends on the inputs before it. A current file is
/// read without regard to the world it replaces, so it goes into whatever world the last one
/// left; the world its saved bytes were loaded back into keeps a copy of that world to
/// compare with. An old file takes parts of the world it replaces, so it always meets the
/// starting world, which is loaded back from its own saved bytes after each old file that
/// replaced it. Saved bytes are compared piece by piece as the core gives them.
class WorldFileCheck {
  public:
    WorldFileCheck();

    /// What went wrong with these bytes, or an empty text when all held. accepted, when
    /// given, tells whether the file was loaded.
    std::string check(const uint8_t* data, size_t size, bool* accepted = nullptr);

  private:
    // A world an input is loaded into, and the one its saved bytes are loaded back into.
    struct Pair {
        HeadlessWorld world;
        HeadlessWorld again;
        int capacity = 0; // the world's grain capacity, which a refused file must not change
    };

    /// Loads the starting world into the worlds that hold it between inputs (again after a
    /// fault, which may leave any world as it was).
    std::string setUp();
    /// The steps, save and load after an accepted file.
    std::string roundTrip(Pair& pair);
    bool loadStart(HeadlessWorld& into);
    /// Whether the two cores' saved bytes would be the same.
    bool sameFiles(const GrytAdmin& a, const GrytAdmin& b);

    Pair current;        // files of the current format, and those of no format
    Pair old;            // old files: its world is the starting world between inputs
    HeadlessWorld start; // made once as a new world is, and stepped once
    MemoryFile startFile;
    MemoryFile input;
    MemoryFile saved;
    bool ready = false;                   // every world holds what it should between inputs
    std::vector<uint8_t> head, otherHead; // scratch for the cores' file pieces
    std::vector<uint32_t> scratch, otherScratch;
};
