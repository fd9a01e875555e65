/*
 * Serves a stored reply over a free loopback port, so tests need no outside network. The
 * constructor starts listening, and onConnection then gives each accepted socket a handler that
 * gathers bytes until the request head is complete, logs the path and writes the current reply. A
 * reply set between requests therefore applies from the next answered one. All of it depends on a
 * running event loop in the server's thread. The PNG helper at the end builds image bodies in
 * memory.
 */
#include "statichttpserver.h"

#include <QBuffer>
#include <QImage>
#include <QTcpSocket>

StaticHttpServer::StaticHttpServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &StaticHttpServer::onConnection);
    // Port 0 lets the system pick a free port, so servers in parallel test runs don't collide;
    // read it back through port().
    m_server.listen(QHostAddress::LocalHost, 0);
}

QString StaticHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void StaticHttpServer::setReply(int status, const QByteArray &body, const QByteArray &contentType)
{
    m_status = status;
    m_body = body;
    m_contentType = contentType;
}

void StaticHttpServer::onConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // One head may arrive over several readyRead signals, so the partial bytes are kept on
            // the socket itself, apart from those of other connections.
            QByteArray head = socket->property("head").toByteArray() + socket->readAll();
            socket->setProperty("head", head);
            if (!head.contains("\r\n\r\n"))
                return;
            // Cleared so that a later request on the same connection starts with an empty head.
            socket->setProperty("head", QByteArray());
            const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
            // "GET /a.png HTTP/1.1" records "/a.png"; a malformed line still adds an empty entry,
            // so requestCount() stays right.
            m_paths << (requestLine.size() > 1 ? requestLine.at(1) : QByteArray());
            socket->write("HTTP/1.1 " + QByteArray::number(m_status) + " X\r\nContent-Type: " + m_contentType
                          + "\r\nContent-Length: " + QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body);
            socket->flush();
        });
    }
}

QByteArray testPng(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(QColor(40, 120, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
