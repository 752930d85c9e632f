/*
 * Shows a warning box that is not modal and is parented to the window. The box is made on the
 * first tell and reused afterwards, so that each later call only replaces the reason shown under
 * the fixed text.
 */
#include "app/RecoveryNotice.h"
#include "platform/MessageBox.h"
#include "platform/ReasonText.h"
#include <QMessageBox>

RecoveryNotice::RecoveryNotice(const QString& text, QWidget* window)
    : QObject(window), text(text), window(window) {}

void RecoveryNotice::tell(const QString& reason) {
    // While messages go to standard error, no box is made or shown.
    if (platform::messagesGoToStandardError()) return;
    if (!shown) {
        shown = new QMessageBox(QMessageBox::Warning, QStringLiteral("Gryt"), text, QMessageBox::Ok,
                                window);
        shown->setWindowModality(Qt::NonModal); // the world goes on meanwhile
    }
    shown->setInformativeText(reasonText(reason));
    shown->show();
}
