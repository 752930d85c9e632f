#include "tools/Grytset.h"

#include "app/FramePlacer.h"
#include "app/Unit1.h"
#include "canvas/Grytcanvas.h"
#include "platform/KeyCodes.h"
#include "tools/Moveset.h"
#include "tools/ToolSupport.h"

#include <QColorDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <algorithm>
#include <climits>

TfrmGrytSetting* frmGrytSetting = nullptr;

TfrmGrytSetting::TfrmGrytSetting(QWidget* parent) : QWidget(parent) {
    tools::setUpToolWindow(this, tr("Setting gryt"), 194, 336);

    // The tab strip and the page below it form the tab control; its controls serve both tabs.
    auto* page = new QFrame(this);
    page->setFrameShape(QFrame::StyledPanel);
    page->setGeometry(12, 12, 165, 221);
    TabControl1 = new QTabBar(page);
    TabControl1->addTab(tr("Gryt1"));
    TabControl1->addTab(tr("Gryt2"));
    TabControl1->setDrawBase(false);
    TabControl1->move(2, 2);
    TabControl1->setCurrentIndex(0);

    Shape1 = new TColorShape(page);
    Shape1->setGeometry(20, 32, 25, 21);
    btnGrytColor1 = new QPushButton(tr("Change color1"), page);
    btnGrytColor1->setGeometry(60, 32, 85, 21);
    Shape2 = new TColorShape(page);
    Shape2->setGeometry(20, 60, 25, 21);
    btnGrytColor2 = new QPushButton(tr("Change color2"), page);
    btnGrytColor2->setGeometry(60, 60, 85, 21);

    ListBox1 = new QListWidget(page);
    ListBox1->setGeometry(12, 100, 137, 105);
    for (const char* name :
         {QT_TR_NOOP("Normal gryt"), QT_TR_NOOP("Real gryt"), QT_TR_NOOP("Dusty gryt"),
          QT_TR_NOOP("Boiling gryt"), QT_TR_NOOP("Magical gryt"), QT_TR_NOOP("User gryt 1"),
          QT_TR_NOOP("User gryt 2")}) {
        auto* item = new QListWidgetItem(tr(name), ListBox1);
        item->setSizeHint(QSize(0, 15));
    }
    // The list's frame comes on top of its rows: it grows by the frame so that all seven
    // behaviours show without a scroll bar.
    ListBox1->resize(ListBox1->width(), ListBox1->count() * 15 + 2 * ListBox1->frameWidth());

    btnUser1 = new QPushButton(tr("Customize user gryt1"), this);
    btnUser1->setGeometry(12, 240, 165, 21);
    btnUser2 = new QPushButton(tr("Customize user gryt2"), this);
    btnUser2->setGeometry(12, 268, 165, 21);
    btnOk = new QPushButton(tr("Close"), this);
    btnOk->setGeometry(48, 304, 89, 21);
    btnOk->setDefault(true);
    // Enter on a focused button presses that button; elsewhere it presses "Close".
    for (QPushButton* b : {btnGrytColor1, btnGrytColor2, btnUser1, btnUser2, btnOk})
        b->setAutoDefault(true);

    ColorDialog1 = new QColorDialog(this);

    connect(TabControl1, &QTabBar::currentChanged, this, &TfrmGrytSetting::TabControl1Change);
    // A choice by keyboard or mouse selects an entry; a click on the entry already chosen
    // applies it again, and choosing the same entry twice is harmless. Focus coming in by Tab
    // only marks a current row without selecting it: that is no choice.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] {
        const QListWidgetItem* item = ListBox1->currentItem();
        if (!selectingFromCode && item && item->isSelected()) ListBox1Click();
    });
    connect(ListBox1, &QListWidget::itemClicked, this, &TfrmGrytSetting::ListBox1Click);
    connect(btnGrytColor1, &QPushButton::clicked, this, &TfrmGrytSetting::btnGrytColor1Click);
    connect(btnGrytColor2, &QPushButton::clicked, this, &TfrmGrytSetting::btnGrytColor2Click);
    connect(btnUser1, &QPushButton::clicked, this, &TfrmGrytSetting::btnUser1Click);
    connect(btnUser2, &QPushButton::clicked, this, &TfrmGrytSetting::btnUser2Click);
    connect(btnOk, &QPushButton::clicked, this, &TfrmGrytSetting::btnOkClick);

    refreshView();
}

