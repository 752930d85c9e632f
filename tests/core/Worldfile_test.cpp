// World files: GRYT4 written and read, GRYT3 read; damaged files refused without a trace.
#include "core/Grytadmin.h"
#include "core/HeadlessWorld.h"
#include "core/Random.h"
#include "core/Worldfile.h"
#include "tests/support/Fifo.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// Offsets of the GRYT4 layout.
constexpr size_t kGrainCountAt = 21;
// 37 + 256 × 4 colour bytes = 1061: the colour table starts at 37 and ends where the rule tables
// begin.
constexpr size_t kRulesAt = 1061;
// 1061 + 16 tables × 256 entries × 4 bytes = 17445. The title length comes first, then the title
// bytes, then the extra length, so the extra length sits at 17449 only when the title is empty.
constexpr size_t kTitleLengthAt = 17445;
// 17445 plus the two 4-byte length fields = 17453. Title and extra bytes follow, then 4 bytes per
// grain, then one byte per cell.
constexpr size_t kFixedSize = 17453; // everything but the texts, grains and cells

// Little-endian writes of the low 16 or 32 bits, low byte first. Larger values are cut, so 70000
// written with put16 stores 4464.
void put16(Bytes& b, size_t at, int v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
void put32(Bytes& b, size_t at, int64_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = uint8_t(uint64_t(v) >> (8 * i));
}
// Both readers sign-extend, so the bytes FF FF read as -1 through get16, and the table below can
// compare negative fields directly.
int get16(const Bytes& b, size_t at) {
    return int16_t(b[at] | b[at + 1] << 8);
}
int64_t get32(const Bytes& b, size_t at) {
    return int32_t(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
                   uint32_t(b[at + 3]) << 24);
}
void append16(Bytes& b, int v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void append32(Bytes& b, int64_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(uint64_t(v) >> (8 * i)));
}

// Position in the low 24 bits and value in the top byte; for example, entry(14, 1024) =
// 0x0E000400.
uint32_t entry(int value, int position) {
    return uint32_t(position) | uint32_t(value) << 24;
}

// The default colour of entry e (base colour of its foreground, or of its background when
// the foreground is empty), palette-relative marker included.
uint32_t defaultColor(int e) {
    static const int base[16][3] = {{0, 0, 0},   {0, 0, 255},   {255, 0, 0},   {255, 0, 255},
                                    {0, 255, 0}, {0, 255, 255}, {255, 255, 0}, {255, 255, 255},
                                    {0, 0, 0},   {0, 0, 127},   {127, 0, 0},   {127, 0, 127},
                                    {0, 127, 0}, {0, 127, 127}, {127, 127, 0}, {127, 127, 127}};
    // The low nibble is used when it is non-zero, the high nibble otherwise: e = 0x35 uses row 5,
    // while e = 0x30 uses row 3.
    const int i = (e & 15) ? (e & 15) : (e >> 4);
    return uint32_t(base[i][0]) | uint32_t(base[i][1]) << 8 | uint32_t(base[i][2]) << 16 |
           0x2000000u;
}

// Everything but where the cells live and how much room the list has.
WorldState content(const GrytAdmin& core) {
    // Two worlds with equal contents still differ in where their cells live and in list capacity.
    // Clearing both fields lets == compare contents only.
    WorldState s = captureState(core);
    s.cellMemory = nullptr;
    s.grainCapacity = 0;
    return s;
}

// A world that differs from anything the tests load, to show that a refusal keeps it.
std::unique_ptr<TestWorld> makeTarget() {
    auto t = std::make_unique<TestWorld>(36, 40);
    t->outline();
    t->core.addGrainAt(12, 5, 5);
    t->core.addGrainAt(15, 6, 5);
    t->core.setTitleText("keep");
    t->core.setExtraText("13");
    t->core.setPenWidth(5);
    t->core.setEraserWidth(8);
    t->core.setUserDrawing(1);
    t->core.setMoveInterval(99);
    t->core.setHoleRow(7);
    t->core.setHoleCounter(321);
    t->core.setPatternCountdown(2);
    t->core.setColor(3, 0x00ABCDEF);
    t->core.compileRules(5, presetString(2).c_str());
    t->core.compileRules(3, std::string(256, 'L').c_str());
    return t;
}

class WorldFileTest : public ::testing::Test {
  protected:
    // The random state is set before every test, so worlds that initWorld and step build from the
    // generator come out the same on each run.
    void SetUp() override { gryt::setRandomState(257, 1023); }

    Bytes saved(GrytAdmin& core, const std::string& name = "saved.gryt") {
        const std::string path = dir.file(name);
        EXPECT_TRUE(core.saveWorld(path)) << core.errorString();
        return readFileBytes(path);
    }
    // A default 32 x 32 world with short texts: 120 grains.
    Bytes smallFile() {
        // The file has 1 title byte, 2 extra bytes, 480 grain bytes and 1024 cell bytes after the
        // fixed part, which the offset arithmetic of the hostile-length cases relies on.
        TestWorld w(32, 32);
        w.core.initWorld();
        w.core.setTitleText("T");
        w.core.setExtraText("03");
        return saved(w.core, "small.gryt");
    }
    // Loading `bytes` must fail and leave `target` exactly as it was.
    void expectRefused(const Bytes& bytes, TestWorld& target, const std::string& what) {
        const std::string path = dir.file("bad.gryt");
        writeFileBytes(path, bytes);
        const WorldState before = captureState(target.core);
        // setSizeCalls is compared before and after this load. prepareCalls and discardCalls are
        // compared as running totals, so every cell buffer the target has prepared so far must
        // have been discarded.
        const int calls = target.setSizeCalls;
        EXPECT_FALSE(target.core.loadWorld(path)) << what;
        EXPECT_FALSE(target.core.errorString().empty()) << what;
        EXPECT_EQ(target.setSizeCalls, calls) << what << ": owner called back";
        EXPECT_EQ(target.prepareCalls, target.discardCalls) << what << ": new cells kept";
        EXPECT_TRUE(captureState(target.core) == before) << what << ": world changed";
    }

    TempDir dir;
};

// An old-version file, laid out field by field.
struct Version3 {
    // The file layout is 5 magic bytes, 7 filler bytes, marker at 12, filler at 13, flags at 14
    // and pen/eraser at 15, then six 16-bit fields from 16 to 27, colours from 28, then cells and
    // then 4-byte positions. With six colours the cells start at 52, so the default file is 1076
    // bytes.
    uint8_t marker = 'A'; // "B": 256 colours follow, anything else 6
    uint8_t flags = 0;
    // Loaded as pen width 5 from the low nibble and eraser width 9 from the high nibble, as
    // OldFileWithSixColours checks.
    uint8_t penEraser = 0x95;
    int width = 32, height = 32;
    int count = -2; // grain count field; -2 = the number of positions
    // The file order is second preset, then first preset, then speed. Tables 12 and 13 take the
    // first preset and tables 14 and 15 take the second.
    int presetSecond = 4, presetFirst = 2, speed = 2;
    std::vector<uint32_t> palette{0x000011, 0x002200, 0x330000, 0x444444, 0x550055, 0x006666};
    Bytes cells = Bytes(32 * 32, 0);
    std::vector<int64_t> positions;

    Bytes bytes() const {
        Bytes b{'G', 'R', 'Y', 'T', '3'};
        for (int i = 5; i < 12; ++i)
            b.push_back(0xEE); // not interpreted
        b.push_back(marker);
        b.push_back(0xEE);
        b.push_back(flags);
        b.push_back(penEraser);
        append16(b, width);
        append16(b, height);
        // The count is written in 16 bits, so -1 is stored as FF FF and -32768 as 00 80.
        append16(b, count == -2 ? int(positions.size()) : count);
        append16(b, presetSecond);
        append16(b, presetFirst);
        append16(b, speed);
        for (uint32_t c : palette)
            append32(b, c);
        b.insert(b.end(), cells.begin(), cells.end());
        for (int64_t p : positions)
            append32(b, p);
        return b;
    }
};

} // namespace

