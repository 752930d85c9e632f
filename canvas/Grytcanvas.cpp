#include "canvas/Grytcanvas.h"
#include "canvas/Directbitmap.h"
#include "canvas/Movethread.h"
#include "canvas/RegionTool.h"
#include "canvas/ShapeTool.h"
#include "core/CellPen.h"
#include "core/Shapes.h"
#include "platform/Clock.h"
#include "platform/LocalPath.h"
#include "platform/WorldText.h"
#include <QClipboard>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

bool isDrawingButton(Qt::MouseButton b) {
    return b == Qt::LeftButton || b == Qt::RightButton || b == Qt::MiddleButton;
}

} // namespace

TGrytCanvas::TGrytCanvas(QWidget* parent)
    : QWidget(parent), worldImage(std::make_unique<TDirectBitmap>()),
      worldPalette(std::make_unique<TPalette2>()), worldCore(std::make_unique<GrytAdmin>(this)) {
    // Every paint covers what it exposes; nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true); // OnMouseMove listeners get every move, not only drags
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    shapeTool = std::make_unique<ShapeTool>(*this);
    regionTool = std::make_unique<RegionTool>(*this);
    // The region in hand takes presses before any shape tool; a shape drag, once started,
    // holds the pointer.
    tools = std::make_unique<ToolList>(
        std::initializer_list<CanvasTool*>{regionTool.get(), shapeTool.get()});
    connect(regionTool.get(), &RegionTool::changed, this, [this] { outline.refresh(); });
    timeline =
        std::make_unique<WorldTimeline>(*this, size_t{gryt::Timeline::kDefaultMegabytes} << 20);

    worldCore->setNewWorldDefaults();
    for (int i = 0; i < 256; ++i)
        setPaletteColor(i, worldCore->getColor(i), false);
}

TGrytCanvas::~TGrytCanvas() {
    if (moveThread) stopMoveThread();
    worldCore->attachCells(nullptr, 0, 0); // the cells go with the image
    worldImage.reset();
    worldPalette.reset();
    worldCore.reset();
}

// --- Sizing ---------------------------------------------------------------------------------

void TGrytCanvas::initSize(int w, int h) {
    laidOutWidth = width();
    laidOutHeight = height();
    GrytAdmin::newWorldSize(w, h);
    worldImage->createBmp(w, h);
    worldCore->attachCells(worldImage->getBits(), worldImage->getWidth(), worldImage->getHeight());
    worldCore->initWorld();
    for (int i = 0; i < 256; ++i)
        setPaletteColor(i, worldCore->getColor(i), false);
    initColor();
    clearHistory(); // snapshots of the old world
    grainsShuffled = false;
    timeline->restart();
    regionTool->worldReplaced();
    outline.refresh();
    update(); // nothing else exposes the canvas again: the old picture would stay until a step
}

void TGrytCanvas::init() {
    initSize(getInnerWidth(), getInnerHeight());
}

uint8_t* TGrytCanvas::prepareCells(int width, int height) {
    return worldImage->prepareBmp(width, height);
}

void TGrytCanvas::setSize() {
    // The loaded cells are already in the prepared image: it replaces the old one.
    const int w = worldCore->getWidth();
    const int h = worldCore->getHeight();
    worldImage->usePreparedBmp();
    initColor();
    worldCore->attachCells(worldImage->getBits(), w, h);
    laidOutWidth = w;
    laidOutHeight = h;
    clearHistory();
    timeline->restart();
    regionTool->worldReplaced();
    outline.refresh();
    update(); // shows the loaded cells once they are read, without waiting for a step
}

void TGrytCanvas::discardCells() {
    worldImage->dropPreparedBmp();
}

void TGrytCanvas::setInnerWidth(int w) {
    if (laidOutWidth == 0) {
        worldCore->setWorldSize(w, getInnerHeight()); // kept for the first layout
        return;
    }
    initSize(w, getInnerHeight());
    if (!AllowZoom) resize(getInnerWidth(), height());
}

void TGrytCanvas::setInnerHeight(int h) {
    if (laidOutWidth == 0) {
        worldCore->setWorldSize(getInnerWidth(), h);
        return;
    }
    initSize(getInnerWidth(), h);
    if (!AllowZoom) resize(width(), getInnerHeight());
}

void TGrytCanvas::setAllowZoom(bool on) {
    AllowZoom = on;
    if (!on) resize(getInnerWidth(), getInnerHeight());
    update(); // the same size may now be drawn stretched, or 1:1
}

