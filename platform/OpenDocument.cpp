#include "platform/OpenDocument.h"
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <utility>

extern char** environ;

namespace platform {

namespace {

std::function<bool(const QString&)>& openHook() {
    static std::function<bool(const QString&)> hook;
    return hook;
}

QString& openerForTests() {
    static QString program;
    return program;
}

// xdg-open's documented exit statuses.
QString openerReason(const QString& opener, int status) {
    const QString name = QFileInfo(opener).fileName();
    switch (status) {
    case 1:
        return QCoreApplication::translate("OpenDocument",
                                           "%1 did not understand its command line.")
            .arg(name);
    case 2:
        return QCoreApplication::translate("OpenDocument", "%1 did not find the file.").arg(name);
    case 3:
        return QCoreApplication::translate("OpenDocument", "%1 found no program to show it.")
            .arg(name);
    case 4:
        return QCoreApplication::translate("OpenDocument", "%1 could not show it.").arg(name);
    default:
        return QCoreApplication::translate("OpenDocument", "%1 ended with status %2.")
            .arg(name)
            .arg(status);
    }
}

// Starts program with the file as its only argument, as a child of this process; stdin reads
// nothing, the rest goes where the program's own output goes. -1 when it cannot start.
pid_t spawnOpener(const QString& program, const QString& path) {
    const QByteArray file = QFile::encodeName(program);
    const QByteArray argument = QFile::encodeName(path);
    char* argv[] = {const_cast<char*>(file.constData()), const_cast<char*>(argument.constData()),
                    nullptr};
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return -1;
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, file.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

// Reaps the opener when it ends, checking often at first and then seldom: an opener that hands
// the file over ends at once, one that waits for its viewer may run for hours.
void watchOpener(pid_t pid, const QString& opener, QObject* context,
                 std::function<void(const QString&)> onFailure) {
    auto* timer = new QTimer(context ? context : QCoreApplication::instance());
    int polls = 0;
    QObject::connect(
        timer, &QTimer::timeout, timer, [=, onFailure = std::move(onFailure)]() mutable {
            int status = 0;
            const pid_t done = waitpid(pid, &status, WNOHANG);
            if (done == 0) {
                if (++polls == 50) timer->setInterval(1000);
                return;
            }
            timer->stop();
            timer->deleteLater();
            if (done < 0) return; // reaped elsewhere: nothing to tell
            QString reason;
            if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
                reason = openerReason(opener, WEXITSTATUS(status));
            else if (WIFSIGNALED(status))
                reason = QCoreApplication::translate("OpenDocument", "%1 was ended by signal %2.")
                             .arg(QFileInfo(opener).fileName())
                             .arg(WTERMSIG(status));
            if (!reason.isEmpty() && onFailure) onFailure(reason);
        });
    timer->start(20);
}

} // namespace

bool openDocument(const QString& path, QObject* context,
                  std::function<void(const QString& reason)> onFailure) {
    if (const auto& hook = openHook()) return hook(path);
    if (qEnvironmentVariableIsSet("GRYT_TEST_PRINT_DOCUMENTS")) {
        std::printf("%s\n", path.toLocal8Bit().constData());
        std::fflush(stdout);
        return QFileInfo::exists(path);
    }
    const QString opener = !openerForTests().isEmpty()
                               ? openerForTests()
                               : QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // Without xdg-open, Qt's own way is all there is, and it cannot tell a failure later.
    if (opener.isEmpty()) return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    const pid_t pid = spawnOpener(opener, path);
    if (pid < 0) return false;
    // Without a context nobody listens, but the opener is still reaped.
    watchOpener(pid, opener, context, std::move(onFailure));
    return true;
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

void setDocumentOpenerForTests(const QString& program) {
    openerForTests() = program;
}

} // namespace platform