// --- Current version ------------------------------------------------------------------

TEST_F(WorldFileTest, SaveAndLoadKeepEverything) {
    TestWorld src(128, 96);
    src.core.initWorld(); // 1260 grains: the list grows while loading
    for (int i = 0; i < 5; ++i)
        src.core.step();
    src.core.stampLine(2, 40, 100, 60, 0x50, 3, 0x0F);
    // The embedded NUL and 0xFF bytes mean only the stored lengths can give the texts back; the
    // two-argument string constructor keeps them.
    src.core.setTitleText(std::string("ti\0tle\xff", 7));
    src.core.setExtraText(std::string("03\0\x01x", 5));
    src.core.setPenWidth(7);
    src.core.setEraserWidth(11);
    src.core.setAutoOpenHole(0);
    src.core.setUserDrawing(0);
    src.core.setHoleRow(20);
    src.core.setHoleCounter(-77);
    src.core.setPatternCountdown(3);
    src.core.setMoveInterval(1234);
    for (int i = 0; i < 256; ++i)
        src.core.setColor(i, uint32_t(i) * 0x010203u ^ 0xA5000000u);
    src.core.compileRules(5, presetString(2).c_str());
    src.core.compileRules(9, presetString(4).c_str());
    // One entry changed after compiling, so a single edited rule has to survive as well as whole
    // preset tables.
    src.core.setRule(11, 0, 5, 'L');

    const WorldState before = captureState(src.core);
    const Bytes file = saved(src.core);
    EXPECT_TRUE(captureState(src.core) == before) << "saving changes nothing";
    // 17453 + 7 + 5 + 4 × 1260 + 128 × 96 = 34793 bytes: fixed part, both texts, grain list,
    // cells.
    EXPECT_EQ(file.size(), kFixedSize + 7 + 5 + 4 * 1260 + 128 * 96);

    auto target = makeTarget();
    ASSERT_TRUE(target->core.loadWorld(dir.file("saved.gryt"))) << target->core.errorString();
    // A successful load calls the owner's setSize exactly once, for the new size.
    EXPECT_EQ(target->setSizeCalls, 1);
    const WorldState got = content(target->core), want = content(src.core);
    EXPECT_EQ(got.width, 128);
    EXPECT_EQ(got.height, 96);
    EXPECT_TRUE(got.cells == want.cells);
    EXPECT_TRUE(got.grains == want.grains) << "same entries in the same order";
    EXPECT_TRUE(got.rules == want.rules);
    EXPECT_TRUE(got.colors == want.colors);
    EXPECT_EQ(got.title, want.title);
    EXPECT_EQ(got.extraInfo, want.extraInfo);
    EXPECT_TRUE(got == want);
}

