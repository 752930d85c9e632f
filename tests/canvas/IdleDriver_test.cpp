/*
 * Checks how a canvas reports the time until its next step against a fake clock, how pausing turns
 * that into no answer at all, and how IdleDriver uses the answer. The driver calls its step
 * function when the wait is zero, sleeps while no step is due, and is woken to look again after
 * the clock moves or the pause ends.
 */
#include "CanvasFixture.h"
#include "canvas/IdleDriver.h"
#include "tests/support/FakeClock.h"
#include <QSignalSpy>

using namespace canvastest;

namespace {

TEST(NextStep, TheWaitIsWhatTheGateStillHoldsBackAcrossTheClockWrap) {
    FakeClock clock(1000);
    auto canvas = makeCanvas(32, 48, 1, true);
    canvas->setSpeed(50);
    // With an interval of 50, each wait counts from the last step: at 1070 the step of 1050 leaves
    // 30. After the step at 0xFFFFFFF0, the next is due at 0x22 once the 32-bit clock wraps, so
    // 0x10 waits 18 and 0x21 waits 1.
    const struct {
        uint32_t now;
        uint32_t wait; // 0: due, and move1step steps
    } calls[] = {
        {1000, 0},  {1001, 49},       {1049, 1},   {1050, 0},  {1070, 30}, {1100, 0},
        {1101, 49}, {0xFFFFFFF0u, 0}, {0x10u, 18}, {0x21u, 1}, {0x22u, 0},
    };
    for (const auto& c : calls) {
        clock.set(c.now);
        EXPECT_EQ(canvas->timeUntilNextStep(), std::optional<uint32_t>(c.wait)) << "at " << c.now;
        const int64_t before = canvas->getStepCount();
        canvas->move1step();
        EXPECT_EQ(canvas->getStepCount() - before, c.wait == 0 ? 1 : 0) << "at " << c.now;
    }
    // With the interval at 0, a step is due at once.
    canvas->setSpeed(0);
    EXPECT_EQ(canvas->timeUntilNextStep(), std::optional<uint32_t>(0));
}

TEST(NextStep, APausedWorldIsNotDueUntilItRunsAgain) {
    FakeClock clock(1000);
    auto canvas = makeCanvas(32, 48, 1, true);
    // The spy counts nextStepChanged, expected once on pausing and once on resuming.
    QSignalSpy woken(canvas.get(), &TGrytCanvas::nextStepChanged);
    canvas->setPaused(true);
    EXPECT_EQ(canvas->timeUntilNextStep(), std::nullopt);
    canvas->setPaused(false);
    EXPECT_EQ(woken.count(), 2);
    EXPECT_EQ(canvas->timeUntilNextStep(), std::optional<uint32_t>(0));
}

TEST(IdleDriver, StepsWhenDueAndSleepsUntilThen) {
    FakeClock clock(1000);
    auto canvas = makeCanvas(32, 48, 1, true);
    canvas->setSpeed(50);
    int calls = 0;
    // Each call of the step function is counted, whether or not move1step then steps.
    IdleDriver driver([&] { ++calls, canvas->move1step(); },
                      [&] { return canvas->timeUntilNextStep(); });
    driver.start();
    ASSERT_TRUE(waitUntil([&] { return canvas->getStepCount() == 1; }));

    // Not due: the driver sleeps instead of asking again and again.
    const int callsBefore = calls;
    // Over 120 ms with no step due, at most 4 calls are allowed.
    QTest::qWait(120);
    EXPECT_EQ(canvas->getStepCount(), 1);
    EXPECT_LE(calls - callsBefore, 4) << "the driver spins while no step is due";

    // The step at 1000 is due at 1050, so 49 ms later it is still not due.
    clock.advance(49);
    driver.wake();
    QTest::qWait(20);
    EXPECT_EQ(canvas->getStepCount(), 1) << "a step before it was due";

    clock.advance(1);
    driver.wake();
    EXPECT_TRUE(waitUntil([&] { return canvas->getStepCount() == 2; }));
    EXPECT_TRUE(driver.isActive());
}

TEST(IdleDriver, NotDueUntilWokenCallsNothingUntilWoken) {
    bool paused = true;
    int calls = 0;
    IdleDriver driver([&] { ++calls; },
                      [&] { return paused ? std::nullopt : std::optional<uint32_t>(0); });
    driver.start();
    QTest::qWait(50);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(driver.isActive()); // still the driver, only asleep

    paused = false;
    driver.wake();
    EXPECT_TRUE(waitUntil([&] { return calls >= 10; })); // back to back once due

    driver.stop();
    driver.wake(); // a stopped driver stays stopped
    const int stopped = calls;
    QTest::qWait(20);
    EXPECT_EQ(calls, stopped);
}

} // namespace
