/*
 * The "Drawing" tool window, which holds three exclusive mode buttons, a 4 x 4 colour picker, and
 * pen and eraser width fields with spinner bars. Mode clicks and picker presses update
 * selectedCell and then call refreshView. refreshView writes the mode and colour index into the
 * main window's canvas, repaints the picker from the canvas colours and reloads both width fields.
 * A double click edits the selected slot's colour through a colour dialog. A left drag that starts
 * on the bare window surface sends a drag carrying the window's name.
 */
#include "tools/Unit4.h"

#include "app/Unit1.h"
#include "canvas/Grytcanvas.h"
#include "platform/NumberText.h"
#include "tools/ToolSupport.h"

#include <QApplication>
#include <QButtonGroup>
#include <QColorDialog>
#include <QDrag>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>

TfrmTool* frmTool = nullptr;

namespace {
constexpr int kCell = TToolPicker::kCell;
const QColor kGray(0x80, 0x80, 0x80);
} // namespace

TfrmTool::TfrmTool(QWidget* parent) : QWidget(parent) {
    // 128 pixels wide, which matches the picker's four 32-pixel cells.
    tools::setUpToolWindow(this, tr("Drawing"), 128, 261);

    Panel1 = new QWidget(this);
    Panel1->setGeometry(0, 0, 128, 33);
    auto makeModeButton = [this](const QString& caption, int x, int width) {
        auto* button = new QToolButton(Panel1);
        button->setText(caption);
        button->setCheckable(true);
        button->setGeometry(x, 4, width, 25);
        return button;
    };
    SpeedButton1 = makeModeButton(tr("Wall"), 5, 36);
    //: Background: a button about 40 pixels wide, beside "Wall" and "Gryt".
    SpeedButton2 = makeModeButton(tr("BG"), 45, 37);
    SpeedButton3 = makeModeButton(tr("Gryt"), 86, 36);
    // Exclusive: pressing the button already down keeps it down, and its click still runs.
    modeGroup = new QButtonGroup(this);
    modeGroup->setExclusive(true);
    modeGroup->addButton(SpeedButton1);
    modeGroup->addButton(SpeedButton2);
    modeGroup->addButton(SpeedButton3);
    // Wall is only the default; the canvas's current mask may override it below.
    SpeedButton1->setChecked(true);

    Image1 = new TToolPicker(this);
    Image1->setGeometry(0, 32, 128, 128);

    GroupBox1 = new QGroupBox(tr("Size"), this);
    GroupBox1->setGeometry(4, 172, 121, 77);
    Label1 = new QLabel(tr("Pen:"), GroupBox1);
    Label1->move(24, 21);
    Label2 = new QLabel(tr("Eraser:"), GroupBox1);
    Label2->move(13, 49);
    Edit1 = new QLineEdit(GroupBox1);
    Edit1->setGeometry(60, 17, 29, 23);
    Edit2 = new QLineEdit(GroupBox1);
    Edit2->setGeometry(60, 45, 29, 23);
    ScrollBar1 = new QScrollBar(Qt::Vertical, GroupBox1);
    ScrollBar1->setGeometry(93, 20, 16, 17);
    ScrollBar1->setRange(0, 100);
    ScrollBar1->setValue(10);
    ScrollBar2 = new QScrollBar(Qt::Vertical, GroupBox1);
    ScrollBar2->setGeometry(93, 48, 16, 17);
    ScrollBar2->setRange(0, 100);
    ScrollBar2->setValue(0);

    ColorDialog1 = new QColorDialog(this);

    connect(SpeedButton1, &QToolButton::clicked, this, &TfrmTool::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TfrmTool::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TfrmTool::SpeedButton3Click);
    connect(Image1, &TToolPicker::pressed, this, &TfrmTool::Image1MouseDown);
    connect(Image1, &TToolPicker::doubleClicked, this, &TfrmTool::Image1DblClick);
    connect(Edit1, &QLineEdit::textChanged, this, &TfrmTool::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &TfrmTool::Edit2Change);
    connect(ScrollBar1, &QScrollBar::actionTriggered, this, &TfrmTool::ScrollBar1Scroll);
    connect(ScrollBar2, &QScrollBar::actionTriggered, this, &TfrmTool::ScrollBar2Scroll);

    // Start in the mode the canvas already draws in.
    if (TGrytCanvas* c = tools::canvas()) {
        const TDrawMask mask = c->getDrawColorMask();
        if (mask == DrawForeground)
            SpeedButton1->setChecked(true);
        else if (mask == DrawBackground)
            SpeedButton2->setChecked(true);
        else
            SpeedButton3->setChecked(true);
    }
    // The window's own selection is written into the canvas by refreshView, so opening the window
    // replaces the canvas's colour index with 1.
    selectedCell = 1;
    refreshView();
}

void TfrmTool::refreshView() {
    TGrytCanvas* c = tools::canvas();
    if (!c) return;
    // In grain mode this index is overwritten a few lines below.
    c->setDrawColorIndex(selectedCell);
    if (SpeedButton1->isChecked()) {
        c->setDrawColorMask(DrawForeground);
    } else if (SpeedButton2->isChecked()) {
        c->setDrawColorMask(DrawBackground);
    } else {
        c->setDrawColorMask(DrawGryt);
        // Grain mode offers only cells 0 and 1, so a cell such as 6 picked in wall mode falls back
        // to 0. Cell 0 then gives index 220 and cell 1 gives index 254.
        if (selectedCell > 1) selectedCell = 0;
        // Low nibble the kind's first slot (12 + 2k), high nibble its second (13 + 2k).
        c->setDrawColorIndex(220 + 34 * selectedCell);
    }
    drawPicker();
    Edit1->setText(QString::number(c->getPenWidth()));
    Edit2->setText(QString::number(c->getEraserWidth()));
}

