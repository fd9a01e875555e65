#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// One running window per user: the first process holds a lock file for its
// whole life and listens on a per-user local socket; a later launch finds the
// lock taken, asks over the socket for the window to be raised and ends, even
// when the running instance is too busy (or stopped) to answer. Both files live
// in the user's 0700 runtime folder (or a 0700 folder of ours in the cache);
// the socket accepts only the user's own connections, and anything but the one
// known request is ignored.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // `key` names the socket; tests pass their own.
    explicit SingleInstance(const QString &key = QStringLiteral("app.ploq.Ploq"), QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when another instance runs (it holds the lock); it has been asked
    // to raise its window and this process should end. False: this process
    // now holds the lock and is the instance.
    bool raiseRunning(int timeoutMs = 5000);

    // Becomes the running instance; false when the socket cannot be made.
    bool listen();
    bool isListening() const;

    // The socket's full path.
    QString socketPath() const { return m_path; }

signals:
    // A later launch asked for the window.
    void raiseRequested();

private:
    void onNewConnection();

    QString m_path;
    QString m_lockPath;
    QLocalServer *m_server = nullptr;
};
