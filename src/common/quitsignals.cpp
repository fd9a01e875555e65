/*
 * Carries a signal from its handler to the event loop over a socket pair: the handler writes the
 * signal number as one byte, and the notifier reads it, emits received() and then asks the
 * application to quit. The descriptors are static because the handler is given no object, so one
 * instance at a time holds them.
 */
#include "quitsignals.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcQuitSignals, PLOQ_APP_ID ".QuitSignals")

namespace {
int s_fds[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

void onSignal(int number)
{
    const char byte = char(number);
    // Only async-signal-safe calls here.
    [[maybe_unused]] const ssize_t n = ::write(s_fds[1], &byte, 1);
}
}

QuitSignals::QuitSignals(QObject *parent)
    : QObject(parent)
{
    if (s_fds[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s_fds) != 0) {
        qCWarning(lcQuitSignals) << "quit signals are not handled";
        return;
    }
    ::fcntl(s_fds[1], F_SETFL, O_NONBLOCK);
    m_notifier = new QSocketNotifier(s_fds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        if (::read(s_fds[0], &byte, 1) != 1)
            return;
        qCInfo(lcQuitSignals) << "quitting on signal" << int(byte);
        emit received(int(byte));
        QCoreApplication::quit();
    });
    // Handlers go in last, when the socket and its notifier are ready.
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : kSignals)
        ::sigaction(number, &action, nullptr);
}

QuitSignals::~QuitSignals()
{
    if (!m_notifier)
        return;
    // Default actions come back before the descriptors close, so later signals do not reach a
    // handler without its socket.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int number : kSignals)
        ::sigaction(number, &action, nullptr);
    delete m_notifier;
    ::close(s_fds[0]);
    ::close(s_fds[1]);
    s_fds[0] = s_fds[1] = -1;
}
