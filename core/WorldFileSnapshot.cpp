#include "core/WorldFileSnapshot.h"
#include "core/Grytadmin.h"
#include "core/Worldfile.h"
#include <cstring>
#include <new>

bool WorldFileSnapshot::capture(const GrytAdmin& core, std::string& error) {
    data.clear();
    if (!core.getCells()) {
        error = "no world to save";
        return false;
    }
    if (!GrytAdmin::sizeFits(core.getWidth(), core.getHeight())) {
        error = "world too large for a world file";
        return false;
    }
    std::vector<uint8_t> head;
    std::vector<uint32_t> scratch;
    const std::vector<FilePiece> pieces = worldFilePieces(core, head, scratch);
    size_t total = 0;
    for (const FilePiece& piece : pieces)
        total += piece.size;
    try {
        data.resize(total); // within the capacity of earlier captures: no new memory
    } catch (const std::bad_alloc&) {
        data = {};
        error = "out of memory";
        return false;
    }
    uint8_t* out = data.data();
    for (const FilePiece& piece : pieces) {
        if (piece.size) std::memcpy(out, piece.data, piece.size);
        out += piece.size;
    }
    return true;
}

bool WorldFileSnapshot::write(const std::string& path, std::string& error) const {
    const FilePiece piece{data.data(), data.size()};
    return writeFileReplacing(path, {&piece, 1}, error);
}
