/*
 * Checks the preferences window against its sources: the canvas's open-hole, drawing and speed
 * settings, and the main window's FPS, thread and always-on-top flags. refreshView must copy every
 * source into its control without changing any of them. Each check box and each keystroke in the
 * speed edit must write its source at once, and the spinner arrows step the speed by one. Keyboard
 * checks cover the tab order and Return closing the window.
 */
#include "tests/tools/ToolTestSupport.h"

#include "app/Unit1.h"
#include "canvas/Grytcanvas.h"
#include "tools/Setting.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>

namespace {

class SettingTest : public ToolWindowTest {
  protected:
    QWidget* shownWindow() const override { return frmSetting; }
};

TEST_F(SettingTest, RefreshShowsEverySourceAndChangesNothingOutside) {
    // Values unlike the controls' present state, set behind the window's back.
    canvas()->setOpenHole(!canvas()->getOpenHole());
    canvas()->setDrawing(!canvas()->getDrawing());
    canvas()->setSpeed(3000000000u); // beyond 2^31: shown negative, must survive
    Form1->showFPS = !Form1->showFPS;
    const bool openHole = canvas()->getOpenHole();
    const bool drawing = canvas()->getDrawing();
    const bool showFPS = Form1->showFPS;
    const bool useThread = Form1->useThread;
    const bool onTop = Form1->getAlwaysOnTop();

    frmSetting->refreshView();

    EXPECT_EQ(frmSetting->CheckBox1->isChecked(), openHole);
    EXPECT_EQ(frmSetting->CheckBox2->isChecked(), drawing);
    // 3000000000 − 2^32 = −1294967296: the unsigned speed shown as a signed 32-bit number.
    EXPECT_EQ(frmSetting->Edit1->text(), "-1294967296");
    EXPECT_EQ(frmSetting->chkShowFPS->isChecked(), showFPS);
    EXPECT_EQ(frmSetting->chkUseThread->isChecked(), useThread);
    EXPECT_EQ(frmSetting->chkShowUpper->isChecked(), onTop);
    // The sources still hold what was set, and the speed keeps its exact unsigned value.
    EXPECT_EQ(canvas()->getOpenHole(), openHole);
    EXPECT_EQ(canvas()->getDrawing(), drawing);
    EXPECT_EQ(canvas()->getSpeed(), 3000000000u);
    EXPECT_EQ(Form1->showFPS, showFPS);
    EXPECT_EQ(Form1->useThread, useThread);
    EXPECT_EQ(Form1->getAlwaysOnTop(), onTop);
}

TEST_F(SettingTest, SpeedEditPassesEveryKeystroke) {
    // Emptying the edit already writes speed 0, before any digit is typed.
    typeInto(frmSetting->Edit1, "");
    EXPECT_EQ(canvas()->getSpeed(), 0u);
    const struct {
        Qt::Key key;
        uint32_t speed;
    } keys[] = {{Qt::Key_2, 2}, {Qt::Key_5, 25}, {Qt::Key_0, 250}, {Qt::Key_X, 250}};
    for (const auto& k : keys) {
        QTest::keyClick(frmSetting->Edit1, k.key);
        EXPECT_EQ(canvas()->getSpeed(), k.speed);
    }
    // Text without digits reads as 0.
    typeInto(frmSetting->Edit1, "abc");
    EXPECT_EQ(canvas()->getSpeed(), 0u);
    typeInto(frmSetting->Edit1, "-1"); // passed on as its unsigned value
    EXPECT_EQ(canvas()->getSpeed(), 4294967295u);
}

// An arrow adds one to, or takes one from, the number in the edit, and the bar goes back to 10
// each time. The lower arrow leaves 0 at 0, and text without digits counts as 0.
TEST_F(SettingTest, SpinnerArrowsStepTheInterval) {
    const struct {
        const char* typed;
        bool upper;
        const char* shown;
        uint32_t speed;
    } cases[] = {{"0", false, "0", 0},
                 {"0", true, "1", 1},
                 {"abc", true, "1", 1},
                 {"abc", false, "0", 0},
                 {"40", false, "39", 39}};
    for (const auto& c : cases) {
        typeInto(frmSetting->Edit1, QString::fromLatin1(c.typed));
        clickArrow(frmSetting->ScrollBar1, c.upper);
        EXPECT_EQ(frmSetting->Edit1->text(), c.shown) << c.typed;
        EXPECT_EQ(canvas()->getSpeed(), c.speed) << c.typed;
        EXPECT_EQ(frmSetting->ScrollBar1->value(), 10);
    }
    // Neither a thumb drag nor a page step on the track changes the speed, and the bar still
    // returns to 10.
    frmSetting->ScrollBar1->setSliderPosition(90);
    frmSetting->ScrollBar1->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(canvas()->getSpeed(), 39u);
    EXPECT_EQ(frmSetting->ScrollBar1->value(), 10);
}

// Two clicks per box, so each source is seen switched both ways and ends as it began.
TEST_F(SettingTest, CheckBoxesSwitchTheirSource) {
    const struct {
        QCheckBox* box;
        std::function<bool()> source;
    } cases[] = {
        {frmSetting->CheckBox1, [] { return Form1->GrytCanvas1->getOpenHole(); }},
        {frmSetting->CheckBox2, [] { return Form1->GrytCanvas1->getDrawing(); }},
        {frmSetting->chkShowFPS, [] { return Form1->showFPS; }},
        {frmSetting->chkUseThread, [] { return Form1->useThread; }},
        {frmSetting->chkShowUpper, [] { return Form1->getAlwaysOnTop(); }},
    };
    for (const auto& c : cases) {
        for (int click = 0; click < 2; ++click) {
            QTest::mouseClick(c.box, Qt::LeftButton);
            EXPECT_EQ(c.source(), c.box->isChecked()) << c.box->text().toStdString();
        }
    }
}

TEST_F(SettingTest, ViewFpsShowsOrDropsTheRateAtOnce) {
    // Ticks the box first when it is off, so the title with the rate is seen before the second
    // click drops it.
    if (!Form1->showFPS) QTest::mouseClick(frmSetting->chkShowFPS, Qt::LeftButton);
    EXPECT_TRUE(Form1->windowTitle().startsWith("Gryt FPS:"));
    QTest::mouseClick(frmSetting->chkShowFPS, Qt::LeftButton);
    EXPECT_FALSE(Form1->windowTitle().contains("FPS"));
}

TEST_F(SettingTest, TabOrderOfThePreferences) {
    // The window must be active for focus and Tab keys to move between its controls.
    frmSetting->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmSetting));
    frmSetting->chkShowUpper->setFocus();
    // Tab from the always-on-top box goes to the thread box, then to the FPS box.
    const QCheckBox* expected[] = {frmSetting->chkUseThread, frmSetting->chkShowFPS};
    for (const QCheckBox* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
}

TEST_F(SettingTest, EnterInTheEditPressesClose) {
    frmSetting->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmSetting));
    frmSetting->Edit1->setFocus();
    // Return in the speed edit acts as the Close button, which hides the window.
    QTest::keyClick(frmSetting->Edit1, Qt::Key_Return);
    EXPECT_FALSE(frmSetting->isVisible());
}

} // namespace
