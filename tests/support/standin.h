#pragma once

// Runs the stand-in backend (tests/standin/standin.py) as a child process on a
// free loopback port for one test. Control calls are blocking and run no event
// loop, so they never deliver a test's pending network signals early.
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

class Settings;

class StandIn
{
public:
    // `extraArgs` are appended to the stand-in's command line and override the
    // test defaults (--quiet --piece-delay 0.001), e.g. {"--stream-mode", "framed"}.
    explicit StandIn(const QStringList &extraArgs = {});
    ~StandIn();
    StandIn(const StandIn &) = delete;
    StandIn &operator=(const StandIn &) = delete;

    // False when the server did not come up; errorString() says why.
    bool isRunning() const;
    QString errorString() const { return m_error; }

    QUrl baseUrl() const; // http://127.0.0.1:<port>
    QUrl url(const QString &path) const;
    QString publicKey() const; // base64 of the stand-in's X25519 public key
    QJsonObject config() const; // the shared test config (keys and labels)

    // Opened sealed requests in arrival order, read from the stand-in's log:
    // {"seq", "time", "route" ("chat"/"title"/"summary"), "path", "headers",
    //  "request" (the opened inner JSON), "innerBytes"}.
    QList<QJsonObject> requests() const;
    // Every request received: {"method", "path", "query", "headers", "status"}.
    QList<QJsonObject> access() const;

    // Queues `fault` for the next `count` requests of `route` ("chat", "title",
    // "summary", "models"); fields as in tests/standin/README.md.
    bool pushFault(const QJsonObject &fault, const QString &route = QStringLiteral("chat"), int count = 1);
    // Persistent options: streamMode, pieceSize, pieceDelay, modelsVariant.
    bool setOptions(const QJsonObject &options);
    // Forgets queued faults and received requests (the log file is emptied too).
    bool reset();

    // Points the app's backend settings at this stand-in.
    void applyTo(Settings &settings) const;

    // A blocking HTTP exchange with the stand-in; returns the status (0 on failure).
    int call(const QByteArray &method, const QString &path, const QByteArray &body = {},
             QByteArray *replyBody = nullptr) const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QJsonObject m_config;
    quint16 m_port = 0;
    QString m_error;
};
