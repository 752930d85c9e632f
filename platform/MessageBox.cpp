#include "platform/MessageBox.h"
#include <QMessageBox>
#include <utility>

namespace platform {

namespace {
using Hook = std::function<void(const QString&, const QString&, const QString&)>;
Hook& messageHook() {
    static Hook hook;
    return hook;
}
} // namespace

void showMessage(QWidget* parent, const QString& caption, const QString& text,
                 const QString& detail) {
    if (const auto& hook = messageHook()) {
        hook(caption, text, detail);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    if (!detail.isEmpty()) box.setInformativeText(detail);
    box.exec();
}

void setMessageHookForTests(Hook hook) {
    messageHook() = std::move(hook);
}

} // namespace platform