TEST_F(WorldFileTest, FieldsSitAtTheirOffsets) {
    TestWorld w(32, 32);
    w.core.initWorld();
    w.core.setPenWidth(3);
    w.core.setEraserWidth(6);
    w.core.setUserDrawing(1);
    w.core.setHoleCounter(-5);
    w.core.setPatternCountdown(2);
    w.core.setMoveInterval(17);
    w.core.setExtraText("03");
    w.core.setColor(0, 0x11223344);
    w.core.setColor(255, 0xAABBCCDD);
    const Bytes f = saved(w.core);

    // 17453 + 0 title + 2 extra + 480 grain + 1024 cell bytes = 18959.
    ASSERT_EQ(f.size(), kFixedSize + 0 + 2 + 4 * 120 + 32 * 32);
    EXPECT_EQ(std::string(f.begin(), f.begin() + 5), "GRYT4");
    // Rule entry (t, s, k) lies in table t of 16 × 16 four-byte entries; for example, rule(15, 8,
    // 0) = 1061 + 4 × (3840 + 128) = 16933.
    const auto rule = [](int t, int s, int k) {
        return kRulesAt + 4 * size_t(t * 256 + s * 16 + k);
    };
    // Values not set above, such as auto hole 1, barrier 4 and the rule entries, are what
    // initWorld leaves. Colour 255 is expected as int32_t because get32 sign-extends.
    struct Field {
        const char* name;
        size_t at, size;
        int64_t value;
    } fields[] = {
        {"width", 5, 2, 32},
        {"height", 7, 2, 32},
        {"pen", 9, 2, 3},
        {"eraser", 11, 2, 6},
        {"auto hole", 13, 2, 1},
        {"drawing", 15, 2, 1},
        {"barrier", 17, 2, 4},
        {"reserved", 19, 2, 0},
        {"grains", 21, 4, 120},
        {"counter", 25, 4, -5},
        {"countdown", 29, 4, 2},
        {"interval", 33, 2, 17},
        {"reserved", 35, 2, 0},
        {"colour 0", 37, 4, 0x11223344},
        {"colour 255", 37 + 1020, 4, int32_t(0xAABBCCDD)},
        {"rule 12/0/0", rule(12, 0, 0), 4, 4},
        {"rule 12/8/12", rule(12, 8, 12), 4, 0},
        {"rule 14/14/3", rule(14, 14, 3), 4, 1},
        {"rule 15/8/0", rule(15, 8, 0), 4, 3},
        {"title length", kTitleLengthAt, 4, 0},
        {"extra length", kTitleLengthAt + 4, 4, 2},
    };
    for (const Field& fd : fields)
        EXPECT_EQ(fd.size == 2 ? get16(f, fd.at) : get32(f, fd.at), fd.value) << fd.name;
    // The title is empty, so the extra text begins right after the two length fields.
    EXPECT_EQ(f[kFixedSize], '0');
    EXPECT_EQ(f[kFixedSize + 1], '3');
    // The 120 grain entries fill 480 bytes, and the cell bytes run from there to the end of the
    // file.
    const size_t grainsAt = kFixedSize + 2;
    for (int i = 0; i < 120; ++i)
        ASSERT_EQ(uint32_t(get32(f, grainsAt + 4 * i)), w.core.getGrain(i)) << i;
    EXPECT_TRUE(Bytes(f.begin() + grainsAt + 480, f.end()) == w.cellBytes());

    auto target = makeTarget();
    ASSERT_TRUE(target->core.loadWorld(dir.file("saved.gryt")));
    // The target held the title "keep", so a zero-length title in the file replaces it and does
    // not skip it.
    EXPECT_EQ(target->core.getTitleText(), "") << "no title read back as empty";
}

TEST_F(WorldFileTest, SixteenBitFieldsComeBackSignExtended) {
    struct Case {
        uint32_t interval, expected;
    } cases[] = {{40000, 4294941760u}, {32767, 32767}, {65535, 4294967295u}, {70000, 4464}, {0, 0}};
    // The interval is stored in 16 bits and read back sign-extended: 40000 = 0x9C40 gives -25536,
    // that is 4294941760; 70000 keeps its low 16 bits, 4464; 65535 gives 4294967295.
    for (const Case& c : cases) {
        TestWorld w(32, 32);
        w.core.initWorld();
        w.core.setMoveInterval(c.interval);
        w.core.setPenWidth(40000);
        // The hole counter has a 32-bit field, so 100000 comes back unchanged, while pen width
        // 40000 shares the 16-bit fate of the interval.
        w.core.setHoleCounter(100000); // a 32-bit field
        saved(w.core);
        TestWorld back(32, 32);
        ASSERT_TRUE(back.core.loadWorld(dir.file("saved.gryt")));
        EXPECT_EQ(back.core.getMoveInterval(), c.expected) << c.interval;
        EXPECT_EQ(back.core.getPenWidth(), -25536);
        EXPECT_EQ(back.core.getHoleCounter(), 100000);
    }
}

TEST_F(WorldFileTest, BytesAfterTheEndAreIgnored) {
    Bytes f = smallFile();
    // 100 bytes after the cells are not read, so the file still loads as the 120-grain world.
    f.insert(f.end(), 100, 0x5A);
    writeFileBytes(dir.file("long.gryt"), f);
    TestWorld w(32, 32);
    ASSERT_TRUE(w.core.loadWorld(dir.file("long.gryt")));
    EXPECT_EQ(w.core.getGrainCount(), 120);
    EXPECT_EQ(w.core.getExtraText(), "03");
}

TEST_F(WorldFileTest, UnknownMagicIsRefused) {
    const Bytes good = smallFile();
    auto target = makeTarget();
    // Each magic replaces the first five bytes of a good file: a newer digit, lower case, a space,
    // a shifted prefix and an older digit.
    for (const char* magic : {"GRYT5", "gryt4", "GRYT ", "XGRYT", "GRYT2"}) {
        Bytes f = good;
        std::copy(magic, magic + 5, f.begin());
        expectRefused(f, *target, magic);
    }
    // Four bytes are too short even for the magic, and the empty file holds no bytes at all.
    expectRefused(Bytes{'G', 'R', 'Y', 'T'}, *target, "four bytes");
    expectRefused(Bytes{}, *target, "empty file");

    const WorldState before = captureState(target->core);
    // A path that does not exist fails before anything is read, so setSize is never called.
    EXPECT_FALSE(target->core.loadWorld(dir.file("missing.gryt")));
    EXPECT_TRUE(captureState(target->core) == before);
    EXPECT_EQ(target->setSizeCalls, 0);
}

TEST_F(WorldFileTest, EveryTruncationIsRefused) {
    const Bytes good = smallFile();
    {
        TestWorld check(32, 32);
        // The full file loads, so each refusal in the loop below comes from the cut alone.
        ASSERT_TRUE(check.core.loadWorld(dir.file("small.gryt"))) << "the full file is good";
    }
    auto target = makeTarget();
    const WorldState before = captureState(target->core);
    const std::string path = dir.file("cut.gryt");
    writeFileBytes(path, good);
    // n-- > 0 starts at size - 1 and ends at 0, shrinking the same file one byte per pass, so
    // every proper prefix is tried; the ASSERTs stop at the first prefix that loads.
    for (size_t n = good.size(); n-- > 0;) {
        fs::resize_file(path, n);
        ASSERT_FALSE(target->core.loadWorld(path))
            << "cut to " << n << " of " << good.size() << " bytes";
        ASSERT_EQ(target->setSizeCalls, 0) << "cut to " << n;
        ASSERT_TRUE(captureState(target->core) == before) << "cut to " << n;
    }
}

