#include "core/Worldfile.h"
#include "core/Grytadmin.h"
#include "core/LittleEndian.h"
#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <new>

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

using gryt::ByteCursor;
using gryt::fromLittleEndian;
using gryt::putU16;
using gryt::putU32;
using gryt::putU32s;
using gryt::readU32;

constexpr size_t kColorsOffset = 37;
constexpr size_t kRulesOffset = 1061;
constexpr size_t kTitleOffset = 17445;
constexpr uint64_t kFixedSize = 17453; // all of a GRYT4 file but texts, grains and cells
constexpr size_t kOldHeaderSize = 28;

// Turns every entry outside 0..4 into 0 (stop), sixteen at a time: every load passes over all
// 4096 entries, and one at a time that pass costs more than the rest of a small load in the
// fuzzer's instrumented build.
void stopUnknownMoves(int32_t (&table)[GrytAdmin::kRuleEntries]) {
    using Lanes = int32_t __attribute__((vector_size(64)));
    static_assert(GrytAdmin::kRuleEntries % 16 == 0);
    for (size_t e = 0; e < GrytAdmin::kRuleEntries; e += 16) {
        Lanes lanes;
        std::memcpy(&lanes, table + e, sizeof lanes);
        lanes &= lanes >= 0 && lanes <= 4; // a lane of all ones where the entry is kept
        std::memcpy(table + e, &lanes, sizeof lanes);
    }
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
bool openVersion4(RegularFile& file, WorldFileHeader& w, uint64_t& grainsOffset,
                  uint64_t& cellsOffset, std::string& error) {
    const uint64_t size = file.size();
    if (size > largestWorldFile(INT32_MAX, INT32_MAX)) {
        error = "file too large";
        return false;
    }
    if (size < kFixedSize) {
        error = "file ends early";
        return false;
    }
    uint8_t fixed[kColorsOffset]; // every field before the tables, read through c below
    if (!file.readAt(0, fixed, sizeof fixed)) {
        error = file.errorString();
        return false;
    }
    ByteCursor c(fixed);
    c.skip(5); // magic
    w.width = c.i16();
    w.height = c.i16();
    w.penWidth = c.i16();
    w.eraserWidth = c.i16();
    w.autoOpenHole = c.i16();
    w.userDrawing = c.i16();
    w.holeRow = c.i16();
    c.skip(2);
    const int32_t count = c.i32();
    w.holeCounter = c.i32();
    w.patternCountdown = c.i32();
    w.moveInterval = static_cast<uint32_t>(static_cast<int32_t>(c.i16()));
    c.skip(2);
    if (!checkSize(w.width, w.height, error)) return false;
    if (count < 0 || count > GrytAdmin::kMaxGrains) {
        error = "bad grain count";
        return false;
    }
    uint8_t lengthBytes[4];
    if (!file.readAt(kTitleOffset, lengthBytes, 4)) {
        error = file.errorString();
        return false;
    }
    const auto titleLength = static_cast<int32_t>(readU32(lengthBytes));
    if (titleLength < 0 || static_cast<uint64_t>(titleLength) > size - kFixedSize) {
        error = "bad text length";
        return false;
    }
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

    // The tables are read only once the whole layout holds, straight into their places.
    if (!file.readAt(kColorsOffset, w.colors, sizeof w.colors) ||
        !file.readAt(kRulesOffset, w.rules, sizeof w.rules)) {
        error = file.errorString();
        return false;
    }
    fromLittleEndian(w.colors, 256);
    for (auto& table : w.rules) {
        fromLittleEndian(reinterpret_cast<uint32_t*>(table), 256);
        stopUnknownMoves(table);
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
    grainsOffset = kFixedSize + textBytes;
    cellsOffset = grainsOffset + 4 * static_cast<uint64_t>(count);
    return true;
}

// What only an old file holds, before it is turned into the current shape.
struct OldTables {
    int paletteCount = 0; // 256 with the "B" marker, else 6
    uint32_t palette[256] = {};
    int firstKindPreset = 0;  // 0..4
    int secondKindPreset = 0; // 0..4
};

// Gives w what a current file would hold for the same world: see WorldFileReader.
bool upgradeVersion3(const OldTables& old, const GrytAdmin& world, WorldFileHeader& w,
                     std::string& error) {
    if (old.paletteCount == 256)
        std::copy(std::begin(old.palette), std::end(old.palette), w.colors);
    else
        GrytAdmin::defaultColors(w.colors);
    // The old colours of the empty cell and of the five foregrounds, in every background.
    static constexpr int kColumns[6] = {0, 1, 14, 15, 12, 13};
    for (int v = 0; v < 6; ++v)
        GrytAdmin::forEachForeEntry(kColumns[v],
                                    [&](int entry) { w.colors[entry] = old.palette[v]; });

    for (int t = 0; t < GrytAdmin::kRuleTables; ++t)
        std::copy_n(world.ruleTable(t), GrytAdmin::kRuleEntries, w.rules[t]);
    const auto fromPreset = [&](int table, int preset) {
        std::copy_n(world.presetRules(preset), GrytAdmin::kRuleEntries, w.rules[table]);
    };
    fromPreset(12, old.firstKindPreset);
    fromPreset(13, old.firstKindPreset);
    fromPreset(14, old.secondKindPreset);
    fromPreset(15, old.secondKindPreset);
    for (int p = 0; p < GrytAdmin::kPresets; ++p)
        fromPreset(p, p);

    w.holeRow = 59;
    w.holeCounter = world.getHoleCounter();
    w.patternCountdown = world.getPatternCountdown();
    try {
        w.title = world.getTitleText();
        w.extraInfo = world.getExtraText();
    } catch (const std::bad_alloc&) {
        error = "out of memory";
        return false;
    }
    return true;
}

bool openVersion3(RegularFile& file, const GrytAdmin& world, WorldFileHeader& w,
                  uint64_t& grainsOffset, uint64_t& cellsOffset, std::string& error) {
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
    OldTables old;
    ByteCursor c(h);
    c.skip(12); // magic, then bytes not interpreted
    old.paletteCount = c.u8() == 'B' ? 256 : 6;
    c.skip(1);
    const uint8_t flags = c.u8();
    w.userDrawing = (flags & 1) ? 0 : 1;
    w.autoOpenHole = (flags & 2) ? 0 : 1;
    const uint8_t widths = c.u8();
    w.penWidth = widths & 15;
    w.eraserWidth = widths >> 4;
    w.width = c.i16();
    w.height = c.i16();
    const int count = c.i16();
    const auto preset = [](int p) { return p >= 0 && p <= 4 ? p : 0; };
    old.secondKindPreset = preset(c.i16());
    old.firstKindPreset = preset(c.i16());
    static constexpr uint32_t kSpeeds[5] = {32767, 50, 36, 17, 0};
    w.moveInterval = kSpeeds[std::clamp<int>(c.i16(), 0, 4)];
    if (!checkSize(w.width, w.height, error)) return false;
    if (count < 0) {
        error = "bad grain count";
        return false;
    }
    const uint64_t paletteBytes = static_cast<uint64_t>(old.paletteCount) * 4;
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
    for (int i = 0; i < old.paletteCount; ++i)
        old.palette[i] = readU32(colors + 4 * i);
    if (!upgradeVersion3(old, world, w, error)) return false;
    w.grainCount = count;
    cellsOffset = kOldHeaderSize + paletteBytes;
    grainsOffset = cellsOffset + cellCountOf(w);
    return true;
}

} // namespace

uint64_t largestWorldFile(uint64_t titleLength, uint64_t extraLength) {
    return kFixedSize + titleLength + extraLength + 4 * uint64_t{GrytAdmin::kMaxGrains} +
           uint64_t{GrytAdmin::kMaxCells};
}

bool WorldFileReader::open(const std::string& path, const GrytAdmin& world, WorldFileHeader& out,
                           std::string& error) {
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
        oldFormat = true;
        ok = openVersion3(file, world, out, grainsOffset, cellsOffset, error);
    } else if (std::memcmp(magic, "GRYT4", 5) == 0) {
        oldFormat = false;
        ok = openVersion4(file, out, grainsOffset, cellsOffset, error);
    } else {
        error = "not a world file";
    }
    if (ok) header = &out;
    return ok;
}

