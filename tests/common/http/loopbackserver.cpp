/*
 * Accepts a loopback connection, gathers the request until its head and the declared body are in,
 * then plays the script from step 0. Each step is a one-shot timer that writes its bytes and then
 * ends the connection or schedules the next step. The script has to be set before the request is
 * complete: m_started is set even when the script is empty, and later reads start nothing.
 */
#include "loopbackserver.h"

#include <QTimer>

LoopbackServer::LoopbackServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackServer::onConnection);
    // Port 0 lets the system pick a free port, which port() then reports.
    m_server.listen(QHostAddress::LocalHost, 0);
}

QString LoopbackServer::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

QByteArray LoopbackServer::chunk(const QByteArray &data)
{
    // The size goes out in hex, as chunked coding wants: ten bytes are announced as "a".
    return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
}

void LoopbackServer::onConnection()
{
    QTcpSocket *socket = m_server.nextPendingConnection();
    if (m_socket) { // one exchange per test
        socket->abort();
        socket->deleteLater();
        return;
    }
    m_socket = socket;
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, &LoopbackServer::onReadyRead);
}

void LoopbackServer::onReadyRead()
{
    m_request += m_socket->readAll();
    const qsizetype headEnd = m_request.indexOf("\r\n\r\n");
    if (m_started || headEnd < 0)
        return;
    qsizetype length = 0;
    // Splitting on '\n' leaves a '\r' on each line, which trimmed() drops: "Content-Length: 2\r"
    // gives 2.
    for (const QByteArray &line : m_request.left(headEnd).split('\n')) {
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    }
    if (m_request.size() < headEnd + 4 + length)
        return;
    m_started = true;
    if (!m_script.isEmpty())
        runStep(0);
}

void LoopbackServer::runStep(int index)
{
    const Step step = m_script.at(index);
    QTimer::singleShot(step.delayMs, this, [this, index, step] {
        if (!m_socket)
            return;
        m_socket->write(step.bytes);
        m_socket->flush();
        if (step.close) {
            m_socket->abort();
            return;
        }
        if (step.closeClean) {
            m_socket->disconnectFromHost();
            return;
        }
        if (index + 1 < m_script.size())
            runStep(index + 1);
    });
}