TEST_F(WorldFileTest, HostileLengthsAndCountsAreRefused) {
    const Bytes good = smallFile(); // title "T", extra "03", 120 grains, 32 x 32
    const int64_t size = int64_t(good.size());
    // The title "T" takes one byte after its length field, so the extra length field is one byte
    // later than in an untitled file.
    const size_t extraLengthAt = kTitleLengthAt + 4 + 1;
    struct Case {
        const char* name;
        size_t at, bytes;
        int64_t value;
    } cases[] = {
        {"title length -1", kTitleLengthAt, 4, -1},
        {"title length min", kTitleLengthAt, 4, INT32_MIN},
        {"title length max", kTitleLengthAt, 4, INT32_MAX},
        {"title length near max", kTitleLengthAt, 4, 0x7FFFFFF0},
        {"title swallows the rest", kTitleLengthAt, 4, size - int64_t(kFixedSize) + 1},
        {"extra length -1", extraLengthAt, 4, -1},
        {"extra length min", extraLengthAt, 4, INT32_MIN},
        {"extra length max", extraLengthAt, 4, INT32_MAX},
        {"extra one past the end", extraLengthAt, 4, size - int64_t(kFixedSize) - 1 + 1},
        {"grain count -1", kGrainCountAt, 4, -1},
        {"grain count min", kGrainCountAt, 4, INT32_MIN},
        {"grain count max", kGrainCountAt, 4, INT32_MAX},
        {"grain count x4 wraps to 0", kGrainCountAt, 4, 0x40000000},
        {"grain count x4 wraps to 4", kGrainCountAt, 4, 0x40000001},
        {"one grain too many", kGrainCountAt, 4, 121},
        {"width 0", 5, 2, 0},
        {"width -32", 5, 2, -32},
        {"height 0", 7, 2, 0},
        {"height -32", 7, 2, -32},
        {"width 36", 5, 2, 36},
        {"height 33", 7, 2, 33},
    };
    auto target = makeTarget();
    // Each case patches one field of a fresh copy, so a refusal comes from that field alone.
    // "title swallows the rest" leaves 3 bytes after the title, too few for the 4-byte extra
    // length; 0x40000000 × 4 and 0x40000001 × 4 wrap to 0 and 4 in 32 bits; 121 grains take 4
    // bytes of the cells.
    for (const Case& c : cases) {
        Bytes f = good;
        if (c.bytes == 2)
            put16(f, c.at, int(c.value));
        else
            put32(f, c.at, c.value);
        expectRefused(f, *target, c.name);
    }
}

TEST_F(WorldFileTest, SizesOutsideTheRulesAreRefusedEvenWhenTheCellsAreThere) {
    // Every width × height tried is at most 2304, so no case fails for want of bytes; widths
    // around 36, small widths, heights below 32, zero and negatives are refused by the size rules
    // alone.
    TestWorld src(36, 64); // 2304 cell bytes: every size below fits in them
    src.core.initWorld();
    const Bytes good = saved(src.core);
    struct Case {
        int width, height;
    } cases[] = {{34, 64}, {35, 64}, {33, 64}, {28, 64}, {16, 64},   {36, 31},
                 {36, 16}, {4, 64},  {0, 64},  {36, 0},  {-36, -64}, {-4, 64}};
    auto target = makeTarget();
    for (const Case& c : cases) {
        Bytes f = good;
        put16(f, 5, c.width);
        put16(f, 7, c.height);
        expectRefused(f, *target, std::to_string(c.width) + " x " + std::to_string(c.height));
    }
}

TEST_F(WorldFileTest, AtMost16777216Cells) {
    TestWorld empty(32, 32);
    const Bytes header = [&] {
        Bytes f = saved(empty.core);
        // Only the fixed part of an empty world's file is kept, so its text lengths and grain
        // count describe a file with nothing after the fixed part.
        f.resize(kFixedSize); // no texts, no grains
        return f;
    }();
    const auto write = [&](int w, int h) {
        Bytes f = header;
        put16(f, 5, w);
        put16(f, 7, h);
        const std::string path = dir.file("big.gryt");
        writeFileBytes(path, f);
        // resize_file extends the file with zero bytes to exactly the fixed part plus w × h cells,
        // so only the cell count decides.
        fs::resize_file(path, kFixedSize + uint64_t(w) * uint64_t(h));
        return path;
    };
    {
        auto target = makeTarget();
        const WorldState before = captureState(target->core);
        // 32764 × 513 = 16,807,932 cells, over 16,777,216; both sides still fit in signed 16 bits.
        EXPECT_FALSE(target->core.loadWorld(write(32764, 513))) << "16,807,932 cells";
        EXPECT_EQ(target->setSizeCalls, 0);
        EXPECT_TRUE(captureState(target->core) == before);
    }
    auto target = makeTarget();
    // 4096 × 4096 = 16,777,216 cells exactly, the largest count accepted.
    ASSERT_TRUE(target->core.loadWorld(write(4096, 4096))) << target->core.errorString();
    EXPECT_EQ(target->core.getWidth(), 4096);
    EXPECT_EQ(target->core.getHeight(), 4096);
}

TEST_F(WorldFileTest, RuleEntriesOutsideZeroToFourLoadAsStop) {
    TestWorld src(32, 32);
    src.core.initWorld();
    Bytes f = saved(src.core);
    const auto at = [](int t, int s, int k) { return kRulesAt + 4 * size_t(t * 256 + s * 16 + k); };
    // 0x104 has 4 in its low byte, yet the whole word counts, so it loads as 0 like the other
    // out-of-range entries.
    const int64_t bad[] = {5, -1, INT32_MAX, 100, INT32_MIN, 0x104};
    for (int k = 0; k < 6; ++k)
        put32(f, at(12, 0, k), bad[k]);
    put32(f, at(0, 15, 15), 7);
    put32(f, at(9, 3, 3), 3); // in range: kept as it is
    writeFileBytes(dir.file("rules.gryt"), f);

    TestWorld w(32, 32);
    ASSERT_TRUE(w.core.loadWorld(dir.file("rules.gryt")));
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(w.core.getRule(12, 0, k), 0) << "slot " << k;
    // Slot 6 was not touched and keeps 4 from the table initWorld wrote.
    EXPECT_EQ(w.core.getRule(12, 0, 6), 4);
    EXPECT_EQ(w.core.getRule(0, 15, 15), 0);
    EXPECT_EQ(w.core.getRule(9, 3, 3), 3);
    // The steps run on the loaded tables, so replaced entries must be usable by the simulation.
    for (int i = 0; i < 50; ++i)
        w.core.step();
}

