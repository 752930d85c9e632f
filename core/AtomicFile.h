#pragma once
#include <cstddef>
#include <span>
#include <string>

/// A run of bytes to write; the memory stays the caller's.
struct FilePiece {
    const void* data;
    size_t size;
};

/// Replaces a file so that a reader only ever sees the old file or the whole new one: the
/// write-side twin of RegularFile.
///
/// open() makes a temporary file in the target's folder: unnamed where the file system
/// allows, so that a killed process leaves nothing; else a named "<name>.tmp<pid>-<n>", and
/// such names left by processes that are gone are removed at every open for that target.
/// write() appends to it. commit() flushes it to disk, renames it over the target and
/// flushes the folder so the new name lasts. abandon() (also on destruction without a
/// commit) drops the temporary and leaves the target untouched.
///
/// A target that is a device or a pipe is refused at open: a rename would put a plain file
/// in its place. So is a folder, which no rename can replace. Every failure leaves the old file
/// untouched and no temporary file, and makes later calls fail until the next open; errorString()
/// tells why, in the form "cannot create: <system reason>".
class AtomicFile {
  public:
    AtomicFile() = default;
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    /// Starts a new content for path (abandoning one in progress). False with a reason when
    /// the target cannot be replaced or no temporary file can be made beside it.
    bool open(const std::string& path);
    /// Appends every piece, however the system splits the writes.
    bool write(std::span<const FilePiece> pieces);
    bool write(const void* data, size_t size);
    /// Gives the content in progress these permission bits (as chmod takes them) instead of
    /// those of a new file, so that a file replaced keeps its own.
    bool setPermissions(unsigned mode);
    /// Puts the content written so far in place of the target. Afterwards nothing is open.
    bool commit();
    /// Drops the content written so far; the target stays as it was.
    void abandon();
    /// Whether a content is in progress (opened, neither committed nor abandoned nor failed).
    bool isOpen() const { return fd >= 0; }
    /// Why the last open, write or commit failed.
    const std::string& errorString() const { return error; }

  private:
    bool fail(const char* what);

    int dirFd = -1;             // the target's folder
    int fd = -1;                // the temporary file
    bool canSyncFolder = false; // the folder is open for reading, not only as a path
    bool unnamed = false;       // the temporary has no name yet
    std::string name;           // the target's name in the folder
    std::string temp;           // the temporary's name in the folder; empty while it has none
    std::string error;
};

/// Whether path is a target that AtomicFile::open takes: nothing there yet, or a regular file
/// (through a link too). A folder, a device or a pipe is not. A path that cannot be looked at
/// passes, for the open to tell why. For refusing before the work that makes the content.
bool isReplaceableTarget(const std::string& path);

/// Writes pieces as the whole new content of path through an AtomicFile. False with a reason
/// on failure; the old file is then untouched and no temporary file is left.
bool writeFileReplacing(const std::string& path, std::span<const FilePiece> pieces,
                        std::string& error);