void TfrmTool::drawPicker() {
    // Called only from refreshView, after it has checked that the canvas exists.
    const bool grains = tools::canvas()->getDrawColorMask() == DrawGryt;
    QPainter painter(&Image1->bitmap());
    for (int r = 0; r < 4; ++r) {
        for (int col = 0; col < 4; ++col) {
            const int i = 4 * r + col;
            const int x = kCell * col;
            const int y = kCell * r;
            // In grain mode only cells 0 and 1 show colours, those of slots 12 and 14; the other
            // fourteen cells are painted gray.
            const QColor fill = grains && i > 1 ? kGray : cellColor(i);
            tools::drawRectangle(painter, x, y, x + kCell, y + kCell, kGray, fill);
            // The marker is a white ring inset 4 pixels inside a black ring inset 3, so it stays
            // visible on both light and dark fills.
            if (i == selectedCell) {
                tools::drawRectangle(painter, x + 4, y + 4, x + 28, y + 28, Qt::white, Qt::NoBrush);
                tools::drawRectangle(painter, x + 3, y + 3, x + 29, y + 29, Qt::black, Qt::NoBrush);
            }
        }
    }
    // Painting on the bitmap is ended before the repaint that draws it is scheduled.
    painter.end();
    Image1->update();
}

QColor TfrmTool::cellColor(int i) const {
    TGrytCanvas* c = tools::canvas();
    switch (c->getDrawColorMask()) {
    case DrawForeground:
        return tools::toQColor(c->getForeColor(i));
    case DrawBackground:
        return tools::toQColor(c->getBackgroundColor(i));
    default:
        // Grain cells show the first slot of each kind: cell 0 uses slot 12 and any other cell
        // uses slot 14.
        return tools::toQColor(c->getForeColor(i == 0 ? 12 : 14));
    }
}

// In grain mode nothing is written; Image1DblClick already returns before reaching this.
void TfrmTool::setCellColor(int i, const QColor& color) {
    TGrytCanvas* c = tools::canvas();
    // Not rebuilt at once: the canvas applies dirty colours at its next step.
    if (c->getDrawColorMask() == DrawForeground)
        c->setForeColor(i, tools::toColorValue(color), false);
    else if (c->getDrawColorMask() == DrawBackground)
        c->setBackgroundColor(i, tools::toColorValue(color), false);
}

void TfrmTool::SpeedButton1Click() {
    refreshView();
}

void TfrmTool::SpeedButton2Click() {
    refreshView();
}

void TfrmTool::SpeedButton3Click() {
    refreshView();
}

void TfrmTool::Image1MouseDown(Qt::MouseButton, int x, int y) {
    // Any mouse button selects a cell. For example, a press at (70, 40) gives 70 / 32 + 4 * (40 /
    // 32) = 2 + 4 = cell 6.
    const int i = x / kCell + 4 * (y / kCell);
    if (tools::canvas()->getDrawColorMask() == DrawGryt && i >= 2) return;
    selectedCell = i;
    refreshView();
}

void TfrmTool::Image1DblClick() {
    TGrytCanvas* c = tools::canvas();
    if (c->getDrawColorMask() == DrawGryt) return;
    // The press that began the double click has already selected the cell.
    const int index = c->getDrawColorIndex();
    ColorDialog1->setCurrentColor(cellColor(index));
    if (ColorDialog1->exec() != QDialog::Accepted) return;
    setCellColor(index, ColorDialog1->currentColor());
    Form1->refreshToolWindows();
}

void TfrmTool::Edit1Change() {
    // Every text change goes straight to the canvas, including the changes made by refreshView and
    // by the spinners.
    tools::canvas()->setPenWidth(lenientInt(Edit1->text()));
}

void TfrmTool::Edit2Change() {
    tools::canvas()->setEraserWidth(lenientInt(Edit2->text()));
}

void TfrmTool::ScrollBar1Scroll(int action) {
    // If the field holds 3, the upper arrow writes 4, and textChanged then sets the pen width to
    // 4. At 0 the lower arrow leaves the value at 0.
    Edit1->setText(QString::number(tools::spinValue(lenientInt(Edit1->text()), action)));
    tools::resetSpinner(ScrollBar1);
}

void TfrmTool::ScrollBar2Scroll(int action) {
    Edit2->setText(QString::number(tools::spinValue(lenientInt(Edit2->text()), action)));
    tools::resetSpinner(ScrollBar2);
}

// The bare window surface is a drag source; the main window accepts it and ignores the drop.

void TfrmTool::mousePressEvent(QMouseEvent* event) {
    // Only a left press on the window itself, with no child control under it, can start a drag, so
    // presses on the picker, buttons or fields never do.
    dragArmed =
        event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr;
    dragStart = event->position().toPoint();
    QWidget::mousePressEvent(event);
}

void TfrmTool::mouseMoveEvent(QMouseEvent* event) {
    if (!dragArmed || !(event->buttons() & Qt::LeftButton)) return;
    if ((event->position().toPoint() - dragStart).manhattanLength() <
        QApplication::startDragDistance())
        return;
    // Disarmed before exec, which runs the drag until the drop; starting another drag needs a new
    // press.
    dragArmed = false;
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    // The payload is the window's name under the shared MIME type that the main window checks.
    data->setData(QString::fromLatin1(kToolWindowDragMime), QByteArray("frmTool"));
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
}

void TfrmTool::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing without moving far enough cancels the armed drag.
    dragArmed = false;
    QWidget::mouseReleaseEvent(event);
}