// --- Properties -----------------------------------------------------------------------------

QString TGrytCanvas::getTitle() const {
    return platform::decodeWorldText(worldCore->getTitleText());
}
void TGrytCanvas::setTitle(const QString& text) {
    worldCore->setTitleText(platform::encodeWorldText(text));
}
QString TGrytCanvas::getExtraInfo() const {
    return platform::decodeWorldText(worldCore->getExtraText());
}
void TGrytCanvas::setExtraInfo(const QString& text) {
    worldCore->setExtraText(platform::encodeWorldText(text));
}

void TGrytCanvas::setDrawColorMask(TDrawMask mask) {
    if (mask < DrawDirect || mask > DrawGryt) return;
    DrawColorMask = mask;
    outline.refresh();
}

// --- Colours --------------------------------------------------------------------------------

void TGrytCanvas::writeEntry(int index, TColor color) {
    worldPalette->setEntryColor(index, color);
    worldCore->setColor(index, color); // verbatim, upper byte included: files keep it
}

void TGrytCanvas::setForeColor(int slot, TColor color, bool update) {
    if (slot < 0 || slot > 15) return;
    GrytAdmin::forEachForeEntry(slot, [&](int entry) { writeEntry(entry, color); });
    colorsDirty = true;
    if (update || paused) ColorChanged(); // a paused world has no next step to show it
}

TColor TGrytCanvas::getForeColor(int slot) const {
    if (slot < 0 || slot > 15) return 0;
    return worldPalette->getEntryColor(slot);
}

void TGrytCanvas::setBackgroundColor(int slot, TColor color, bool update) {
    if (slot < 0 || slot > 15) return;
    writeEntry(slot * 16, color);
    colorsDirty = true;
    if (update || paused) ColorChanged(); // a paused world has no next step to show it
}

TColor TGrytCanvas::getBackgroundColor(int slot) const {
    if (slot < 0 || slot > 15) return 0;
    return worldPalette->getEntryColor(slot * 16);
}

void TGrytCanvas::setPaletteColor(int index, TColor color, bool update) {
    if (index < 0 || index > 255) return;
    writeEntry(index, color);
    colorsDirty = true;
    if (update || paused) ColorChanged(); // a paused world has no next step to show it
}

TColor TGrytCanvas::getPaletteColor(int index) const {
    if (index < 0 || index > 255) return 0;
    return worldPalette->getEntryColor(index);
}

void TGrytCanvas::initColor() {
    worldPalette->createPalette(256);
    worldImage->setColorTable(worldPalette.get());
    realize();
    colorsDirty = false;
}

void TGrytCanvas::realize() {}

void TGrytCanvas::ColorChanged() {
    initColor();
    update();
}

const QList<QRgb>* TGrytCanvas::GetPalette() const {
    return worldPalette ? worldPalette->getPaletteHandle() : nullptr;
}

// --- World operations -----------------------------------------------------------------------

void TGrytCanvas::setGrytMove(int table, int status, int slot, TMoveDirection direction) {
    if (table < 0 || table > 15 || status < 0 || status > 15 || slot < 0 || slot > 15) return;
    worldCore->setRule(table, status, slot, direction);
    timeline->settingsChanged();
}

int TGrytCanvas::getGrytMove(int table, int status, int slot) const {
    if (table < 0 || table > 15 || status < 0 || status > 15 || slot < 0 || slot > 15) return 0;
    return worldCore->getRule(table, status, slot);
}

void TGrytCanvas::copyGrytMove(int dest, int src) {
    if (dest < 0 || dest > 15 || src < 0 || src > 15) return;
    worldCore->copyRules(dest, src);
    timeline->settingsChanged();
}

bool TGrytCanvas::insideWorld(int x, int y) const {
    return worldCore->getCells() && x >= 0 && x < getInnerWidth() && y >= 0 && y < getInnerHeight();
}

void TGrytCanvas::addGryt(int value, int x, int y) {
    if (value < 0 || value > 15 || !insideWorld(x, y)) return;
    worldCore->addGrainAt(value, x, y);
    grainsShuffled = false;
}

void TGrytCanvas::deleteGryt(int x, int y, int w, int h) {
    worldCore->deleteGrains(x, y, w, h);
}

void TGrytCanvas::clear() {
    worldCore->resetGrains();
    worldCore->clearCells();
}

