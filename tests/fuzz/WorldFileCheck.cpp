#include "tests/fuzz/WorldFileCheck.h"
#include "core/Random.h"
#include "core/Worldfile.h"
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

MemoryFile::MemoryFile() : fd(::memfd_create("world", MFD_CLOEXEC)) {}

MemoryFile::~MemoryFile() {
    if (fd >= 0) ::close(fd);
}

bool MemoryFile::assign(std::span<const FilePiece> pieces) {
    if (fd < 0) return false;
    // Written over the old bytes and cut to length after, so that its pages are kept rather
    // than freed and taken again for every input. Cut even when nothing is left over, so that
    // what runs does not depend on the bytes held before.
    size_t at = 0;
    for (const FilePiece& piece : pieces) {
        const auto* p = static_cast<const uint8_t*>(piece.data);
        for (size_t done = 0; done < piece.size;) {
            const ssize_t n =
                ::pwrite(fd, p + done, piece.size - done, static_cast<off_t>(at + done));
            if (n <= 0) return false;
            done += static_cast<size_t>(n);
        }
        at += piece.size;
    }
    return ::ftruncate(fd, static_cast<off_t>(at)) == 0;
}

WorldFileCheck::WorldFileCheck() {
    gryt::setRandomState(257, 1023);
    if (!start.initSize(64, 48)) return;
    start.core.step();
}

bool WorldFileCheck::loadStart(HeadlessWorld& into) {
    return into.load(startFile.path()) && sameFiles(into.core, start.core);
}

std::string WorldFileCheck::setUp() {
    if (!start.core.getCells()) return "cannot make the starting world";
    if (!startFile.assign(worldFilePieces(start.core, head, scratch)))
        return "cannot make a file in memory";
    if (!loadStart(current.world) || !loadStart(current.again) || !loadStart(old.world))
        return "the starting world loads differently";
    current.capacity = current.world.core.getGrainCapacity();
    old.capacity = old.world.core.getGrainCapacity();
    ready = true;
    return {};
}

bool WorldFileCheck::sameFiles(const GrytAdmin& a, const GrytAdmin& b) {
    // The pieces hold the texts' lengths before the texts: when those agree, so do the
    // pieces' sizes, and the files are the same exactly when every piece is. A loaded world
    // has memory behind every piece, even an empty one.
    const auto first = worldFilePieces(a, head, scratch);
    const auto second = worldFilePieces(b, otherHead, otherScratch);
    bool same = first.size() == second.size();
    for (size_t i = 0; same && i < first.size(); ++i)
        same = first[i].size == second[i].size &&
               std::memcmp(first[i].data, second[i].data, first[i].size) == 0;
    return same;
}

std::string WorldFileCheck::check(const uint8_t* data, size_t size, bool* accepted) {
    if (accepted) *accepted = false;
    if (!ready) {
        if (std::string fault = setUp(); !fault.empty()) return fault;
    }
    // Steps draw from the program-wide generator: the same input always steps the same way.
    gryt::setRandomState(257, 1023);
    const bool oldFile = size >= 5 && std::memcmp(data, "GRYT3", 5) == 0;
    Pair& pair = oldFile ? old : current;
    // What the world held before: the starting world for an old file, else the copy.
    const GrytAdmin& before = oldFile ? start.core : current.again.core;

    if (!input.assign(data, size)) return "cannot make a file in memory";
    const bool loaded = pair.world.load(input.path());
    if (accepted) *accepted = loaded;
    // Until this input is seen through, the worlds may not hold what they should.
    ready = false;
    if (!loaded) {
        if (pair.world.core.errorString().empty()) return "refused without a reason";
        if (!sameFiles(pair.world.core, before) ||
            pair.world.core.getGrainCapacity() != pair.capacity)
            return "a refused file changed the world: " + pair.world.core.errorString();
        ready = true;
        return {};
    }
    if (std::string fault = roundTrip(pair); !fault.empty()) return fault;
    // Put back now rather than before the next old file, so that what that file runs never
    // depends on the one before it.
    if (oldFile && !loadStart(old.world)) return "the starting world loads differently";
    pair.capacity = pair.world.core.getGrainCapacity();
    ready = true;
    return {};
}

std::string WorldFileCheck::roundTrip(Pair& pair) {
    for (int i = 0; i < 3; ++i)
        pair.world.core.step();
    if (!saved.assign(worldFilePieces(pair.world.core, head, scratch)))
        return "cannot make a file in memory";
    if (!pair.again.load(saved.path()))
        return "a saved world is refused: " + pair.again.core.errorString();
    if (!sameFiles(pair.world.core, pair.again.core)) return "a saved world loads differently";
    return {};
}
