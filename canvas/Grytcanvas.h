#pragma once
#include "canvas/BrushOutline.h"
#include "canvas/CanvasTool.h"
#include "canvas/FramePacer.h"
#include "canvas/Palette.h"
#include "canvas/ToolHost.h"
#include "canvas/ToolList.h"
#include "canvas/WorldTimeline.h"
#include "canvas/ZoomMap.h"
#include "core/CellEdit.h"
#include "core/Grytadmin.h"
#include "core/WorldHistory.h"
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class RegionTool;
class ShapeTool;

class TDirectBitmap;
class TMoveThread;

/// The world on screen: owns the core, the palette, the image whose pixels are the cells, and
/// while AutoMove is on the stepping thread. Everything else reaches the world through it.
///
/// Its pointer tools (shapes, regions) reach it only as their ToolHost: it keeps the chosen
/// tool, maps each pointer event to a cell once and hands it down its list of tools.
///
/// Only our own code may resize it: without zoom, a paint that finds it resized replaces the
/// world by a new one of the new size. Keep it out of layouts (sizeHint is its current size).
class TGrytCanvas : public QWidget, public GrytOwner, public ToolHost, public TimelineHost {
    Q_OBJECT
  public:
    /// Button events: sender, button, modifiers and x, y in control pixels as received.
    using TMouseEvent = std::function<void(TGrytCanvas* sender, Qt::MouseButton button,
                                           Qt::KeyboardModifiers shift, int x, int y)>;
    using TMouseMoveEvent =
        std::function<void(TGrytCanvas* sender, Qt::KeyboardModifiers shift, int x, int y)>;
    using TNotifyEvent = std::function<void(TGrytCanvas* sender)>;

    explicit TGrytCanvas(QWidget* parent = nullptr);
    ~TGrytCanvas() override;

    // --- Sizing ---------------------------------------------------------------------------

    /// A new world of about w x h cells with the starting scene: w at least 32 and rounded
    /// down to a multiple of 4, h at least 32. Colours are kept.
    void initSize(int w, int h);
    /// initSize(InnerWidth, InnerHeight).
    void init();
    /// Called back by the core while it loads a file: the pixels of a new image, made aside
    /// while the file is read into them; then setSize makes that image the shown one (at the
    /// core's new size), or discardCells drops it when the file is refused.
    uint8_t* prepareCells(int width, int height) override;
    void setSize() override;
    void discardCells() override;
    int getInnerWidth() const { return worldCore->getWidth(); }
    /// Once laid out: a new world w wide (and without zoom the control as wide); before the
    /// first layout it only stores w for the first layout.
    void setInnerWidth(int w);
    int getInnerHeight() const { return worldCore->getHeight(); }
    void setInnerHeight(int h);
    bool getAllowZoom() const { return AllowZoom; }
    /// Off: the control takes the world's size again. On: no size changes.
    void setAllowZoom(bool on);

    // --- Properties kept in the core (they travel with world files) ----------------------

    int getPenWidth() const { return worldCore->getPenWidth(); }
    void setPenWidth(int w) {
        worldCore->setPenWidth(w);
        outline.refresh();
    }
    int getEraserWidth() const { return worldCore->getEraserWidth(); }
    void setEraserWidth(int w) {
        worldCore->setEraserWidth(w);
        outline.refresh();
    }
    bool getDrawing() const override { return worldCore->getUserDrawing() != 0; }
    void setDrawing(bool on) {
        worldCore->setUserDrawing(on ? 1 : 0);
        outline.refresh();
    }
    bool getOpenHole() const { return worldCore->getAutoOpenHole() != 0; }
    void setOpenHole(bool on) {
        worldCore->setAutoOpenHole(on ? 1 : 0);
        timeline->settingsChanged();
    }
    /// MoveInterval: the minimum milliseconds between two steps.
    uint32_t getSpeed() const { return worldCore->getMoveInterval(); }
    /// Also wakes a driver that sleeps until the next step (nextStepChanged).
    void setSpeed(uint32_t ms);
    /// Texts are stored as UTF-8; bytes that are not UTF-8 (older files) read as Latin-1.
    QString getTitle() const;
    void setTitle(const QString& text);
    QString getExtraInfo() const;
    void setExtraInfo(const QString& text);

    // --- Display properties ---------------------------------------------------------------