TEST_F(WorldFileTest, GrainEntriesOutsideTheWorldAreDroppedInOrder) {
    TestWorld src(32, 32);
    src.outline();
    // Values 12 + x % 4 for x = 5 to 9 give 13, 14, 15, 12, 13, so the list holds five entries in
    // that order.
    for (int x = 5; x <= 9; ++x)
        src.core.addGrainAt(12 + x % 4, x, 5);
    Bytes f = saved(src.core);
    // Both texts are empty, so the grain list starts right at the fixed part.
    const size_t grainsAt = kFixedSize;
    // 1024 = 32 × 32 is the first position past the world. Entries 1, 3 and 4 are overwritten, so
    // entries 0, 2 and 4 survive in that order.
    put32(f, grainsAt + 4, entry(14, 1024));             // one past the last cell
    put32(f, grainsAt + 12, entry(12, 0xFFFFFF));        // far outside
    put32(f, grainsAt + 16, 0xFC000000u | (0 * 32 + 3)); // value from bits 24..27, on a wall
    writeFileBytes(dir.file("grains.gryt"), f);

    TestWorld w(32, 32);
    ASSERT_TRUE(w.core.loadWorld(dir.file("grains.gryt")));
    ASSERT_EQ(w.core.getGrainCount(), 3);
    EXPECT_EQ(w.core.getGrain(0), entry(13, w.pos(5, 5)));
    EXPECT_EQ(w.core.getGrain(1), entry(15, w.pos(7, 5)));
    EXPECT_EQ(w.core.getGrain(2), entry(12, w.pos(3, 0)));
    EXPECT_EQ(w.cell(3, 0), 1) << "the cell bytes of the file win over the grain values";
    // Cell bytes are stored as in the file, whatever grain entries were dropped or pointed onto
    // walls.
    EXPECT_TRUE(w.cellBytes() == src.cellBytes());
}

// --- Saving that fails ----------------------------------------------------------------

TEST_F(WorldFileTest, FailedSaveLeavesNoTrace) {
    TestWorld w(32, 32);
    w.core.initWorld();
    // Names of all entries in a folder, compared as sets before and after a save.
    const auto listing = [](const std::string& folder) {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(folder))
            names.insert(e.path().filename().string());
        return names;
    };

    // A folder that does not exist.
    EXPECT_FALSE(w.core.saveWorld(dir.file("nowhere/world.gryt")));
    EXPECT_FALSE(w.core.errorString().empty());
    // The failed save does not create the missing parent folder.
    EXPECT_FALSE(fileExists(dir.file("nowhere")));

    // A target that cannot be replaced: a folder with something in it.
    fs::create_directory(dir.file("taken.gryt"));
    writeFileBytes(dir.file("taken.gryt/inside"), Bytes{1, 2, 3});
    // The listing is taken before the save, so a temporary file left next to the target would show
    // up in it.
    const auto before = listing(dir.path());
    EXPECT_FALSE(w.core.saveWorld(dir.file("taken.gryt")));
    EXPECT_EQ(listing(dir.path()), before) << "no temporary file left behind";
    EXPECT_TRUE(readFileBytes(dir.file("taken.gryt/inside")) == (Bytes{1, 2, 3}));

    // A good save replaces the old file and leaves nothing else.
    writeFileBytes(dir.file("world.gryt"), Bytes{9, 9, 9});
    ASSERT_TRUE(w.core.saveWorld(dir.file("world.gryt")));
    // 17453 + 480 + 1024 = 18957 bytes with no texts; the 3-byte old file is replaced in full.
    EXPECT_EQ(readFileBytes(dir.file("world.gryt")).size(), kFixedSize + 4 * 120 + 1024);
    auto expected = before;
    expected.insert("world.gryt");
    EXPECT_EQ(listing(dir.path()), expected);
}

TEST_F(WorldFileTest, SaveThatCannotWriteKeepsTheOldFile) {
    const std::string folder = dir.file("locked");
    fs::create_directory(folder);
    const Bytes old{'o', 'l', 'd'};
    writeFileBytes(folder + "/world.gryt", old);
    // Read and execute only, so creating a file inside should fail; the probe finds out whether it
    // does for this user.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    const bool writable = [&] {
        const std::string probe = folder + "/probe";
        writeFileBytes(probe, Bytes{1});
        const bool made = fileExists(probe);
        std::error_code ec;
        fs::remove(probe, ec);
        return made;
    }();
    TestWorld w(32, 32);
    w.core.initWorld();
    if (writable) {
        // Permissions do not bind this user (root): a file size limit makes the write fail
        // part-way instead, as a full disk would.
        fs::permissions(folder, fs::perms::owner_all);
        bool saved4 = true;
        {
            // 4096 bytes is far below the 18957-byte file, so the write cannot complete. The limit
            // ends with the inner scope, before the old file is read back.
            const FileSizeLimit limit(4096);
            saved4 = w.core.saveWorld(folder + "/world.gryt");
        }
        EXPECT_FALSE(saved4);
    } else {
        EXPECT_FALSE(w.core.saveWorld(folder + "/world.gryt"));
    }
    EXPECT_TRUE(readFileBytes(folder + "/world.gryt") == old);
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder))
        ++entries;
    // The old file is the only entry, so no temporary file from the failed save remains.
    EXPECT_EQ(entries, 1u);
    // Owner rights are given back so the folder can be removed afterwards.
    fs::permissions(folder, fs::perms::owner_all);
}

TEST_F(WorldFileTest, OnlyRegularFilesAreRead) {
    const Fifo pipe(dir.file("pipe.gryt"));
    auto target = makeTarget();
    const WorldState before = captureState(target->core);
    // Opening a pipe for reading would wait for a writer forever.
    bool loaded = true;
    // runsWithoutBlocking is true only if the load returns, so the file type has to be refused
    // without waiting on the pipe.
    EXPECT_TRUE(pipe.runsWithoutBlocking([&] { loaded = target->core.loadWorld(pipe.path()); }));
    EXPECT_FALSE(loaded);
    EXPECT_EQ(target->core.errorString(), "not a regular file");
    EXPECT_FALSE(target->core.loadWorld(dir.path()));
    EXPECT_EQ(target->core.errorString(), "is a folder");
    EXPECT_TRUE(captureState(target->core) == before);
    // No call to prepareCells was made, so neither refusal got as far as asking for cell memory.
    EXPECT_EQ(target->prepareCalls, 0);
}

