#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// A file opened for reading only when it is a regular file. Opening never blocks (a FIFO
/// or a device would otherwise wait for a writer), and the kind of file is checked on the
/// open descriptor, so a path swapped after the check cannot slip through.
class RegularFile {
  public:
    RegularFile() = default;
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    /// Opens path; false with a reason ("not a regular file", "is a folder", the system's
    /// reason) when it cannot be opened or is not a regular file.
    bool open(const std::string& path);
    /// The file's size in bytes when it was opened.
    uint64_t size() const { return fileSize; }
    /// Reads exactly n bytes at offset, leaving the current position as it was; false with a
    /// reason when the file ends early or a read fails.
    bool readAt(uint64_t offset, void* buffer, size_t n);
    /// The descriptor, or -1 when not open.
    int descriptor() const { return fd; }
    void close();
    /// Why the last open or read failed.
    const std::string& errorString() const { return error; }

  private:
    int fd = -1;
    uint64_t fileSize = 0;
    std::string error;
};

/// Reads a whole regular file of at most maxSize bytes. A larger file is refused without
/// reading it. False with a reason on failure; bytes is then unspecified.
bool readRegularFile(const std::string& path, uint64_t maxSize, std::vector<uint8_t>& bytes,
                     std::string& error);