    int getDrawColorIndex() const { return DrawColorIndex; }
    void setDrawColorIndex(int index) {
        DrawColorIndex = index;
        outline.refresh();
    }
    TDrawMask getDrawColorMask() const { return DrawColorMask; }
    /// Values outside DrawDirect..DrawGryt are ignored.
    void setDrawColorMask(TDrawMask mask);
    bool getAutoMove() const { return AutoMove; }
    /// Starts or stops the stepping thread. Stopping never hangs, not even from inside a step.
    void setAutoMove(bool on);

    // --- Colours: 16 foreground slots (columns) and 16 background slots (entries b*16) -----

    /// Slot 0: entry 0 only; slot 1..15: entries slot + 16k. update: repaint at once, else the
    /// change shows with the next step (or a drag when no step ran for 100 ms).
    void setForeColor(int slot, TColor color, bool update);
    TColor getForeColor(int slot) const;
    void setBackgroundColor(int slot, TColor color, bool update);
    TColor getBackgroundColor(int slot) const;
    void setPaletteColor(int index, TColor color, bool update);
    TColor getPaletteColor(int index) const;
    /// Named slots: BgColor 0, WallColor 1, GrytColor2a 12, GrytColor2b 13, GrytColor1a 14,
    /// GrytColor1b 15. Writing one repaints at once.
    TColor getColor0() const { return getForeColor(0); }
    void setColor0(TColor c) { setForeColor(0, c, true); }
    TColor getColor1() const { return getForeColor(1); }
    void setColor1(TColor c) { setForeColor(1, c, true); }
    TColor getColor12() const { return getForeColor(12); }
    void setColor12(TColor c) { setForeColor(12, c, true); }
    TColor getColor13() const { return getForeColor(13); }
    void setColor13(TColor c) { setForeColor(13, c, true); }
    TColor getColor14() const { return getForeColor(14); }
    void setColor14(TColor c) { setForeColor(14, c, true); }
    TColor getColor15() const { return getForeColor(15); }
    void setColor15(TColor c) { setForeColor(15, c, true); }
    /// Applies the palette to the image now (clears the pending-colour flag).
    void initColor();
    /// Kept for the display path of palette screens; a true-colour display needs nothing.
    void realize();
    /// initColor, then a full repaint.
    void ColorChanged();
    /// The display palette made by the last initColor (none before it).
    const QList<QRgb>* GetPalette() const override;

    // --- World operations (out-of-range arguments: setters do nothing, getters give 0) ----

    void setGrytMove(int table, int status, int slot, TMoveDirection direction);
    int getGrytMove(int table, int status, int slot) const;
    /// Copies rule table src onto rule table dest.
    void copyGrytMove(int dest, int src);
    void addGryt(int value, int x, int y);
    void deleteGryt(int x, int y, int w, int h);
    /// No grains, every cell 0.
    void clear();
    /// No grains; the cells keep their bytes (former grains become still obstacles).
    void clearGryt();
    void setPixel(int x, int y, int value, TDrawMask mask);
    int getPixel(int x, int y, TDrawMask mask) const;
    void drawLine(int x1, int y1, int x2, int y2, int value, int width, TDrawMask mask);
    int getGrytInfo(int index) const;
    void setGrytInfo(int index, int entry);
    /// Bytes per image row, which is InnerWidth.
    int getScanLine() const { return getInnerWidth(); }
    int getFPS() const { return framesPerSecond; }

    /// Reads a world file; on failure (false) nothing changes.
    bool load(const QString& path);
    /// Writes the world file; true on success.
    bool save(const QString& path);
    /// Why the last load or save failed.
    QString errorString() const;
    /// Puts the picture, at the current zoom, on the clipboard.
    void copy();
    /// The picture as copy() puts it on the clipboard: the whole world at the current zoom,
    /// or at the largest lower zoom whose picture has no more pixels than a world may have
    /// cells (a big world at *8 would need gigabytes).
    QImage picture() const;
    /// The zoom picture() draws the world at: 1 without zoom.
    int pictureZoom() const;

    // --- Pointer drawing and stepping -----------------------------------------------------

