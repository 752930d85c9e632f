/*
 * Keeps a selection rectangle and a region in hand, routes pointer presses, moves and releases
 * between them, and draws both over the picture. Each change repaints only the pixels around the
 * rectangle before and after it, through host.updatePixels. select cuts the selection to the
 * world, while the hand may hang over its edge. The hand's picture is cached in handImage, cleared
 * whenever its cells change and built again by paint.
 */
#include "canvas/RegionTool.h"
#include "canvas/DashedFrame.h"
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cstring>

namespace {

// How much of the world shows through the region in hand.
constexpr qreal kHandOpacity = 0.6;

QRect toRect(CellArea a) {
    return QRect(a.x, a.y, a.width, a.height);
}

} // namespace

RegionTool::RegionTool(ToolHost& host) : host(host) {}

// Copies row by row because a scan line of an indexed QImage is padded to a multiple of four
// bytes: a region 5 cells wide has 8-byte scan lines, while region.cells holds rows of exactly
// width bytes.
QImage regionImage(const Region& region, const QList<QRgb>& palette) {
    if (!region.wellFormed()) return {};
    QImage image(region.width, region.height, QImage::Format_Indexed8);
    if (image.isNull()) return {};
    image.setColorTable(palette);
    for (int row = 0; row < region.height; ++row)
        std::memcpy(image.scanLine(row),
                    region.cells.data() + static_cast<size_t>(row) * region.width,
                    static_cast<size_t>(region.width));
    return image;
}

// --- Selection ------------------------------------------------------------------------------

void RegionTool::select(CellArea area) {
    // A 5 by 5 area at (-2,-2) in a 10 by 10 world becomes 3 by 3 at (0,0); no overlap leaves a
    // zero area, so hasSelection turns false.
    const QRect inside = toRect(area) & worldCells();
    setSelection(inside.isEmpty()
                     ? CellArea{}
                     : CellArea{inside.x(), inside.y(), inside.width(), inside.height()});
}

void RegionTool::selectAll() {
    const QRect all = worldCells();
    select({0, 0, all.width(), all.height()});
}

void RegionTool::clearSelection() {
    selecting = false;
    setSelection({});
}

// Repaints both outlines and emits changed only when the selected cells differ, so a drag that
// stays in one cell costs nothing.
void RegionTool::setSelection(CellArea area) {
    const QRect before = selectionCells();
    selected = area;
    if (selectionCells() == before) return;
    updateBorder(before);
    updateBorder(selectionCells());
    emit changed();
}

QRect RegionTool::selectionCells() const {
    return hasSelection() ? toRect(selected) : QRect();
}

// --- The region in hand ---------------------------------------------------------------------

void RegionTool::take(Region region) {
    if (!region.wellFormed()) return;
    const QRect before = handCells();
    hand = std::move(region);
    handImage = QImage(); // made again for the new cells at the next paint
    // Under the pointer, or else in the middle of what the view shows.
    if (const std::optional<QPoint> pointer = host.pointerCell()) {
        at = *pointer;
    } else {
        const QRect view = host.cellsInView();
        // For a view centred on cell (10,10) and a 4 by 3 region, the top left lands at (9,9).
        at = view.isEmpty() ? QPoint(0, 0)
                            : view.center() - QPoint((hand.width - 1) / 2, (hand.height - 1) / 2);
    }
    handChanged(before);
    emit changed();
}

CellEdit RegionTool::place() {
    // Nothing in hand gives an empty edit; after placing, the hand stays, so a further press
    // places it again.
    if (!isFloating()) return {};
    const QPoint cell = at;
    return host.editCells(
        [&](GrytAdmin& world, int&) { return placeRegion(world, hand, cell.x(), cell.y()); });
}

void RegionTool::drop() {
    if (!isFloating()) return;
    const QRect before = handCells();
    hand = Region();
    handImage = QImage();
    handChanged(before);
    emit changed();
}

// A turn swaps width and height, so both the old and the new footprint are repainted; when
// rotate90 fails nothing is repainted.
bool RegionTool::turn() {
    if (!isFloating()) return false;
    const QRect before = handCells();
    if (!rotate90(hand)) return false;
    handImage = QImage();
    handChanged(before);
    return true;
}

void RegionTool::mirrorLeftRight() {
    if (!isFloating()) return;
    ::mirrorLeftRight(hand);
    handImage = QImage();
    handChanged(handCells());
}

void RegionTool::mirrorTopBottom() {
    if (!isFloating()) return;
    ::mirrorTopBottom(hand);
    handImage = QImage();
    handChanged(handCells());
}

QRect RegionTool::handCells() const {
    return isFloating() ? QRect(at, QSize(hand.width, hand.height)) : QRect();
}

QRect RegionTool::writtenCells() const {
    if (!isFloating()) return {};
    const QSize world = host.zoomMap().cells;
    const CellArea area = placedRegionArea(hand, at.x(), at.y(), world.width(), world.height());
    return toRect(area);
}

