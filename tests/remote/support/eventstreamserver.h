#pragma once

// A loopback HTTP server that answers every GET with a text/event-stream and
// writes events into the open streams when a test asks, so a test decides
// what the client sees and when. It can also answer with a redirect or a
// status instead, and tells when a client goes away.
#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

class EventStreamServer : public QObject
{
    Q_OBJECT
public:
    explicit EventStreamServer(QObject *parent = nullptr);

    quint16 port() const { return m_server.serverPort(); }
    QString url(const QString &path = QStringLiteral("/Configurations.json")) const;

    // Every later request gets "307" with this Location (empty: streams again).
    void setRedirect(const QString &location) { m_redirect = location; }
    // Every later request gets this status with a short body (0: streams again).
    void setStatus(int status) { m_status = status; }

    // Requests received so far (heads only), and the streams open now.
    int requestCount() const { return int(m_requests.size()); }
    QList<QByteArray> requests() const { return m_requests; }
    int openStreams() const;

    // Writes to every open stream.
    void send(const QByteArray &bytes);
    void sendEvent(const QByteArray &type, const QByteArray &data);
    // Writes one byte per event-loop turn (with `stepMs` between).
    void sendSlowly(const QByteArray &bytes, int stepMs = 1);
    bool slowSendDone() const { return m_slowLeft.isEmpty(); }
    // Resets every open connection, as a failing network would.
    void dropAll();

    static QByteArray event(const QByteArray &type, const QByteArray &data);

signals:
    void streamOpened();
    void clientGone();

private:
    void onConnection();
    void onReadyRead(QTcpSocket *socket);
    void sendNextSlowByte(int stepMs);

    QTcpServer m_server;
    QList<QPointer<QTcpSocket>> m_streams;
    QList<QByteArray> m_requests;
    QString m_redirect;
    int m_status = 0;
    QByteArray m_slowLeft;
};
