#include "platform/MessageBox.h"
#include <QMessageBox>
#include <atomic>
#include <cstdio>
#include <utility>

namespace platform {

namespace {
using Hook = std::function<void(const QString&, const QString&, const QString&)>;
Hook& messageHook() {
    static Hook hook;
    return hook;
}
std::atomic<bool> toStandardError{false};
} // namespace

void showMessage(QWidget* parent, const QString& caption, const QString& text,
                 const QString& detail) {
    if (toStandardError) {
        QString line = caption + QStringLiteral(": ") + text;
        if (!detail.isEmpty()) line += QStringLiteral(" (") + detail + QStringLiteral(")");
        std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        return;
    }
    if (const auto& hook = messageHook()) {
        hook(caption, text, detail);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    if (!detail.isEmpty()) box.setInformativeText(detail);
    box.exec();
}

void setMessagesToStandardError(bool on) {
    toStandardError = on;
}

bool messagesGoToStandardError() {
    return toStandardError;
}

void setMessageHookForTests(Hook hook) {
    messageHook() = std::move(hook);
}

} // namespace platform
