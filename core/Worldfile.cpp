#include "core/Worldfile.h"
#include "core/Grytadmin.h"
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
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

int16_t readI16(const uint8_t* p) {
    return static_cast<int16_t>(p[0] | p[1] << 8);
}

// Writes forward into a buffer sized in advance.
class Writer {
  public:
    explicit Writer(std::vector<uint8_t>& out) : out(out) {}
    void bytes(const void* data, size_t n) {
        if (n) std::memcpy(&out[pos], data, n);
        pos += n;
    }
    void u16(int v) {
        const uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
        bytes(b, 2);
    }
    void u32(uint32_t v) {
        const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                              static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
        bytes(b, 4);
    }

  private:
    std::vector<uint8_t>& out;
    size_t pos = 0;
};

// Reads forward through the file's bytes; every read is checked against what is left.
class Cursor {
  public:
    Cursor(const std::vector<uint8_t>& bytes, size_t at) : data(bytes), pos(at) {}

    size_t left() const { return pos <= data.size() ? data.size() - pos : 0; }
    size_t offset() const { return pos; }
    bool skip(size_t n) {
        if (n > left()) return false;
        pos += n;
        return true;
    }
    bool i32(int32_t& v) {
        if (left() < 4) return false;
        v = static_cast<int32_t>(readU32(&data[pos]));
        pos += 4;
        return true;
    }
    bool text(std::string& out) {
        int32_t length = 0;
        if (!i32(length) || length < 0 || static_cast<size_t>(length) > left()) return false;
        out.assign(reinterpret_cast<const char*>(&data[pos]), static_cast<size_t>(length));
        pos += static_cast<size_t>(length);
        return true;
    }

  private:
    const std::vector<uint8_t>& data;
    size_t pos;
};

bool checkSize(int width, int height, std::string& error) {
    if (width < 32 || height < 32 || width % 4 != 0 || !GrytAdmin::sizeFits(width, height)) {
        error = "bad world size " + std::to_string(width) + " x " + std::to_string(height);
        return false;
    }
    return true;
}

bool parseVersion4(WorldFile& w, std::string& error) {
    const std::vector<uint8_t>& b = w.bytes;
    if (b.size() < kTitleOffset + 4) {
        error = "file ends early";
        return false;
    }
    const uint8_t* h = b.data();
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

    for (int i = 0; i < 256; ++i)
        w.colors[i] = readU32(h + kHeaderEnd + 4 * i);
    for (int t = 0; t < 16; ++t)
        for (int e = 0; e < 256; ++e) {
            const uint32_t v = readU32(h + kRulesOffset + 4 * (t * 256 + e));
            w.rules[t][e] = v <= 4 ? static_cast<int32_t>(v) : 0;
        }

    Cursor in(b, kTitleOffset);
    if (!in.text(w.title) || !in.text(w.extraInfo)) {
        error = "bad text length";
        return false;
    }
    const size_t cellCount = static_cast<size_t>(w.width) * static_cast<size_t>(w.height);
    if (count < 0 || static_cast<uint64_t>(count) * 4 + cellCount > in.left()) {
        error = count < 0 ? "bad grain count" : "file ends early";
        return false;
    }
    w.grainCount = count;
    w.grainsOffset = in.offset();
    w.cellsOffset = w.grainsOffset + static_cast<size_t>(count) * 4;
    return true;
}

bool parseVersion3(WorldFile& w, std::string& error) {
    const std::vector<uint8_t>& b = w.bytes;
    if (b.size() < 28) {
        error = "file ends early";
        return false;
    }
    const uint8_t* h = b.data();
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
    const size_t paletteBytes = static_cast<size_t>(w.paletteCount) * 4;
    const size_t cellCount = static_cast<size_t>(w.width) * static_cast<size_t>(w.height);
    if (b.size() - 28 < paletteBytes + cellCount + static_cast<size_t>(count) * 4) {
        error = "file ends early";
        return false;
    }
    for (int i = 0; i < w.paletteCount; ++i)
        w.palette[i] = readU32(h + 28 + 4 * i);
    w.grainCount = count;
    w.cellsOffset = 28 + paletteBytes;
    w.grainsOffset = w.cellsOffset + cellCount;
    return true;
}

} // namespace

bool readFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = "is a folder";
        return false;
    }
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = std::string("cannot open: ") + std::strerror(errno);
        return false;
    }
    const std::streamoff size = in.tellg();
    if (size < 0) {
        error = "cannot read";
        return false;
    }
    try {
        bytes.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        error = "file too large";
        return false;
    }
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        error = "cannot read";
        return false;
    }
    return true;
}

bool parseWorldFile(std::vector<uint8_t> bytes, WorldFile& out, std::string& error) {
    out.bytes = std::move(bytes);
    const std::vector<uint8_t>& b = out.bytes;
    const auto magic = [&b](const char* m) {
        return b.size() >= 5 && std::memcmp(b.data(), m, 5) == 0;
    };
    if (magic("GRYT3")) {
        out.version = 3;
        return parseVersion3(out, error);
    }
    if (magic("GRYT4")) {
        out.version = 4;
        return parseVersion4(out, error);
    }
    error = "not a world file";
    return false;
}

std::vector<uint8_t> encodeWorldFile(const GrytAdmin& core) {
    const size_t cellCount = static_cast<size_t>(core.getWidth()) * core.getHeight();
    const int grainCount = core.getGrainCount();
    const std::string& title = core.getTitleText();
    const std::string& extra = core.getExtraText();
    std::vector<uint8_t> out(kTitleOffset + 8 + title.size() + extra.size() +
                             4 * static_cast<size_t>(grainCount) + cellCount);
    Writer w(out);
    w.bytes("GRYT4", 5);
    w.u16(core.getWidth());
    w.u16(core.getHeight());
    w.u16(core.getPenWidth());
    w.u16(core.getEraserWidth());
    w.u16(core.getAutoOpenHole());
    w.u16(core.getUserDrawing());
    w.u16(core.getHoleRow());
    w.u16(0);
    w.u32(static_cast<uint32_t>(grainCount));
    w.u32(static_cast<uint32_t>(core.getHoleCounter()));
    w.u32(static_cast<uint32_t>(core.getPatternCountdown()));
    w.u16(static_cast<int>(core.getMoveInterval() & 0xFFFF));
    w.u16(0);
    for (int i = 0; i < 256; ++i)
        w.u32(core.getColor(i));
    for (int t = 0; t < 16; ++t)
        for (int e = 0; e < 256; ++e)
            w.u32(static_cast<uint32_t>(core.ruleTable(t)[e]));
    for (const std::string* text : {&title, &extra}) {
        w.u32(static_cast<uint32_t>(text->size()));
        w.bytes(text->data(), text->size());
    }
    for (int i = 0; i < grainCount; ++i)
        w.u32(core.getGrain(i));
    w.bytes(core.getCells(), cellCount);
    return out;
}

bool writeFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes,
                        std::string& error) {
    static unsigned serial = 0;
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = path + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(serial++);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = std::string("cannot create: ") + std::strerror(errno);
        return false;
    }
    const auto fail = [&](const char* what) {
        error = std::string(what) + ": " + std::strerror(errno);
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return false;
    };
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail("cannot write");
        done += static_cast<size_t>(n);
    }
    // A full disk may only show at flush time; the old file must survive that too.
    if (::fsync(fd) != 0) return fail("cannot write");
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail("cannot write");
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot replace");
    return true;
}
