#pragma once
#include "core/CellPen.h"
#include <QPoint>
#include <QRect>
#include <Qt>
#include <vector>

class QPainter;
class TGrytCanvas;

/// The drawing tools of the Draw menu. Freehand is the classic pointer drawing; Select marks
/// cells for the region commands (see RegionTool) and draws nothing.
enum class DrawTool { Freehand, Line, Rectangle, FilledRectangle, Fill, Select };

/// The pointer tools beside the freehand pen: straight lines, rectangle outlines, filled
/// rectangles and fills, each one edit that Undo takes back whole.
///
/// The canvas hands it every press, move and release first (control pixels, as received) and
/// goes on with its own freehand drawing only when it declines. With Freehand chosen and Shift
/// not held at the press it declines everything, so the classic drawing stays as it is. It
/// takes, while the canvas's drawing is on:
/// - a press of the left, right or middle button with Line, Rectangle or Filled rectangle, or
///   with Shift held in Freehand (a line), when no other button is held on the canvas: a shape
///   drag starts at that cell. Moves carry its far end and the preview along; other presses
///   are swallowed, the first button's tool staying; the first release applies the shape with
///   its far end at the release cell. cancel() (Escape) drops the drag: nothing changes.
/// - a press with Fill: the region under the pointer is filled at once (see FloodFill).
/// The left button paints the drawing tool's choice, the right and middle ones erase in the
/// same mode, with the pen's and the eraser's sizes read when the shape is applied.
///
/// What a shape writes:
/// - Line from A to B: exactly what a freehand drag pressed at A, moved to B in one move and
///   released there writes. So in grain mode its two ends get grains, as the freehand grain pen
///   places grains only where the pointer is.
/// - Rectangle: its four sides as four such lines, corner to corner around it.
/// - Filled rectangle: fillRectangle between the two corners.
/// Shapes share the canvas's grain counter with the freehand pen, so the one-in-four rule of
/// the second shade runs on across them.
///
/// The preview is drawn over the picture, like the brush outline: never in the cells, in Copy
/// or in a saved picture.
class ShapeTool {
  public:
    explicit ShapeTool(TGrytCanvas& canvas);

    DrawTool getTool() const { return tool; }
    /// A shape drag in progress keeps the shape it started with.
    void setTool(DrawTool chosen) { tool = chosen; }

    /// True when the tool took the event and the canvas's freehand drawing must skip it.
    bool mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    bool mouseMove(Qt::KeyboardModifiers shift, int x, int y);
    bool mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

    /// Drops the shape drag in progress, with its preview; false when there was none.
    bool cancel();
    bool isDragging() const { return shape != DrawTool::Freehand; }
    /// The right or middle button is held on the canvas: the size keys step the eraser.
    bool eraserHeld() const { return held & (Qt::RightButton | Qt::MiddleButton); }

    /// Draws the preview of the shape drag in progress.
    void paint(QPainter& painter) const;

  private:
    /// The pen of the shape's button, as the freehand pen takes it.
    CellPen pen() const;
    /// What the freehand pen does for a press at from and one move to to.
    void strokeLine(QPoint from, QPoint to) const;
    /// The ends of the lines that make the shape in progress (two per line).
    std::vector<QPoint> lineEnds() const;
    /// The cells a freehand stamp of the shape's pen at cell c writes, or its grain square.
    QRect stampCells(QPoint c) const;
    /// The rectangle of cells a filled rectangle writes.
    QRect filledCells() const;
    /// Control pixels covered by a rectangle of cells, and the centre of a cell.
    QRect pixelsOf(const QRect& cells) const;
    QPoint centreOf(QPoint cell) const;
    /// The control pixels the preview covers; empty without one.
    QRect previewPixels() const;
    /// Repaints what the preview covered and now covers.
    void previewChanged(const QRect& before);
    void apply();

    TGrytCanvas& canvas;
    DrawTool tool = DrawTool::Freehand;
    DrawTool shape = DrawTool::Freehand;   // the shape drag in progress; Freehand: none
    Qt::MouseButton button = Qt::NoButton; // the button that started it
    QPoint start;                          // its cells: where it was pressed
    QPoint end;                            // and where the pointer is now
    Qt::MouseButtons held;                 // buttons held on the canvas
};
