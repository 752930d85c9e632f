#pragma once
#include <QRect>

class QPainter;
class TGrytCanvas;

/// The brush outline: a square drawn over the picture around the cells that a press at the
/// pointer would paint with the current tool, so that the brush shows before it paints.
///
/// The canvas makes it, passes on where the pointer is (track, leave), calls refresh whenever
/// the square may have changed otherwise (tool, colour, width, drawing switched, a new world)
/// and has it drawn at the end of each paint. The outline asks only for repaints of its own
/// pixels, and never touches the cells: neither the world nor a copy of the picture shows it.
class BrushOutline {
  public:
    /// Reads the tool and the world from canvas, which outlives it.
    explicit BrushOutline(TGrytCanvas& canvas);

    /// The pointer is over control pixel (x, y): the outline follows it.
    void track(int x, int y);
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
    /// The cells a press at cell (x, y) would paint with the current tool.
    QRect brushCells(int x, int y) const;

    TGrytCanvas& canvas;
    bool hovering = false; // the pointer is over the control
    int hoverX = 0;        // the cell under the pointer
    int hoverY = 0;
    QRect shown; // cells outlined now; empty: none
};