int TfrmGrytSetting::getKindChoice(int k) {
    TGrytCanvas* c = tools::canvas();
    if (!c || k < 0 || k > 1) return -1;
    QString info = c->getExtraInfo();
    if (info.size() < 2) {
        info = QStringLiteral("03");
        c->setExtraInfo(info);
    }
    return info[k].unicode() - u'0';
}

void TfrmGrytSetting::refreshView() {
    TGrytCanvas* c = tools::canvas();
    if (!c) return;
    const int t = TabControl1->currentIndex();
    const int choice = getKindChoice(t);
    selectingFromCode = true;
    if (choice >= 0 && choice < ListBox1->count())
        ListBox1->setCurrentRow(choice);
    else
        ListBox1->setCurrentRow(-1);
    selectingFromCode = false;
    Shape1->setBrushColor(tools::toQColor(c->getForeColor(12 + 2 * t)));
    Shape2->setBrushColor(tools::toQColor(c->getForeColor(13 + 2 * t)));
}

void TfrmGrytSetting::TabControl1Change() {
    refreshView();
}

void TfrmGrytSetting::ListBox1Click() {
    TGrytCanvas* c = tools::canvas();
    const int t = TabControl1->currentIndex();
    const int n = ListBox1->currentRow();
    if (!c || n < 0) return;
    // The copies are independent: later edits of table n reach them only through the editor.
    c->copyGrytMove(12 + 2 * t, n);
    c->copyGrytMove(13 + 2 * t, n);
    const QString old = c->getExtraInfo();
    const QString digit = QString::number(n);
    c->setExtraInfo(t == 0 ? digit + old.mid(1, 1) : old.left(1) + digit);
}

void TfrmGrytSetting::changeKindColor(int slot) {
    TGrytCanvas* c = tools::canvas();
    ColorDialog1->setCurrentColor(tools::toQColor(c->getForeColor(slot)));
    if (ColorDialog1->exec() != QDialog::Accepted) return;
    // Not rebuilt at once: the canvas applies dirty colours at its next step.
    c->setForeColor(slot, tools::toColorValue(ColorDialog1->currentColor()), false);
    Form1->refreshToolWindows();
}

void TfrmGrytSetting::btnGrytColor1Click() {
    changeKindColor(12 + 2 * TabControl1->currentIndex());
}

void TfrmGrytSetting::btnGrytColor2Click() {
    changeKindColor(13 + 2 * TabControl1->currentIndex());
}

void TfrmGrytSetting::openEditor(int table, QPushButton* button, const QString& otherTable) {
    frmMoveSetting->editedTable = table;
    frmMoveSetting->setWindowTitle(button->text());
    frmMoveSetting->btnCopyFrom->setText(otherTable);
    frmMoveSetting->refreshView();
    if (!frmMoveSetting->isVisible()) {
        // Beside this window, on the side where it fits, and wholly on the screen.
        const QRect kinds = frameGeometry();
        const QScreen* s = screen();
        const QRect area = s ? s->availableGeometry() : QRect(0, 0, INT_MAX / 2, INT_MAX / 2);
        FramePlacer::of(frmMoveSetting)->placeAndShow(this, [kinds, area](const QSize& outer) {
            int x = kinds.right() + 1;
            if (x + outer.width() > area.right() + 1) x = kinds.left() - outer.width();
            x = std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - outer.width()));
            const int y = std::clamp(kinds.top(), area.top(),
                                     std::max(area.top(), area.bottom() + 1 - outer.height()));
            return QPoint(x, y);
        });
    }
    frmMoveSetting->raise();
    frmMoveSetting->activateWindow();
}

void TfrmGrytSetting::btnUser1Click() {
    openEditor(5, btnUser1, tr("User gryt2"));
}

void TfrmGrytSetting::btnUser2Click() {
    openEditor(6, btnUser2, tr("User gryt1"));
}

void TfrmGrytSetting::btnOkClick() {
    close();
}

void TfrmGrytSetting::keyPressEvent(QKeyEvent* event) {
    // Enter presses the default button, as in a dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        btnOk->click();
        return;
    }
    FormKeyDown(event);
}

void TfrmGrytSetting::FormKeyDown(QKeyEvent* event) {
    if (platform::virtualKeyCode(event->key()) == platform::VK_F1)
        tools::openHelpPage(QStringLiteral("GrytSetting.html"));
}
