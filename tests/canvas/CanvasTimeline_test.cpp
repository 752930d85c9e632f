/*
 * Checks the canvas's WorldTimeline against its own saved world files. The helper saved() writes
 * the world to a temporary file, reads the bytes back and records the random generator state with
 * them, so two positions compare equal only if both the cells and the next random draws match. The
 * tests step, draw and edit, then jump with show(), stepBack() and Step. They check that positions
 * come back byte for byte, that running or drawing from a past position drops the later ones, that
 * a run of rule changes makes one position, and how init() and a budget of zero act.
 */
#include "core/Random.h"
#include "core/Shapes.h"
#include "tests/canvas/CanvasFixture.h"
#include <QDir>
#include <QFile>
#include <map>

using namespace canvastest;

namespace {

// The bytes a world file of the canvas holds, and the generator: the world as the user has it.
struct Saved {
    // Both generator words are kept because the same cells with a different generator state would
    // step into a different world.
    QByteArray file;
    uint32_t rngA = 0, rngB = 0;
    bool operator==(const Saved&) const = default;
};

// Google Test uses this to print a Saved on failure: size, hash and generator state rather than
// the raw bytes.
void PrintTo(const Saved& s, std::ostream* out) {
    *out << s.file.size() << " bytes, #" << qHash(s.file) << ", rng " << s.rngA << "/" << s.rngB;
}

Saved saved(TGrytCanvas& canvas) {
    // The counter gives every call its own file name; each file is removed once its bytes have
    // been read.
    static int n = 0;
    const QString path = QDir::temp().filePath(QStringLiteral("gryt-timeline-%1.gryt").arg(++n));
    EXPECT_TRUE(canvas.save(path));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    Saved s{file.readAll(), gryt::rngA, gryt::rngB};
    QFile::remove(path);
    return s;
}

QPoint centreOf(QPoint cell) {
    // At zoom 1 a cell's block is the single pixel of the cell, so (20, 20) maps to (20, 20).
    return pixelOf(cell, 1);
}

} // namespace

// The first pass: steps, a drag drawn while the world runs, a fill, Undo; each position's
// world file is kept. Then back through all of them with Step back and forward with Step.
TEST(CanvasTimeline, BackAndForwardAgainGiveTheFirstPassWorldsByteForByte) {
    // A fixed seed, so that the steps and the saved generator words are the same on every run.
    gryt::setRandomState(257, 1023);
    auto canvas = makeCanvas(96, 80, 1, true);
    WorldTimeline& timeline = canvas->getTimeline();
    std::map<int64_t, Saved> firstPass;
    // Keyed by the newest position index. A key written twice keeps the later world.
    const auto keep = [&] { firstPass[timeline.core().newest()] = saved(*canvas); };
    keep();
    for (int i = 0; i < 20; ++i) {
        canvas->stepOnce();
        keep();
    }
    canvas->setDrawColorMask(DrawGryt);
    canvas->setDrawColorIndex(12);
    QTest::mousePress(canvas.get(), Qt::LeftButton, {}, centreOf({20, 20}));
    keep();
    for (int x = 22; x < 40; x += 3) {
        QTest::mouseMove(canvas.get(), centreOf({x, 20 + x / 4}));
        keep();
        canvas->stepOnce(); // the drag goes on while the world steps
        keep();
    }
    QTest::mouseRelease(canvas.get(), Qt::LeftButton, {}, centreOf({40, 30}));
    canvas->editCells([](GrytAdmin& world, int&) {
        return fillRectangle(world, 50, 10, 70, 30, {DrawGryt, 14});
    });
    keep();
    for (int i = 0; i < 10; ++i) {
        canvas->stepOnce();
        keep();
    }
    canvas->undo();
    keep();
    for (int i = 0; i < 10; ++i) {
        canvas->stepOnce();
        keep();
    }
    const int64_t newest = timeline.core().newest();
    // One more entry than the newest index means that no position between 0 and newest went
    // without a saved world.
    ASSERT_EQ(static_cast<size_t>(newest + 1), firstPass.size());
    EXPECT_FALSE(timeline.core().editsBetween(0, newest).empty());

    // stepBack() returns false at the oldest position, so each position is checked on the way down
    // to 0.
    while (timeline.stepBack())
        ASSERT_EQ(saved(*canvas), firstPass[timeline.core().shown()])
            << "back at " << timeline.core().shown();
    EXPECT_EQ(timeline.core().shown(), 0);
    EXPECT_TRUE(canvas->isPaused());
    while (timeline.core().shown() < newest) {
        canvas->stepOnce(); // Step from the past goes to the next kept position
        ASSERT_EQ(saved(*canvas), firstPass[timeline.core().shown()])
            << "forward at " << timeline.core().shown();
    }
    EXPECT_EQ(timeline.core().newest(), newest); // scrubbing keeps the whole span
}

