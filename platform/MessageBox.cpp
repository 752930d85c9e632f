#include "platform/MessageBox.h"
#include <QMessageBox>
#include <utility>

namespace platform {

namespace {
std::function<void(const QString&, const QString&)>& messageHook() {
    static std::function<void(const QString&, const QString&)> hook;
    return hook;
}
} // namespace

void showMessage(QWidget* parent, const QString& caption, const QString& text) {
    if (const auto& hook = messageHook()) {
        hook(caption, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

void setMessageHookForTests(std::function<void(const QString& caption, const QString& text)> hook) {
    messageHook() = std::move(hook);
}

} // namespace platform
