// The main window on a screen smaller than the world: the window keeps inside the screen's
// available area and the canvas scrolls in it, never resized, so the world is never replaced.
#include "app/Unit1.h"
#include "canvas/Grytcanvas.h"
#include "tests/support/ProgramTest.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

constexpr QSize kScreen(640, 480);

using SmallScreenTest = ProgramTest;

// Along each side, the window either shows the whole world or fills the screen, frame included.
bool fitsTheScreen(QSize world) {
    QApplication::processEvents();
    const QSize client = Form1->clientArea->size();
    const QSize frame = Form1->frameGeometry().size();
    const bool wider = world.width() > client.width();
    const bool taller = world.height() > client.height();
    return (wider ? frame.width() == kScreen.width() : client.width() == world.width()) &&
           (taller ? frame.height() == kScreen.height() : client.height() == world.height()) &&
           frame.width() <= kScreen.width() && frame.height() <= kScreen.height();
}

TEST_F(SmallScreenTest, ScreenIsTheSmallOne) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), kScreen);
}

TEST_F(SmallScreenTest, AWorldLargerThanTheScreenScrollsInAFixedWindowThatFits) {
    const struct {
        QSize world;
        bool scrolls;
    } cases[] = {
        {{240, 260}, false},
        {{1024, 260}, true},
        {{240, 1000}, true},
        {{1024, 1000}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.world.width()) + "x" + std::to_string(c.world.height()));
        writeWorld(file("w.gryt"), c.world.width(), c.world.height());
        start({file("w.gryt")});
        canvas()->setSpeed(UINT32_MAX); // the world stands still, so that any change shows
        canvas()->setPixel(c.world.width() - 3, c.world.height() - 3, 0xAB, DrawDirect);
        Form1->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
        EXPECT_TRUE(waitUntil([&] { return fitsTheScreen(c.world); }));
        EXPECT_FALSE(Form1->isSizeable());
        EXPECT_EQ(Form1->minimumSize(), Form1->maximumSize());

        // A bar along one side narrows the view along the other, so both come together.
        QScrollBar* h = Form1->clientArea->horizontalScrollBar();
        QScrollBar* v = Form1->clientArea->verticalScrollBar();
        EXPECT_TRUE(
            waitUntil([&] { return h->isVisible() == c.scrolls && v->isVisible() == c.scrolls; }));
        // Scrolled to the far corner, the canvas still holds the whole world, unchanged.
        h->setValue(h->maximum());
        v->setValue(v->maximum());
        const QSize viewport = Form1->clientArea->viewport()->size();
        EXPECT_EQ(-canvas()->pos(), QPoint(std::max(0, c.world.width() - viewport.width()),
                                           std::max(0, c.world.height() - viewport.height())));
        canvas()->repaint();
        EXPECT_EQ(canvas()->size(), c.world);
        EXPECT_EQ(worldSize(), c.world);
        EXPECT_EQ(canvas()->getPixel(c.world.width() - 3, c.world.height() - 3, DrawDirect), 0xAB);
        quit();
    }
}

TEST_F(SmallScreenTest, ZoomingALimitedWindowKeepsItAndRealSizeLimitsItAgain) {
    writeWorld(file("w.gryt"), 1024, 1000);
    ASSERT_NO_FATAL_FAILURE(startShown({file("w.gryt")}));
    ASSERT_TRUE(waitUntil([] { return fitsTheScreen({1024, 1000}); }));
    const QSize limited = Form1->getClientSize();
    Form1->N41->trigger(); // *8
    EXPECT_TRUE(Form1->isSizeable());
    EXPECT_EQ(canvas()->size(), QSize(8192, 8000));
    EXPECT_TRUE(waitUntil([&] { return shownClientSize() == limited; }));
    Form1->N11->trigger();
    EXPECT_FALSE(Form1->isSizeable());
    EXPECT_EQ(canvas()->size(), QSize(1024, 1000));
    EXPECT_TRUE(waitUntil([] { return fitsTheScreen({1024, 1000}); }));

    // A new world that fits takes exactly its size again.
    Form1->newWorld(240, 260);
    EXPECT_TRUE(waitUntil([this] { return shownClientSize() == QSize(240, 260); }));
}

} // namespace

// A 640 by 480 offscreen screen, given to Qt's offscreen platform before the application starts.
int main(int argc, char** argv) {
    QTemporaryDir dir;
    const QString config = dir.filePath("screen.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(
        QStringLiteral(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": %1, )"
                       R"("height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
            .arg(kScreen.width())
            .arg(kScreen.height())
            .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM",
            ("offscreen:configfile=" + QDir::toNativeSeparators(config)).toUtf8());
    QApplication app(argc, argv);
    QApplication::setApplicationName("Gryt");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