QRect RegionTool::worldCells() const {
    return QRect(QPoint(0, 0), host.zoomMap().cells);
}

void RegionTool::moveHand(QPoint cell) {
    if (!isFloating() || cell == at) return;
    const QRect before = handCells();
    at = cell;
    handChanged(before);
}

void RegionTool::handChanged(const QRect& before) {
    const ZoomMap map = host.zoomMap();
    // Each block is widened by one pixel on every side so the dashed frame along its edge is
    // repainted too.
    for (const QRect& cells : {before, handCells()})
        if (!cells.isEmpty()) host.updatePixels(map.pixelsOf(cells).adjusted(-1, -1, 1, 1));
}

// --- Commands and state ---------------------------------------------------------------------

bool RegionTool::cancel() {
    // The hand goes first: with both a hand and a selection, one Escape drops the hand and a
    // second ends the selection.
    if (isFloating()) {
        drop();
        return true;
    }
    if (!hasSelection() && !selecting) return false;
    clearSelection();
    return true;
}

void RegionTool::worldReplaced() {
    clearSelection();
    if (isFloating()) handChanged(QRect());
}

bool RegionTool::selectChosen() const {
    return host.getDrawTool() == DrawTool::Select;
}

bool RegionTool::hidesBrush() const {
    return isFloating() || selectChosen();
}

// --- Pointer events -------------------------------------------------------------------------

bool RegionTool::press(const ToolEvent& e) {
    if (!isFloating() && !selectChosen()) return false;
    // Marks the press taken so release reports it, whatever button it was.
    pressTaken = true;
    if (isFloating()) {
        // Moving first places the region at the press's cell even without a move before; buttons
        // other than left and right are taken and do nothing.
        moveHand(e.cell);
        if (e.button == Qt::RightButton)
            drop();
        else if (e.button == Qt::LeftButton && host.getDrawing())
            place();
        return true;
    }
    if (e.button == Qt::LeftButton && !selecting) {
        // A drag that starts beside the world selects from its nearest cell.
        const QRect world = worldCells();
        // World 10 by 8, press at (-3,12): anchor (0,7). The max with 0 keeps clamp's upper bound
        // from falling below its lower one in an empty world.
        anchor = QPoint(std::clamp(e.cell.x(), 0, std::max(world.width() - 1, 0)),
                        std::clamp(e.cell.y(), 0, std::max(world.height() - 1, 0)));
        selecting = true;
        select(CellArea::fromCorners(anchor.x(), anchor.y(), anchor.x(), anchor.y()));
    }
    return true;
}

bool RegionTool::move(const ToolEvent& e) {
    if (!isFloating() && !selecting) return false;
    if (isFloating()) {
        moveHand(e.cell);
        return false; // a drag of another tool that began before the paste goes on
    }
    select(CellArea::fromCorners(anchor.x(), anchor.y(), e.cell.x(), e.cell.y()));
    return true;
}

bool RegionTool::release(const ToolEvent&) {
    const bool taken = pressTaken;
    pressTaken = false;
    selecting = false;
    return taken;
}

// --- Painting -------------------------------------------------------------------------------

void RegionTool::updateBorder(const QRect& cells) {
    if (!cells.isEmpty()) host.updatePixels(dashedFrameRing(host.zoomMap().pixelsOf(cells)));
}

void RegionTool::paint(QPainter& painter, const QRect& exposed) {
    if (!hasSelection() && !isFloating()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setBrush(Qt::NoBrush);
    const ZoomMap map = host.zoomMap();
    const QList<QRgb>* colours = host.GetPalette();
    if (isFloating() && colours) {
        // Only the cells under the exposed pixels are drawn: a big region in a small view
        // costs what the view shows.
        const QPoint first = map.cellAt(exposed.left(), exposed.top());
        const QPoint last = map.cellAt(exposed.right(), exposed.bottom());
        const QRect shown = writtenCells() & QRect(first, last);
        // The picture is built once per change of the hand, and only when some of it shows.
        if (!shown.isEmpty() && handImage.isNull()) handImage = regionImage(hand, *colours);
        if (!shown.isEmpty() && !handImage.isNull()) {
            // A palette changed since the picture was built only needs its colour table replaced.
            if (handImage.colorTable() != *colours) handImage.setColorTable(*colours);
            painter.setOpacity(kHandOpacity);
            // World cells map to picture pixels by subtracting at: with at (5,5), shown cells
            // (6,5,3,2) come from picture pixels (1,0,3,2).
            painter.drawImage(map.pixelsOf(shown), handImage, shown.translated(-at));
            painter.setOpacity(1.0);
        }
    }
    if (hasSelection()) drawDashedFrame(painter, map.pixelsOf(selectionCells()));
    if (isFloating()) drawDashedFrame(painter, map.pixelsOf(handCells()));
    painter.restore();
}