TEST_F(WorldFileTest, SavingOverAPipeKeepsThePipe) {
    const Fifo pipe(dir.file("pipe.gryt"));
    auto w = makeTarget();
    EXPECT_FALSE(w->core.saveWorld(pipe.path()));
    EXPECT_EQ(w->core.errorString(), "cannot replace: not a regular file");
    // The failed save leaves a pipe at the path, not a regular file put in its place.
    EXPECT_TRUE(fs::is_fifo(pipe.path()));
}

// Sparse files: each is refused from its first bytes and its size, without reading the rest
// or asking for memory for its cells.
TEST_F(WorldFileTest, OversizedClaimsAreRefusedFromTheHeader) {
    const Bytes good = smallFile(); // title "T", extra "03", 120 grains, 32 x 32
    struct Case {
        const char* name;
        Bytes head;
        uint64_t size;
        const char* reason;
    } cases[] = {
        {"1 GiB of zeros", Bytes(8, 0), uint64_t{1} << 30, "not a world file"},
        {"one byte past the largest world", good, largestWorldFile(1, 2) + 1, "file too large"},
        {"5 GiB", good, uint64_t{5} << 30, "file too large"},
        {"more grains than a list may hold", good, good.size(), "bad grain count"},
        {"the most cells, but a short file", good, good.size(), "file ends early"},
        {"a 1 GiB title in a short file", good, good.size(), "bad text length"},
    };
    // Cases 3 to 5 start as copies of the good file, and these lines patch their heads after the
    // array is built.
    put32(cases[3].head, kGrainCountAt, GrytAdmin::kMaxGrains + int64_t{1});
    put16(cases[4].head, 5, 4096);
    put16(cases[4].head, 7, 4096);
    put32(cases[5].head, kTitleLengthAt, int64_t{1} << 30);
    auto target = makeTarget();
    const WorldState before = captureState(target->core);
    for (const Case& c : cases) {
        const std::string path = dir.file("claim.gryt");
        writeFileBytes(path, c.head);
        // resize_file extends each file with zeros or keeps it short, so each claim is judged from
        // the head bytes and the file's size.
        fs::resize_file(path, c.size);
        EXPECT_FALSE(target->core.loadWorld(path)) << c.name;
        EXPECT_EQ(target->core.errorString(), c.reason) << c.name;
    }
    EXPECT_EQ(target->prepareCalls, 0);
    EXPECT_TRUE(captureState(target->core) == before);
}

// A file that fails after its header was accepted (here: cut short by someone else while it is
// read, or no memory for the cells) leaves the whole world as it was.
TEST_F(WorldFileTest, AFailureWhileTheCellsAreReadChangesNothing) {
    struct CuttingWorld : TestWorld {
        CuttingWorld() : TestWorld(36, 40) {}
        // Shortens the file by one byte at the moment the loader asks for cell memory, that is
        // after the header was accepted, then prepares the cells as usual.
        uint8_t* prepareCells(int w, int h) override {
            fs::resize_file(path, fs::file_size(path) - 1);
            return TestWorld::prepareCells(w, h);
        }
        std::string path;
    };
    TestWorld src(64, 64);
    src.core.initWorld();
    const Bytes good = saved(src.core);

    CuttingWorld target;
    target.core.setTitleText("keep");
    target.outline();
    target.core.addGrainAt(12, 5, 5);
    // path must be set before expectRefused runs, since prepareCells cuts that file.
    target.path = dir.file("bad.gryt"); // the file expectRefused loads
    expectRefused(good, target, "cut while read");
    // The refused load discards the one buffer it prepared, which keeps prepareCalls and
    // discardCalls equal.
    EXPECT_EQ(target.discardCalls, 1);

    target.failPrepare = true;
    // With failPrepare set, the cell memory request fails; the running totals stay equal and the
    // world stays as before.
    expectRefused(good, target, "no memory for the cells");
}

// Cells read straight into fresh memory (zeroed pages of their own) and a list read straight
// from the file make the same world: saving it again gives the same bytes.
TEST_F(WorldFileTest, ALoadedWorldSavesToTheSameBytes) {
    HeadlessWorld src;
    // 2048 × 1100 = 2,252,800 cells, more than 2 MiB = 2,097,152.
    ASSERT_TRUE(src.initSize(2048, 1100)); // above 2 MiB: memory mapped from the system
    for (int i = 0; i < 3; ++i)
        src.core.step();
    src.core.setTitleText("hills");
    const Bytes file = saved(src.core, "a.gryt");
    // encodeWorldFile gives the same bytes that saveWorld wrote to disk.
    EXPECT_EQ(encodeWorldFile(src.core), file);

    HeadlessWorld back;
    ASSERT_TRUE(back.initSize(64, 64));
    ASSERT_TRUE(back.load(dir.file("a.gryt"))) << back.core.errorString();
    // A 64 × 64 world loaded from the large file saves back to the same bytes, list order and
    // cells included.
    EXPECT_EQ(saved(back.core, "b.gryt"), file);

    // The same again into a world whose old memory is reused by nothing.
    ASSERT_TRUE(back.load(dir.file("b.gryt")));
    EXPECT_EQ(encodeWorldFile(back.core), file);
}

TEST_F(WorldFileTest, ASaveKilledWhileWritingLeavesOnlyTheOldFile) {
    const std::string folder = dir.file("killed");
    fs::create_directory(folder);
    const Bytes old{'o', 'l', 'd'};
    writeFileBytes(folder + "/world.gryt", old);
    TestWorld w(256, 256);
    w.core.initWorld();

    // Past the file size limit the system kills the writer with a signal, in mid-write.
    const pid_t pid = ::fork();
    // In the child, core dumps are turned off, the file size limit is 20000 bytes (below the 65536
    // cell bytes alone), and SIGXFSZ keeps its default action, which ends the process.
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        struct rlimit limit = {0, 0};
        setrlimit(RLIMIT_CORE, &limit);
        limit = {20000, 20000};
        setrlimit(RLIMIT_FSIZE, &limit);
        signal(SIGXFSZ, SIG_DFL);
        w.core.saveWorld(folder + "/world.gryt");
        // _exit skips the destructors and exit handlers of the child's copies of the test objects.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // Only a death by SIGXFSZ shows that the save was cut in mid-write; a normal exit would make
    // the checks below meaningless.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the save was not killed";

    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.insert(e.path().filename().string());
    EXPECT_EQ(names, std::set<std::string>{"world.gryt"});
    EXPECT_TRUE(readFileBytes(folder + "/world.gryt") == old);
}

