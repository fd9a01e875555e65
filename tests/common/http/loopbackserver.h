#pragma once

// A one-connection HTTP server on loopback that answers with a script of raw
// byte steps, each after its own delay, so a test decides where reads split.
#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

class LoopbackServer : public QObject
{
    Q_OBJECT
public:
    struct Step
    {
        int delayMs = 0;
        QByteArray bytes;
        bool close = false; // reset the connection after this step
        bool closeClean = false; // close it in order (FIN) after this step
    };

    explicit LoopbackServer(QObject *parent = nullptr);

    quint16 port() const { return m_server.serverPort(); }
    QString url(const QString &path = QStringLiteral("/")) const;
    // Steps run once the whole request has arrived; no steps: never answer.
    void setScript(const QList<Step> &steps) { m_script = steps; }
    QByteArray request() const { return m_request; }

    static QByteArray chunk(const QByteArray &data);

private:
    void onConnection();
    void onReadyRead();
    void runStep(int index);

    QTcpServer m_server;
    QPointer<QTcpSocket> m_socket;
    QList<Step> m_script;
    QByteArray m_request;
    bool m_started = false;
};
