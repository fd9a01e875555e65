#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// One running window per user: the first process listens on a per-user local
// socket; a later launch connects, asks it to raise its window and ends.
// The socket lives in the user's 0700 runtime folder and accepts only the
// user's own connections; anything but the one known request is ignored.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // `key` names the socket; tests pass their own.
    explicit SingleInstance(const QString &key = QStringLiteral("app.ploq.Ploq"), QObject *parent = nullptr);
    ~SingleInstance() override;

    // Asks a running instance to raise its window. True when one answered;
    // this process should then end.
    bool raiseRunning(int timeoutMs = 1000);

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
    QLocalServer *m_server = nullptr;
};