TEST_F(WorldFileTest, TemporariesOfKilledSavesGoAtTheNextSave) {
    // A child that has already been reaped gives a process id with no running process behind it.
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) _exit(0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const std::string dead = std::to_string(gone), self = std::to_string(::getpid());

    // Names of the form target + ".tmp" + pid + "-" + number. Only those with the dead pid, a
    // numeric suffix and this target's name are removed; a live pid, another target, a non-numeric
    // or empty suffix, or no pid keep the file.
    const std::vector<std::string> removed = {"world.gryt.tmp" + dead + "-0",
                                              "world.gryt.tmp" + dead + "-12"};
    const std::vector<std::string> kept = {
        "world.gryt.tmp" + self + "-99", // a save in a live process
        "other.gryt.tmp" + dead + "-0",  // another target's
        "world.gryt.tmp" + dead + "-x",  "world.gryt.tmp-1",
        "world.gryt.tmp" + dead,         "world.gryt.tmp" + dead + "-"};
    for (const auto& names : {removed, kept})
        for (const std::string& name : names)
            writeFileBytes(dir.file(name), Bytes{1});

    TestWorld w(32, 32);
    w.core.initWorld();
    ASSERT_TRUE(w.core.saveWorld(dir.file("world.gryt"))) << w.core.errorString();
    for (const std::string& name : removed)
        EXPECT_FALSE(fileExists(dir.file(name))) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fileExists(dir.file(name))) << name;
}

// --- Old version ----------------------------------------------------------------------

TEST_F(WorldFileTest, OldFileWithSixColours) {
    Version3 v;
    // Cells take the grain value in their low nibble and keep the file's high nibble: 0x30 | 13 =
    // 0x3D, 0x31 becomes 0x3F, and the empty 0x00 at (7, 5) becomes 0x0C.
    v.cells[5 * 32 + 5] = 0x30;
    v.cells[5 * 32 + 6] = 0x31; // the grain value goes over what the cell said
    v.cells[0] = 0x21;
    v.positions = {5 * 32 + 5, 5 * 32 + 6, 5 * 32 + 7};
    auto target = makeTarget();
    // Table 11 gets a preset that the old file does not name, to show that tables outside the
    // file's set keep what they had.
    target->core.compileRules(11, presetString(1).c_str());
    writeFileBytes(dir.file("old.gryt"), v.bytes());
    ASSERT_TRUE(target->core.loadWorld(dir.file("old.gryt"))) << target->core.errorString();
    const GrytAdmin& c = target->core;

    EXPECT_EQ(target->setSizeCalls, 1);
    EXPECT_EQ(c.getWidth(), 32);
    EXPECT_EQ(c.getHeight(), 32);
    ASSERT_EQ(c.getGrainCount(), 3);
    EXPECT_EQ(c.getGrain(0), entry(13, 5 * 32 + 5));
    EXPECT_EQ(c.getGrain(1), entry(15, 5 * 32 + 6));
    EXPECT_EQ(c.getGrain(2), entry(12, 5 * 32 + 7));
    EXPECT_EQ(target->cell(5, 5), 0x3D);
    EXPECT_EQ(target->cell(6, 5), 0x3F);
    EXPECT_EQ(target->cell(7, 5), 0x0C);
    EXPECT_EQ(target->cell(0, 0), 0x21);
    EXPECT_EQ(c.getHoleRow(), 59) << "whatever the height";
    EXPECT_EQ(c.getPenWidth(), 5);
    EXPECT_EQ(c.getEraserWidth(), 9);
    // Speed level 2 loads as interval 36.
    EXPECT_EQ(c.getMoveInterval(), 36u);

    // Rule tables: kinds from the presets named in the file, presets afresh, the rest kept.
    for (int t : {12, 13})
        EXPECT_TRUE(tableIsPreset(c, t, 2)) << t;
    for (int t : {14, 15})
        EXPECT_TRUE(tableIsPreset(c, t, 4)) << t;
    for (int p = 0; p < 5; ++p)
        EXPECT_TRUE(tableIsPreset(c, p, p)) << p;
    EXPECT_TRUE(tableIsPreset(c, 5, 2));
    EXPECT_TRUE(tableIsPreset(c, 11, 1));

    // Colours: the defaults, with the six old colours placed over them.
    for (int e = 0; e < 256; ++e) {
        uint32_t want = defaultColor(e);
        // Entry 0 takes colour 0, and every entry whose low nibble is 1, 14, 15, 12 or 13 takes
        // colours 1 to 5 in that order. For example, 0x2E takes palette[2], while 0x20 keeps its
        // default.
        const int f = e & 15;
        if (e == 0) want = v.palette[0];
        if (f == 1) want = v.palette[1];
        if (f == 14) want = v.palette[2];
        if (f == 15) want = v.palette[3];
        if (f == 12) want = v.palette[4];
        if (f == 13) want = v.palette[5];
        EXPECT_EQ(c.getColor(e), want) << "entry " << e;
    }

    // What an old file does not hold stays.
    EXPECT_EQ(c.getTitleText(), "keep");
    EXPECT_EQ(c.getExtraText(), "13");
    EXPECT_EQ(c.getHoleCounter(), 321);
    EXPECT_EQ(c.getPatternCountdown(), 2);
}

TEST_F(WorldFileTest, OldFileWith256Colours) {
    Version3 v;
    v.marker = 'B';
    v.palette.clear();
    for (uint32_t i = 0; i < 256; ++i)
        v.palette.push_back(i * 0x00010307u);
    writeFileBytes(dir.file("old.gryt"), v.bytes());
    TestWorld w(32, 32);
    ASSERT_TRUE(w.core.loadWorld(dir.file("old.gryt")));
    for (int e = 0; e < 256; ++e) {
        const int f = e & 15;
        // With 256 colours, entry 0 and the same five low-nibble classes still come from
        // palette[0..5]; every other entry takes its own index, so 0x21 reads palette[1] and 0x20
        // reads palette[0x20].
        const int from = e == 0    ? 0
                         : f == 1  ? 1
                         : f == 14 ? 2
                         : f == 15 ? 3
                         : f == 12 ? 4
                         : f == 13 ? 5
                                   : e;
        EXPECT_EQ(w.core.getColor(e), v.palette[from]) << "entry " << e;
    }
}

