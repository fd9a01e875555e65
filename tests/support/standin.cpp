/*
 * Starts a Python server as a child process, learns its port through a file and talks to it over a
 * plain blocking socket. The constructor ends either with a non-zero m_port or with the reason in
 * m_error, and control calls made without a port fail at once. The control methods go through
 * call(), while requests() reads the log the server writes into m_dir. That folder is the first
 * member, so it is removed last, after the destructor has stopped the process that writes there.
 */
#include "standin.h"

#include "common/settings.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QThread>

namespace {
QString sourcePath(const char *relative)
{
    return QStringLiteral(PLOQ_SOURCE_DIR "/") + QLatin1String(relative);
}

QList<QJsonObject> objectsOf(const QJsonArray &array)
{
    QList<QJsonObject> list;
    for (const QJsonValue &v : array)
        list.append(v.toObject());
    return list;
}
}

StandIn::StandIn(const QStringList &extraArgs)
{
    // The server gets the same file on its command line, so config() and publicKey() describe what
    // it was started with.
    QFile configFile(sourcePath("tests/standin/config.json"));
    if (configFile.open(QIODevice::ReadOnly))
        m_config = QJsonDocument::fromJson(configFile.readAll()).object();
    if (!m_dir.isValid() || m_config.isEmpty()) {
        m_error = QStringLiteral("no temporary folder or no stand-in config");
        return;
    }
    const QString portFile = m_dir.filePath(QStringLiteral("port"));
    // Port 0 lets the system pick a free port, so tests running side by side do not collide. The
    // number comes back through the port file.
    QStringList args {sourcePath("tests/standin/standin.py"),
                      QStringLiteral("--host"),
                      QStringLiteral("127.0.0.1"),
                      QStringLiteral("--port"),
                      QStringLiteral("0"),
                      QStringLiteral("--config"),
                      sourcePath("tests/standin/config.json"),
                      QStringLiteral("--port-file"),
                      portFile,
                      QStringLiteral("--log"),
                      m_dir.filePath(QStringLiteral("requests.jsonl")),
                      QStringLiteral("--quiet"),
                      QStringLiteral("--piece-delay"),
                      QStringLiteral("0.001")};
    args += extraArgs;
    // Files instead of pipes: no event loop drains a pipe here, and a full one would block the
    // server. The error text is also read back below when the start fails.
    m_process.setStandardOutputFile(m_dir.filePath(QStringLiteral("stdout.txt")));
    m_process.setStandardErrorFile(m_dir.filePath(QStringLiteral("stderr.txt")));
    m_process.start(QStringLiteral("/usr/bin/python3"), args);
    if (!m_process.waitForStarted(10000)) {
        m_error = QStringLiteral("could not start /usr/bin/python3: ") + m_process.errorString();
        return;
    }
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        QFile f(portFile);
        if (f.open(QIODevice::ReadOnly)) {
            // An empty file converts to 0, which counts as not ready, so polling continues until a
            // number appears or the 20 seconds are over.
            m_port = quint16(f.readAll().trimmed().toUInt());
            if (m_port)
                return;
        }
        QThread::msleep(20);
    }
    QFile err(m_dir.filePath(QStringLiteral("stderr.txt")));
    err.open(QIODevice::ReadOnly);
    m_error = QStringLiteral("the stand-in did not start: ") + QString::fromUtf8(err.readAll());
}

StandIn::~StandIn()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // Waiting ends the child before its folder is deleted. One that ignores the polite request for
    // five seconds is killed.
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool StandIn::isRunning() const
{
    return m_port != 0 && m_process.state() == QProcess::Running;
}

QUrl StandIn::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

QUrl StandIn::url(const QString &path) const
{
    return QUrl(baseUrl().toString() + path);
}

QString StandIn::publicKey() const
{
    return m_config.value(QStringLiteral("publicKey")).toString();
}

QJsonObject StandIn::config() const
{
    return m_config;
}

QList<QJsonObject> StandIn::requests() const
{
    QList<QJsonObject> list;
    QFile log(m_dir.filePath(QStringLiteral("requests.jsonl")));
    if (!log.open(QIODevice::ReadOnly))
        return list;
    // The log holds one JSON object per line. A line that does not parse still adds an empty
    // object, so the list keeps one entry per non-blank line.
    while (!log.atEnd()) {
        const QByteArray line = log.readLine().trimmed();
        if (!line.isEmpty())
            list.append(QJsonDocument::fromJson(line).object());
    }
    return list;
}

QList<QJsonObject> StandIn::access() const
{
    QByteArray body;
    // A failed exchange and a server that received nothing both give an empty list.
    if (call("GET", QStringLiteral("/control/access"), {}, &body) != 200)
        return {};
    return objectsOf(QJsonDocument::fromJson(body).array());
}

bool StandIn::pushFault(const QJsonObject &fault, const QString &route, int count)
{
    QJsonObject spec = fault;
    // The arguments replace any "route" or "count" already present in the fault.
    spec.insert(QStringLiteral("route"), route);
    spec.insert(QStringLiteral("count"), count);
    return call("POST", QStringLiteral("/control/fault"), QJsonDocument(spec).toJson(QJsonDocument::Compact)) == 200;
}

bool StandIn::setOptions(const QJsonObject &options)
{
    return call("POST", QStringLiteral("/control/options"), QJsonDocument(options).toJson(QJsonDocument::Compact))
        == 200;
}

bool StandIn::reset()
{
    QFile::resize(m_dir.filePath(QStringLiteral("requests.jsonl")), 0);
    return call("POST", QStringLiteral("/control/reset")) == 200;
}

void StandIn::applyTo(Settings &settings) const
{
    const QString base = baseUrl().toString();
    settings.setValue(Settings::BackendBaseURL, base);
    settings.setValue(Settings::BackendPublicKey, publicKey());
    settings.setValue(Settings::StorageHost, base);
    settings.setValue(Settings::UpdateFeedURL, base + QStringLiteral("/download/appcast.xml"));
    settings.sync();
}

int StandIn::call(const QByteArray &method, const QString &path, const QByteArray &body, QByteArray *replyBody) const
{
    if (!m_port)
        return 0;
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), m_port);
    if (!socket.waitForConnected(5000))
        return 0;
    // With "Connection: close" the end of the reply is the end of the connection, so the read loop
    // below needs no length or chunk parsing.
    QByteArray request = method + ' ' + path.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    if (!body.isEmpty())
        request += "Content-Type: application/json\r\n";
    request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    socket.write(request);
    if (!socket.waitForBytesWritten(5000))
        return 0;
    QByteArray reply;
    QDeadlineTimer deadline(10000);
    while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        // The floor of 1 ms keeps the timeout positive, because a negative one would wait forever.
        if (socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            reply += socket.readAll();
    }
    // Picks up bytes that arrived together with the close, after which the loop no longer runs.
    reply += socket.readAll();
    const qsizetype headEnd = reply.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return 0;
    // "HTTP/1.1 200 OK" splits into three parts and the second gives 200. A status that is not a
    // number becomes 0, the same as a failure.
    const QList<QByteArray> statusLine = reply.left(reply.indexOf("\r\n")).split(' ');
    if (replyBody)
        *replyBody = reply.mid(headEnd + 4);
    return statusLine.size() >= 2 ? statusLine.at(1).toInt() : 0;
}