void TGrytCanvas::clearGryt() {
    worldCore->resetGrains();
}

void TGrytCanvas::setPixel(int x, int y, int value, TDrawMask mask) {
    if (!insideWorld(x, y)) return;
    uint8_t& cell = worldCore->getCells()[static_cast<size_t>(y) * getInnerWidth() + x];
    cell = CellPen{mask, value}.apply(cell);
}

int TGrytCanvas::getPixel(int x, int y, TDrawMask mask) const {
    if (!insideWorld(x, y)) return 0;
    const uint8_t cell = worldCore->getCells()[static_cast<size_t>(y) * getInnerWidth() + x];
    return cell & (255 - keepMaskOf(mask));
}

void TGrytCanvas::drawLine(int x1, int y1, int x2, int y2, int value, int width, TDrawMask mask) {
    const CellPen pen{mask, value};
    worldCore->stampLine(x1, y1, x2, y2, pen.value(), width, pen.keepMask());
}

int TGrytCanvas::getGrytInfo(int index) const {
    if (index < 0 || index >= worldCore->getGrainCount()) return 0;
    return static_cast<int>(worldCore->getGrain(index));
}

void TGrytCanvas::setGrytInfo(int index, int entry) {
    if (index < 0 || index >= worldCore->getGrainCount()) return;
    const uint32_t packed = static_cast<uint32_t>(entry);
    const uint32_t value = packed >> 24;
    const int64_t position = packed & 0xFFFFFF;
    if (value < 1 || value > 15) return;
    if (position >= static_cast<int64_t>(getInnerWidth()) * getInnerHeight()) return;
    if (!worldCore->setGrain(index, packed)) return;
    grainsShuffled = false;
}

bool TGrytCanvas::load(const QString& path) {
    if (!worldCore->loadWorld(platform::localPath(path))) return false;
    resize(getInnerWidth(), getInnerHeight());
    for (int i = 0; i < 256; ++i)
        setPaletteColor(i, worldCore->getColor(i), false);
    emit nextStepChanged(); // the file brings its own interval
    return true;
}

bool TGrytCanvas::save(const QString& path) {
    return worldCore->saveWorld(platform::localPath(path));
}

QString TGrytCanvas::errorString() const {
    // The system's reasons come in the locale's encoding.
    return QString::fromLocal8Bit(worldCore->errorString());
}

int TGrytCanvas::pictureZoom() const {
    if (!AllowZoom || !worldImage->hasImage()) return 1;
    return fittingZoom(QSize(worldImage->getWidth(), worldImage->getHeight()), zoomMap().factor());
}

QImage TGrytCanvas::picture() const {
    QSize size = this->size();
    if (AllowZoom && worldImage->hasImage() &&
        static_cast<int64_t>(width()) * height() > GrytAdmin::kMaxCells) {
        const int zoom = pictureZoom();
        size = QSize(worldImage->getWidth() * zoom, worldImage->getHeight() * zoom);
    }
    QImage pic(size, QImage::Format_RGB32);
    if (pic.isNull()) return pic;
    const QRect target = AllowZoom || !worldImage->hasImage()
                             ? pic.rect()
                             : QRect(0, 0, worldImage->getWidth(), worldImage->getHeight());
    if (!worldImage->hasImage() || !target.contains(pic.rect())) pic.fill(Qt::black);
    worldImage->drawInto(pic, target);
    return pic;
}

void TGrytCanvas::copy() {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setImage(picture());
}

// --- Painting -------------------------------------------------------------------------------

void TGrytCanvas::paintEvent(QPaintEvent* event) {
    Paint(event->rect());
}

void TGrytCanvas::Paint(const QRect& exposed) {
    pacer.beginPaint();
    if (laidOutWidth != width() || laidOutHeight != height()) {
        if (!AllowZoom)
            initSize(width(), height()); // the control was resized: a new world of its size
        else if (laidOutWidth == 0)
            initSize(getInnerWidth(), getInnerHeight());
    }
    QPainter painter(this);
    if (AllowZoom)
        worldImage->stretchBlitTo(&painter, 0, 0, width(), height(), exposed);
    else
        worldImage->blitTo(&painter, 0, 0, exposed);

    // What the image does not cover (no image, or a width rounded down to a multiple of 4).
    QRegion rest(exposed);
    if (worldImage->hasImage())
        rest -= AllowZoom ? rect() : QRect(0, 0, worldImage->getWidth(), worldImage->getHeight());
    for (const QRect& r : rest)
        painter.fillRect(r, palette().window());
    outline.draw(painter);
    tools->paint(painter, exposed); // the region in hand over a shape preview

    ++paintCount;
    pacer.endPaint();
    emit frameShown();
}

