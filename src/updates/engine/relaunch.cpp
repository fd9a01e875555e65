#include "relaunch.h"

#include "signedupdaterengine.h"

#include <QDeadlineTimer>
#include <QThread>
#include <cerrno>
#include <csignal>

namespace ploq::updates {

qint64 relaunchedAfterPid(const QStringList &arguments)
{
    const qsizetype at = arguments.indexOf(SignedUpdaterEngine::relaunchArgument());
    if (at < 0 || at + 1 >= arguments.size())
        return 0;
    bool ok = false;
    const qint64 pid = arguments.at(at + 1).toLongLong(&ok);
    return ok && pid > 1 ? pid : 0;
}

bool waitForExit(qint64 pid, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (::kill(pid_t(pid), 0) == 0 || errno == EPERM) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

} // namespace ploq::updates
