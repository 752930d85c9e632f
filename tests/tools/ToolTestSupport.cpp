/*
 * Holds the shared fixture start-up and the helpers the tool-window tests use to drive the
 * windows. It simulates user input: a double click, typing into an edit and clicking a scroll-bar
 * arrow. It answers a modal colour dialog automatically, reads the canvas's rule tables and
 * palette into vectors, and turns colour values into QColor.
 */
#include "tests/tools/ToolTestSupport.h"

#include "app/Unit1.h"
#include "canvas/Grytcanvas.h"

#include <QColorDialog>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

void ToolWindowTest::SetUp() {
    // Each step is wrapped so that a fatal failure inside it also ends SetUp, and the test body is
    // then not run.
    ASSERT_NO_FATAL_FAILURE(start());
    if (QWidget* window = shownWindow()) {
        ASSERT_NO_FATAL_FAILURE(showWindow(window));
    }
}

DialogAnswer::DialogAnswer(QColorDialog* dialog, std::optional<QColor> choice) {
    // Polls, because the dialog only becomes visible inside its own event loop.
    timer.setInterval(5);
    // The dialog is the connection's context, so the slot goes when the dialog is destroyed. The
    // timer stops at the first tick that finds the dialog visible, so each DialogAnswer answers
    // one run.
    QObject::connect(&timer, &QTimer::timeout, dialog, [this, dialog, choice] {
        if (!dialog->isVisible()) return;
        timer.stop();
        wasOpened = true;
        presetColor = dialog->currentColor();
        if (choice) {
            dialog->setCurrentColor(*choice);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
    timer.start();
}

DialogAnswer::~DialogAnswer() {
    timer.stop();
}

void doubleClick(QWidget* widget, QPoint pos) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}

void typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    // Selecting all and pressing Delete empties the edit by a keystroke, so change handlers see
    // the empty text before each typed character.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void clickArrow(QScrollBar* bar, bool upper) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    // The option copies the bar's present state, so the style gives the arrow's rectangle where it
    // is drawn now.
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    const QRect arrow = bar->style()->subControlRect(
        QStyle::CC_ScrollBar, &option,
        upper ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine, bar);
    // A style that draws no such arrow gives an empty rectangle and fails the test here.
    ASSERT_TRUE(arrow.isValid());
    QTest::mouseClick(bar, Qt::LeftButton, {}, arrow.center());
}

std::vector<int> ruleTable(int t) {
    std::vector<int> entries;
    // Status-major order: entry 16 * s + k is slot k of status s.
    for (int s = 0; s < 16; ++s)
        for (int k = 0; k < 16; ++k)
            entries.push_back(Form1->GrytCanvas1->getGrytMove(t, s, k));
    return entries;
}

std::vector<uint32_t> paletteEntries() {
    std::vector<uint32_t> entries;
    for (int i = 0; i < 256; ++i)
        entries.push_back(Form1->GrytCanvas1->getPaletteColor(i));
    return entries;
}

QColor toColor(uint32_t value) {
    // Red is the low byte: 0x563412 gives red 0x12, green 0x34 and blue 0x56.
    return QColor(int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF));
}

QColor cellCentre(const QImage& picture, int cellSize, int column, int row) {
    return picture.pixelColor(column * cellSize + cellSize / 2, row * cellSize + cellSize / 2);
}
