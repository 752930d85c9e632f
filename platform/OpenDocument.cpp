#include "platform/OpenDocument.h"
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <cstdio>
#include <utility>

namespace platform {

namespace {
std::function<bool(const QString&)>& openHook() {
    static std::function<bool(const QString&)> hook;
    return hook;
}
} // namespace

bool openDocument(const QString& path) {
    if (const auto& hook = openHook()) return hook(path);
    if (qEnvironmentVariableIsSet("GRYT_TEST_PRINT_DOCUMENTS")) {
        std::printf("%s\n", path.toLocal8Bit().constData());
        std::fflush(stdout);
        return QFileInfo::exists(path);
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void setOpenDocumentHookForTests(std::function<void(const QString& path)> hook) {
    if (!hook) {
        openHook() = nullptr;
        return;
    }
    openHook() = [hook = std::move(hook)](const QString& path) {
        hook(path);
        return true;
    };
}

void setOpenDocumentResultHookForTests(std::function<bool(const QString& path)> hook) {
    openHook() = std::move(hook);
}

} // namespace platform
