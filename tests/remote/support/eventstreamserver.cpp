/*
 * Plays an event-stream server on a loopback port, so that a test decides which bytes a client
 * receives and when. A connection waits until its whole request head has arrived and is then
 * answered once: with the redirect if one is set, else with the error status if one is set, else
 * with stream headers. Only sockets answered the last way join m_streams, the list that sending
 * writes to. Nothing is stored for clients that connect later, so a test must wait for an open
 * stream before it sends.
 */
#include "eventstreamserver.h"

#include <QTimer>

EventStreamServer::EventStreamServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &EventStreamServer::onConnection);
    m_server.listen(QHostAddress::LocalHost, 0);
}

QString EventStreamServer::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

int EventStreamServer::openStreams() const
{
    int open = 0;
    // Closed sockets stay listed until dropAll(), so the state is checked as well as the pointer.
    for (const auto &s : m_streams)
        open += s && s->state() == QAbstractSocket::ConnectedState;
    return open;
}

QByteArray EventStreamServer::event(const QByteArray &type, const QByteArray &data)
{
    return "event: " + type + "\ndata: " + data + "\n\n";
}

void EventStreamServer::send(const QByteArray &bytes)
{
    for (const auto &s : m_streams) {
        if (s && s->state() == QAbstractSocket::ConnectedState) {
            s->write(bytes);
            // Pushes the bytes out now, which keeps slow sends from being gathered into one larger
            // write.
            s->flush();
        }
    }
}

void EventStreamServer::sendEvent(const QByteArray &type, const QByteArray &data)
{
    send(event(type, data));
}

void EventStreamServer::sendSlowly(const QByteArray &bytes, int stepMs)
{
    const bool idle = m_slowLeft.isEmpty();
    m_slowLeft += bytes;
    // If bytes are still queued, the running timer chain picks up the new ones at its own pace,
    // and this call's stepMs is not used.
    if (idle)
        sendNextSlowByte(stepMs);
}

void EventStreamServer::sendNextSlowByte(int stepMs)
{
    if (m_slowLeft.isEmpty())
        return;
    send(m_slowLeft.left(1));
    m_slowLeft.remove(0, 1);
    QTimer::singleShot(stepMs, this, [this, stepMs] { sendNextSlowByte(stepMs); });
}

void EventStreamServer::dropAll()
{
    for (const auto &s : m_streams) {
        if (s)
            s->abort();
    }
    m_streams.clear();
}

void EventStreamServer::onConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        socket->setProperty("head", QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            if (socket->property("streaming").toBool())
                emit clientGone();
            // Deletion is deferred because the socket is still emitting the signal that led here.
            socket->deleteLater();
        });
    }
}

void EventStreamServer::onReadyRead(QTcpSocket *socket)
{
    // The head may arrive in pieces, so it is collected across reads until the empty line shows
    // up.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    if (socket->property("answered").toBool() || !head.contains("\r\n\r\n"))
        return;
    socket->setProperty("answered", true);
    m_requests << head.left(head.indexOf("\r\n\r\n"));
    if (!m_redirect.isEmpty()) {
        socket->write("HTTP/1.1 307 Temporary Redirect\r\nLocation: " + m_redirect.toUtf8()
                      + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    if (m_status != 0) {
        socket->write("HTTP/1.1 " + QByteArray::number(m_status)
                      + " Nope\r\nContent-Type: text/plain\r\nContent-Length: 4\r\nConnection: close\r\n\r\nnope");
        socket->disconnectFromHost();
        return;
    }
    // No Content-Length is given, so the body lasts until the connection closes.
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nCache-Control: no-cache\r\n"
                  "Connection: close\r\n\r\n");
    socket->flush();
    socket->setProperty("streaming", true);
    m_streams << socket;
    emit streamOpened();
}
