// The main window's idle driver sleeps while the speed interval holds the next step back.
#include "app/Unit1.h"
#include "canvas/Grytcanvas.h"
#include "tests/support/FakeClock.h"
#include "tests/support/ProgramTest.h"
#include <QTest>

namespace {

using IdleSteppingTest = ProgramTest;

TEST_F(IdleSteppingTest, ANewSpeedWakesTheSleepingDriverAtOnce) {
    FakeClock clock(1000);
    ASSERT_NO_FATAL_FAILURE(startShown());
    canvas()->setSpeed(100000); // the next step is 100 s away
    ASSERT_TRUE(waitUntil([this] { return canvas()->getStepCount() >= 1; }));
    const int64_t steps = canvas()->getStepCount();
    QTest::qWait(30);
    EXPECT_EQ(canvas()->getStepCount(), steps);

    clock.advance(10);
    canvas()->setSpeed(5); // due now: no waiting for the old interval to run out
    EXPECT_TRUE(waitUntil([&] { return canvas()->getStepCount() == steps + 1; }, 2000));
    EXPECT_TRUE(Form1->isIdleStepping());
}

TEST_F(IdleSteppingTest, ALoadedWorldBringsItsOwnInterval) {
    FakeClock clock(1000);
    writeWorld(file("fast.gryt"), 64, 48); // interval 0
    ASSERT_NO_FATAL_FAILURE(startShown());
    canvas()->setSpeed(100000);
    ASSERT_TRUE(waitUntil([this] { return canvas()->getStepCount() >= 1; }));
    const int64_t steps = canvas()->getStepCount();
    clock.advance(10);
    ASSERT_TRUE(withModal(chooseFile(file("fast.gryt")), [] { Form1->Open1->trigger(); }));
    EXPECT_TRUE(waitUntil([&] { return canvas()->getStepCount() > steps; }, 2000));
}

} // namespace
