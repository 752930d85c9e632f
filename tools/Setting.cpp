/*
 * Shows and edits two groups of settings: the canvas's open-hole, drawing and speed values, and
 * the main window's always-on-top, FPS display and thread use. refreshView copies the current
 * values into the controls; each control's signal writes its value straight back, with no separate
 * apply step, so a refresh may write the same values back. The speed is edited as text: the small
 * scroll bar works only as up and down arrows that rewrite the text, and that text change sets the
 * canvas speed.
 */
#include "tools/Setting.h"

#include "app/Unit1.h"
#include "canvas/Grytcanvas.h"
#include "platform/KeyCodes.h"
#include "platform/NumberText.h"
#include "tools/ToolSupport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

TfrmSetting* frmSetting = nullptr;

TfrmSetting::TfrmSetting(QWidget* parent) : QWidget(parent) {
    tools::setUpToolWindow(this, tr("Setting"), 162, 305);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setGeometry(8, 12, 145, 129);
    CheckBox1 = new QCheckBox(tr("Auto open hole"), GroupBox1);
    CheckBox1->setGeometry(20, 16, 105, 21);
    CheckBox2 = new QCheckBox(tr("Enable drawing"), GroupBox1);
    CheckBox2->setGeometry(20, 52, 109, 25);
    Label1 = new QLabel(tr("Speed:"), GroupBox1);
    Label1->move(20, 96);
    Edit1 = new QLineEdit(GroupBox1);
    Edit1->setGeometry(68, 92, 41, 23);
    ScrollBar1 = new QScrollBar(Qt::Vertical, GroupBox1);
    ScrollBar1->setGeometry(117, 92, 16, 21);
    ScrollBar1->setRange(0, 100);
    ScrollBar1->setValue(0);

    GroupBox2 = new QGroupBox(this);
    GroupBox2->setGeometry(8, 152, 145, 101);
    chkShowUpper = new QCheckBox(tr("Always on top"), GroupBox2);
    chkShowUpper->setGeometry(16, 11, 113, 17);
    chkShowFPS = new QCheckBox(tr("View FPS"), GroupBox2);
    chkShowFPS->setGeometry(16, 40, 113, 21);
    chkUseThread = new QCheckBox(tr("Use thread"), GroupBox2);
    chkUseThread->setGeometry(16, 69, 117, 21);

    Button1 = new QPushButton(tr("Close"), this);
    Button1->setGeometry(36, 268, 65, 21);
    Button1->setDefault(true);
    Button1->setAutoDefault(true);

    // The second group tabs "Always on top", "Use thread", "View FPS", not top to bottom.
    setTabOrder(CheckBox1, CheckBox2);
    setTabOrder(CheckBox2, Edit1);
    setTabOrder(Edit1, chkShowUpper);
    setTabOrder(chkShowUpper, chkUseThread);
    setTabOrder(chkUseThread, chkShowFPS);
    setTabOrder(chkShowFPS, Button1);

    // toggled also fires when refreshView sets a box, like a user change; the handlers then
    // write back the value just read.
    connect(CheckBox1, &QCheckBox::toggled, this, &TfrmSetting::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &TfrmSetting::CheckBox2Click);
    connect(Edit1, &QLineEdit::textChanged, this, &TfrmSetting::Edit1Change);
    // actionTriggered, not valueChanged: it fires for each arrow click before the value moves, so
    // a step still registers at the ends of the 0 to 100 range, where the value could not change.
    connect(ScrollBar1, &QScrollBar::actionTriggered, this, &TfrmSetting::ScrollBar1Scroll);
    connect(chkShowUpper, &QCheckBox::toggled, this, &TfrmSetting::chkShowUpperClick);
    connect(chkShowFPS, &QCheckBox::toggled, this, &TfrmSetting::chkShowFPSClick);
    connect(chkUseThread, &QCheckBox::toggled, this, &TfrmSetting::chkUseThreadClick);
    connect(Button1, &QPushButton::clicked, this, &TfrmSetting::Button1Click);

    refreshView();
}

void TfrmSetting::refreshView() {
    TGrytCanvas* c = tools::canvas();
    if (!c) return;
    // setChecked emits toggled only when the state actually changes.
    CheckBox1->setChecked(c->getOpenHole());
    CheckBox2->setChecked(c->getDrawing());
    // Shown signed, so intervals of 2^31 ms and more read as negative; the edit's handler
    // turns them back into the same interval.
    Edit1->setText(QString::number(int32_t(c->getSpeed())));
    chkShowFPS->setChecked(Form1->showFPS);
    chkUseThread->setChecked(Form1->useThread);
    // Read through getAlwaysOnTop, the value chkShowUpperClick compares with before it changes
    // anything.
    chkShowUpper->setChecked(Form1->getAlwaysOnTop());
}

void TfrmSetting::CheckBox1Click() {
    tools::canvas()->setOpenHole(CheckBox1->isChecked());
}

void TfrmSetting::CheckBox2Click() {
    tools::canvas()->setDrawing(CheckBox2->isChecked());
}

void TfrmSetting::Edit1Change() {
    // Runs on every keystroke and on refreshView's setText. A negative number wraps into uint32_t:
    // -1 becomes 4294967295 ms.
    tools::canvas()->setSpeed(uint32_t(lenientInt(Edit1->text())));
}

void TfrmSetting::ScrollBar1Scroll(int action) {
    // The step is taken from the text, not from the bar's position; the new text then reaches the
    // canvas through Edit1Change.
    Edit1->setText(QString::number(tools::spinValue(lenientInt(Edit1->text()), action)));
    tools::resetSpinner(ScrollBar1);
}

void TfrmSetting::chkShowUpperClick() {
    // Changing window flags re-creates the main window; skip it when nothing would change.
    if (Form1->getAlwaysOnTop() != chkShowUpper->isChecked())
        Form1->setAlwaysOnTop(chkShowUpper->isChecked());
}

void TfrmSetting::chkShowFPSClick() {
    Form1->showFPS = chkShowFPS->isChecked();
    Form1->updateCaption();
}

void TfrmSetting::chkUseThreadClick() {
    Form1->setUseThread(chkUseThread->isChecked());
}

void TfrmSetting::Button1Click() {
    close();
}

void TfrmSetting::keyPressEvent(QKeyEvent* event) {
    // Enter presses the default button, as in a dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Button1->click();
        return;
    }
    FormKeyDown(event);
}

void TfrmSetting::FormKeyDown(QKeyEvent* event) {
    if (platform::virtualKeyCode(event->key()) == platform::VK_F1)
        tools::openHelpPage(QStringLiteral("Setting.html"));
}
