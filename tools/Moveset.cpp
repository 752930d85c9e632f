/*
 * Edits one move rule table through the canvas: the four check boxes form a neighbour status (bit
 * 0 up, 1 left, 2 right, 3 down), and the sixteen slot buttons show and cycle the moves the table
 * holds for that status, with a share per direction beside them. Presets, the other user table and
 * the Up<->Down mirror rewrite the whole table. After each change applyToKinds copies the table
 * into tables 12 to 15 for every grain kind whose choice in frmGrytSetting names it. editedTable
 * must be set before refreshView, or the view shows table 0.
 */
#include "tools/Moveset.h"

#include "app/Unit1.h"
#include "canvas/Grytcanvas.h"
#include "platform/KeyCodes.h"
#include "tools/Grytset.h"
#include "tools/ToolSupport.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

TfrmMoveSetting* frmMoveSetting = nullptr;

namespace {

// Indexed by move value; showSlot shows any value outside 0 to 4 as the first letter.
const char kLetters[] = "XULRD"; // by TMoveDirection

// Up (bit 0) and down (bit 3) trade places; left and right stay.
int mirrorStatus(int s) {
    return (s & 0b0110) | ((s & 1) << 3) | ((s & 8) >> 3);
}

// Left, right and stop pass through unchanged, as does any other value.
int mirrorMove(int d) {
    return d == MoveUp ? MoveDown : d == MoveDown ? MoveUp : d;
}

} // namespace

TfrmMoveSetting::TfrmMoveSetting(QWidget* parent) : QWidget(parent) {
    tools::setUpToolWindow(this, tr("Customize"), 297, 266);
    // A click on the window's free area gives the window itself the focus, where F1 works.
    setFocusPolicy(Qt::ClickFocus);

    auto label = [this](const char* text, int x, int y) {
        auto* l = new QLabel(tr(text), this);
        l->move(x, y);
        return l;
    };
    // Each box redraws the whole view, since the status the boxes form selects which moves are
    // shown.
    auto check = [this](int x, int y) {
        auto* box = new QCheckBox(this);
        box->move(x, y);
        box->resize(box->sizeHint());
        connect(box, &QCheckBox::toggled, this, &TfrmMoveSetting::CheckBox1Click);
        return box;
    };
    Label2 = label(QT_TR_NOOP("Status:"), 8, 36);
    //: One letter for the grain itself, between the check boxes of its four neighbours.
    Label1 = label(QT_TR_NOOP("S"), 79, 35);
    CheckBox1 = check(76, 12);
    CheckBox2 = check(56, 32);
    CheckBox3 = check(96, 32);
    CheckBox4 = check(76, 52);
    Label3 = label(QT_TR_NOOP("Up:"), 148, 12);
    lblUp = label("", 176, 12);
    Label4 = label(QT_TR_NOOP("Left:"), 144, 32);
    lblLeft = label("", 176, 32);
    Label5 = label(QT_TR_NOOP("Down:"), 212, 12);
    lblDown = label("", 248, 12);
    Label6 = label(QT_TR_NOOP("Right:"), 215, 32);
    lblRight = label("", 248, 32);
    Label7 = label(QT_TR_NOOP("Stop:"), 142, 52);
    lblStop = label("", 176, 52);
    // The value labels start empty, so their size hint is too narrow for the percentages set
    // later.
    for (QLabel* l : {lblUp, lblLeft, lblDown, lblRight, lblStop})
        l->resize(40, l->sizeHint().height());

    // Slot i sits at column i % 4 and row i / 4: slot 6 is at (75, 109).
    static const int columns[4] = {19, 47, 75, 103};
    static const int rows[4] = {85, 109, 133, 157};
    for (int i = 0; i < 16; ++i) {
        auto* button = new QPushButton(this);
        button->setGeometry(columns[i % 4], rows[i / 4], 25, 21);
        connect(button, &QPushButton::clicked, this, [this, i] { cycleSlot(i); });
        slotButtons[i] = button;
    }

    btnUpDown = new QPushButton(tr("Up<->Down"), this);
    btnUpDown->setGeometry(24, 189, 89, 20);
    connect(btnUpDown, &QPushButton::clicked, this, &TfrmMoveSetting::btnUpDownClick);

    static const char* const presetNames[5] = {QT_TR_NOOP("Normal gryt"), QT_TR_NOOP("Real gryt"),
                                               QT_TR_NOOP("Dusty gryt"), QT_TR_NOOP("Boiling gryt"),
                                               QT_TR_NOOP("Magical gryt")};
    // Preset p is rule table p: presetClick copies table p over the edited one.
    for (int p = 0; p < 5; ++p) {
        auto* button = new QPushButton(tr(presetNames[p]), this);
        button->setGeometry(150, 80 + 24 * p, 140, 17);
        connect(button, &QPushButton::clicked, this, [this, p] { presetClick(p); });
        presetButtons[p] = button;
    }

    // The grain kind window sets the real caption when it opens us on table 5 or 6.
    btnCopyFrom = new QPushButton(tr("User gryt1"), this);
    btnCopyFrom->setGeometry(150, 200, 140, 17);
    connect(btnCopyFrom, &QPushButton::clicked, this, &TfrmMoveSetting::btnCopyFromClick);

    Button22 = new QPushButton(tr("Close"), this);
    Button22->setGeometry(116, 236, 77, 21);
    connect(Button22, &QPushButton::clicked, this, &TfrmMoveSetting::Button22Click);

    refreshView();
}

