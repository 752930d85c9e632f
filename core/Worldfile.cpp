#include "core/Worldfile.h"
#include "core/Grytadmin.h"
#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

// "GRYT4", all integers little-endian, signed unless marked:
//
//   offset        size   field
//   0             5      magic "GRYT4"
//   5             2      width                     16-bit fields hold the low 16 bits
//   7             2      height                    and are sign-extended when read
//   9             2      pen width
//   11            2      eraser width
//   13            2      auto open hole switch
//   15            2      user drawing switch
//   17            2      barrier row
//   19            2      reserved (0)
//   21            4      grain count N
//   25            4      hole cycle counter
//   29            4      pattern countdown
//   33            2      move interval, ms (sign-extended, then taken as unsigned 32-bit)
//   35            2      reserved (0)
//   37            1024   256 colours, 32-bit
//   1061          16384  16 rule tables of 256 32-bit entries
//   17445         4      title length L1, then L1 bytes
//   17449+L1      4      extra information length L2, then L2 bytes
//   17453+L1+L2   4N     grain entries (position bits 0..23, value bits 24..31)
//   then          W*H    cells, row 0 first
//
// "GRYT3" (read only):
//
//   0   5   magic "GRYT3"          16  2  width
//   5   7   not interpreted        18  2  height
//   12  1   "B": 256 colours       20  2  grain count N
//   13  1   not interpreted        22  2  preset of the second kind
//   14  1   flags: bit 0 drawing   24  2  preset of the first kind
//           off, bit 1 holes off   26  2  speed level 0..4
//   15  1   pen (bits 0..3),       28     palette: 4 x 256 or 4 x 6 bytes
//           eraser (bits 4..7)     then   W*H cells, then N 32-bit positions

