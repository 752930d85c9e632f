#include "core/AtomicFile.h"
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace {

std::string systemError(const char* what) {
    const int code = errno;
    std::string reason = std::strerror(code);
    // "Permission denied" alone reads as if the file itself were refused: a new file is made
    // in the folder, and it is the folder that cannot be written.
    if (std::string_view(what) == "cannot create" &&
        (code == EACCES || code == EPERM || code == EROFS))
        reason = "the folder cannot be written (" + reason + ")";
    return std::string(what) + ": " + reason;
}

// Writes every piece, however the system splits the writes.
bool writePieces(int fd, std::span<const FilePiece> pieces) {
    std::vector<iovec> io;
    for (const FilePiece& p : pieces)
        if (p.size) io.push_back({const_cast<void*>(p.data), p.size});
    size_t first = 0;
    while (first < io.size()) {
        const int n = static_cast<int>(std::min<size_t>(io.size() - first, IOV_MAX));
        ssize_t done = ::writev(fd, &io[first], n);
        if (done < 0 && errno == EINTR) continue;
        if (done < 0) return false;
        if (done == 0) {
            errno = ENOSPC;
            return false;
        }
        while (first < io.size() && static_cast<size_t>(done) >= io[first].iov_len) {
            done -= static_cast<ssize_t>(io[first].iov_len);
            ++first;
        }
        if (done > 0) {
            io[first].iov_base = static_cast<uint8_t*>(io[first].iov_base) + done;
            io[first].iov_len -= static_cast<size_t>(done);
        }
    }
    return true;
}

// "<name>.tmp<pid>-<n>": the temporary names of saves to name. Saves may run on several
// threads at once (a recovery copy beside the window's save).
std::string temporaryName(const std::string& name) {
    static std::atomic<unsigned> serial = 0;
    return name + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
}

// The process id in a temporary name of saves to name, or 0 when it is not one.
pid_t temporaryOwner(const std::string& entry, const std::string& name) {
    const std::string prefix = name + ".tmp";
    if (entry.size() <= prefix.size() || entry.compare(0, prefix.size(), prefix) != 0) return 0;
    int64_t pid = 0;
    size_t i = prefix.size();
    for (; i < entry.size() && entry[i] >= '0' && entry[i] <= '9'; ++i) {
        pid = pid * 10 + (entry[i] - '0');
        if (pid > INT32_MAX) return 0;
    }
    if (i == prefix.size() || i >= entry.size() || entry[i] != '-' || i + 1 == entry.size())
        return 0;
    for (++i; i < entry.size(); ++i)
        if (entry[i] < '0' || entry[i] > '9') return 0;
    return static_cast<pid_t>(pid);
}

// Removes the temporary files of earlier saves to name whose process is gone (killed while
// it wrote). A live process's file is never touched.
void removeStaleTemporaries(int dirFd, const std::string& name) {
    const int listFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0) return;
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return;
    }
    std::vector<std::string> stale;
    while (const dirent* e = ::readdir(dir)) {
        const pid_t pid = temporaryOwner(e->d_name, name);
        if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH) stale.emplace_back(e->d_name);
    }
    ::closedir(dir);
    for (const std::string& entry : stale) {
        struct stat st = {};
        if (::fstatat(dirFd, entry.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(dirFd, entry.c_str(), 0);
    }
}

// Gives the unnamed file fd a temporary name in the folder, set in temp. False with errno
// when it cannot; temp is then left as it was.
bool nameUnnamedFile(int fd, int dirFd, const std::string& name, std::string& temp) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = temporaryName(name);
        if (::linkat(AT_FDCWD, self.c_str(), dirFd, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temp = candidate;
            return true;
        }
        if (errno == ENOENT) { // no /proc: the direct form needs more rights but may work
            if (::linkat(fd, "", dirFd, candidate.c_str(), AT_EMPTY_PATH) == 0) {
                temp = candidate;
                return true;
            }
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

// Creates a named temporary file in the folder, its name set in temp. -1 with errno when it
// cannot; temp is then left as it was.
int createNamedFile(int dirFd, const std::string& name, std::string& temp) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = temporaryName(name);
        const int fd =
            ::openat(dirFd, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) temp = candidate;
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

} // namespace

AtomicFile::~AtomicFile() {
    abandon();
}

bool AtomicFile::open(const std::string& path) {
    abandon();
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".")
                               : slash == 0               ? std::string("/")
                                                          : path.substr(0, slash);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") {
        error = "cannot replace: is a folder";
        return false;
    }
    dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    canSyncFolder = dirFd >= 0;
    if (dirFd < 0 && errno == EACCES)
        dirFd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        error = systemError("cannot create");
        return false;
    }
    // The rename would put a plain file in the place of a device or a pipe, and cannot put one
    // in the place of a folder: refused before anything is written.
    struct stat target = {};
    if (::fstatat(dirFd, name.c_str(), &target, 0) == 0 && !S_ISREG(target.st_mode)) {
        abandon();
        errno = EISDIR; // the reason the rename would give
        error = S_ISDIR(target.st_mode) ? systemError("cannot replace")
                                        : std::string("cannot replace: not a regular file");
        return false;
    }
    removeStaleTemporaries(dirFd, name);

    unnamed = true;
    fd = ::openat(dirFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // This file system has no unnamed files: a named one, removed by the next save to this
        // target when this process is killed before it is renamed.
        unnamed = false;
        fd = createNamedFile(dirFd, name, temp);
    }
    if (fd < 0) return fail("cannot create");
    return true;
}

bool AtomicFile::write(std::span<const FilePiece> pieces) {
    if (fd < 0) {
        error = "cannot write: no file open";
        return false;
    }
    return writePieces(fd, pieces) || fail("cannot write");
}

bool AtomicFile::write(const void* data, size_t size) {
    const FilePiece piece{data, size};
    return write({&piece, 1});
}

bool AtomicFile::setPermissions(unsigned mode) {
    if (fd < 0) {
        error = "cannot write: no file open";
        return false;
    }
    return ::fchmod(fd, static_cast<mode_t>(mode & 07777)) == 0 || fail("cannot write");
}

bool AtomicFile::commit() {
    if (fd < 0) {
        error = "cannot replace: no file open";
        return false;
    }
    // A full disk may only show at flush time; the old file must survive that too.
    if (::fsync(fd) != 0) return fail("cannot write");
    if (unnamed && !nameUnnamedFile(fd, dirFd, name, temp)) return fail("cannot create");
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail("cannot write");
    if (::renameat(dirFd, temp.c_str(), dirFd, name.c_str()) != 0) return fail("cannot replace");
    temp.clear();
    // The rename is in place; flushing the folder makes it survive a crash. A file system that
    // cannot flush folders gives no reason to call the save failed.
    if (canSyncFolder) ::fsync(dirFd);
    abandon();
    return true;
}

void AtomicFile::abandon() {
    if (fd >= 0) ::close(fd);
    fd = -1;
    if (!temp.empty()) ::unlinkat(dirFd, temp.c_str(), 0);
    temp.clear();
    if (dirFd >= 0) ::close(dirFd);
    dirFd = -1;
}

bool AtomicFile::fail(const char* what) {
    error = systemError(what);
    abandon();
    return false;
}

bool isReplaceableTarget(const std::string& path) {
    struct stat target = {};
    return ::stat(path.c_str(), &target) != 0 || S_ISREG(target.st_mode);
}

bool writeFileReplacing(const std::string& path, std::span<const FilePiece> pieces,
                        std::string& error) {
    AtomicFile file;
    if (file.open(path) && file.write(pieces) && file.commit()) return true;
    error = file.errorString();
    return false;
}
