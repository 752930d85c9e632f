/*
 * Drives GifRecorder end to end: pictures are offered with 32-bit millisecond times, stop writes
 * the file, and DecodedGif reads it back to check the frame count, each frame's delay and the
 * colours each frame shows. The tests cover frame timing across a clock wrap, repeats that make no
 * frame, dropping under a slow encoder, write and thread failures that leave no file, and pictures
 * ignored for their size or because nothing is recording. picture, view and shown build the inputs
 * and the expected screens.
 */
#include "core/WorkerThread.h"
#include "media/GifRecorder.h"
#include "tests/media/ColorTables.h"
#include "tests/support/DecodedGif.h"
#include "tests/support/TempDir.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 8, kHeight = 6;

// Picture k: every pixel a value of its own, different for each k.
std::vector<uint8_t> picture(int k) {
    std::vector<uint8_t> pixels(size_t(kWidth) * kHeight);
    // Values are i*3 + k*17 taken mod 256; for 48 pixels i*3 stays below 256, so no two pixels of
    // one picture share an index.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = uint8_t(i * 3 + k * 17);
    return pixels;
}

// Wraps the buffer as a packed picture: the row stride equals the width, and the height is
// whatever the byte count divides into, so a width of 4 over 48 bytes gives 4 by 12.
IndexedPicture view(const std::vector<uint8_t>& pixels, int width = kWidth) {
    return {pixels.data(), width, int(pixels.size() / width), width};
}

// Builds the expected screen by replacing each palette index with the RGB value its colour table
// gives, in the same pixel order.
std::vector<uint32_t> shown(const std::vector<uint8_t>& pixels, const ColorTable& colors) {
    std::vector<uint32_t> screen;
    for (const uint8_t p : pixels)
        screen.push_back(rgbOf(colors[p]));
    return screen;
}

TEST(GifRecorder, FramesLastTheRealTimeUntilTheNextAndRepeatsAreNoFrames) {
    const ColorTable a = colorTable(1), b = colorTable(2);
    // Times after the first picture; the clock wraps past 2^32 on the way.
    const uint32_t base = 0xFFFFFFF0u;
    // Each offer is a picture number, a colour table and a time after base; base + 16 wraps to 0,
    // so the 33 ms between the first two offers only comes out if times are subtracted modulo
    // 2^32.
    const struct {
        int picture;
        const ColorTable* colors;
        uint32_t at;
    } offers[] = {
        {0, &a, 0},  {1, &a, 33}, {1, &a, 40},                // the same again: no frame
        {2, &a, 47}, {3, &a, 48}, {4, &a, 300}, {4, &b, 500}, // new colours: a new frame
    };
    const uint32_t stopAt = 1000;
    // Hundredths, rounded with the rest carried on, at least 2: 3.3, 1.4, 0.1, 25.2, 20, 50.
    const std::vector<int> delays = {3, 2, 2, 23, 20, 50};
    // The repeat at 40 has no entry, while picture 4 appears twice because its second offer
    // changes only the colour table.
    const std::vector<std::pair<int, const ColorTable*>> frames = {{0, &a}, {1, &a}, {2, &a},
                                                                   {3, &a}, {4, &a}, {4, &b}};

    TempDir dir;
    const std::string path = dir.file("a.gif");
    GifRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.start(path, kWidth, kHeight, 1, error)) << error;
    EXPECT_TRUE(recorder.isRecording());
    for (const auto& o : offers) {
        const std::vector<uint8_t> pixels = picture(o.picture);
        recorder.offer(view(pixels), *o.colors, base + o.at);
        // Waiting until the encoder has taken each picture keeps this test from dropping any, so
        // the frame list is exact.
        recorder.waitUntilTaken();
    }
    EXPECT_FALSE(fileExists(path)) << "there before the stop";
    // The stop time closes the last frame, so its delay covers 500 to 1000 ms.
    const GifRecorder::Result result = recorder.stop(base + stopAt);
    EXPECT_FALSE(recorder.isRecording());
    ASSERT_TRUE(result.saved) << result.error;
    EXPECT_EQ(result.frames, int(frames.size()));
    EXPECT_EQ(result.dropped, 0);
    // The reported byte count must match the size of the file on disk.
    EXPECT_EQ(result.bytes, std::filesystem::file_size(path));

    const DecodedGif decoded(path);
    ASSERT_TRUE(decoded.ok());
    ASSERT_EQ(decoded.frames(), int(frames.size()));
    const auto screens = decoded.screens();
    for (int f = 0; f < decoded.frames(); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        EXPECT_EQ(decoded.delay(f), delays[f]);
        EXPECT_EQ(screens[f], shown(picture(frames[f].first), *frames[f].second));
    }
}

