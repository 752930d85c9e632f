#pragma once
#include <cstdint>
#include <string>
#include <vector>

class GrytAdmin;

/// A world file's bytes copied from a core in one pass, so that they can be compared and
/// written later on another thread while the world goes on changing. The buffer is kept from
/// one capture to the next: capturing a world of the same size again asks for no new memory.
class WorldFileSnapshot {
  public:
    /// Copies the "GRYT4" file of the core's world. False with a reason when the core has no
    /// world, the world cannot be written to a file, or there is no memory for the copy; the
    /// snapshot is then empty.
    bool capture(const GrytAdmin& core, std::string& error);
    /// The file's bytes; empty before the first capture and after a failed one.
    const std::vector<uint8_t>& bytes() const { return data; }
    bool empty() const { return data.empty(); }
    /// Writes the bytes as the new content of path, as every save does (see
    /// writeFileReplacing). False with a reason on failure; the old file is then untouched.
    bool write(const std::string& path, std::string& error) const;
    /// Forgets the bytes, keeping the memory for the next capture.
    void clear() { data.clear(); }
    void swap(WorldFileSnapshot& other) noexcept { data.swap(other.data); }

  private:
    std::vector<uint8_t> data;
};
