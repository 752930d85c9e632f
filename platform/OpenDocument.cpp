#include "platform/OpenDocument.h"
#include <QDesktopServices>
#include <QUrl>
#include <utility>

namespace platform {

namespace {
std::function<void(const QString&)>& openHook() {
    static std::function<void(const QString&)> hook;
    return hook;
}
} // namespace

bool openDocument(const QString& path) {
    if (const auto& hook = openHook()) {
        hook(path);
        return true;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void setOpenDocumentHookForTests(std::function<void(const QString& path)> hook) {
    openHook() = std::move(hook);
}

} // namespace platform
