#include "app/RecoveryNotice.h"
#include "app/Autosaver.h"
#include "platform/MessageBox.h"
#include <QMessageBox>

RecoveryNotice::RecoveryNotice(Autosaver& autosaver, QWidget* window)
    : QObject(window), window(window) {
    // Queued: the autosaver tells from its worker, under its lock.
    connect(&autosaver, &Autosaver::copyFailed, this, &RecoveryNotice::tell, Qt::QueuedConnection);
}

void RecoveryNotice::tell(const QString& reason) {
    if (platform::messagesGoToStandardError()) return;
    if (!shown) {
        shown =
            new QMessageBox(QMessageBox::Warning, QStringLiteral("Gryt"),
                            QStringLiteral("Cannot keep a recovery copy"), QMessageBox::Ok, window);
        shown->setWindowModality(Qt::NonModal); // the world goes on meanwhile
    }
    shown->setInformativeText(reason);
    shown->show();
}
