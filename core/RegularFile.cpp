/*
 * Reads regular files through a POSIX descriptor. open checks the file's type with fstat on the
 * descriptor it opened and records the size. readAt loops over pread until exactly n bytes arrive.
 * readRegularFile chains the two with a size cap to load a whole file, and each failure leaves its
 * reason in the error string.
 */
#include "core/RegularFile.h"
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

RegularFile::~RegularFile() {
    close();
}

bool RegularFile::open(const std::string& path) {
    // Reopening releases any descriptor already held.
    close();
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0) {
        error = std::strerror(errno);
        close();
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? "is a folder" : "not a regular file";
        close();
        return false;
    }
    // Regular files never block; plain blocking reads are simpler from here on.
    const int flags = ::fcntl(fd, F_GETFL);
    // If the flags cannot be read, the descriptor simply stays non-blocking.
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    fileSize = static_cast<uint64_t>(st.st_size);
    return true;
}

bool RegularFile::readAt(uint64_t offset, void* buffer, size_t n) {
    auto* out = static_cast<uint8_t*>(buffer);
    size_t done = 0;
    while (done < n) {
        // off_t is signed, so a larger offset would turn negative; it is reported as an early end.
        if (offset + done > static_cast<uint64_t>(INT64_MAX)) {
            error = "file ends early";
            return false;
        }
        // Large reads in pieces: one call returns at most about 2 GiB anyway.
        const size_t chunk = std::min<size_t>(n - done, size_t{1} << 30);
        const ssize_t got = ::pread(fd, out + done, chunk, static_cast<off_t>(offset + done));
        // A read interrupted by a signal is retried with the same piece.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = std::strerror(errno);
            return false;
        }
        // Zero bytes means the file ended before n bytes, for example when it shrank after open.
        if (got == 0) {
            error = "file ends early";
            return false;
        }
        done += static_cast<size_t>(got);
    }
    return true;
}

void RegularFile::close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
    // The size is reset too, so a closed file reports 0.
    fileSize = 0;
}

bool readRegularFile(const std::string& path, uint64_t maxSize, std::vector<uint8_t>& bytes,
                     std::string& error) {
    RegularFile file;
    if (!file.open(path)) {
        error = file.errorString();
        return false;
    }
    if (file.size() > maxSize) {
        error = "file too large";
        return false;
    }
    try {
        // The maxSize check comes first, so only sizes within the cap are attempted; a failed
        // allocation is still reported as too large.
        bytes.resize(static_cast<size_t>(file.size()));
    } catch (const std::bad_alloc&) {
        error = "file too large";
        return false;
    }
    if (!file.readAt(0, bytes.data(), bytes.size())) {
        error = file.errorString();
        return false;
    }
    return true;
}