TEST_F(WorldFileTest, OldFileFlagsAndSpeedLevels) {
    struct Flags {
        uint8_t flags;
        int drawing, autoHole;
    } flags[] = {{0, 1, 1}, {1, 0, 1}, {2, 1, 0}, {3, 0, 0}, {0xFC, 1, 1}};
    // Bit 0 clear means drawing 1 and bit 1 clear means auto hole 1; 0xFC has both low bits clear,
    // so its high bits change nothing. setAutoOpenHole(7) shows that the load sets the value.
    for (const Flags& c : flags) {
        Version3 v;
        v.flags = c.flags;
        writeFileBytes(dir.file("old.gryt"), v.bytes());
        TestWorld w(32, 32);
        w.core.setAutoOpenHole(7);
        ASSERT_TRUE(w.core.loadWorld(dir.file("old.gryt")));
        EXPECT_EQ(w.core.getUserDrawing(), c.drawing) << int(c.flags);
        EXPECT_EQ(w.core.getAutoOpenHole(), c.autoHole) << int(c.flags);
    }
    struct Speed {
        int level;
        uint32_t interval;
    } speeds[] = {{0, 32767}, {1, 50}, {2, 36},    {3, 17},     {4, 0},
                  {5, 0},     {9, 0},  {32767, 0}, {-1, 32767}, {-3, 32767}};
    // Levels 0 and below give 32767, levels 1 to 3 give 50, 36 and 17, and level 4 and above give
    // 0.
    for (const Speed& c : speeds) {
        Version3 v;
        v.speed = c.level;
        writeFileBytes(dir.file("old.gryt"), v.bytes());
        TestWorld w(32, 32);
        ASSERT_TRUE(w.core.loadWorld(dir.file("old.gryt")));
        EXPECT_EQ(w.core.getMoveInterval(), c.interval) << "level " << c.level;
    }
}

TEST_F(WorldFileTest, OldFilePresetNumbersOutsideTheRangeMeanNormal) {
    struct Case {
        int first, second;
    } cases[] = {{7, -1}, {5, 32767}, {-32768, 3}};
    for (const Case& c : cases) {
        Version3 v;
        v.presetFirst = c.first;
        v.presetSecond = c.second;
        writeFileBytes(dir.file("old.gryt"), v.bytes());
        TestWorld w(32, 32);
        ASSERT_TRUE(w.core.loadWorld(dir.file("old.gryt")));
        // A preset number outside 0 to 4 loads the tables with preset 0.
        const int first = (c.first >= 0 && c.first <= 4) ? c.first : 0;
        const int second = (c.second >= 0 && c.second <= 4) ? c.second : 0;
        for (int t : {12, 13})
            EXPECT_TRUE(tableIsPreset(w.core, t, first)) << c.first;
        for (int t : {14, 15})
            EXPECT_TRUE(tableIsPreset(w.core, t, second)) << c.second;
    }
}

TEST_F(WorldFileTest, OldFileGrainValuesFollowTheFileIndex) {
    Version3 v;
    // Outside positions are dropped but still count for the value of the next ones; the whole
    // word is the position.
    v.positions = {40, 1024, 42, -1, 44, 0x01000005, 46, 47, 48, 49};
    // Entries 1024, -1 and 0x01000005 are dropped, the last one even though its low 24 bits would
    // name cell 5. The seven kept entries take values that follow their index in the file, dropped
    // entries counted.
    writeFileBytes(dir.file("old.gryt"), v.bytes());
    TestWorld w(32, 32);
    ASSERT_TRUE(w.core.loadWorld(dir.file("old.gryt")));
    const std::vector<uint32_t> want{entry(13, 40), entry(12, 42), entry(12, 44), entry(12, 46),
                                     entry(14, 47), entry(13, 48), entry(15, 49)};
    std::vector<uint32_t> got;
    for (int i = 0; i < w.core.getGrainCount(); ++i)
        got.push_back(w.core.getGrain(i));
    EXPECT_EQ(got, want);
}

TEST_F(WorldFileTest, DamagedOldFilesAreRefused) {
    auto target = makeTarget();
    {
        Version3 v;
        v.positions = {40, 41};
        // The count is read as signed 16 bits, so FF FF means -1 and is refused rather than read
        // as 65535. A count of 3 with only two positions runs past the end.
        v.count = -1; // a signed 16-bit count
        expectRefused(v.bytes(), *target, "negative grain count");
        v.count = -32768;
        expectRefused(v.bytes(), *target, "grain count -32768");
        v.count = 3;
        expectRefused(v.bytes(), *target, "one grain more than the file holds");
    }
    struct Size {
        int width, height;
    } sizes[] = {{30, 32}, {28, 36}, {34, 30}, {32, 31}, {0, 32}, {-32, 32}, {32, -32}};
    for (const Size& s : sizes) {
        Version3 v;
        // 36 × 36 cell bytes give every size tried enough bytes, so each refusal comes from the
        // size rules.
        v.cells.assign(36 * 36, 0); // room for every size tried
        v.width = s.width;
        v.height = s.height;
        expectRefused(v.bytes(), *target,
                      "old " + std::to_string(s.width) + " x " + std::to_string(s.height));
    }

    // Every truncation of a good old file.
    Version3 v;
    // Three positions make the file end in grain entries, so the truncation loop cuts into them as
    // well as into the cells and header.
    v.positions = {40, 41, 42};
    const Bytes good = v.bytes();
    {
        writeFileBytes(dir.file("good.gryt"), good);
        TestWorld check(32, 32);
        ASSERT_TRUE(check.core.loadWorld(dir.file("good.gryt")));
    }
    const WorldState before = captureState(target->core);
    const std::string path = dir.file("cut.gryt");
    writeFileBytes(path, good);
    for (size_t n = good.size(); n-- > 0;) {
        fs::resize_file(path, n);
        ASSERT_FALSE(target->core.loadWorld(path)) << "cut to " << n << " of " << good.size();
        ASSERT_EQ(target->setSizeCalls, 0);
        ASSERT_TRUE(captureState(target->core) == before) << "cut to " << n;
    }
}
