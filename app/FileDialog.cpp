/*
 * Builds the program's file dialogs and gives each a CompletionGuard. The guard filters the dialog
 * and the completion popups it finds when it is made. It closes those popups when the dialog
 * hides, and closes any popup that shows while the dialog is hidden.
 */
#include "app/FileDialog.h"
#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace {

// Watches a dialog and the popups of its completers; see makeFileDialog.
class CompletionGuard : public QObject {
  public:
    explicit CompletionGuard(QFileDialog* dialog) : QObject(dialog), dialog(dialog) {
        dialog->installEventFilter(this);
        for (QCompleter* completer : dialog->findChildren<QCompleter*>())
            if (QAbstractItemView* popup = completer->popup()) popup->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == dialog && event->type() == QEvent::Hide) {
            closePopups();
        } else if (watched != dialog && event->type() == QEvent::Show && !dialog->isVisible()) {
            // Closing a popup from inside its own show is not safe; right after it is.
            QTimer::singleShot(0, this, [this] { closePopups(); });
        }
        // Only watches: every event still goes on to its target.
        return false;
    }

  private:
    void closePopups() {
        for (QCompleter* completer : dialog->findChildren<QCompleter*>())
            if (QAbstractItemView* popup = completer->popup(); popup && popup->isVisible())
                popup->hide();
    }

    QFileDialog* dialog;
};

} // namespace

QFileDialog* makeFileDialog(QWidget* parent, QFileDialog::AcceptMode mode,
                            const QStringList& filters) {
    auto* dialog = new QFileDialog(parent);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(QFileDialog::AnyFile); // the file need not exist
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setNameFilters(filters);
    // The guard is the dialog's child and is deleted with it; no other pointer to it is kept.
    new CompletionGuard(dialog);
    return dialog;
}

// Translated in the FileDialog context, because a free function has no tr of its own.
QStringList worldFileFilters() {
    return {QCoreApplication::translate("FileDialog", "Gryt files (*.gryt)"),
            QCoreApplication::translate("FileDialog", "All files (*)")};
}
