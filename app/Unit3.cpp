/*
 * Builds the fixed-size About box by hand, with the program icon, a version line filled in at
 * build time and a default Ok button that accepts the dialog, and recentres it on its screen each
 * time it shows.
 */
#include "app/Unit3.h"
#include "app/AppIcon.h"
#include "tools/ToolSupport.h"
#include <QLabel>
#include <QPushButton>
#include <QScreen>

TfrmAbout* frmAbout = nullptr;

TfrmAbout::TfrmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(tr("About gryt..."));
    setFont(tools::toolFont());
    // The children sit at absolute coordinates with no layout, so the box keeps one size.
    setFixedSize(273, 179);

    Image1 = new QLabel(this);
    Image1->setGeometry(48, 12, 32, 32);
    Image1->setPixmap(programIcon());
    Label1 = new QLabel(tr("Gryt ver %1 for Linux").arg(QStringLiteral(GRYT_VERSION)), this);
    Label1->move(92, 24);
    Label1->adjustSize();
    Button1 = new QPushButton(tr("Ok"), this);

    Button1->setGeometry(100, 148, 69, 21);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TfrmAbout::Button1Click);
}

void TfrmAbout::Button1Click() {
    accept();
}

void TfrmAbout::showEvent(QShowEvent* event) {
    // Centred on the screen every time it shows, whatever the main window's place.
    if (QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        // The frame rectangle is centred rather than the client area, so the title bar counts in
        // the centring.
        QRect frame = frameGeometry();
        frame.moveCenter(area.center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}
