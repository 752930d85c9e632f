#pragma once
#include <QString>
#include <QWidget>
#include <cstdint>

class WorldTimeline;

/// The strip under the world (World › Timeline): the kept past from its oldest to its newest
/// position, with its length in steps and seconds, a mark at each edit and a handle at the
/// position the world shows, and how far back that is ("12 steps, 0.4 s back", or "Now").
///
/// A click or a drag with the left button shows the position under the pointer (which pauses
/// the world); Home and End, while the strip has the focus (a click gives it), show the oldest
/// and the newest position. It repaints on WorldTimeline::changed, through update(), so many
/// steps between two paints cost one paint. It asks for no width of its own: the window keeps
/// the world's width.
class TimelineStrip : public QWidget {
    Q_OBJECT
  public:
    explicit TimelineStrip(WorldTimeline& timeline, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    /// The text under the bar: how far back the shown position is, or "Now".
    QString backText() const;
    /// The text beside it: how much past is kept.
    QString spanText() const;
    /// The kept position nearest to x, a pixel of the strip.
    int64_t positionAt(int x) const;
    /// The pixel of the strip where position's mark is.
    int xOf(int64_t position) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    /// The bar's rectangle: the whole width, above the line of text.
    QRect bar() const;
    void showPosition(int64_t position);

    WorldTimeline& timeline;
};
