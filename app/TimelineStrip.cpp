/*
 * Draws a WorldTimeline's kept past as a bar, with a band after the shown position, a mark for
 * each edit and a handle at the shown position, over a line of text; a left click, a drag, Home or
 * End turns into a show call. xOf and positionAt map between positions and bar pixels, both linear
 * from oldest to newest and rounded to the nearest, so a click on a drawn mark finds that mark's
 * position. showPosition does nothing while nothing is kept or the position is already shown.
 */
#include "app/TimelineStrip.h"
#include "app/CountText.h"
#include "canvas/WorldTimeline.h"
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int kMargin = 3;
// The handle is this many pixels wide, centred on the shown position's pixel by shownX -
// kHandleWidth / 2.
constexpr int kHandleWidth = 3;
const QColor kEditColor(230, 130, 0); // edits stand out from the handle and the bar

QString steps(int64_t n) {
    return countText("TimelineStrip", "1 step", QT_TRANSLATE_N_NOOP("TimelineStrip", "%n steps"),
                     n);
}

// Milliseconds to seconds with one decimal: 4830 gives 4.8.
QString seconds(uint32_t ms) {
    // In the desktop's own way of writing numbers: "4.8" in English, "4,8" in German.
    return TimelineStrip::tr("%1 s").arg(QLocale().toString(ms / 1000.0, 'f', 1));
}

} // namespace

TimelineStrip::TimelineStrip(WorldTimeline& timeline, QWidget* parent)
    : QWidget(parent), timeline(timeline) {
    setFocusPolicy(Qt::ClickFocus);
    // Never wider than the world: the window's width is the world's.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // A step can come every millisecond: they meet in one paint.
    connect(&timeline, &WorldTimeline::changed, this, qOverload<>(&QWidget::update));
}

QSize TimelineStrip::sizeHint() const {
    // Two font lines (the bar and the text) and three margins (above, between, below); the width
    // of 0 goes with the Ignored policy.
    return QSize(0, 2 * fontMetrics().height() + 3 * kMargin);
}

QSize TimelineStrip::minimumSizeHint() const {
    return sizeHint();
}

QRect TimelineStrip::bar() const {
    // At least 1 wide, so a strip narrower than its margins still has a bar.
    return QRect(kMargin, kMargin, std::max(1, width() - 2 * kMargin), fontMetrics().height());
}

QString TimelineStrip::backText() const {
    const gryt::Timeline& past = timeline.core();
    if (past.empty() || past.showsNewest()) return tr("Now");
    // With newest 120 and shown 108 this is 12 steps back.
    const int64_t back = past.newest() - past.shown();
    const uint32_t ms = past.timeAt(past.newest()) - past.timeAt(past.shown());
    return tr("%1, %2 back").arg(steps(back), seconds(ms));
}

QString TimelineStrip::spanText() const {
    const gryt::Timeline& past = timeline.core();
    if (!past.isOn()) return tr("Timeline off");
    if (past.empty()) return tr("Nothing kept");
    const uint32_t ms = past.timeAt(past.newest()) - past.timeAt(past.oldest());
    return tr("%1, %2 kept").arg(steps(past.newest() - past.oldest()), seconds(ms));
}

int TimelineStrip::xOf(int64_t position) const {
    const gryt::Timeline& past = timeline.core();
    const QRect b = bar();
    const int64_t span = past.newest() - past.oldest();
    // A single kept position (span 0) puts the handle at the bar's right end.
    if (span <= 0) return b.right();
    const int64_t offset = std::clamp<int64_t>(position - past.oldest(), 0, span);
    // Adding span / 2 rounds to the nearest pixel: a bar 101 wide, span 50 and offset 25 give (25
    // * 100 + 25) / 50 = 50, the middle pixel.
    return b.left() + static_cast<int>((offset * (b.width() - 1) + span / 2) / span);
}

int64_t TimelineStrip::positionAt(int x) const {
    const gryt::Timeline& past = timeline.core();
    const QRect b = bar();
    const int64_t span = past.newest() - past.oldest();
    // Fewer than two pixels leave nothing to divide by.
    if (span <= 0 || b.width() < 2) return past.newest();
    const int64_t pixel = std::clamp(x, b.left(), b.right()) - b.left();
    const int64_t pixels = b.width() - 1;
    // The inverse of xOf: pixel 50 of 100 with span 50 gives (50 * 50 + 50) / 100 = 25, so oldest
    // + 25.
    return past.oldest() + (pixel * span + pixels / 2) / pixels;
}

void TimelineStrip::showPosition(int64_t position) {
    const gryt::Timeline& past = timeline.core();
    // A drag sends many moves over one pixel; only a new position reaches the timeline.
    if (past.empty() || position == past.shown()) return;
    timeline.show(position);
}

void TimelineStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QRect b = bar();
    painter.fillRect(b, palette().base());
    const gryt::Timeline& past = timeline.core();
    if (!past.empty()) {
        // What running on from the shown position would drop.
        const int shownX = xOf(past.shown());
        painter.fillRect(QRect(QPoint(shownX, b.top()), b.bottomRight()), palette().midlight());
        painter.setPen(kEditColor);
        int lastX = -1;
        for (const int64_t edit : past.editsBetween(past.oldest(), past.newest())) {
            const int x = xOf(edit);
            if (x == lastX) continue; // many edits in one pixel: one mark
            // Edit marks fill only the bar's lower half, so the handle and band stay readable
            // above them.
            painter.drawLine(x, b.top() + b.height() / 2, x, b.bottom());
            lastX = x;
        }
        // Drawn after the marks, so the handle covers any mark at its pixel.
        painter.fillRect(QRect(shownX - kHandleWidth / 2, b.top(), kHandleWidth, b.height()),
                         palette().highlight());
    }
    painter.setPen(palette().mid().color());
    // A one-pixel pen draws one pixel past the right and bottom edges; the adjustment keeps the
    // frame inside the bar.
    painter.drawRect(b.adjusted(0, 0, -1, -1));

    painter.setPen(palette().windowText().color());
    const QRect line(b.left(), b.bottom() + 1 + kMargin, b.width(), fontMetrics().height());
    const QString back = backText();
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, back);
    // The right-aligned back text always shows; the span text gets what room is left, elided, and
    // is left out when none is.
    const int room = line.width() - fontMetrics().horizontalAdvance(back) - 2 * kMargin;
    if (room > 0)
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(spanText(), Qt::ElideRight, room));
}

void TimelineStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason); // Home and End are the strip's keys from now on
    showPosition(positionAt(event->position().toPoint().x()));
}

void TimelineStrip::mouseMoveEvent(QMouseEvent* event) {
    // buttons() holds the buttons still down, so only a move with the left button held drags.
    if (!(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
    showPosition(positionAt(event->position().toPoint().x()));
}

void TimelineStrip::keyPressEvent(QKeyEvent* event) {
    const gryt::Timeline& past = timeline.core();
    if (event->key() == Qt::Key_Home) {
        // On an empty past showPosition returns at once, so Home and End do nothing then.
        showPosition(past.oldest());
    } else if (event->key() == Qt::Key_End) {
        showPosition(past.newest());
    } else {
        QWidget::keyPressEvent(event);
    }
}
