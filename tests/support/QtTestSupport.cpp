/*
 * Shared Qt helpers: waiting on a condition, showing windows, sending mouse events straight to a
 * widget, answering modal dialogs, and whole-file reads and writes. In withModal a 5 ms timer
 * polls for the active modal widget while trigger runs, its ticks served by whatever event loop
 * trigger enters, such as a dialog's own; the handler has to close the dialog so that trigger can
 * return.
 */
#include "tests/support/QtTestSupport.h"
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

bool waitUntil(const std::function<bool()>& pred, int timeoutMs) {
    return QTest::qWaitFor(pred, timeoutMs);
}

void showWindow(QWidget* window) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
}

void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons held, Qt::KeyboardModifiers mods) {
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, held, mods);
    // sendEvent delivers synchronously, so the widget has handled the event when this returns.
    QApplication::sendEvent(w, &e);
}

bool withModal(const std::function<void(QWidget*)>& handle, const std::function<void()>& trigger) {
    bool seen = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // seen keeps handle to a single call even if the dialog is still up at the next tick.
        if (seen) return;
        if (QWidget* modal = QApplication::activeModalWidget()) {
            seen = true;
            handle(modal);
        }
    });
    poll.start();
    trigger();
    poll.stop();
    return seen;
}

std::function<void(QWidget*)> chooseFile(const QString& path) {
    return [path](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        // Typed as a user would: selectFile ignores a name that the current filter hides.
        auto* nameEdit = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(nameEdit, nullptr);
        nameEdit->setText(path);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept, which is protected
        // Still visible means the typed name was not taken; rejecting the dialog lets trigger
        // return.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the file dialog did not take " << path.toStdString();
            dialog->reject();
        }
    };
}

void cancelDialog(QWidget* dialog) {
    qobject_cast<QDialog*>(dialog)->reject();
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads the same as an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}
