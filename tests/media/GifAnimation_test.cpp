/*
 * Tests GifAnimation, which turns a series of IndexedPicture frames, colour tables and delays into
 * an animated GIF. The animation is either built in memory and written by commit(path), or written
 * to the file given to openFile as it is made and put in place by commit(). Results are read back
 * with DecodedGif or compared as raw bytes. The tests check that every screen matches its picture
 * at scales 1 and 3, that later frames cover only what changed, that equal frames give equal
 * files, and that bad sizes, delays and paths are refused. The target must keep its old bytes
 * until a successful commit, with nothing left beside it, even when a write fails.
 */
#include "media/GifAnimation.h"
#include "tests/media/ColorTables.h"
#include "tests/support/DecodedGif.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"
#include <filesystem>
#include <gif_lib.h>
#include <gtest/gtest.h>

namespace {

// The stride of 16 is wider than the width of 13, so each row ends in three 0xEE bytes that no
// frame may show.
constexpr int kWidth = 13, kHeight = 9, kStride = 16;

// A picture with rows wider than its width: the bytes past the width are junk that must
// never show.
struct Picture {
    // Each pixel's value depends on both x and y, so a frame that took a wrong row or column would
    // show a wrong colour; pixel (4,2), for example, holds 34.
    Picture() : bytes(size_t(kStride) * kHeight, 0xEE) {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                at(x, y) = uint8_t(x * 7 + y * 3);
    }
    uint8_t& at(int x, int y) { return bytes[size_t(y) * kStride + x]; }
    IndexedPicture view() const { return {bytes.data(), kWidth, kHeight, kStride}; }
    // The screen a viewer should show: each pixel a scale by scale square in its colour.
    std::vector<uint32_t> shown(const ColorTable& colors, int scale) const {
        std::vector<uint32_t> screen;
        for (int y = 0; y < kHeight * scale; ++y)
            for (int x = 0; x < kWidth * scale; ++x)
                screen.push_back(rgbOf(colors[bytes[size_t(y / scale) * kStride + x / scale]]));
        return screen;
    }
    std::vector<uint8_t> bytes;
};

TEST(GifAnimation, EveryScreenShowsItsPictureAndLaterFramesHoldOnlyTheChange) {
    const ColorTable first = colorTable(10), other = colorTable(200);
    struct Step {
        std::vector<std::pair<int, int>> changed; // pixels given a new value
        const ColorTable* colors;
        int delay;
        DecodedGif::Rect rect; // in pixels of the picture (scaled below)
        bool local;            // the frame carries its own colours
        bool onePixel;         // stored as one pixel of the screen whatever the scale
    };
    // Step 1 changes (4,2) and (9,6), giving their bounding box: left 4, top 2, width 6, height 5.
    // Step 2 changes nothing and is stored as a single pixel. Step 3 switches tables, so the whole
    // picture goes out with its own colours, and step 4 keeps them for one pixel. Step 5 returns
    // to the file's colours with a whole frame. Step 6 boxes (12,0) and (11,1) as 11,0,2,2. 65535
    // is the largest delay accepted.
    const Step steps[] = {
        {{}, &first, 5, {0, 0, kWidth, kHeight}, false, false},
        {{{4, 2}, {9, 6}}, &first, 0, {4, 2, 6, 5}, false, false},
        {{}, &first, 7, {0, 0, 1, 1}, false, true}, // nothing changed
        {{}, &other, 65535, {0, 0, kWidth, kHeight}, true, false},
        {{{0, 8}}, &other, 2, {0, 8, 1, 1}, true, false},
        {{}, &first, 3, {0, 0, kWidth, kHeight}, false, false}, // back to the file's colours
        {{{12, 0}, {11, 1}}, &first, 4, {11, 0, 2, 2}, false, false},
    };
    for (const int scale : {1, 3}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        TempDir dir;
        const std::string path = dir.file("a.gif");
        Picture picture;
        std::vector<std::vector<uint32_t>> expected;
        GifAnimation gif;
        std::string error;
        ASSERT_TRUE(gif.open(kWidth, kHeight, scale, error)) << error;
        for (const Step& s : steps) {
            for (const auto& [x, y] : s.changed)
                picture.at(x, y) ^= 0x55;
            // The expected screen is taken from the picture as it stands at this call, after this
            // step's changes.
            ASSERT_TRUE(gif.addFrame(picture.view(), *s.colors, s.delay, error)) << error;
            expected.push_back(picture.shown(*s.colors, scale));
        }
        ASSERT_TRUE(gif.commit(path, error)) << error;

        const DecodedGif decoded(path);
        ASSERT_TRUE(decoded.ok());
        EXPECT_EQ(decoded.width(), kWidth * scale);
        EXPECT_EQ(decoded.height(), kHeight * scale);
        EXPECT_EQ(decoded.loopCount(), 0);
        ASSERT_EQ(decoded.frames(), int(std::size(steps)));
        const auto screens = decoded.screens();
        ASSERT_EQ(screens.size(), std::size(steps));
        for (int f = 0; f < decoded.frames(); ++f) {
            SCOPED_TRACE("frame " + std::to_string(f));
            const Step& s = steps[f];
            // At scale 3, step 1 must decode as {12,6,18,15}, while the one-pixel step 2 keeps its
            // size of 1 and decodes as {0,0,1,1}.
            const int size = s.onePixel ? 1 : scale;
            EXPECT_EQ(decoded.rect(f),
                      (DecodedGif::Rect{s.rect.left * scale, s.rect.top * scale,
                                        s.rect.width * size, s.rect.height * size}));
            EXPECT_EQ(decoded.hasLocalColors(f), s.local);
            EXPECT_EQ(decoded.delay(f), s.delay);
            // With this disposal each frame leaves the screen under it in place, which is what
            // lets a frame covering only the change still show the whole picture.
            EXPECT_EQ(decoded.disposal(f), DISPOSE_DO_NOT);
            // The screens build up frame after frame, so this also checks the pixels outside each
            // frame's rectangle, carried over from earlier frames.
            EXPECT_EQ(screens[f], expected[f]);
        }
    }
}

TEST(GifAnimation, SameFramesGiveTheSameBytes) {
    TempDir dir;
    for (const char* name : {"a.gif", "b.gif"}) {
        Picture picture;
        GifAnimation gif;
        std::string error;
        ASSERT_TRUE(gif.open(kWidth, kHeight, 2, error));
        // Both files come from the same calls, each frame changing pixel (f,f), so any byte that
        // differs between them fails the test.
        for (int f = 0; f < 5; ++f) {
            picture.at(f, f) = uint8_t(f);
            ASSERT_TRUE(gif.addFrame(picture.view(), colorTable(1), 3, error));
        }
        ASSERT_TRUE(gif.commit(dir.file(name), error));
    }
    EXPECT_EQ(readFileBytes(dir.file("a.gif")), readFileBytes(dir.file("b.gif")));
}

TEST(GifAnimation, RefusedSizesAndFrames) {
    std::string error;
    GifAnimation gif;
    EXPECT_FALSE(gif.open(0, 5, 1, error));
    EXPECT_FALSE(gif.open(5, 5, 0, error));
    // At scale 2 the screen would be 80000 by 20, wider than the 16 bits a GIF gives a width, and
    // the error names the scaled size. 65535 by 1 at scale 1 is the widest that fits.
    EXPECT_FALSE(gif.open(40000, 10, 2, error));
    EXPECT_NE(error.find("80000 by 20"), std::string::npos) << error;
    EXPECT_TRUE(gif.open(65535, 1, 1, error)) << error;

    ASSERT_TRUE(gif.open(kWidth, kHeight, 1, error));
    const Picture picture;
    IndexedPicture wrong = picture.view();
    // One column short of the 13 by 9 the animation was opened with, and the error names the
    // expected size.
    wrong.width = kWidth - 1;
    EXPECT_FALSE(gif.addFrame(wrong, colorTable(0), 1, error));
    EXPECT_NE(error.find("13 by 9"), std::string::npos) << error;
    // Delays outside 0 to 65535 are refused; step 1 above shows that 0 is accepted.
    EXPECT_FALSE(gif.addFrame(picture.view(), colorTable(0), 65536, error));
    EXPECT_FALSE(gif.addFrame(picture.view(), colorTable(0), -1, error));
    // A refused frame leaves the animation as it was.
    TempDir dir;
    EXPECT_TRUE(gif.addFrame(picture.view(), colorTable(0), 1, error)) << error;
    EXPECT_TRUE(gif.commit(dir.file("a.gif"), error)) << error;
    // After a commit the animation takes no more frames.
    EXPECT_FALSE(gif.addFrame(picture.view(), colorTable(0), 1, error)) << "closed by commit";
}

// The target changes only through a successful commit, and nothing else is left in its folder.
TEST(GifAnimation, TargetIsReplacedOnlyByCommit) {
    TempDir dir;
    const std::string target = dir.file("a.gif");
    const std::vector<uint8_t> keep{'k', 'e', 'e', 'p'};
    const Picture picture;
    std::string error;
    // The folder must hold only the target afterwards, so any leftover working file raises this
    // count above 1.
    const auto entries = [&] {
        return std::distance(std::filesystem::directory_iterator(dir.path()),
                             std::filesystem::directory_iterator());
    };
    writeFileBytes(target, keep);
    {
        // Destroyed without a commit, so its frame must never reach the target.
        GifAnimation dropped;
        ASSERT_TRUE(dropped.open(kWidth, kHeight, 1, error));
        ASSERT_TRUE(dropped.addFrame(picture.view(), colorTable(0), 1, error));
    }
    EXPECT_EQ(readFileBytes(target), keep);

    GifAnimation empty;
    ASSERT_TRUE(empty.open(kWidth, kHeight, 1, error));
    EXPECT_FALSE(empty.commit(target, error));
    EXPECT_NE(error.find("no frames"), std::string::npos) << error;
    EXPECT_EQ(readFileBytes(target), keep);

    GifAnimation nowhere;
    ASSERT_TRUE(nowhere.open(kWidth, kHeight, 1, error));
    ASSERT_TRUE(nowhere.addFrame(picture.view(), colorTable(0), 1, error));
    // The folder "none" does not exist, so the commit fails and must leave nothing behind.
    EXPECT_FALSE(nowhere.commit(dir.file("none/a.gif"), error));
    EXPECT_EQ(entries(), 1);

    GifAnimation written;
    ASSERT_TRUE(written.open(kWidth, kHeight, 1, error));
    ASSERT_TRUE(written.addFrame(picture.view(), colorTable(0), 1, error));
    ASSERT_TRUE(written.commit(target, error)) << error;
    // A written GIF starts with its 'G' signature and is longer than six bytes, unlike the
    // four-byte placeholder.
    EXPECT_EQ(readFileBytes(target).size() > 6 && readFileBytes(target)[0] == 'G', true);
    EXPECT_EQ(entries(), 1);
}

// Written as it is made, an animation has the same bytes as one built in memory, and its
// target still changes only through the commit.
TEST(GifAnimation, AFileWrittenAsItIsMadeMatchesOneBuiltInMemory) {
    TempDir dir;
    const std::string target = dir.file("a.gif");
    const std::vector<uint8_t> keep{'k', 'e', 'e', 'p'};
    writeFileBytes(target, keep);
    const auto entries = [&] {
        return std::distance(std::filesystem::directory_iterator(dir.path()),
                             std::filesystem::directory_iterator());
    };
    // Noise compresses badly: the file passes through several writes before its end.
    constexpr int kSide = 300;
    std::vector<uint8_t> noise(size_t(kSide) * kSide);
    uint32_t seed = 1;
    // Each byte advances the seed by a linear congruential step and takes its top byte, so the
    // frames are noisy yet repeat for a given seed.
    const auto nextFrame = [&] {
        for (uint8_t& b : noise) {
            seed = seed * 1103515245u + 12345u;
            b = uint8_t(seed >> 24);
        }
        return IndexedPicture{noise.data(), kSide, kSide, kSide};
    };
    std::string error;
    const auto record = [&](GifAnimation& gif) {
        // The seed is reset here, so each animation recorded gets the same four frames, with
        // delays 2 to 5.
        seed = 7;
        for (int f = 0; f < 4; ++f)
            ASSERT_TRUE(gif.addFrame(nextFrame(), colorTable(3), 2 + f, error)) << error;
    };

    GifAnimation inMemory;
    ASSERT_TRUE(inMemory.open(kSide, kSide, 1, error));
    ASSERT_NO_FATAL_FAILURE(record(inMemory));
    ASSERT_TRUE(inMemory.commit(dir.file("memory.gif"), error)) << error;
    const std::vector<uint8_t> expected = readFileBytes(dir.file("memory.gif"));
    ASSERT_GT(expected.size(), size_t{200000});
    // The file is removed so that the counts below see only the target.
    ASSERT_TRUE(std::filesystem::remove(dir.file("memory.gif")));

    {
        GifAnimation dropped;
        ASSERT_TRUE(dropped.openFile(target, kSide, kSide, 1, error)) << error;
        ASSERT_NO_FATAL_FAILURE(record(dropped));
        // An animation opened on its own file refuses a commit to any other path.
        EXPECT_FALSE(dropped.commit(dir.file("other.gif"), error)) << "it has a file of its own";
    }
    EXPECT_EQ(readFileBytes(target), keep);
    EXPECT_EQ(entries(), 1);

    GifAnimation written;
    ASSERT_TRUE(written.openFile(target, kSide, kSide, 1, error)) << error;
    ASSERT_NO_FATAL_FAILURE(record(written));
    EXPECT_EQ(readFileBytes(target), keep) << "replaced before the commit";
    ASSERT_TRUE(written.commit(error)) << error;
    EXPECT_EQ(readFileBytes(target), expected);
    // size() must report exactly the number of bytes that ended up in the target.
    EXPECT_EQ(written.size(), expected.size());
    EXPECT_EQ(entries(), 1);

    GifAnimation withoutFile;
    ASSERT_TRUE(withoutFile.open(kSide, kSide, 1, error));
    ASSERT_NO_FATAL_FAILURE(record(withoutFile));
    // commit() without a path has nowhere to go for an animation opened in memory.
    EXPECT_FALSE(withoutFile.commit(error)) << "opened without a file";
}

// A folder that cannot take the file shows when the animation opens, before any frame.
TEST(GifAnimation, AFileThatCannotBeMadeIsRefusedAtOpen) {
    TempDir dir;
    std::string error;
    GifAnimation gif;
    // A missing folder is caught by openFile itself, before any frame is added.
    EXPECT_FALSE(gif.openFile(dir.file("none/a.gif"), kWidth, kHeight, 1, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(gif.openFile(dir.file("a.gif"), 0, kHeight, 1, error)) << "refused size";
    EXPECT_FALSE(fileExists(dir.file("a.gif")));
    // Both opens failed, so the animation is not open and refuses frames.
    EXPECT_FALSE(gif.addFrame(Picture().view(), colorTable(0), 1, error)) << "not open";
}

// A full disk (a file size limit here) fails the animation built in memory at its commit, and
// one written as it is made at the write that no longer fits; either way the old file stays
// whole, nothing is left beside it, and the error says why.
TEST(GifAnimation, AWriteThatFailsPartWayLeavesTheOldFileAsItWas) {
    TempDir dir;
    const std::string target = dir.file("a.gif");
    const std::vector<uint8_t> keep{'k', 'e', 'e', 'p'};
    writeFileBytes(target, keep);
    // Noise compresses badly: one frame is more than a write of the file as it is made.
    constexpr int kSide = 300;
    std::vector<uint8_t> noise(size_t(kSide) * kSide);
    uint32_t seed = 3;
    for (uint8_t& b : noise) {
        seed = seed * 1103515245u + 12345u;
        b = uint8_t(seed >> 24);
    }
    const IndexedPicture frame{noise.data(), kSide, kSide, kSide};
    for (const bool asMade : {false, true}) {
        SCOPED_TRACE(asMade ? "written as it is made" : "built in memory");
        std::string error;
        bool written = true;
        {
            // The limit is declared before gif, so gif is destroyed first, while the limit still
            // holds; the limit ends with the block, before the old file is read back.
            const FileSizeLimit limit(4096);
            GifAnimation gif;
            written = asMade ? gif.openFile(target, kSide, kSide, 1, error)
                             : gif.open(kSide, kSide, 1, error);
            written = written && gif.addFrame(frame, colorTable(1), 2, error);
            // The && chain stops at the first failure, so error holds the message from the call
            // that failed.
            written = written && (asMade ? gif.commit(error) : gif.commit(target, error));
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(error, "cannot write: File too large");
        EXPECT_EQ(readFileBytes(target), keep);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                                std::filesystem::directory_iterator()),
                  1);
    }
}

} // namespace
