#pragma once
#include <QPoint>
#include <QRect>
#include <functional>

class QPainter;
class ToolHost;

/// The brush outline: a square drawn over the picture around the cells that a press at the
/// pointer would paint with the current tool, so that the brush shows before it paints.
///
/// The canvas makes it, passes on which cell the pointer is over (track, leave), calls refresh
/// whenever the square may have changed otherwise (tool, colour, width, drawing switched, a new
/// world) and has it drawn at the end of each paint. The outline asks only for repaints of its
/// own pixels, and never touches the cells: neither the world nor a copy of the picture shows
/// it. hidden tells whether a tool paints no brush now (Select, a region in hand).
class BrushOutline {
  public:
    /// Reads the brush and the world from host, which outlives it.
    BrushOutline(ToolHost& host, std::function<bool()> hidden);

    /// The pointer is over cell: the outline follows it.
    void track(QPoint cell);
    /// The pointer left the control: no outline.
    void leave();
    /// Recomputes the square and repaints where it was and where it is now.
    void refresh();
    /// Draws the outline along the outermost pixels of its square.
    void draw(QPainter& painter) const;
    /// The cells outlined now; empty while none shows (pointer away, drawing off, outside the
    /// world).
    QRect cells() const { return shown; }

  private:
    /// The cells a press at cell would paint with the current tool.
    QRect brushCells(QPoint cell) const;

    ToolHost& host;
    std::function<bool()> hidden;
    bool hovering = false; // the pointer is over the control
    QPoint hover;          // the cell under the pointer
    QRect shown;           // cells outlined now; empty: none
};
