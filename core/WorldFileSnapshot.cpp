/*
 * Copies a core's world file, piece by piece, into one reusable block, so the bytes can later be
 * compared with another snapshot, written to a path, or swapped between snapshots without copying.
 * The file's length is kept in used.
 */
#include "core/WorldFileSnapshot.h"
#include "core/Grytadmin.h"
#include "core/Worldfile.h"
#include <cstring>
#include <utility>

bool WorldFileSnapshot::capture(const GrytAdmin& core, std::string& error) {
    // Reset first, so that every failed return below leaves the snapshot empty.
    used = 0;
    if (!canWriteWorldFile(core, error)) return false;
    std::vector<uint8_t> head;
    std::vector<uint32_t> scratch;
    const std::vector<FilePiece> pieces = worldFilePieces(core, head, scratch);
    size_t total = 0;
    for (const FilePiece& piece : pieces)
        total += piece.size;
    // The block only grows. A smaller world reuses the larger block, and used marks its file part.
    if (total > block.size()) {
        block = gryt::LargeBlock(); // the old memory goes before the new is asked for
        block = gryt::LargeBlock::allocate(total);
        if (!block) {
            error = "out of memory";
            return false;
        }
    }
    auto* out = static_cast<uint8_t*>(block.data());
    for (const FilePiece& piece : pieces) {
        if (piece.size) std::memcpy(out, piece.data, piece.size);
        out += piece.size;
    }
    used = total;
    return true;
}

bool WorldFileSnapshot::sameBytes(const WorldFileSnapshot& other) const {
    // Two empty snapshots match without touching either block.
    return used == other.used &&
           (used == 0 || std::memcmp(block.data(), other.block.data(), used) == 0);
}

bool WorldFileSnapshot::write(const std::string& path, std::string& error) const {
    const FilePiece piece{block.data(), used};
    return writeFileReplacing(path, {&piece, 1}, error);
}

void WorldFileSnapshot::swap(WorldFileSnapshot& other) noexcept {
    std::swap(block, other.block);
    std::swap(used, other.used);
}