void TGrytCanvas::updateShown() {
    // A big world in a scroll area shows a small part of itself: only that part is redrawn.
    const QRect shown = visibleRegion().boundingRect();
    if (!shown.isEmpty()) update(shown);
}

// --- Pointer drawing ------------------------------------------------------------------------

template <typename Handle> void TGrytCanvas::pointerEvent(QMouseEvent* event, Handle handle) {
    const QPointF p = event->position();
    // The listeners get whole control pixels; the cell comes from the exact position, so that
    // every device pixel of a cell hits it at any scale.
    const int x = static_cast<int>(std::floor(p.x()));
    const int y = static_cast<int>(std::floor(p.y()));
    const QPoint cell = zoomMap().cellAt(p);
    handle(x, y, cell);
    outline.track(cell);
}

void TGrytCanvas::mousePressEvent(QMouseEvent* event) {
    pointerEvent(event, [&](int x, int y, QPoint cell) {
        press(event->button(), event->modifiers(), x, y, cell);
    });
}

void TGrytCanvas::mouseMoveEvent(QMouseEvent* event) {
    pointerEvent(event, [&](int x, int y, QPoint cell) { move(event->modifiers(), x, y, cell); });
}

void TGrytCanvas::mouseReleaseEvent(QMouseEvent* event) {
    pointerEvent(event, [&](int x, int y, QPoint cell) {
        release(event->button(), event->modifiers(), x, y, cell);
    });
}

void TGrytCanvas::wheelEvent(QWheelEvent* event) {
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        QWidget::wheelEvent(event); // ignored: the scroll area around scrolls
        return;
    }
    // Fine-grained wheels send parts of a notch; a zoom level per whole notch.
    wheelRemainder += event->angleDelta().y();
    const int notches = wheelRemainder / 120;
    wheelRemainder -= notches * 120;
    if (notches != 0 && OnWheelZoom) OnWheelZoom(this, notches, event->position());
    event->accept();
}

void TGrytCanvas::leaveEvent(QEvent* event) {
    outline.leave();
    QWidget::leaveEvent(event);
}

void TGrytCanvas::transXY(int& x, int& y) const {
    const QPoint cell = zoomMap().cellAt(x, y);
    x = cell.x();
    y = cell.y();
}

void TGrytCanvas::mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    press(button, shift, x, y, zoomMap().cellAt(x, y));
}

void TGrytCanvas::mouseMove(Qt::KeyboardModifiers shift, int x, int y) {
    move(shift, x, y, zoomMap().cellAt(x, y));
}

void TGrytCanvas::mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    release(button, shift, x, y, zoomMap().cellAt(x, y));
}

void TGrytCanvas::press(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y,
                        QPoint cell) {
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
    if (tools->press(cell, button, shift, penDown)) return;
    if (!getDrawing() || !isDrawingButton(button)) return; // only the three buttons carry a pen
    dragButton = button;
    lastCell = cell;
    penDown = true; // Qt keeps sending moves and the release while a button is held
    strokeWrote = CellEdit();
    beginEdit(); // the whole stroke, press to release, is one edit
    timeline->strokeBegins();
    strokeTo(cell);
}

void TGrytCanvas::move(Qt::KeyboardModifiers shift, int x, int y, QPoint cell) {
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
    if (tools->move(cell, shift)) return;
    if (!penDown) return;
    strokeTo(cell);
    // While steps run they apply colours themselves; a still world needs the drag to do it.
    if (static_cast<uint32_t>(platform::timeGetTime() - lastStepTime) > 100 && colorsDirty)
        initColor();
    updateShown(); // a drag shows at once, however slowly the world steps
}

void TGrytCanvas::release(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y,
                          QPoint cell) {
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
    if (tools->release(cell, button, shift)) return;
    endStroke(); // any button ends the drag
}

void TGrytCanvas::endStroke() {
    if (!penDown) return;
    penDown = false;
    if (strokeWrote.wrote()) {
        history.endEdit(*worldCore); // the timeline has its cells already
        notifyHistory();
    } else {
        dropEdit();
    }
}

