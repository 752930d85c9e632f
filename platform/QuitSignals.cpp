#include "platform/QuitSignals.h"
#include "platform/MessageBox.h"
#include <QPointer>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler may only do async-signal-safe work: it writes one byte, and the event
// loop does the rest.
int wakeFds[2] = {-1, -1};
// Set by a signal, cleared once the close it asked for has run.
volatile sig_atomic_t pending = 0;
QPointer<QSocketNotifier> notifier;

void onQuitSignal(int sig) {
    if (pending) {
        // The first request is stuck (the event loop does not run, or the close hangs): end
        // the way the signal ends a program that does not catch it.
        std::signal(sig, SIG_DFL);
        std::raise(sig);
        return;
    }
    pending = 1;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(wakeFds[0], &byte, 1);
}

} // namespace

namespace platform {

void closeOnQuitSignals(QWidget* window) {
    if (wakeFds[0] < 0) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, wakeFds) != 0) return;
        struct sigaction action = {};
        action.sa_handler = onQuitSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int sig : {SIGTERM, SIGHUP, SIGINT})
            sigaction(sig, &action, nullptr);
    }
    delete notifier;
    notifier = new QSocketNotifier(wakeFds[1], QSocketNotifier::Read, window);
    QPointer<QWidget> target(window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [target] {
        char buffer[16];
        [[maybe_unused]] const ssize_t n = ::read(wakeFds[1], buffer, sizeof buffer);
        if (target) {
            platform::setMessagesToStandardError(true);
            // A window that stays open goes on with the user, who can answer boxes.
            if (!target->close()) platform::setMessagesToStandardError(false);
        }
        pending = 0;
    });
}

} // namespace platform