    /// Control pixels to cells, in place (undoes the zoom).
    void transXY(int& x, int& y) const;
    /// How cells and control pixels map onto each other at the current size and zoom.
    ZoomMap zoomMap() const override {
        return {QSize(getInnerWidth(), getInnerHeight()), size(), AllowZoom, devicePixelRatioF()};
    }
    /// Whether (x, y) is a cell of the world (never while there are no cells).
    bool insideWorld(int x, int y) const;
    /// The drag's brush while one runs, else the pen's; read afresh, the tool may change.
    ToolBrush brush() const override;
    /// The brush of a button in the current mode: the pen's (DrawColorIndex) for the left
    /// one, the eraser's (colour 0) for the others.
    ToolBrush brushOf(Qt::MouseButton button) const override;
    /// The cells a stroke's stamp at cell writes with brush (in grain mode the square it fills
    /// or clears); empty when it touches none.
    QRect brushCells(QPoint cell, const ToolBrush& brush) const override;
    /// What a drag with brush does when the pointer goes from cell from to cell to (see
    /// strokeSegment).
    CellEdit stroke(QPoint from, QPoint to, const ToolBrush& brush);
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void mouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    /// The grain pen: fills empty cells of the square from (x, y) to (x + size, y + size),
    /// clipped to the world, with shade b (bits 4..7) for one grain in four and shade a
    /// (bits 0..3) for the others; colour 0 removes the grains of the size x size square.
    void drawGryt(int x, int y, int colour, int size);
    /// The cells drawGryt(x, y, colour, size) fills (or, with colour 0, clears), clipped to
    /// the world; empty when it touches none.
    CellRect grytSquare(int x, int y, int colour, int size) const;
    /// One turn of the stepping loop: shuffle after additions, the MoveInterval gate, the
    /// frame counter, one step while showing, pending colours, and a repaint request.
    void move1step();
    /// How long move1step would still refuse to step, from lastStepTime, MoveInterval and the
    /// platform clock: 0 when a step is due now, else the milliseconds left. std::nullopt
    /// means "not due until woken": time alone will not make a step due (a paused world),
    /// so a driver should sleep until nextStepChanged.
    /// Anything that makes the answer change other than by the clock passing (a new interval,
    /// a loaded world, the end of a pause) emits nextStepChanged.
    std::optional<uint32_t> timeUntilNextStep() const;

    // --- World commands: pause, single step, removing grains, undo ------------------------

    /// While paused, move1step does nothing (no step, no count), whichever driver calls it.
    /// Pausing belongs to the program, not to the world: loads and new worlds keep it.
    bool isPaused() const { return paused; }
    void setPaused(bool on);
    /// One step now, whatever the interval, the pause or the visibility: the shuffle after
    /// additions, the core's step with its hole cycle, pending colours and a repaint. It does
    /// not count in the step rate.
    void stepOnce();
    /// Every grain leaves the list and the foreground of the cell it shows in becomes 0; walls,
    /// painted colours and backgrounds stay (also in cells a stale grain entry points at). One
    /// edit for Undo, unless there was no grain.
    void removeGrains();
    /// Runs an edit of ours (a shape, a fill, a region) as one edit that Undo takes back whole,
    /// with the grain pen's placement counter, which the freehand pen shares; asks for a
    /// shuffle before the next step when the edit added grains, and repaints. An edit that
    /// wrote nothing is no step for Undo and leaves Redo as it was.
    CellEdit
    editCells(const std::function<CellEdit(GrytAdmin&, int& placementCounter)>& edit) override;
    /// The shape tools: lines, rectangles and fills.
    ShapeTool& getShapeTool() { return *shapeTool; }
    const ShapeTool& getShapeTool() const { return *shapeTool; }
    /// The pointer tool chosen in the Draw menu.
    DrawTool getDrawTool() const override { return drawTool; }
    /// Chooses the pointer tool. Another tool than the one chosen ends the selection and lets
    /// go of the region in hand.
    void setDrawTool(DrawTool tool);
    /// Escape: ends what a tool is in the middle of (the one holding the pointer first: a
    /// shape drag, then the region in hand, then the selection). False when nothing was.
    bool cancelTool();
    /// The right or middle button is held on the canvas: the size keys step the eraser.
    bool eraserHeld() const;
    /// The selection and the region in hand.
    RegionTool& getRegionTool() { return *regionTool; }
    const RegionTool& getRegionTool() const { return *regionTool; }

    /// Brackets an edit that Undo can take back (a stroke, a bitmap, a clear). Beginning one
    /// while another is open ends that first.
    void beginEdit();
    void endEdit();
    /// The world as it was before the last edit, or after the last undone one; a drag in
    /// progress ends first. False when there was nothing to restore.
    bool undo();
    bool redo();
    bool canUndo() const { return history.canUndo(); }
    bool canRedo() const { return history.canRedo(); }
    /// Replacing the world forgets its edits; so does this.
    void clearHistory();
    /// The world's recent past: every step and edit is reported to it, and it shows a kept
    /// position on this canvas.
    WorldTimeline& getTimeline() { return *timeline; }
    const WorldTimeline& getTimeline() const { return *timeline; }
    const WorldHistory& getHistory() const { return history; }

