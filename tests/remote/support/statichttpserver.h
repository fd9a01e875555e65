#pragma once

// A loopback HTTP server that answers every request with one fixed reply
// (status, content type, body) and records when each request came in.
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QTcpServer>

class StaticHttpServer : public QObject
{
    Q_OBJECT
public:
    explicit StaticHttpServer(QObject *parent = nullptr);

    quint16 port() const { return m_server.serverPort(); }
    QString baseUrl() const; // http://127.0.0.1:<port>

    void setReply(int status, const QByteArray &body, const QByteArray &contentType = "image/png");

    int requestCount() const { return int(m_paths.size()); }
    QList<QByteArray> paths() const { return m_paths; }

private:
    void onConnection();

    QTcpServer m_server;
    int m_status = 200;
    QByteArray m_body;
    QByteArray m_contentType = "image/png";
    QList<QByteArray> m_paths;
};

// A small PNG for the icon tests.
QByteArray testPng(int side = 32);
