// ScreenFit on its own, with two screens of different sizes side by side: a fixed window takes
// the limit of the screen it is moved to, a sizeable one is left as the user sized it.
#include "app/ScreenFit.h"
#include "tests/support/QtTestSupport.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// kBig covers x from 0 to 1279 and kSmall starts at x 1280, so the two screens touch side by side;
// main() writes these same rectangles into the platform's screen config.
const QRect kBig(0, 0, 1280, 1024);
const QRect kSmall(1280, 0, 640, 480);

struct Window {
    std::unique_ptr<QMainWindow> window = std::make_unique<QMainWindow>();
    // Members are built in declaration order, so the window exists before the ScreenFit is given
    // it.
    ScreenFit* fit = new ScreenFit(window.get());
    Window() {
        // A non-native menu bar is drawn inside the window, so the client area is smaller than the
        // frame.
        window->menuBar()->setNativeMenuBar(false);
        window->menuBar()->addMenu(QStringLiteral("&File"));
        window->setCentralWidget(new QWidget);
        window->move(kBig.topLeft() + QPoint(40, 40));
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    bool on(const QRect& screen) const {
        // Pending events are handled first, so that after a move window->screen() reports the new
        // screen; it gives false while the window has no screen.
        QApplication::processEvents();
        return window->screen() && window->screen()->geometry() == screen;
    }
};

TEST(ScreenFit, AFixedWindowTakesTheLimitOfTheScreenItIsMovedTo) {
    Window w;
    w.fit->setClientSize(1000, 900);
    // 1000 by 900 fits the 1280 by 1024 screen, so the request is met exactly.
    ASSERT_TRUE(waitUntil([&] { return w.fit->clientSize() == QSize(1000, 900); }));

    w.window->move(kSmall.topLeft() + QPoint(20, 20));
    ASSERT_TRUE(waitUntil([&] { return w.on(kSmall); }));
    // 1000 by 900 cannot fit 640 by 480, so the whole frame must shrink into the small screen.
    EXPECT_TRUE(waitUntil([&] { return kSmall.contains(w.window->frameGeometry()); }))
        << "frame " << w.window->frameGeometry().width() << "x"
        << w.window->frameGeometry().height();
    // Equal minimum and maximum sizes show the window stayed fixed rather than turning sizeable.
    EXPECT_EQ(w.window->minimumSize(), w.window->maximumSize());

    // Back on the big screen the whole request fits again.
    w.window->move(kBig.topLeft() + QPoint(40, 40));
    ASSERT_TRUE(waitUntil([&] { return w.on(kBig); }));
    // The original request was kept, not replaced by the small screen's limit.
    EXPECT_TRUE(waitUntil([&] { return w.fit->clientSize() == QSize(1000, 900); }));
}

TEST(ScreenFit, ASizeableWindowKeepsItsSizeOnAnotherScreen) {
    Window w;
    w.fit->setClientSize(1000, 900);
    w.fit->setSizeable(true);
    ASSERT_TRUE(waitUntil([&] { return w.fit->clientSize() == QSize(1000, 900); }));
    w.window->move(kSmall.topLeft() + QPoint(20, 20));
    ASSERT_TRUE(waitUntil([&] { return w.on(kSmall); }));
    // A short wait lets any late resize land before the size is checked.
    QTest::qWait(50);
    EXPECT_EQ(w.fit->clientSize(), QSize(1000, 900));
}

} // namespace

// Two offscreen screens, given to Qt's offscreen platform before the application starts.
int main(int argc, char** argv) {
    QTemporaryDir dir;
    const QString config = dir.filePath("screens.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    const auto screen = [](const char* name, const QRect& r) {
        return QStringLiteral(R"({"name": "%1", "x": %2, "y": %3, "width": %4, "height": %5, )"
                              R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})")
            .arg(QString::fromLatin1(name))
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height());
    };
    file.write(QStringLiteral(R"({"screens": [%1, %2]})")
                   .arg(screen("big", kBig), screen("small", kSmall))
                   .toUtf8());
    file.close();
    // The platform is chosen when QApplication is built, so this must be set first.
    qputenv("QT_QPA_PLATFORM",
            ("offscreen:configfile=" + QDir::toNativeSeparators(config)).toUtf8());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
