/*
 * Runs the colour window: a 16×16 grid of 24-pixel cells showing the canvas's 256 palette entries,
 * with row r, column c being entry 16 * r + c. Pressing a cell takes its colour, dragging shows
 * that colour in a marker drawn over the window, and releasing on a cell writes the colour there;
 * a release outside the grid drops it. A double click opens a colour chooser on the last picked
 * entry and, when accepted, stores the choice and asks the main window to refresh the tool
 * windows. F1 opens the window's help page.
 */
#include "tools/Color.h"

#include "app/Unit1.h"
#include "canvas/Grytcanvas.h"
#include "platform/KeyCodes.h"
#include "tools/ColorMarker.h"
#include "tools/ToolSupport.h"

#include <QColorDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

TfrmColor* frmColor = nullptr;

namespace {
constexpr int kCell = TColorGrid::kCell;
constexpr int kGrid = 16 * kCell; // 384
} // namespace

TfrmColor::TfrmColor(QWidget* parent) : QWidget(parent) {
    tools::setUpToolWindow(this, tr("Precise color setting"), 384, 432);

    Image1 = new TColorGrid(this);
    Image1->setGeometry(0, 0, kGrid, kGrid);
    Button1 = new QPushButton(tr("Close"), this);
    Button1->setGeometry(152, 396, 77, 21);
    ColorDialog1 = new QColorDialog(this);
    marker = new TColorMarker(this);
    // The marker covers the whole window and sits above the grid, so it can be drawn anywhere over
    // it.
    marker->setGeometry(rect());
    marker->raise();

    connect(Image1, &TColorGrid::pressed, this, &TfrmColor::Image1MouseDown);
    connect(Image1, &TColorGrid::moved, this, &TfrmColor::Image1MouseMove);
    connect(Image1, &TColorGrid::released, this, &TfrmColor::Image1MouseUp);
    connect(Image1, &TColorGrid::doubleClicked, this, &TfrmColor::Image1DblClick);
    connect(Button1, &QPushButton::clicked, this, &TfrmColor::Button1Click);

    // This window asks to be centred on the screen; the view menu does not place it.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    refreshView();
    dragging = false;
}

void TfrmColor::refreshView() {
    TGrytCanvas* c = tools::canvas();
    // Without a canvas the bitmap is left as it was.
    if (!c) return;
    QPainter painter(&Image1->bitmap());
    const QColor gray(0x80, 0x80, 0x80);
    for (int r = 0; r < 16; ++r) {
        for (int col = 0; col < 16; ++col) {
            const int x = kCell * col;
            const int y = kCell * r;
            // Each cell is outlined in gray and filled with its palette entry; e.g. row 2, column
            // 3 shows entry 35.
            tools::drawRectangle(painter, x, y, x + kCell, y + kCell, gray,
                                 tools::toQColor(c->getPaletteColor(16 * r + col)));
        }
    }
    painter.end();
    Image1->update();
}

void TfrmColor::Image1MouseDown(Qt::MouseButton, int x, int y) {
    // E.g. a press at (100, 60) is column 4, row 2: entry 4 + 32 = 36.
    const int i = x / kCell + 16 * (y / kCell);
    pickedIndex = i;
    pickedColor = tools::toQColor(tools::canvas()->getPaletteColor(i));
    hideMarker();
    dragging = true;
}

void TfrmColor::Image1MouseMove(int x, int y) {
    if (!dragging) return;
    // The marker lives on the window's surface, never in the grid's bitmap, so moving it
    // leaves the grid as it was.
    marker->showAt(x, y, pickedColor);
    markerX = x;
    markerY = y;
}

void TfrmColor::Image1MouseUp(Qt::MouseButton, int x, int y) {
    if (!dragging) return;
    dragging = false;
    hideMarker();
    // The marker is already hidden here, so a drop outside the grid still clears it.
    if (x < 0 || x >= kGrid || y < 0 || y >= kGrid) return;
    // A release at (50, 30) lands on column 2, row 1: entry 18, which takes the colour picked at
    // the press.
    const int i = x / kCell + 16 * (y / kCell);
    pickedIndex = i;
    // Not rebuilt at once: the canvas applies dirty colours at its next step.
    tools::canvas()->setPaletteColor(i, tools::toColorValue(pickedColor), false);
    // The grid is redrawn from the palette, so the copied colour shows at once.
    refreshView();
}

void TfrmColor::Image1DblClick() {
    // A negative index means no cell is held to edit.
    if (pickedIndex < 0) return;
    // The chooser takes the pointer, so the release of this click never reaches the grid.
    dragging = false;
    hideMarker();
    ColorDialog1->setCurrentColor(pickedColor);
    if (ColorDialog1->exec() != QDialog::Accepted) return;
    tools::canvas()->setPaletteColor(pickedIndex, tools::toColorValue(ColorDialog1->currentColor()),
                                     false);
    Form1->refreshToolWindows();
}

void TfrmColor::hideMarker() {
    marker->wipe();
    markerX = -9999;
}

void TfrmColor::Button1Click() {
    close();
}

void TfrmColor::keyPressEvent(QKeyEvent* event) {
    FormKeyDown(event);
}

void TfrmColor::FormKeyDown(QKeyEvent* event) {
    const int code = platform::virtualKeyCode(event->key());
    setWindowTitle(QString::number(code));
    if (code == platform::VK_F1) tools::openHelpPage(QStringLiteral("Color.html"));
}