TEST(CanvasTimeline, RunningOnOrDrawingFromThePastDropsThePositionsAfterIt) {
    auto canvas = makeCanvas(64, 48, 1, true);
    WorldTimeline& timeline = canvas->getTimeline();
    for (int i = 0; i < 12; ++i)
        canvas->stepOnce();
    // Twelve steps give positions 0..12. Running on from position 5 drops 6..12.
    ASSERT_TRUE(timeline.show(5));
    canvas->setPaused(false); // Space
    EXPECT_EQ(timeline.core().newest(), 5);

    for (int i = 0; i < 6; ++i)
        canvas->stepOnce();
    // Six steps from 5 make the newest position 11. A click while position 8 is shown replaces
    // 9..11 with one Stroke position at 9.
    ASSERT_TRUE(timeline.show(8));
    canvas->setDrawColorMask(DrawForeground);
    canvas->setDrawColorIndex(1);
    QTest::mouseClick(canvas.get(), Qt::LeftButton, {}, centreOf({30, 30}));
    EXPECT_EQ(timeline.core().newest(), 9);
    EXPECT_EQ(timeline.core().kindAt(9), gryt::PositionKind::Stroke);
}

TEST(CanvasTimeline, ManyRuleChangesInARowAreOnePosition) {
    auto canvas = makeCanvas(64, 48);
    WorldTimeline& timeline = canvas->getTimeline();
    canvas->stepOnce();
    const int64_t before = timeline.core().newest();
    // Sixteen move-rule changes and the hole toggle, with no step between them, add one Edit
    // position. The next step adds one more, hence before + 2.
    for (int s = 0; s < 16; ++s)
        canvas->setGrytMove(12, s, 0, MoveDown);
    canvas->setOpenHole(false);
    canvas->stepOnce();
    EXPECT_EQ(timeline.core().newest(), before + 2);
    EXPECT_EQ(timeline.core().kindAt(before + 1), gryt::PositionKind::Edit);
    // Showing the position before the edits brings back the old rules, and showing the Edit
    // position brings back the new ones.
    ASSERT_TRUE(timeline.show(before));
    EXPECT_TRUE(canvas->getOpenHole());
    ASSERT_TRUE(timeline.show(before + 1));
    EXPECT_FALSE(canvas->getOpenHole());
    EXPECT_EQ(canvas->getGrytMove(12, 3, 0), MoveDown);
}

TEST(CanvasTimeline, ANewWorldStartsANewTimelineAndABudgetOfNoneKeepsNothing) {
    auto canvas = makeCanvas(64, 48);
    WorldTimeline& timeline = canvas->getTimeline();
    for (int i = 0; i < 5; ++i)
        canvas->stepOnce();
    // init() starts a new world, and the timeline shrinks to position 0.
    canvas->init();
    EXPECT_EQ(timeline.core().newest(), 0);
    // With a budget of zero the following steps keep no position at all, so there is nothing to
    // step back to.
    timeline.setBudget(0);
    for (int i = 0; i < 5; ++i)
        canvas->stepOnce();
    EXPECT_TRUE(timeline.core().empty());
    EXPECT_FALSE(timeline.stepBack());
}
