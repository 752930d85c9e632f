#pragma once
#include "canvas/CanvasTool.h"
#include "canvas/ToolHost.h"
#include "core/CellEdit.h"
#include "core/Region.h"
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <Qt>

/// A region's cells as an indexed picture in the given colours; null without memory.
QImage regionImage(const Region& region, const QList<QRgb>& palette);

/// Selecting a rectangle of cells and holding a region to place: the pointer side of
/// regions. The cell work is the core's (copyRegion, placeRegion, ...); this keeps what is
/// selected and what is in hand, routes the pointer and draws both over the picture, never
/// into the cells, so neither Copy nor a saved picture shows them.
///
/// The canvas hands it every press, move and release first. It takes:
/// - while a region is in hand: every press. A left press places the region with its top
///   left cell at the press's cell (one edit for Undo; only while the canvas's drawing is
///   on) and keeps it in hand; a right press drops it. Moves carry the preview along.
/// - with the Select tool chosen: a left press starts a selection at that cell; moves carry
///   its far corner; the release ends it. Other presses are swallowed, so Select never
///   paints.
/// A selection lies inside the world; a new world, a tool change or cancel() ends it.
class RegionTool : public QObject, public CanvasTool {
    Q_OBJECT
  public:
    explicit RegionTool(ToolHost& host);

    // --- Selection ----------------------------------------------------------------------

    bool hasSelection() const { return selected.width > 0 && selected.height > 0; }
    /// The selected cells; empty (zero size) without a selection.
    CellArea selection() const { return selected; }
    /// Selects the part of area inside the world (none when nothing of it is).
    void select(CellArea area);
    void selectAll();
    void clearSelection();

    // --- The region in hand -------------------------------------------------------------

    bool isFloating() const { return hand.wellFormed(); }
    const Region& inHand() const { return hand; }
    /// The cell the region's top left cell is over.
    QPoint handCell() const { return at; }
    /// Takes region in hand, its top left at the pointer's cell (or centred in the part of the
    /// world in view, when the pointer is elsewhere). Nothing for an empty one.
    void take(Region region);
    /// Puts the region in hand down at its cell: one edit for Undo. It stays in hand.
    CellEdit place();
    /// Lets go of the region in hand without placing it.
    void drop();
    /// Turns the region in hand a quarter clockwise; false when there is none or no memory.
    bool turn();
    void mirrorLeftRight();
    void mirrorTopBottom();

    /// Escape: drops the region in hand, else ends a selection drag or the selection. False
    /// when there was nothing to end.
    bool cancel() override;
    /// The world was replaced (a load, a new size): the selection ends, the hand stays.
    void worldReplaced();
    /// Select chosen or a region in hand: no brush outline.
    bool hidesBrush() const override;
    bool holdsPointer() const override { return pressTaken || selecting; }

    bool press(const ToolEvent& event) override;
    /// Follows the pointer; true while a selection drag runs.
    bool move(const ToolEvent& event) override;
    bool release(const ToolEvent& event) override;

    /// Draws the selection's dashed outline and the see-through region in hand.
    void paint(QPainter& painter, const QRect& exposed) override;

  signals:
    /// The selection or the region in hand changed (or went).
    void changed();

  private:
    bool selectChosen() const;
    /// The cells the region in hand covers at its cell, wherever they are.
    QRect handCells() const;
    /// The part of them that placing writes.
    QRect writtenCells() const;
    QRect worldCells() const;
    QRect selectionCells() const;
    /// Repaints the outline of a block of cells.
    void updateBorder(const QRect& cells);
    void moveHand(QPoint cell);
    /// Repaints what the hand covered and covers, after a turn or a move.
    void handChanged(const QRect& before);
    void setSelection(CellArea area);

    ToolHost& host;
    CellArea selected;
    bool selecting = false; // a selection drag runs
    QPoint anchor;          // where it started
    Region hand;            // empty while nothing is in hand
    QPoint at;
    QImage handImage; // the hand's cells as an indexed picture, for the preview
    bool pressTaken = false;
};
