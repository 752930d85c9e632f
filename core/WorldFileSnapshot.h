#pragma once
#include "core/LargeArray.h"
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class GrytAdmin;

/// A world file's bytes copied from a core in one pass, so that they can be compared and
/// written later on another thread while the world goes on changing. The memory is kept from
/// one capture to the next: capturing a world of the same size again asks for none, and the
/// first capture touches each page once (the copy itself, no zeroing before it).
class WorldFileSnapshot {
  public:
    /// Copies the "GRYT4" file of the core's world. False with a reason when the core has no
    /// world, the world cannot be written to a file, or there is no memory for the copy; the
    /// snapshot is then empty.
    bool capture(const GrytAdmin& core, std::string& error);
    /// The file's bytes; empty before the first capture and after a failed one.
    std::span<const uint8_t> bytes() const {
        return {static_cast<const uint8_t*>(block.data()), used};
    }
    bool empty() const { return used == 0; }
    /// Whether both hold the same bytes.
    bool sameBytes(const WorldFileSnapshot& other) const;
    /// Writes the bytes as the new content of path, as every save does (see
    /// writeFileReplacing). False with a reason on failure; the old file is then untouched.
    bool write(const std::string& path, std::string& error) const;
    /// Forgets the bytes, keeping the memory for the next capture.
    void clear() { used = 0; }
    void swap(WorldFileSnapshot& other) noexcept;

  private:
    gryt::LargeBlock block;
    size_t used = 0; // bytes of block that belong to the file
};