ToolBrush TGrytCanvas::brush() const {
    return brushOf(penDown ? dragButton : Qt::LeftButton);
}

ToolBrush TGrytCanvas::brushOf(Qt::MouseButton button) const {
    if (button != Qt::LeftButton) return {{DrawColorMask, 0}, getEraserWidth()};
    return {{DrawColorMask, DrawColorIndex}, getPenWidth()};
}

QRect TGrytCanvas::brushCells(QPoint cell, const ToolBrush& b) const {
    if (!worldCore->getCells()) return {};
    const CellRect square =
        DrawColorMask == DrawGryt
            // the square the grain pen fills or clears around the cell
            ? worldCore->grainSquare(cell.x() - b.size / 2, cell.y() - b.size / 2, b.pen.erases(),
                                     b.size)
            // stamps are at least one cell wide
            : worldCore->stampSquare(cell.x(), cell.y(), std::max(b.size, 1));
    if (square.isEmpty()) return {};
    return QRect(QPoint(square.left, square.top), QPoint(square.right, square.bottom));
}

CellEdit TGrytCanvas::stroke(QPoint from, QPoint to, const ToolBrush& b) {
    const CellEdit done = strokeSegment(*worldCore, from.x(), from.y(), to.x(), to.y(), b.pen,
                                        b.size, placementCounter);
    if (done.grainsAdded > 0) grainsShuffled = false;
    return done;
}

void TGrytCanvas::strokeTo(QPoint cell) {
    const ToolBrush b = brush(); // the drag's brush
    const int grainsBefore = worldCore->getGrainCount();
    const CellEdit done = stroke(lastCell, cell, b);
    if (done.wrote()) {
        // Everything between the two stamps lies within the box around both.
        const QRect cells = brushCells(lastCell, b).united(brushCells(cell, b));
        timeline->strokeWrote({cells.x(), cells.y(), cells.width(), cells.height()},
                              done.grainsRemoved > 0 ? 0 : grainsBefore);
    }
    strokeWrote += done;
    lastCell = cell;
}

std::optional<QPoint> TGrytCanvas::pointerCell() const {
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    if (!rect().contains(pointer)) return std::nullopt;
    return zoomMap().cellAt(pointer.x(), pointer.y());
}

QRect TGrytCanvas::cellsInView() const {
    const QRect shown = visibleRegion().boundingRect();
    if (shown.isEmpty()) return {};
    const ZoomMap map = zoomMap();
    return QRect(map.cellAt(shown.left(), shown.top()), map.cellAt(shown.right(), shown.bottom()));
}

CellRect TGrytCanvas::grytSquare(int x, int y, int colour, int size) const {
    return worldCore->grainSquare(x, y, colour == 0, size);
}

void TGrytCanvas::drawGryt(int x, int y, int colour, int size) {
    const CellEdit done =
        grainStamp(*worldCore, x, y, CellPen{DrawGryt, colour}, size, placementCounter);
    if (done.grainsAdded > 0) grainsShuffled = false;
}

// --- Stepping -------------------------------------------------------------------------------

void TGrytCanvas::move1step() {
    if (!worldImage || !worldCore || paused) return;
    shuffleAfterAdditions();
    const uint32_t now = platform::timeGetTime();
    if (static_cast<uint32_t>(now - lastStepTime) < worldCore->getMoveInterval()) return;
    lastStepTime = now;
    ++frameCount;
    if (static_cast<uint32_t>(now - lastFpsTime) >= 1000) {
        lastFpsTime = now;
        const bool changed = framesPerSecond != frameCount;
        framesPerSecond = frameCount;
        frameCount = 0;
        if (changed && OnFPSChange) OnFPSChange(this);
    }
    if (!isVisible()) return; // a hidden world stands still, but the rate still counts
    advance();
    pacer.requestFrame();
}

void TGrytCanvas::shuffleAfterAdditions() {
    if (grainsShuffled) return;
    timeline->aboutToChange();
    worldCore->shuffleGrains();
    grainsShuffled = true;
    timeline->shuffled();
}

void TGrytCanvas::advance() {
    timeline->stepStarts();
    worldCore->step();
    timeline->stepped();
    ++stepCount;
    if (colorsDirty) initColor();
}

