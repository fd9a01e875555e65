#include "singleinstance.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QMutex>
#include <QSet>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcInstance, PLOQ_APP_ID ".SingleInstance")

namespace {
const QByteArray kRaise = QByteArrayLiteral("raise\n");
const QByteArray kAck = QByteArrayLiteral("ok\n");

bool isPrivateFolder(const QString &path)
{
    struct stat info = {};
    const QByteArray native = QFile::encodeName(path);
    return ::lstat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid()
        && (info.st_mode & 077) == 0;
}

QString socketFolder()
{
    // XDG_RUNTIME_DIR is the user's own 0700 folder; without it a 0700
    // folder of ours in the cache, never a shared place such as /tmp where
    // another user could take the name first.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(runtime))
        return runtime;
    const QString own
        = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/ploq-runtime");
    QDir().mkpath(own);
    QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return isPrivateFolder(own) ? own : QString();
}

// The instance lock: held by the running instance for its whole life (the
// system drops it when the process ends, however it ends). One descriptor per
// name and process, since a second open of the file would conflict with our
// own lock.
QMutex s_lockMutex;
QHash<QString, int> s_locks;
QSet<QString> s_listening;

enum class Lock { Ours, Theirs, Failed };

Lock takeLock(const QString &path)
{
    QMutexLocker guard(&s_lockMutex);
    if (s_locks.contains(path))
        return Lock::Ours;
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return Lock::Failed;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? Lock::Theirs : Lock::Failed;
    }
    s_locks.insert(path, fd);
    return Lock::Ours;
}
}

SingleInstance::SingleInstance(const QString &key, QObject *parent)
    : QObject(parent)
{
    const QString folder = socketFolder();
    if (folder.isEmpty()) {
        qCWarning(lcInstance) << "no private folder for the instance socket";
        return;
    }
    m_path = QDir(folder).filePath(QStringLiteral("%1-%2.sock").arg(key).arg(::getuid()));
    m_lockPath = QDir(folder).filePath(QStringLiteral("%1-%2.lock").arg(key).arg(::getuid()));
}

SingleInstance::~SingleInstance()
{
    if (m_server && m_server->isListening()) {
        m_server->close();
        QMutexLocker guard(&s_lockMutex);
        s_listening.remove(m_path);
    }
}

bool SingleInstance::raiseRunning(int timeoutMs)
{
    if (m_path.isEmpty())
        return false;
    // Whoever holds the lock is the running instance, busy or stopped; this
    // launch then only asks it to raise its window and ends.
    const Lock lock = takeLock(m_lockPath);
    if (lock == Lock::Failed)
        return false;
    if (lock == Lock::Ours) {
        // Taken now, so nobody else runs: this process is the instance. (A
        // listener of this very process, as in tests, is asked like another.)
        QMutexLocker guard(&s_lockMutex);
        if (!s_listening.contains(m_path))
            return false;
    }
    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (!socket.waitForConnected(timeoutMs) || socket.write(kRaise) < 0 || !socket.waitForBytesWritten(timeoutMs)) {
        qCInfo(lcInstance) << "the running instance did not take the request";
        return true;
    }
    while (socket.bytesAvailable() < kAck.size()) {
        if (!socket.waitForReadyRead(timeoutMs)) {
            qCInfo(lcInstance) << "the running instance did not answer";
            return true;
        }
    }
    return true;
}

bool SingleInstance::listen()
{
    if (m_server)
        return m_server->isListening();
    if (m_path.isEmpty() || takeLock(m_lockPath) != Lock::Ours)
        return false;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    if (m_server->listen(m_path)) {
        QMutexLocker guard(&s_lockMutex);
        s_listening.insert(m_path);
        return true;
    }
    if (m_server->serverError() == QAbstractSocket::AddressInUseError) {
        // Left behind by a process that ended without closing it (we hold
        // the instance lock, so it is stale).
        QLocalServer::removeServer(m_path);
        if (m_server->listen(m_path)) {
            QMutexLocker guard(&s_lockMutex);
            s_listening.insert(m_path);
            return true;
        }
    }
    qCWarning(lcInstance) << "cannot listen on" << m_path << m_server->errorString();
    return false;
}

bool SingleInstance::isListening() const
{
    return m_server && m_server->isListening();
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() < kRaise.size())
                return;
            const QByteArray request = socket->read(kRaise.size());
            if (request == kRaise) {
                socket->write(kAck);
                socket->flush();
                emit raiseRequested();
            }
            socket->disconnectFromServer();
        });
    }
}
