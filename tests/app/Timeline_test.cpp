// World › Step back, World › Timeline and its strip under the world: going back to any kept
// position, exactly, and the strip's place in the window and in Gryt4.ini.
#include "app/TimelineMenu.h"
#include "app/TimelineStrip.h"
#include "app/Unit1.h"
#include "app/WorldMenu.h"
#include "canvas/Grytcanvas.h"
#include "canvas/WorldTimeline.h"
#include "tests/support/ProgramTest.h"
#include <QApplication>
#include <QMenu>
#include <QScrollArea>
#include <QStatusBar>
#include <QTest>

namespace {

class TimelineTest : public ProgramTest {
  protected:
    static TimelineMenu& menu() { return *Form1->timelineMenu; }
    static WorldMenu& world() { return *Form1->worldMenu; }
    static const gryt::Timeline& past() { return Form1->GrytCanvas1->getTimeline().core(); }
    static TimelineStrip* strip() { return Form1->timelineStrip; }

    void startActive() {
        ASSERT_NO_FATAL_FAILURE(startShown());
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    }
    // A press on the strip at x, in its middle row.
    static void pressStrip(int x, QEvent::Type type = QEvent::MouseButtonPress) {
        const QPoint at(x, strip()->height() / 4);
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        sendMouse(strip(), type, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  held);
    }
};

TEST_F(TimelineTest, TheItemsSitInTheWorldMenuWithTheirKeys) {
    start();
    const QList<QAction*> items = world().World1->actions();
    const qsizetype step = items.indexOf(world().Step1);
    EXPECT_EQ(items.value(step + 1), menu().StepBack1);
    EXPECT_EQ(items.value(items.indexOf(world().Record1) + 1), menu().SaveReplay1);
    EXPECT_EQ(menu().StepBack1->shortcut(), QKeySequence(Qt::Key_Comma));
    EXPECT_EQ(menu().Timeline1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    EXPECT_EQ(menu().SaveReplay1->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    EXPECT_TRUE(menu().Timeline1->isCheckable());
    // Each mnemonic once in the World menu.
    QList<QChar> mnemonics;
    for (const QAction* item : items) {
        const QString text = item->text();
        const qsizetype amp = text.indexOf(u'&');
        if (amp < 0 || amp + 1 >= text.size()) continue;
        const QChar letter = text[amp + 1].toLower();
        EXPECT_FALSE(mnemonics.contains(letter)) << text.toStdString();
        mnemonics << letter;
    }
}

TEST_F(TimelineTest, CtrlTShowsTheStripUnderTheWorldAndTheChoiceIsKept) {
    for (const int zoom : {1, 2}) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        ASSERT_NO_FATAL_FAILURE(startActive());
        Form1->setZoom(zoom);
        ASSERT_FALSE(menu().Timeline1->isChecked());
        EXPECT_FALSE(strip()->isVisibleTo(Form1));
        const QSize client = shownClientSize();
        const int height = Form1->height();

        key(Qt::Key_T, Qt::ControlModifier);
        EXPECT_TRUE(menu().Timeline1->isChecked());
        ASSERT_TRUE(waitUntil([] { return strip()->isVisible(); }));
        // The world keeps its room; the window grows by the strip, which lies right under it.
        EXPECT_TRUE(waitUntil([&] { return shownClientSize() == client; }))
            << shownClientSize().width() << "x" << shownClientSize().height();
        EXPECT_EQ(Form1->getClientSize(), client);
        EXPECT_EQ(Form1->height(), height + Form1->statusBar()->height());
        EXPECT_EQ(Form1->statusBar()->y(), Form1->clientArea->geometry().bottom() + 1);
        EXPECT_GT(strip()->height(), 0);
        EXPECT_EQ(worldSize(), QSize(240, 260)); // the world was not replaced
        closeAndQuit();
        EXPECT_TRUE(readFile(file("Gryt4.ini")).contains("Timeline=1"));

        start();
        EXPECT_TRUE(menu().Timeline1->isChecked());
        EXPECT_TRUE(strip()->isVisibleTo(Form1));
        ASSERT_NO_FATAL_FAILURE(showWindow(Form1));
        const int shownHeight = Form1->height();
        menu().Timeline1->trigger();
        EXPECT_FALSE(strip()->isVisibleTo(Form1));
        EXPECT_EQ(Form1->height(), shownHeight - Form1->statusBar()->height());
        closeAndQuit();
        EXPECT_TRUE(readFile(file("Gryt4.ini")).contains("Timeline=0"));
    }
}

TEST_F(TimelineTest, AClickOrDragOnTheStripShowsThatPositionAndPauses) {
    ASSERT_NO_FATAL_FAILURE(startActive());
    menu().Timeline1->trigger();
    ASSERT_TRUE(waitUntil([] { return strip()->isVisible(); }));
    ASSERT_TRUE(waitUntil([] { return past().newest() - past().oldest() >= 40; }));
    ASSERT_FALSE(canvas()->isPaused());

    pressStrip(0);
    EXPECT_TRUE(canvas()->isPaused());
    EXPECT_TRUE(world().Pause1->isChecked());
    EXPECT_TRUE(Form1->windowTitle().startsWith("Gryt Paused "))
        << Form1->windowTitle().toStdString();
    EXPECT_EQ(past().shown(), past().oldest());
    EXPECT_EQ(QApplication::focusWidget(), strip()); // a click gives the strip the keys

    // A drag follows the pointer; the text says how far back that is.
    const int middle = strip()->width() / 2;
    pressStrip(middle, QEvent::MouseMove);
    const int64_t shown = past().shown();
    EXPECT_EQ(shown, strip()->positionAt(middle));
    EXPECT_GT(shown, past().oldest());
    EXPECT_LT(shown, past().newest());
    pressStrip(middle, QEvent::MouseButtonRelease);
    const int64_t back = past().newest() - shown;
    const double seconds = (past().timeAt(past().newest()) - past().timeAt(shown)) / 1000.0;
    EXPECT_EQ(strip()->backText(),
              QString("%1 steps, %2 s back").arg(back).arg(QString::number(seconds, 'f', 1)));
    EXPECT_TRUE(menu().StepBack1->isEnabled());

    // Home and End, as the strip's own keys.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    EXPECT_EQ(past().shown(), past().newest());
    EXPECT_EQ(strip()->backText(), "Now");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    EXPECT_EQ(past().shown(), past().oldest());
    EXPECT_FALSE(menu().StepBack1->isEnabled()); // nothing before the oldest
    EXPECT_TRUE(canvas()->isPaused());
}

// `,` goes back one position at a time, a held key included, and `.` runs on from there: every
// world on the way, back and forth, is the first pass's to the byte.
TEST_F(TimelineTest, StepBackAndStepAgainGiveTheFirstPassWorldsExactly) {
    ASSERT_NO_FATAL_FAILURE(startActive());
    world().Pause1->trigger();
    Form1->newWorld(64, 48); // a timeline of its own, from position 0
    constexpr int kSteps = 12;
    std::vector<QByteArray> pass{worldBytes()};
    for (int k = 1; k <= kSteps; ++k) {
        key(Qt::Key_Period);
        pass.push_back(worldBytes());
    }
    ASSERT_NE(pass.front(), pass.back());
    ASSERT_EQ(past().newest() - past().oldest(), kSteps);
    EXPECT_TRUE(menu().StepBack1->autoRepeat());

    for (int k = kSteps - 1; k >= 0; --k) {
        SCOPED_TRACE("back to " + std::to_string(k));
        ASSERT_TRUE(menu().StepBack1->isEnabled());
        // Every other press is a held key repeating.
        QTest::simulateEvent(static_cast<QWidget*>(Form1), true, Qt::Key_Comma, Qt::NoModifier, ",",
                             k % 2 == 0);
        QTest::simulateEvent(static_cast<QWidget*>(Form1), false, Qt::Key_Comma, Qt::NoModifier,
                             ",", k % 2 == 0);
        EXPECT_EQ(past().shown(), past().oldest() + k);
        EXPECT_TRUE(worldBytes() == pass[k]);
    }
    EXPECT_FALSE(menu().StepBack1->isEnabled());
    key(Qt::Key_Comma); // nothing before the oldest
    EXPECT_TRUE(worldBytes() == pass[0]);

    for (int k = 1; k <= kSteps; ++k) {
        SCOPED_TRACE("forward to " + std::to_string(k));
        key(Qt::Key_Period);
        EXPECT_TRUE(worldBytes() == pass[k]);
    }
    EXPECT_TRUE(canvas()->isPaused());
}

TEST_F(TimelineTest, WithTheTimelineOffNothingIsKeptAndTheCommandsAreGreyed) {
    ASSERT_NO_FATAL_FAILURE(writeFile(file("Gryt4.ini"), "[Gryt]\nTimelineMegabytes=0\n"));
    ASSERT_NO_FATAL_FAILURE(startActive());
    menu().Timeline1->trigger();
    world().Pause1->trigger();
    for (int k = 0; k < 3; ++k)
        key(Qt::Key_Period);
    EXPECT_TRUE(past().empty());
    EXPECT_FALSE(menu().StepBack1->isEnabled());
    EXPECT_FALSE(menu().SaveReplay1->isEnabled());
    EXPECT_EQ(strip()->spanText(), "Timeline off");
    EXPECT_EQ(strip()->backText(), "Now");
    pressStrip(0); // nothing to show
    EXPECT_TRUE(past().empty());
    closeAndQuit();
    EXPECT_TRUE(readFile(file("Gryt4.ini")).startsWith("[Gryt]\nTimelineMegabytes=0\n"));
}

} // namespace
