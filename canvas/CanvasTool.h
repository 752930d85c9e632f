#pragma once
#include <QPoint>
#include <Qt>

class QPainter;
class QRect;

/// The drawing tools of the Draw menu. Freehand is the classic pointer drawing; Select marks
/// cells for the region commands (see RegionTool) and draws nothing.
enum class DrawTool { Freehand, Line, Rectangle, FilledRectangle, Fill, Select };

/// A pointer event as the canvas hands it to its tools: already in cells.
struct ToolEvent {
    QPoint cell;            // the cell under the pointer; may lie outside the world
    Qt::MouseButton button; // the button pressed or released; NoButton for a move
    Qt::MouseButtons held;  // the drawing buttons held on the canvas before it
    Qt::KeyboardModifiers modifiers;
};

/// A pointer tool of the canvas (the shapes, the regions). The canvas hands each press, move
/// and release down its list of tools until one takes it (returns true); what no tool takes
/// goes to the classic freehand pen. While a tool holds the pointer (a drag of its own runs),
/// presses go to it alone. A tool works on the world only through its ToolHost and draws its
/// overlay over the picture, never into the cells.
class CanvasTool {
  public:
    virtual ~CanvasTool() = default;

    virtual bool press(const ToolEvent& event) = 0;
    virtual bool move(const ToolEvent& event) = 0;
    virtual bool release(const ToolEvent& event) = 0;
    /// Draws the overlay over the picture; exposed is the part being painted.
    virtual void paint(QPainter& painter, const QRect& exposed) = 0;
    /// Escape: ends what the tool is in the middle of; false when there was nothing.
    virtual bool cancel() = 0;
    /// Whether the brush outline must not show (the tool paints no brush).
    virtual bool hidesBrush() const = 0;
    /// Whether a drag of the tool's own runs, so that other presses belong to it.
    virtual bool holdsPointer() const = 0;
};