// An encoder that cannot keep up loses pictures, never the last one, and never holds the
// one who offers them; a picture shown twice is one picture.
TEST(GifRecorder, AnEncoderThatFallsBehindDropsPicturesButKeepsTheLatest) {
    // Offers come here without waiting, so each 500 by 500 picture of noise keeps the encoder busy
    // while later pictures arrive.
    constexpr int kSide = 500, kOffers = 60;
    // Noise, which is slow to encode; each picture marked with its number.
    std::vector<uint8_t> noise(size_t(kSide) * kSide);
    // A linear congruential generator with a fixed seed gives the same noise on every run; the top
    // byte is used because the low bits of such a generator repeat in short cycles.
    uint32_t seed = 5;
    for (uint8_t& p : noise) {
        seed = seed * 1103515245u + 12345u;
        p = uint8_t(seed >> 24);
    }
    const ColorTable colors = colorTable(0);
    TempDir dir;
    const std::string path = dir.file("a.gif");
    GifRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.start(path, kSide, kSide, 1, error)) << error;
    for (int i = 0; i < kOffers; ++i) {
        // Changing the first byte makes each numbered picture differ from the one before, so none
        // of them counts as a repeat.
        noise[0] = uint8_t(i);
        recorder.offer(view(noise, kSide), colors, uint32_t(i * 20));
        // Shown again before the encoder could take it: neither a frame nor a dropped one.
        recorder.offer(view(noise, kSide), colors, uint32_t(i * 20 + 10));
    }
    // Every numbered picture is either a frame or dropped, and the repeats are in neither count,
    // which is why the sum is kOffers and not twice that.
    const GifRecorder::Result result = recorder.stop(kOffers * 20);
    ASSERT_TRUE(result.saved) << result.error;
    EXPECT_GT(result.dropped, 0);
    EXPECT_EQ(result.frames + result.dropped, kOffers);

    const DecodedGif decoded(path);
    ASSERT_TRUE(decoded.ok());
    ASSERT_EQ(decoded.frames(), result.frames);
    // The last screen must be picture 59, the final contents of noise.
    EXPECT_EQ(decoded.screens().back(), shown(noise, colors));
}

TEST(GifRecorder, AFileThatCannotBeWrittenLeavesNoFile) {
    TempDir dir;
    const std::vector<uint8_t> pixels = picture(0);
    std::string error;
    {
        SCOPED_TRACE("no folder at the start");
        GifRecorder recorder;
        // The folder none does not exist, so start fails at once, and a stop afterwards reports
        // nothing saved.
        EXPECT_FALSE(recorder.start(dir.file("none/a.gif"), kWidth, kHeight, 1, error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(recorder.isRecording());
        EXPECT_FALSE(recorder.stop(0).saved);
    }
    {
        SCOPED_TRACE("the folder goes while recording");
        const std::string folder = dir.file("gone");
        ASSERT_TRUE(std::filesystem::create_directory(folder));
        GifRecorder recorder;
        ASSERT_TRUE(recorder.start(folder + "/a.gif", kWidth, kHeight, 1, error)) << error;
        recorder.offer(view(pixels), colorTable(0), 0);
        // The folder is removed and made again between offer and stop; the result must be a
        // failure, with no file in the new folder.
        std::filesystem::remove_all(folder);
        ASSERT_TRUE(std::filesystem::create_directory(folder)); // another folder of that name
        const GifRecorder::Result result = recorder.stop(100);
        EXPECT_FALSE(result.saved);
        EXPECT_FALSE(result.error.empty());
        EXPECT_TRUE(std::filesystem::is_empty(folder));
    }
    {
        SCOPED_TRACE("no thread for the encoder");
        const std::string folder = dir.file("threadless");
        ASSERT_TRUE(std::filesystem::create_directory(folder));
        GifRecorder recorder;
        // Thread starts fail only around this one start and are switched back before any check, so
        // the retry below and later tests get their threads.
        gryt::failThreadStartsForTests(true);
        error.clear();
        const bool started = recorder.start(folder + "/a.gif", kWidth, kHeight, 1, error);
        gryt::failThreadStartsForTests(false);
        EXPECT_FALSE(started);
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(recorder.isRecording());
        EXPECT_TRUE(std::filesystem::is_empty(folder)) << "the file begun beside it is gone";
        // A failed start leaves the recorder able to start again on the same path.
        ASSERT_TRUE(recorder.start(folder + "/a.gif", kWidth, kHeight, 1, error)) << error;
        recorder.offer(view(pixels), colorTable(0), 0);
        EXPECT_TRUE(recorder.stop(100).saved) << "a later start has its thread";
    }
}

TEST(GifRecorder, OnlyPicturesOfTheRecordedSizeWhileRecordingCount) {
    TempDir dir;
    const std::string path = dir.file("a.gif");
    const std::vector<uint8_t> pixels = picture(0), other = picture(1);
    GifRecorder recorder;
    // This recorder is never started, so the offer is ignored.
    recorder.offer(view(pixels), colorTable(0), 0); // not recording
    std::string error;
    {
        GifRecorder left;
        ASSERT_TRUE(left.start(path, kWidth, kHeight, 1, error)) << error;
        left.offer(view(pixels), colorTable(0), 0);
        // Half the width over the same 48 bytes is a 4 by 12 picture, which is not the recorded
        // size and so makes no frame.
        left.offer(view(other, kWidth / 2), colorTable(0), 10); // another size
    }                                                           // saved on the way out
    // Leaving the scope destroyed left, which saved the file with its single frame.
    const DecodedGif decoded(path);
    ASSERT_TRUE(decoded.ok());
    ASSERT_EQ(decoded.frames(), 1);
    EXPECT_EQ(decoded.screens()[0], shown(pixels, colorTable(0)));
}

} // namespace
