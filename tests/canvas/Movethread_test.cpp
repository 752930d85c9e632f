#include "CanvasFixture.h"
#include "canvas/IdleDriver.h"
#include "canvas/Movethread.h"
#include "core/Random.h"
#include "tests/support/FakeClock.h"

using namespace canvastest;

namespace {

// A world whose one grain falls one row per step, so that its row counts the steps.
class FallingGrain {
  public:
    explicit FallingGrain(bool show = true) : canvas(makeCanvas(32, 200, 1, show)) {
        canvas->clear();
        canvas->setOpenHole(false);
        for (int slot = 0; slot < 16; ++slot)
            canvas->setGrytMove(12, 0, slot, MoveDown);
        canvas->addGryt(12, 10, 2);
    }
    int steps() const { return (canvas->getGrytInfo(0) & 0xFFFFFF) / 32 - 2; }

    std::unique_ptr<TGrytCanvas> canvas;
};

TEST(Stepping, TheIntervalGateWorksAcrossTheClockWrap) {
    FakeClock clock(1000);
    FallingGrain world;
    TGrytCanvas& canvas = *world.canvas;
    canvas.setSpeed(50);
    const struct {
        uint32_t now;
        int steps; // total after the call
    } calls[] = {
        {1000, 1},
        {1010, 1},
        {1049, 1},
        {1050, 2},
        {1099, 2},
        {1100, 3},
        // Near the wrap: 0xFFFFFF32 + 222 ms wraps round to 0x10.
        {0xFFFFFF00u, 4},
        {0xFFFFFF31u, 4},
        {0xFFFFFF32u, 5},
        {0x00000010u, 6},
        {0x00000041u, 6},
        {0x00000042u, 7},
    };
    for (const auto& c : calls) {
        clock.set(c.now);
        canvas.move1step();
        EXPECT_EQ(world.steps(), c.steps) << "at " << c.now;
    }
}

TEST(Stepping, IntervalZeroStepsOnEveryCall) {
    FakeClock clock(5000);
    FallingGrain world;
    for (int i = 0; i < 10; ++i)
        world.canvas->move1step();
    EXPECT_EQ(world.steps(), 10);
}

// Additions are shuffled in before the next call, even one the gate turns away; the shuffle
// draws from the program's generator.
TEST(Stepping, AGrainAddedIsShuffledInOnTheNextCallEvenWhenGated) {
    FakeClock clock(1000);
    FallingGrain world;
    TGrytCanvas& canvas = *world.canvas;
    canvas.setSpeed(1000);
    canvas.move1step(); // shuffles, steps
    clock.set(1001);
    uint32_t before = gryt::rngA;
    canvas.move1step();
    EXPECT_EQ(gryt::rngA, before); // no addition, no step: no draw
    canvas.addGryt(12, 20, 5);
    canvas.move1step();
    EXPECT_NE(gryt::rngA, before);
    before = gryt::rngA;
    canvas.addGryt(16, 20, 6); // refused: no shuffle owed
    canvas.move1step();
    EXPECT_EQ(gryt::rngA, before);
}

TEST(Stepping, FramesPerSecondCountsGatePassesAndReportsChanges) {
    FakeClock clock(5000);
    FallingGrain world;
    TGrytCanvas& canvas = *world.canvas;
    canvas.setSpeed(50);
    std::vector<int> reported;
    canvas.OnFPSChange = [&](TGrytCanvas* sender) { reported.push_back(sender->getFPS()); };
    for (uint32_t t = 5000; t <= 8000; t += 10) {
        clock.set(t);
        canvas.move1step();
    }
    // The first pass reports 1; every later second holds 20 passes, reported once.
    EXPECT_EQ(reported, (std::vector<int>{1, 20}));
    EXPECT_EQ(canvas.getFPS(), 20);
    EXPECT_EQ(world.steps(), 61);
}

TEST(Stepping, AHiddenCanvasCountsButDoesNotStep) {
    FakeClock clock(5000);
    FallingGrain world(false);
    TGrytCanvas& canvas = *world.canvas;
    for (uint32_t t = 5000; t <= 6000; t += 100) {
        clock.set(t);
        canvas.move1step();
    }
    EXPECT_EQ(world.steps(), 0);
    EXPECT_EQ(canvas.getFPS(), 10);
}

// Steps ask for a repaint at most once per display refresh, and the last one always comes.
TEST(Stepping, StepsArePaintedThrottledAndTheLastStateAlwaysShows) {
    FallingGrain world;
    TGrytCanvas& canvas = *world.canvas;
    canvas.repaint();
    const int paints = canvas.getPaintCount();
    QElapsedTimer timer;
    timer.start();
    int steps = 0;
    while (timer.elapsed() < 200) {
        canvas.move1step();
        ++steps;
        QCoreApplication::processEvents();
    }
    // Not one paint per step: at most about one per 16 ms (allowing for a faster display).
    const int painted = canvas.getPaintCount() - paints;
    EXPECT_LE(painted, timer.elapsed() / 8 + 2) << steps << " steps";
    EXPECT_LT(painted, steps);
    QTest::qWait(100);
    const QImage shown = shownImage(&canvas);
    const int grain = canvas.getGrytInfo(0) & 0xFFFFFF;
    const int x = grain % 32, y = grain / 32;
    EXPECT_EQ(QColor(shown.pixel(x, y)), QColor(Qt::white));
    EXPECT_EQ(QColor(shown.pixel(x, y - 1)), QColor(Qt::black));
}

TEST(IdleDriver, CallsItsFunctionWhileStarted) {
    int calls = 0;
    IdleDriver driver([&] { ++calls; });
    EXPECT_FALSE(driver.isActive());
    driver.start();
    EXPECT_TRUE(driver.isActive());
    EXPECT_TRUE(waitUntil([&] { return calls >= 10; }));
    driver.stop();
    EXPECT_FALSE(driver.isActive());
    const int stopped = calls;
    QTest::qWait(20);
    EXPECT_EQ(calls, stopped);
}

TEST(MoveThread, StepsOnTheGuiThread) {
    FallingGrain world;
    TGrytCanvas& canvas = *world.canvas;
    bool offThread = false;
    canvas.OnFPSChange = [&](TGrytCanvas*) {
        offThread = offThread || QThread::currentThread() != qApp->thread();
    };
    canvas.setAutoMove(true);
    canvas.setAutoMove(true); // twice: still one thread
    EXPECT_EQ(canvas.findChildren<TMoveThread*>().size(), 1);
    EXPECT_TRUE(canvas.getAutoMove());
    EXPECT_TRUE(waitUntil([&] { return world.steps() >= 20; }));
    canvas.setAutoMove(false);
    EXPECT_FALSE(canvas.getAutoMove());
    EXPECT_TRUE(canvas.findChildren<TMoveThread*>().empty());
    EXPECT_FALSE(offThread);
    const int stopped = world.steps();
    QTest::qWait(30);
    EXPECT_EQ(world.steps(), stopped); // nothing steps once stopped
    canvas.setAutoMove(false);         // no thread: nothing
}

// Switching drivers over and over while the world steps never hangs and leaves no thread.
TEST(MoveThread, OnAndOff200TimesWhileStepping) {
    FallingGrain world;
    TGrytCanvas& canvas = *world.canvas;
    IdleDriver idle([&] { canvas.move1step(); });
    for (int i = 0; i < 200; ++i) {
        idle.stop();
        canvas.setAutoMove(true);
        const int before = world.steps();
        // Some turns stop before the thread's first hand-over was served, some after.
        if (i % 2 == 0) {
            ASSERT_TRUE(waitUntil([&] { return world.steps() != before; })) << i;
        }
        canvas.setAutoMove(false);
        idle.start();
        QCoreApplication::processEvents();
    }
    idle.stop();
    EXPECT_FALSE(canvas.getAutoMove());
    QCoreApplication::processEvents();
    EXPECT_TRUE(canvas.findChildren<TMoveThread*>().empty());
}

TEST(MoveThread, AStopFromInsideAHandedOverStepDoesNotBlock) {
    FallingGrain world;
    TGrytCanvas& canvas = *world.canvas;
    int reports = 0;
    canvas.OnFPSChange = [&](TGrytCanvas* sender) {
        ++reports;
        sender->setAutoMove(false); // from inside the thread's own hand-over
    };
    canvas.setAutoMove(true);
    ASSERT_TRUE(waitUntil([&] { return reports > 0; }));
    EXPECT_FALSE(canvas.getAutoMove());
    EXPECT_TRUE(waitUntil([&] { return canvas.findChildren<TMoveThread*>().empty(); }));
    const int stopped = world.steps();
    QTest::qWait(30);
    EXPECT_EQ(world.steps(), stopped);
    canvas.setAutoMove(true); // and it starts again
    EXPECT_TRUE(waitUntil([&] { return world.steps() > stopped; }));
    canvas.OnFPSChange = nullptr;
    canvas.setAutoMove(false);
}

TEST(MoveThread, DestroyingACanvasWhoseThreadRunsStopsIt) {
    for (int i = 0; i < 20; ++i) {
        FallingGrain world;
        world.canvas->setAutoMove(true);
        if (i % 2 == 0) {
            ASSERT_TRUE(waitUntil([&] { return world.steps() > 0; }));
        }
        world.canvas.reset();              // returns only once the thread is gone
        QCoreApplication::processEvents(); // a hand-over still queued must go nowhere
    }
}

} // namespace