std::optional<uint32_t> TGrytCanvas::timeUntilNextStep() const {
    // move1step would do nothing: a driver sleeps until setPaused(false) wakes it.
    if (!worldImage || !worldCore || paused) return std::nullopt;
    const uint32_t since = platform::timeGetTime() - lastStepTime;
    const uint32_t interval = worldCore->getMoveInterval();
    return since < interval ? interval - since : 0;
}

void TGrytCanvas::setSpeed(uint32_t ms) {
    worldCore->setMoveInterval(ms);
    emit nextStepChanged();
}

void TGrytCanvas::setAutoMove(bool on) {
    AutoMove = on;
    if (!on) {
        if (moveThread) stopMoveThread();
        return;
    }
    if (!moveThread) moveThread = new TMoveThread(this);
    moveThread->targetCanvas = this;
    if (!moveThread->isRunning()) moveThread->start(QThread::LowPriority);
}

void TGrytCanvas::stopMoveThread() {
    TMoveThread* thread = moveThread;
    moveThread = nullptr;
    thread->targetCanvas = nullptr; // a hand-over still queued now does nothing
    thread->requestStop();
    thread->waitWhileBusy();
    // Stopped from inside its own hand-over: that call still has to return through it.
    if (thread->busy)
        thread->deleteLater();
    else
        delete thread;
}

// --- World commands -------------------------------------------------------------------------

void TGrytCanvas::setPaused(bool on) {
    if (on == paused) return;
    paused = on;
    // The rate shown after a pause counts from the moment the world runs again.
    if (!on) {
        timeline->runsOn();
        lastFpsTime = platform::timeGetTime();
        frameCount = 0;
    }
    emit nextStepChanged();
}

void TGrytCanvas::stepOnce() {
    if (!worldImage || !worldCore || !worldCore->getCells()) return;
    // Shown from the past, the next step is the one kept.
    if (timeline->stepForward()) return;
    shuffleAfterAdditions();
    advance();
    updateShown();
}

void TGrytCanvas::removeGrains() {
    editCells([](GrytAdmin& world, int&) {
        CellEdit done;
        done.grainsRemoved = world.getGrainCount();
        done.cells = done.grainsRemoved; // at most: cells painted over keep their paint
        world.removeAllGrains();
        return done;
    });
}

void TGrytCanvas::setDrawTool(DrawTool tool) {
    if (tool != drawTool) {
        regionTool->clearSelection();
        regionTool->drop();
    }
    drawTool = tool; // a shape drag in progress keeps the shape it started with
    outline.refresh();
}

bool TGrytCanvas::eraserHeld() const {
    return tools->eraserHeld();
}

bool TGrytCanvas::cancelTool() {
    return tools->cancel();
}

CellEdit
TGrytCanvas::editCells(const std::function<CellEdit(GrytAdmin&, int& placementCounter)>& edit) {
    if (!worldCore->getCells()) return {};
    beginEdit();
    const CellEdit done = edit(*worldCore, placementCounter);
    if (!done.wrote()) {
        dropEdit(); // nothing to take back, and Redo stays
        return done;
    }
    endEdit();
    if (done.grainsAdded > 0) grainsShuffled = false;
    updateShown(); // a paused world shows it too
    return done;
}

void TGrytCanvas::dropEdit() {
    history.dropEdit();
    notifyHistory();
}

void TGrytCanvas::beginEdit() {
    timeline->aboutToChange();
    history.beginEdit(*worldCore);
    notifyHistory();
}

void TGrytCanvas::endEdit() {
    history.endEdit(*worldCore);
    timeline->edited();
    notifyHistory();
}

bool TGrytCanvas::undo() {
    endStroke(); // the stroke ends here: its edit is the one taken back
    timeline->aboutToChange();
    const bool done = history.undo(*worldCore);
    restored(done);
    return done;
}

bool TGrytCanvas::redo() {
    endStroke();
    timeline->aboutToChange();
    const bool done = history.redo(*worldCore);
    restored(done);
    return done;
}

void TGrytCanvas::restored(bool changed) {
    grainsShuffled = false; // the list is back in an order that may not be shuffled
    if (changed) timeline->edited();
    updateShown();
    notifyHistory();
}

void TGrytCanvas::positionShown(bool shufflePending) {
    endStroke(); // a drag ends where the past begins
    setPaused(true);
    grainsShuffled = !shufflePending;
    updateShown();
}

void TGrytCanvas::clearHistory() {
    history.clear();
    notifyHistory();
}

void TGrytCanvas::notifyHistory() {
    if (OnHistoryChange) OnHistoryChange(this);
}