namespace {

constexpr size_t kHeaderEnd = 37;
constexpr size_t kRulesOffset = 1061;
constexpr size_t kTitleOffset = 17445;
constexpr uint64_t kFixedSize = 17453; // all of a GRYT4 file but texts, grains and cells
constexpr size_t kOldHeaderSize = 28;

int16_t readI16(const uint8_t* p) {
    return static_cast<int16_t>(p[0] | p[1] << 8);
}

void putU16(uint8_t*& p, int v) {
    *p++ = static_cast<uint8_t>(v);
    *p++ = static_cast<uint8_t>(v >> 8);
}

void putU32(uint8_t*& p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        *p++ = static_cast<uint8_t>(v >> (8 * i));
}

bool checkSize(int width, int height, std::string& error) {
    if (width < 32 || height < 32 || width % 4 != 0 || !GrytAdmin::sizeFits(width, height)) {
        error = "bad world size " + std::to_string(width) + " x " + std::to_string(height);
        return false;
    }
    return true;
}

uint64_t cellCountOf(const WorldFileHeader& h) {
    return static_cast<uint64_t>(h.width) * static_cast<uint64_t>(h.height);
}

// Reads the fixed part, then the two text lengths, and checks the whole layout against the
// file's size before the texts are read: a damaged file of any size is refused at once.
bool openVersion4(RegularFile& file, WorldFileHeader& w, std::string& error) {
    const uint64_t size = file.size();
    if (size > largestWorldFile(INT32_MAX, INT32_MAX)) {
        error = "file too large";
        return false;
    }
    if (size < kFixedSize) {
        error = "file ends early";
        return false;
    }
    std::vector<uint8_t> fixed(kTitleOffset + 4);
    if (!file.readAt(0, fixed.data(), fixed.size())) {
        error = file.errorString();
        return false;
    }
    const uint8_t* h = fixed.data();
    w.width = readI16(h + 5);
    w.height = readI16(h + 7);
    w.penWidth = readI16(h + 9);
    w.eraserWidth = readI16(h + 11);
    w.autoOpenHole = readI16(h + 13);
    w.userDrawing = readI16(h + 15);
    w.holeRow = readI16(h + 17);
    const int32_t count = static_cast<int32_t>(readU32(h + 21));
    w.holeCounter = static_cast<int32_t>(readU32(h + 25));
    w.patternCountdown = static_cast<int32_t>(readU32(h + 29));
    w.moveInterval = static_cast<uint32_t>(static_cast<int32_t>(readI16(h + 33)));
    if (!checkSize(w.width, w.height, error)) return false;
    if (count < 0 || count > GrytAdmin::kMaxGrains) {
        error = "bad grain count";
        return false;
    }

    const int32_t titleLength = static_cast<int32_t>(readU32(h + kTitleOffset));
    if (titleLength < 0 || static_cast<uint64_t>(titleLength) > size - kFixedSize) {
        error = "bad text length";
        return false;
    }
    uint8_t lengthBytes[4];
    const uint64_t extraLengthAt = kTitleOffset + 4 + static_cast<uint64_t>(titleLength);
    if (!file.readAt(extraLengthAt, lengthBytes, 4)) {
        error = file.errorString();
        return false;
    }
    const int32_t extraLength = static_cast<int32_t>(readU32(lengthBytes));
    if (extraLength < 0 || static_cast<uint64_t>(extraLength) >
                               size - kFixedSize - static_cast<uint64_t>(titleLength)) {
        error = "bad text length";
        return false;
    }
    const uint64_t textBytes =
        static_cast<uint64_t>(titleLength) + static_cast<uint64_t>(extraLength);
    // Every term is bounded (texts by the file size, count and cells by the world limits):
    // no sum below can overflow.
    if (kFixedSize + textBytes + 4 * static_cast<uint64_t>(count) + cellCountOf(w) > size) {
        error = "file ends early";
        return false;
    }
    if (size >
        largestWorldFile(static_cast<uint64_t>(titleLength), static_cast<uint64_t>(extraLength))) {
        error = "file too large";
        return false;
    }

    for (int i = 0; i < 256; ++i)
        w.colors[i] = readU32(h + kHeaderEnd + 4 * i);
    for (int t = 0; t < 16; ++t)
        for (int e = 0; e < 256; ++e) {
            const uint32_t v = readU32(h + kRulesOffset + 4 * (t * 256 + e));
            w.rules[t][e] = v <= 4 ? static_cast<int32_t>(v) : 0;
        }
    try {
        w.title.resize(static_cast<size_t>(titleLength));
        w.extraInfo.resize(static_cast<size_t>(extraLength));
    } catch (const std::bad_alloc&) {
        error = "out of memory";
        return false;
    }
    if (!file.readAt(kTitleOffset + 4, w.title.data(), w.title.size()) ||
        !file.readAt(extraLengthAt + 4, w.extraInfo.data(), w.extraInfo.size())) {
        error = file.errorString();
        return false;
    }
    w.grainCount = count;
    w.grainsOffset = kFixedSize + textBytes;
    w.cellsOffset = w.grainsOffset + 4 * static_cast<uint64_t>(count);
    return true;
}

bool openVersion3(RegularFile& file, WorldFileHeader& w, std::string& error) {
    const uint64_t size = file.size();
    uint8_t h[kOldHeaderSize];
    if (size < kOldHeaderSize) {
        error = "file ends early";
        return false;
    }
    if (!file.readAt(0, h, sizeof h)) {
        error = file.errorString();
        return false;
    }
    w.paletteCount = h[12] == 'B' ? 256 : 6;
    w.userDrawing = (h[14] & 1) ? 0 : 1;
    w.autoOpenHole = (h[14] & 2) ? 0 : 1;
    w.penWidth = h[15] & 15;
    w.eraserWidth = h[15] >> 4;
    w.width = readI16(h + 16);
    w.height = readI16(h + 18);
    const int count = readI16(h + 20);
    const auto preset = [](int p) { return p >= 0 && p <= 4 ? p : 0; };
    w.secondKindPreset = preset(readI16(h + 22));
    w.firstKindPreset = preset(readI16(h + 24));
    static constexpr uint32_t kSpeeds[5] = {32767, 50, 36, 17, 0};
    w.moveInterval = kSpeeds[std::clamp<int>(readI16(h + 26), 0, 4)];
    if (!checkSize(w.width, w.height, error)) return false;
    if (count < 0) {
        error = "bad grain count";
        return false;
    }
    const uint64_t paletteBytes = static_cast<uint64_t>(w.paletteCount) * 4;
    if (kOldHeaderSize + paletteBytes + cellCountOf(w) + 4 * static_cast<uint64_t>(count) > size) {
        error = "file ends early";
        return false;
    }
    // The largest old world: 256 colours, the most cells, a 16-bit grain count.
    if (size > kOldHeaderSize + 4 * 256 + GrytAdmin::kMaxCells + 4 * uint64_t{INT16_MAX}) {
        error = "file too large";
        return false;
    }
    uint8_t colors[4 * 256];
    if (!file.readAt(kOldHeaderSize, colors, paletteBytes)) {
        error = file.errorString();
        return false;
    }
    for (int i = 0; i < w.paletteCount; ++i)
        w.palette[i] = readU32(colors + 4 * i);
    w.grainCount = count;
    w.cellsOffset = kOldHeaderSize + paletteBytes;
    w.grainsOffset = w.cellsOffset + cellCountOf(w);
    return true;
}

std::string systemError(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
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

// "<name>.tmp<pid>-<n>": the temporary names of saves to name.
std::string temporaryName(const std::string& name, unsigned serial) {
    return name + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(serial);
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

// Gives the unnamed file fd a temporary name in the folder. False with errno when it cannot.
bool nameUnnamedFile(int fd, int dirFd, const std::string& name, std::string& temp) {
    static std::atomic<unsigned> serial{0}; // saves may run on more than one thread
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = temporaryName(name, serial++);
        if (::linkat(AT_FDCWD, self.c_str(), dirFd, temp.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno == ENOENT) { // no /proc: the direct form needs more rights but may work
            if (::linkat(fd, "", dirFd, temp.c_str(), AT_EMPTY_PATH) == 0) return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

// Creates a named temporary file in the folder. -1 with errno when it cannot.
int createNamedFile(int dirFd, const std::string& name, std::string& temp) {
    static std::atomic<unsigned> serial{0}; // saves may run on more than one thread
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = temporaryName(name, serial++);
        const int fd = ::openat(dirFd, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

} // namespace

uint64_t largestWorldFile(uint64_t titleLength, uint64_t extraLength) {
    return kFixedSize + titleLength + extraLength + 4 * uint64_t{GrytAdmin::kMaxGrains} +
           uint64_t{GrytAdmin::kMaxCells};
}

bool WorldFileReader::open(const std::string& path, WorldFileHeader& out, std::string& error) {
    header = nullptr;
    if (!file.open(path)) {
        error = file.errorString();
        return false;
    }
    char magic[5] = {};
    if (file.size() < sizeof magic || !file.readAt(0, magic, sizeof magic)) {
        error = "not a world file";
        return false;
    }
    bool ok = false;
    if (std::memcmp(magic, "GRYT3", 5) == 0) {
        out.version = 3;
        ok = openVersion3(file, out, error);
    } else if (std::memcmp(magic, "GRYT4", 5) == 0) {
        out.version = 4;
        ok = openVersion4(file, out, error);
    } else {
        error = "not a world file";
    }
    if (ok) header = &out;
    return ok;
}

bool WorldFileReader::readGrains(uint32_t* out, std::string& error) {
    if (!header) return false;
    const size_t n = static_cast<size_t>(header->grainCount);
    if (!file.readAt(header->grainsOffset, out, n * 4)) {
        error = file.errorString();
        return false;
    }
    if constexpr (std::endian::native != std::endian::little) {
        for (size_t i = 0; i < n; ++i)
            out[i] = readU32(reinterpret_cast<const uint8_t*>(out + i));
    }
    return true;
}

bool WorldFileReader::readCells(uint8_t* out, std::string& error) {
    if (!header) return false;
    if (!file.readAt(header->cellsOffset, out, static_cast<size_t>(cellCountOf(*header)))) {
        error = file.errorString();
        return false;
    }
    return true;
}

std::vector<FilePiece> worldFilePieces(const GrytAdmin& core, std::vector<uint8_t>& head,
                                       std::vector<uint32_t>& grainScratch) {
    const std::string& title = core.getTitleText();
    const std::string& extra = core.getExtraText();
    const int grainCount = core.getGrainCount();
    // Header, colours, rule tables, the title length; then the extra length after the title.
    head.assign(kTitleOffset + 8, 0);
    uint8_t* p = head.data();
    std::memcpy(p, "GRYT4", 5);
    p += 5;
    putU16(p, core.getWidth());
    putU16(p, core.getHeight());
    putU16(p, core.getPenWidth());
    putU16(p, core.getEraserWidth());
    putU16(p, core.getAutoOpenHole());
    putU16(p, core.getUserDrawing());
    putU16(p, core.getHoleRow());
    putU16(p, 0);
    putU32(p, static_cast<uint32_t>(grainCount));
    putU32(p, static_cast<uint32_t>(core.getHoleCounter()));
    putU32(p, static_cast<uint32_t>(core.getPatternCountdown()));
    putU16(p, static_cast<int>(core.getMoveInterval() & 0xFFFF));
    putU16(p, 0);
    for (int i = 0; i < 256; ++i)
        putU32(p, core.getColor(i));
    for (int t = 0; t < 16; ++t)
        for (int e = 0; e < 256; ++e)
            putU32(p, static_cast<uint32_t>(core.ruleTable(t)[e]));
    putU32(p, static_cast<uint32_t>(title.size()));
    putU32(p, static_cast<uint32_t>(extra.size()));

    const void* grains = core.grainList();
    if constexpr (std::endian::native != std::endian::little) {
        grainScratch.resize(static_cast<size_t>(grainCount));
        for (int i = 0; i < grainCount; ++i) {
            uint8_t* b = reinterpret_cast<uint8_t*>(&grainScratch[i]);
            putU32(b, core.getGrain(i));
        }
        grains = grainScratch.data();
    }
    return {
        {head.data(), kTitleOffset + 4},
        {title.data(), title.size()},
        {head.data() + kTitleOffset + 4, 4},
        {extra.data(), extra.size()},
        {grains, 4 * static_cast<size_t>(grainCount)},
        {core.getCells(), static_cast<size_t>(core.getWidth()) * core.getHeight()},
    };
}

std::vector<uint8_t> encodeWorldFile(const GrytAdmin& core) {
    std::vector<uint8_t> head;
    std::vector<uint32_t> scratch;
    std::vector<uint8_t> out;
    for (const FilePiece& piece : worldFilePieces(core, head, scratch)) {
        const auto* b = static_cast<const uint8_t*>(piece.data);
        if (piece.size) out.insert(out.end(), b, b + piece.size);
    }
    return out;
}

bool writeFileReplacing(const std::string& path, std::span<const FilePiece> pieces,
                        std::string& error) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".")
                               : slash == 0               ? std::string("/")
                                                          : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") {
        error = "cannot replace: is a folder";
        return false;
    }
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool canSyncFolder = dirFd >= 0;
    if (dirFd < 0 && errno == EACCES)
        dirFd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        error = systemError("cannot create");
        return false;
    }
    // The rename would put a plain file in the place of a device or a pipe.
    struct stat target = {};
    if (::fstatat(dirFd, name.c_str(), &target, 0) == 0 && !S_ISREG(target.st_mode) &&
        !S_ISDIR(target.st_mode)) {
        ::close(dirFd);
        error = "cannot replace: not a regular file";
        return false;
    }
    removeStaleTemporaries(dirFd, name);

    std::string temp; // the name the data has in the folder before the rename; empty: none
    bool unnamed = true;
    int fd = ::openat(dirFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // This file system has no unnamed files: a named one, removed by the next save to this
        // target when this process is killed before it is renamed.
        unnamed = false;
        fd = createNamedFile(dirFd, name, temp);
    }
    const auto fail = [&](const char* what) {
        error = systemError(what);
        if (fd >= 0) ::close(fd);
        if (!temp.empty()) ::unlinkat(dirFd, temp.c_str(), 0);
        ::close(dirFd);
        return false;
    };
    if (fd < 0) return fail("cannot create");
    if (!writePieces(fd, pieces)) return fail("cannot write");
    // A full disk may only show at flush time; the old file must survive that too.
    if (::fsync(fd) != 0) return fail("cannot write");
    if (unnamed && !nameUnnamedFile(fd, dirFd, name, temp)) {
        temp.clear();
        return fail("cannot create");
    }
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail("cannot write");
    if (::renameat(dirFd, temp.c_str(), dirFd, name.c_str()) != 0) return fail("cannot replace");
    // The rename is in place; flushing the folder makes it survive a crash. A file system that
    // cannot flush folders gives no reason to call the save failed.
    if (canSyncFolder) ::fsync(dirFd);
    ::close(dirFd);
    return true;
}
