#include "canvas/RegionTool.h"
#include "canvas/DashedFrame.h"
#include "canvas/Grytcanvas.h"
#include "canvas/ShapeTool.h"
#include <QCursor>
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

RegionTool::RegionTool(TGrytCanvas& canvas) : canvas(canvas) {}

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
    const QRect inside =
        toRect(area) & QRect(0, 0, canvas.getInnerWidth(), canvas.getInnerHeight());
    setSelection(inside.isEmpty()
                     ? CellArea{}
                     : CellArea{inside.x(), inside.y(), inside.width(), inside.height()});
}

void RegionTool::selectAll() {
    select({0, 0, canvas.getInnerWidth(), canvas.getInnerHeight()});
}

void RegionTool::clearSelection() {
    selecting = false;
    setSelection({});
}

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
    // The pointer's cell, or the top left of what is in view when the pointer is elsewhere.
    const QPoint pointer = canvas.mapFromGlobal(QCursor::pos());
    const QPoint pixel =
        canvas.rect().contains(pointer) ? pointer : canvas.visibleRegion().boundingRect().topLeft();
    at = canvas.zoomMap().cellAt(pixel.x(), pixel.y());
    handChanged(before);
    emit changed();
}

CellEdit RegionTool::place() {
    if (!isFloating()) return {};
    const QPoint cell = at;
    return canvas.editCells(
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
    const int h = canvas.getInnerHeight();
    return handCells() & QRect(0, 1, canvas.getInnerWidth(), std::max(h - 2, 0));
}

void RegionTool::moveHand(QPoint cell) {
    if (!isFloating() || cell == at) return;
    const QRect before = handCells();
    at = cell;
    handChanged(before);
}

void RegionTool::handChanged(const QRect& before) {
    const ZoomMap map = canvas.zoomMap();
    for (const QRect& cells : {before, handCells()})
        if (!cells.isEmpty()) canvas.update(map.pixelsOf(cells).adjusted(-1, -1, 1, 1));
}

// --- Commands and state ---------------------------------------------------------------------

bool RegionTool::cancel() {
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
    return canvas.getShapeTool().getTool() == DrawTool::Select;
}

bool RegionTool::hidesBrush() const {
    return isFloating() || selectChosen();
}

// --- Pointer events -------------------------------------------------------------------------

bool RegionTool::mouseDown(Qt::MouseButton button, int x, int y) {
    if (!isFloating() && !selectChosen()) return false;
    pressTaken = true;
    canvas.transXY(x, y);
    if (isFloating()) {
        moveHand(QPoint(x, y));
        if (button == Qt::RightButton)
            drop();
        else if (button == Qt::LeftButton && canvas.getDrawing())
            place();
        return true;
    }
    if (button == Qt::LeftButton && !selecting) {
        // A drag that starts beside the world selects from its nearest cell.
        anchor = QPoint(std::clamp(x, 0, std::max(canvas.getInnerWidth() - 1, 0)),
                        std::clamp(y, 0, std::max(canvas.getInnerHeight() - 1, 0)));
        selecting = true;
        select(CellArea::fromCorners(anchor.x(), anchor.y(), anchor.x(), anchor.y()));
    }
    return true;
}

bool RegionTool::mouseMove(int x, int y) {
    if (!isFloating() && !selecting) return false;
    canvas.transXY(x, y);
    if (isFloating()) {
        moveHand(QPoint(x, y));
        return false; // a drag of another tool that began before the paste goes on
    }
    select(CellArea::fromCorners(anchor.x(), anchor.y(), x, y));
    return true;
}

bool RegionTool::mouseUp(Qt::MouseButton, int, int) {
    const bool taken = pressTaken;
    pressTaken = false;
    selecting = false;
    return taken;
}

// --- Painting -------------------------------------------------------------------------------

void RegionTool::updateBorder(const QRect& cells) {
    if (!cells.isEmpty()) canvas.update(dashedFrameRing(canvas.zoomMap().pixelsOf(cells)));
}

void RegionTool::paint(QPainter& painter, const QRect& exposed) {
    if (!hasSelection() && !isFloating()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setBrush(Qt::NoBrush);
    const ZoomMap map = canvas.zoomMap();
    const QList<QRgb>* colours = canvas.GetPalette();
    if (isFloating() && colours) {
        // Only the cells under the exposed pixels are drawn: a big region in a small view
        // costs what the view shows.
        const QPoint first = map.cellAt(exposed.left(), exposed.top());
        const QPoint last = map.cellAt(exposed.right(), exposed.bottom());
        const QRect shown = writtenCells() & QRect(first, last);
        if (!shown.isEmpty() && handImage.isNull()) handImage = regionImage(hand, *colours);
        if (!shown.isEmpty() && !handImage.isNull()) {
            if (handImage.colorTable() != *colours) handImage.setColorTable(*colours);
            painter.setOpacity(kHandOpacity);
            painter.drawImage(map.pixelsOf(shown), handImage, shown.translated(-at));
            painter.setOpacity(1.0);
        }
    }
    if (hasSelection()) drawDashedFrame(painter, map.pixelsOf(selectionCells()));
    if (isFloating()) drawDashedFrame(painter, map.pixelsOf(handCells()));
    painter.restore();
}