bool WorldFileReader::readGrains(uint32_t* out, int& count, std::string& error) {
    if (!header) {
        error = "no world file open";
        return false;
    }
    const size_t n = static_cast<size_t>(header->grainCount);
    if (!file.readAt(grainsOffset, out, n * 4)) {
        error = file.errorString();
        return false;
    }
    if constexpr (std::endian::native != std::endian::little) {
        for (size_t i = 0; i < n; ++i)
            out[i] = readU32(reinterpret_cast<const uint8_t*>(out + i));
    }
    const uint64_t cellCount = cellCountOf(*header);
    int kept = 0;
    if (oldFormat) {
        // A bare position (the whole word: a "negative" one lies outside). The value follows
        // from the place in the file, where dropped entries count too.
        static constexpr uint32_t kOldValues[8] = {13, 15, 12, 14, 12, 14, 12, 14};
        for (size_t i = 0; i < n; ++i)
            if (out[i] < cellCount) out[kept++] = out[i] | kOldValues[i % 8] << 24;
    } else {
        for (size_t i = 0; i < n; ++i)
            if ((out[i] & 0xFFFFFF) < cellCount) out[kept++] = out[i] & 0x0FFFFFFF;
    }
    count = kept;
    return true;
}

bool WorldFileReader::readCells(uint8_t* out, std::span<const uint32_t> grains,
                                std::string& error) {
    if (!header) {
        error = "no world file open";
        return false;
    }
    const uint64_t cellCount = cellCountOf(*header);
    if (!file.readAt(cellsOffset, out, static_cast<size_t>(cellCount))) {
        error = file.errorString();
        return false;
    }
    if (oldFormat) {
        for (const uint32_t g : grains) {
            const uint32_t position = g & 0xFFFFFF;
            if (position < cellCount)
                out[position] = static_cast<uint8_t>((out[position] & 0xF0) | g >> 24);
        }
    }
    return true;
}

bool canWriteWorldFile(const GrytAdmin& core, std::string& error) {
    if (!core.getCells()) {
        error = "no world to save";
        return false;
    }
    if (!GrytAdmin::sizeFits(core.getWidth(), core.getHeight())) {
        error = "world too large for a world file";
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
    putU16(p, core.getMoveInterval());
    putU16(p, 0);
    putU32s(p, core.getColorTable(), 256);
    for (int t = 0; t < 16; ++t)
        putU32s(p, reinterpret_cast<const uint32_t*>(core.ruleTable(t)), 256);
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

bool readWorldFileHeader(const std::string& path, WorldFileHeader& out, std::string& error) {
    const GrytAdmin scratch(nullptr);
    WorldFileReader reader;
    return reader.open(path, scratch, out, error);
}
