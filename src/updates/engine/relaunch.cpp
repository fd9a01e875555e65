#include "relaunch.h"

#include "signedupdaterengine.h"

#include <QDeadlineTimer>
#include <QFile>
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

namespace {
// A process that has ended but was not yet reaped by its parent still
// answers kill(pid, 0), yet holds nothing any more once its other threads
// are gone too: until then they share its open files (and so its locks).
bool hasEnded(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return false;
    // After the name: state (field 3) ... num_threads (field 20).
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    return fields.size() > 17 && fields.at(0) == "Z" && fields.at(17).toInt() <= 1;
}
}

bool waitForExit(qint64 pid, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while ((::kill(pid_t(pid), 0) == 0 || errno == EPERM) && !hasEnded(pid)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

} // namespace ploq::updates
