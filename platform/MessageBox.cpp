/*
 * Shows a message in one of three ways, checked in this order: a line on standard error while that
 * mode is on, the test hook when one is set, or else a modal box with one OK button. Each box
 * being shown is kept in openBoxes for as long as its exec runs, so that
 * setMessagesToStandardError can write out and answer boxes that are already up. showFileProblem
 * only builds the detail (the path in native form, a newline, the translated reason) and passes it
 * to showMessage.
 */
#include "platform/MessageBox.h"
#include "platform/ReasonText.h"
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <atomic>
#include <cstdio>
#include <utility>
#include <vector>

namespace platform {

namespace {
using Hook = std::function<void(const QString&, const QString&, const QString&)>;
// A function-local static, so the hook is built on first use.
Hook& messageHook() {
    static Hook hook;
    return hook;
}
std::atomic<bool> toStandardError{false};
// Boxes being shown, innermost last: a box may show while another waits.
std::vector<QPointer<QMessageBox>> openBoxes;

// Writes one line of the form "caption: text (detail)", in the local 8-bit encoding, and flushes
// it so that it is out even if the process ends soon after.
void report(const QString& caption, const QString& text, const QString& detail) {
    QString line = caption + QStringLiteral(": ") + text;
    if (!detail.isEmpty()) line += QStringLiteral(" (") + detail + QStringLiteral(")");
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}
} // namespace

void showMessage(QWidget* parent, const QString& caption, const QString& text,
                 const QString& detail) {
    // Standard error wins over the hook, so a test that closes as if on a signal gets no hook
    // calls.
    if (toStandardError) {
        report(caption, text, detail);
        return;
    }
    if (const auto& hook = messageHook()) {
        hook(caption, text, detail);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    if (!detail.isEmpty()) box.setInformativeText(detail);
    // A box shown from inside another's exec is pushed later and returns first, so pop_back always
    // removes this call's own entry.
    openBoxes.emplace_back(&box);
    box.exec();
    openBoxes.pop_back();
}

void showFileProblem(QWidget* parent, const QString& text, const QString& path,
                     const QString& reason) {
    showMessage(parent, QStringLiteral("Gryt"), text,
                QDir::toNativeSeparators(path) + u'\n' + reasonText(reason));
}

void setMessagesToStandardError(bool on) {
    toStandardError = on;
    if (!on) return;
    // Boxes already up would keep waiting for an answer: give it, and say what they said.
    for (const QPointer<QMessageBox>& box : openBoxes) {
        // QPointer is null once a box has been destroyed, and such boxes are skipped, as are
        // hidden ones.
        if (!box || !box->isVisible()) continue;
        report(box->windowTitle(), box->text(), box->informativeText());
        // Makes this box's exec return with Ok, so the showMessage waiting on it pops its entry
        // and returns.
        box->done(QMessageBox::Ok);
    }
}

bool messagesGoToStandardError() {
    return toStandardError;
}

void setMessageHookForTests(Hook hook) {
    messageHook() = std::move(hook);
}

} // namespace platform