// Example: up and right checked give 1 | 4 = 5.
int TfrmMoveSetting::currentStatus() const {
    return (CheckBox1->isChecked() ? 1 : 0) | (CheckBox2->isChecked() ? 2 : 0) |
           (CheckBox3->isChecked() ? 4 : 0) | (CheckBox4->isChecked() ? 8 : 0);
}

void TfrmMoveSetting::refreshView() {
    for (int i = 0; i < 16; ++i)
        showSlot(i);
    showCounts();
}

void TfrmMoveSetting::showSlot(int i) {
    TGrytCanvas* c = tools::canvas();
    if (!c) return;
    const int d = c->getGrytMove(editedTable, currentStatus(), i);
    slotButtons[i]->setText(QString(QChar::fromLatin1(kLetters[d >= 0 && d <= 4 ? d : 0])));
}

void TfrmMoveSetting::showCounts() {
    TGrytCanvas* c = tools::canvas();
    if (!c) return;
    int counts[5] = {};
    const int s = currentStatus();
    for (int i = 0; i < 16; ++i) {
        const int d = c->getGrytMove(editedTable, s, i);
        if (d >= 0 && d <= 4) ++counts[d];
    }
    // Shares are rounded down per direction and slots outside 0 to 4 count nowhere, so they can
    // sum below 100: 5, 5 and 6 slots give 31%, 31% and 37%.
    auto share = [](int n) { return QString::number(n * 100 / 16) + QLatin1Char('%'); };
    lblUp->setText(share(counts[MoveUp]));
    lblLeft->setText(share(counts[MoveLeft]));
    lblRight->setText(share(counts[MoveRight]));
    lblDown->setText(share(counts[MoveDown]));
    lblStop->setText(share(counts[MoveStop]));
}

void TfrmMoveSetting::cycleSlot(int i) {
    TGrytCanvas* c = tools::canvas();
    const int s = currentStatus();
    // The loop ends on the first value the canvas stores. Example: old 1, 2 refused, 3 stored: the
    // slot becomes 3 after two tries.
    const int old = c->getGrytMove(editedTable, s, i);
    int next = old;
    // The canvas refuses moves into occupied neighbours, so blocked values are skipped;
    // stop is always allowed, hence at most five tries.
    for (int tries = 0; tries < 5 && c->getGrytMove(editedTable, s, i) == old; ++tries) {
        next = (next + 1) % 5;
        c->setGrytMove(editedTable, s, i, TMoveDirection(next));
    }
    showSlot(i);
    applyToKinds();
    showCounts();
}

void TfrmMoveSetting::applyToKinds() {
    TGrytCanvas* c = tools::canvas();
    if (!c || !frmGrytSetting) return;
    // Kind 0 runs on tables 12 and 13 and kind 1 on 14 and 15, the slots the grain kind window
    // fills; getKindChoice returns the chosen table number, after rewriting a too-short ExtraInfo.
    if (frmGrytSetting->getKindChoice(0) == editedTable) {
        c->copyGrytMove(12, editedTable);
        c->copyGrytMove(13, editedTable);
    }
    if (frmGrytSetting->getKindChoice(1) == editedTable) {
        c->copyGrytMove(14, editedTable);
        c->copyGrytMove(15, editedTable);
    }
}

void TfrmMoveSetting::presetClick(int preset) {
    tools::canvas()->copyGrytMove(editedTable, preset);
    refreshView();
    applyToKinds();
}

void TfrmMoveSetting::CheckBox1Click() {
    refreshView();
}

void TfrmMoveSetting::btnCopyFromClick() {
    // Each user table copies from the other: 5 from 6, and 6 from 5.
    tools::canvas()->copyGrytMove(editedTable, editedTable == 5 ? 6 : 5);
    refreshView();
    applyToKinds();
}

void TfrmMoveSetting::btnUpDownClick() {
    TGrytCanvas* c = tools::canvas();
    // done marks partner statuses already swapped; without it each pair would be swapped twice and
    // come back unchanged.
    bool done[16] = {};
    for (int i = 0; i < 16; ++i) {
        if (done[i]) continue;
        // A status with no up/down difference, such as 0 or 9, is its own partner: a and b are
        // then equal and each move is mirrored in place.
        const int j = mirrorStatus(i);
        done[j] = true;
        for (int k = 0; k < 16; ++k) {
            const int a = c->getGrytMove(editedTable, i, k);
            const int b = c->getGrytMove(editedTable, j, k);
            // Each status receives its partner's moves mirrored: up in status 1 becomes down in
            // status 8.
            c->setGrytMove(editedTable, i, k, TMoveDirection(mirrorMove(b)));
            c->setGrytMove(editedTable, j, k, TMoveDirection(mirrorMove(a)));
        }
    }
    refreshView();
    applyToKinds();
    showCounts();
}

void TfrmMoveSetting::Button22Click() {
    close();
}

void TfrmMoveSetting::keyPressEvent(QKeyEvent* event) {
    // A key a focused control leaves unhandled comes up to us too. This window does not look
    // at its controls' keys: it answers only while none of them has the focus.
    const QWidget* focused = focusWidget();
    if (focused && focused != this) {
        event->ignore();
        return;
    }
    FormKeyDown(event);
}

void TfrmMoveSetting::FormKeyDown(QKeyEvent* event) {
    if (platform::virtualKeyCode(event->key()) == platform::VK_F1)
        tools::openHelpPage(QStringLiteral("Customize.html"));
}