    /// The cells the pointer's tool would paint, as outlined over the picture; empty while no
    /// outline shows (pointer away, drawing off, outside the world).
    QRect outlineCells() const { return outline.cells(); }

    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnFPSChange;
    /// The undo or redo list changed.
    TNotifyEvent OnHistoryChange;
    /// Ctrl + wheel over the world: whole notches (positive: zoom in) and the pointer position
    /// in control pixels. The canvas knows no zoom factor; its owner zooms.
    std::function<void(TGrytCanvas* sender, int notches, QPointF at)> OnWheelZoom;

    /// Read-only view of the world, for tests, benchmarks and the command-line tools.
    const GrytAdmin& world() const { return *worldCore; }
    const TDirectBitmap& image() const { return *worldImage; }
    /// Paints and steps so far (for tests and benchmarks).
    int getPaintCount() const { return paintCount; }
    int64_t getStepCount() const { return stepCount; }

    QSize sizeHint() const override { return size(); }

  signals:
    /// timeUntilNextStep may answer differently now; sleeping drivers ask again.
    void nextStepChanged();
    /// A paint has just shown the world as its cells and colours are now. A listener must
    /// neither paint nor open a window from it.
    void frameShown();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    /// Draws the world; without zoom, first replaces it when the control was resized.
    virtual void Paint(const QRect& exposed);

  private:
    // --- ToolHost ---
    void updatePixels(const QRegion& pixels) override { update(pixels); }
    // --- TimelineHost ---
    GrytAdmin& timelineWorld() override { return *worldCore; }
    bool shufflePending() const override { return !grainsShuffled; }
    void positionShown(bool shufflePending) override;
    std::optional<QPoint> pointerCell() const override;
    QRect cellsInView() const override;

    void writeEntry(int index, TColor color);
    void stopMoveThread();
    /// Shuffles the grain list when grains were added since the last shuffle.
    void shuffleAfterAdditions();
    /// One step of the core, then pending colours; the caller asks for the repaint.
    void advance();
    /// Draws with the drag's tool from the last cell to cell, which becomes the last.
    void strokeTo(QPoint cell);
    /// Ends the freehand drag: its edit, unless it wrote nothing.
    void endStroke();
    /// The pointer's press, move and release at cell (control pixel (x, y)): first to OnMouse..,
    /// then down the list of tools, then to the freehand pen.
    void press(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y, QPoint cell);
    void move(Qt::KeyboardModifiers shift, int x, int y, QPoint cell);
    void release(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y, QPoint cell);
    /// Forgets the open edit, which wrote nothing.
    void dropEdit();
    /// A repaint of the part of the control that can be seen.
    void updateShown();
    void notifyHistory();
    /// After an undo or redo put a snapshot back.
    void restored(bool changed);
    /// The pointer handlers' common path: the pixel the pointer is in and its cell go to
    /// handle(x, y, cell), then the cell to the outline.
    template <typename Handle> void pointerEvent(QMouseEvent* event, Handle handle);

    int laidOutWidth = 0;
    int laidOutHeight = 0;
    bool AllowZoom = false;
    std::unique_ptr<TDirectBitmap> worldImage;
    std::unique_ptr<TPalette2> worldPalette;
    std::unique_ptr<GrytAdmin> worldCore;
    TMoveThread* moveThread = nullptr;
    bool colorsDirty = false;
    int DrawColorIndex = 1;
    QPoint lastCell;      // the freehand drag's last cell
    CellEdit strokeWrote; // what the freehand drag wrote so far
    bool penDown = false;
    TDrawMask DrawColorMask = DrawForeground;
    Qt::MouseButton dragButton = Qt::NoButton;
    bool grainsShuffled = false;
    uint32_t lastStepTime = 0;
    uint32_t lastFpsTime = 0;
    int framesPerSecond = 0;
    int frameCount = 0;
    bool AutoMove = false;
    int placementCounter = 0;

    FramePacer pacer{[this] { updateShown(); }}; // the repaints that steps ask for
    int paintCount = 0;
    int64_t stepCount = 0;

    bool paused = false;
    WorldHistory history;
    std::unique_ptr<WorldTimeline> timeline;
    DrawTool drawTool = DrawTool::Freehand;
    std::unique_ptr<ShapeTool> shapeTool;
    std::unique_ptr<RegionTool> regionTool;
    std::unique_ptr<ToolList> tools; // asked before the freehand pen
    BrushOutline outline{*this, [this] { return tools && tools->hidesBrush(); }};
    int wheelRemainder = 0; // wheel angle not yet a whole notch
};
