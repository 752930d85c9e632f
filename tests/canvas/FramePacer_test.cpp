#include "CanvasFixture.h"
#include "canvas/FramePacer.h"

using namespace canvastest;

// A request right after a paint waits for its frame; the requests meanwhile join it, and the
// frame still comes. Once a frame's time has passed, a request is shown at once.
TEST(FramePacer, EarlyRequestsJoinOneDeferredFrame) {
    int shown = 0;
    FramePacer pacer([&] { ++shown; });
    pacer.requestFrame(); // no paint yet: nothing to wait for
    EXPECT_EQ(shown, 1);

    pacer.beginPaint();
    QTest::qSleep(40); // a slow paint: the next frame waits longer than a display refresh
    pacer.endPaint();
    for (int i = 0; i < 5; ++i)
        pacer.requestFrame();
    EXPECT_EQ(shown, 1);
    ASSERT_TRUE(waitUntil([&] { return shown == 2; }));
    QTest::qWait(300); // longer than any frame
    EXPECT_EQ(shown, 2);
    pacer.requestFrame();
    EXPECT_EQ(shown, 3);
}
