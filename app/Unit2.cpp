/*
 * Asks for the size of a new world and makes it. Four radio buttons pick one of three preset
 * sizes, shown read-only in the width and height edits, or a free size typed into them; a change
 * of selection refills the edits through updateSizeEdits. Ok reads both edits and checks them with
 * sizeAccepted. When they pass, it hands them to the main window's newWorld and closes. When they
 * fail, the dialog grows to show the limit message and stays open. Each showing hides that message
 * again.
 */
#include "app/Unit2.h"
#include "app/Unit1.h"
#include "core/Grytadmin.h"
#include "platform/NumberText.h"
#include "tools/ToolSupport.h"
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TfrmNew* frmNew = nullptr;

namespace {
constexpr int kWidth = 280;
constexpr int kHeight = 174;
constexpr int kLimitHeight = 36; // room for the two lines of the limit message
} // namespace

TfrmNew::TfrmNew(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(tr("New gryt"));
    setFont(tools::toolFont());
    setFixedSize(kWidth, kHeight);

    RadioGroup1 = new QGroupBox(tr("Select size"), this);
    RadioGroup1->setGeometry(8, 8, 121, 125);
    radioGroup = new QButtonGroup(this);
    const char* captions[4] = {QT_TR_NOOP("Small"), QT_TR_NOOP("Medium"), QT_TR_NOOP("Large"),
                               QT_TR_NOOP("Free size")};
    for (int i = 0; i < 4; ++i) {
        radioItems[i] = new QRadioButton(tr(captions[i]), RadioGroup1);
        radioItems[i]->setGeometry(8, 20 + 25 * i, 105, 20);
        radioGroup->addButton(radioItems[i], i);
    }
    radioItems[1]->setChecked(true);

    GroupBox1 = new QGroupBox(tr("Size"), this);
    GroupBox1->setGeometry(140, 12, 129, 121);
    Label1 = new QLabel(tr("Width:"), GroupBox1);
    Label1->move(10, 32);
    Label1->adjustSize();
    Edit1 = new QLineEdit(GroupBox1);
    Edit1->setGeometry(52, 28, 61, 23);
    Label2 = new QLabel(tr("Height:"), GroupBox1);
    Label2->move(8, 72);
    Label2->adjustSize();
    Edit2 = new QLineEdit(GroupBox1);
    Edit2->setGeometry(52, 68, 61, 23);

    Button1 = new QPushButton(tr("Ok"), this);
    Button1->setGeometry(72, 144, 53, 17);
    Button1->setDefault(true);
    Button2 = new QPushButton(tr("Cancel"), this);
    Button2->setGeometry(140, 144, 57, 17);
    limitLabel = new QLabel(tr("The size must be at least 16 wide and 24 high, at most "
                               "32767 a side and 16,777,216 cells."),

                            this);
    limitLabel->setWordWrap(true);
    // The label sits at y 170, inside the bottom edge of the 174-high dialog, so it is cut off
    // until Button1Click makes the dialog 174 + 36 = 210 high; then it spans 170 to 206.
    limitLabel->setGeometry(8, kHeight - 4, kWidth - 16, kLimitHeight);
    limitLabel->hide();

    // Tab order starts at Medium, the button checked by default.
    setTabOrder(radioItems[1], Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Button1);
    setTabOrder(Button1, Button2);

    // Only a change of selection refills the edits, so clicking "Free size" again does not
    // wipe what the user typed.
    connect(radioGroup, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        // idToggled fires for the button losing its check as well as for the one gaining it;
        // filtering on checked refills the edits once per change.
        if (checked) RadioGroup1Click();
    });
    connect(Button1, &QPushButton::clicked, this, &TfrmNew::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfrmNew::Button2Click);

    // Medium was checked before the connection existed, so no signal filled its preset values;
    // this call does.
    updateSizeEdits();
}

bool TfrmNew::sizeAccepted(int width, int height) {
    // The 16 by 24 floor is checked before GrytAdmin sees the size.
    if (width < 16 || height < 24) return false;
    // The world the canvas makes of this size must fit.
    GrytAdmin::newWorldSize(width, height);
    return GrytAdmin::sizeFits(width, height);
}

int TfrmNew::getItemIndex() const {
    return radioGroup->checkedId();
}

void TfrmNew::updateSizeEdits() {
    const int index = getItemIndex();
    // When no button is checked, checkedId gives -1 and neither branch runs, so the edits keep
    // their text and state.
    if (index == kFreeSize) {
        Edit1->setEnabled(true);
        Edit2->setEnabled(true);
        Edit1->setText("");
        Edit2->setText("");
    } else if (index >= 0 && index < 3) {
        Edit1->setEnabled(false);
        Edit2->setEnabled(false);
        Edit1->setText(QString::number(presetWidths[index]));
        Edit2->setText(QString::number(presetHeights[index]));
    }
}

void TfrmNew::RadioGroup1Click() {
    updateSizeEdits();
}

void TfrmNew::Button1Click() {
    const int width = lenientInt(Edit1->text());
    const int height = lenientInt(Edit2->text());
    if (!sizeAccepted(width, height)) {
        // Stays open with the values; the user corrects them or cancels.
        limitLabel->show();
        setFixedSize(kWidth, kHeight + kLimitHeight);
        return;
    }
    // With no main window the dialog still closes as accepted, but no world is made.
    if (Form1) Form1->newWorld(width, height);
    accept();
}

void TfrmNew::showEvent(QShowEvent* event) {
    // Each use starts without the message of an earlier refusal.
    limitLabel->hide();
    // This returns the dialog to its 174 height, which a refusal in Button1Click may have raised
    // to 210.
    setFixedSize(kWidth, kHeight);
    QDialog::showEvent(event);
}

void TfrmNew::Button2Click() {
    reject();
}
