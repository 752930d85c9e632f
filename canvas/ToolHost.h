#pragma once
#include "canvas/CanvasTool.h"
#include "canvas/ZoomMap.h"
#include "core/CellEdit.h"
#include "core/CellPen.h"
#include <QList>
#include <QRect>
#include <QRgb>
#include <functional>
#include <optional>

class GrytAdmin;
class QRegion;

/// What a button paints with: the pen (its mode and colour) and its size in cells.
struct ToolBrush {
    CellPen pen;
    int size = 0;
};

/// What the canvas offers its pointer tools, and all they may reach of it, as the core reaches
/// its owner through GrytOwner. A tool is handed what it works on and says what changed.
class ToolHost {
  public:
    /// How cells lie on the control now (the world's size included).
    virtual ZoomMap zoomMap() const = 0;
    /// Whether drawing is on: off, no tool writes a cell.
    virtual bool getDrawing() const = 0;
    /// The tool chosen in the Draw menu.
    virtual DrawTool getDrawTool() const = 0;
    /// The brush of a button: the pen's for the left one, the eraser's for the others.
    virtual ToolBrush brushOf(Qt::MouseButton button) const = 0;
    /// The brush a press would paint with now: a freehand drag's while one runs.
    virtual ToolBrush brush() const = 0;
    /// The cells a freehand stamp of brush at cell writes (the grain pen's square in grain
    /// mode); empty when it touches none.
    virtual QRect brushCells(QPoint cell, const ToolBrush& brush) const = 0;
    /// Runs an edit on the world as one step for Undo (none when it wrote nothing), with the
    /// grain pen's placement counter, and shows it.
    virtual CellEdit
    editCells(const std::function<CellEdit(GrytAdmin&, int& placementCounter)>& edit) = 0;
    /// The colours the cells are shown in (null before the first).
    virtual const QList<QRgb>* GetPalette() const = 0;
    /// Repaints control pixels the tool drew or will draw over.
    virtual void updatePixels(const QRegion& pixels) = 0;
    /// The cell under the pointer; nothing while the pointer is elsewhere.
    virtual std::optional<QPoint> pointerCell() const = 0;
    /// The cells the view shows now, parts of cells included.
    virtual QRect cellsInView() const = 0;

  protected:
    ~ToolHost() = default;
};
