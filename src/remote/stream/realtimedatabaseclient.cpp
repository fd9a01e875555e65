/*
 * Keeps local copies of database nodes current over long-lived HTTP streams.
 * RealtimeDatabaseClient gives each observation its own RealtimeValueStream. There, reply bytes go
 * through the parser to onEvent(), which updates the tree and emits the whole value, and this
 * reaches the observer's callback. Lost connections go through fail() and scheduleReconnect(),
 * whose timer calls connectTo() with the original address; a refused starting address or a
 * "cancel" goes to endForGood() instead. Many steps check m_stopped, because a slot or callback
 * may call stop() in the middle of one.
 */
#include "realtimedatabaseclient.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <algorithm>

Q_LOGGING_CATEGORY(lcRealtimeDatabase, PLOQ_APP_ID ".RealtimeDatabase")

namespace ploq::remote {

namespace {

bool isLoopbackHost(const QString &host)
{
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0)
        return true;
    // Only literal addresses parse here; other host names give a null address and are not looked
    // up, so they do not count as loopback.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

RealtimeValueStream::RealtimeValueStream(QNetworkAccessManager *network, const QUrl &url,
                                         const StreamOptions &options, QObject *parent)
    : QObject(parent)
    , m_network(network)
    , m_url(url)
    , m_options(options)
    , m_parser([this](const StreamEvent &event) { onEvent(event); })
    , m_nextRetryMs(options.firstRetryMs)
{
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, [this] {
        // A retry starts over from the original address with a fresh redirect allowance, not from
        // the host last redirected to.
        m_redirects = 0;
        connectTo(m_url);
    });
    m_idleTimer.setSingleShot(true);
    connect(&m_idleTimer, &QTimer::timeout, this, [this] {
        // The silent connection is dropped first, so its own finished signal cannot cause a second
        // failure report and reconnect.
        dropReply();
        fail(QStringLiteral("the stream was silent for %1 s").arg(m_options.idleTimeoutMs / 1000));
        scheduleReconnect();
    });
}

RealtimeValueStream::~RealtimeValueStream()
{
    stop();
}

QString RealtimeValueStream::refusalReason(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return QStringLiteral("not a valid address: %1").arg(url.toString());
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https")
        return {};
    if (scheme == u"http" && isLoopbackHost(url.host()))
        return {};
    return QStringLiteral("refused %1: only https addresses (or http on this machine) are allowed")
        .arg(url.toDisplayString());
}

void RealtimeValueStream::start()
{
    if (!m_stopped)
        return;
    m_stopped = false;
    // The address stays the same between retries, so a refusal ends the stream rather than
    // scheduling one.
    const QString refused = refusalReason(m_url);
    if (!refused.isEmpty()) {
        endForGood(refused);
        return;
    }
    m_redirects = 0;
    connectTo(m_url);
}

void RealtimeValueStream::stop()
{
    m_stopped = true;
    m_retryTimer.stop();
    m_idleTimer.stop();
    dropReply();
}

void RealtimeValueStream::dropReply()
{
    // abort() reports `finished` at once: let go of the reply first so that
    // a deliberate end stays silent.
    if (QNetworkReply *reply = m_reply.data()) {
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void RealtimeValueStream::connectTo(const QUrl &url)
{
    if (m_stopped)
        return;
    dropReply();
    // A half-received line of the old connection must not run into the new one. The tree is kept,
    // so value() still gives the last known value while reconnecting.
    m_parser.reset();
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/event-stream");
    request.setRawHeader("Cache-Control", "no-cache");
    // Redirects are followed by hand so that onFinished() can count them and check each target
    // with refusalReason().
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    QNetworkReply *reply = m_network->get(request);
    reply->setParent(this);
    m_reply = reply;
    connect(reply, &QNetworkReply::readyRead, this, &RealtimeValueStream::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &RealtimeValueStream::onFinished);
    // Started with the request, so it also limits the wait for the first bytes.
    if (m_options.idleTimeoutMs > 0)
        m_idleTimer.start(m_options.idleTimeoutMs);
}

void RealtimeValueStream::onReadyRead()
{
    QNetworkReply *reply = m_reply.data();
    if (!reply)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 200)
        return; // a redirect or an error page: read whole in onFinished
    // Any bytes of a 200 answer postpone the timeout, including the keep-alives that onEvent()
    // ignores.
    if (m_options.idleTimeoutMs > 0)
        m_idleTimer.start(m_options.idleTimeoutMs);
    m_parser.feed(reply->readAll());
}

void RealtimeValueStream::onFinished()
{
    QNetworkReply *reply = m_reply.data();
    if (!reply)
        return;
    // Letting go of the reply here keeps a later connectTo() or stop() from aborting a finished
    // one.
    m_reply = nullptr;
    m_idleTimer.stop();
    reply->deleteLater();
    if (m_stopped)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (isRedirect(status)) {
        // Location may be relative, so it is resolved against the address that answered.
        const QUrl target = reply->url().resolved(QUrl(QString::fromUtf8(reply->rawHeader("Location"))));
        // With maxRedirects at 5, the fifth redirect is still followed and the sixth fails, as 6 >
        // 5.
        if (++m_redirects > m_options.maxRedirects) {
            fail(QStringLiteral("more than %1 redirects").arg(m_options.maxRedirects));
        } else if (const QString refused = refusalReason(target); !refused.isEmpty()) {
            fail(QStringLiteral("redirect ") + refused);
        } else {
            qCDebug(lcRealtimeDatabase) << "redirected to" << target;
            connectTo(target);
            return;
        }
    } else if (status != 0 && status != 200) {
        fail(QStringLiteral("HTTP status %1").arg(status));
    } else if (reply->error() != QNetworkReply::NoError) {
        // Status 0 means that no HTTP answer came, so there are no event bytes to read. After a
        // 200, complete events received before the break still count.
        if (status == 200)
            m_parser.feed(reply->readAll());
        if (m_stopped) // a "cancel" in the last bytes
            return;
        fail(reply->errorString());
    } else {
        m_parser.feed(reply->readAll());
        if (m_stopped)
            return;
        fail(QStringLiteral("the server closed the stream"));
    }
    scheduleReconnect();
}

void RealtimeValueStream::onEvent(const StreamEvent &event)
{
    if (m_stopped)
        return;
    if (event.type == "keep-alive")
        return;
    if (event.type == "put" || event.type == "patch") {
        QJsonParseError error {};
        const QJsonDocument doc = QJsonDocument::fromJson(event.data, &error);
        const QJsonObject body = doc.object();
        if (error.error != QJsonParseError::NoError || !doc.isObject() || !body.value(u"path").isString()) {
            fail(QStringLiteral("malformed %1 event").arg(QString::fromUtf8(event.type)));
            return;
        }
        const QString path = body.value(u"path").toString();
        if (event.type == "put") {
            m_tree.put(path, body.value(u"data"));
        } else if (!m_tree.patch(path, body.value(u"data"))) {
            fail(QStringLiteral("malformed patch event"));
            return;
        }
        // Only an applied put or patch resets the pause; connecting alone does not, so a server
        // that accepts and then closes at once still meets growing pauses.
        m_nextRetryMs = m_options.firstRetryMs; // the connection works
        emit valueChanged(m_tree.value());
        return;
    }
    if (event.type == "cancel") {
        // The server no longer lets us read this node (its rules changed).
        const QString detail = QString::fromUtf8(event.data).trimmed();
        // Stopped before reporting, so later events in the same chunk are ignored and onFinished()
        // schedules no reconnect.
        stop();
        endForGood(QStringLiteral("cancelled by the server")
                   + (detail.isEmpty() || detail == u"null" ? QString() : QStringLiteral(": ") + detail));
        return;
    }
    if (event.type == "auth_revoked") {
        dropReply();
        fail(QStringLiteral("the server revoked the credentials"));
        scheduleReconnect();
        return;
    }
    qCDebug(lcRealtimeDatabase) << "ignored event" << event.type;
}

void RealtimeValueStream::fail(const QString &message)
{
    qCDebug(lcRealtimeDatabase) << m_url << message;
    emit failed(message);
}

void RealtimeValueStream::endForGood(const QString &reason)
{
    stop();
    qCWarning(lcRealtimeDatabase) << m_url << reason;
    emit failed(reason);
    emit ended(reason);
}

void RealtimeValueStream::scheduleReconnect()
{
    if (m_stopped)
        return;
    // The current pause is used, then doubled for the next time: with the defaults 1000, 2000,
    // 4000 and so on to 32000 ms, then 60000, since 64000 exceeds the limit.
    m_retryTimer.start(m_nextRetryMs);
    m_nextRetryMs = std::min(m_nextRetryMs * 2, m_options.maxRetryMs);
}

RealtimeDatabaseClient::RealtimeDatabaseClient(QNetworkAccessManager *network, const QUrl &databaseUrl,
                                               QObject *parent)
    : QObject(parent)
    , m_network(network)
    , m_database(databaseUrl)
{
}

RealtimeDatabaseClient::~RealtimeDatabaseClient()
{
    const auto streams = m_streams;
    m_streams.clear();
    qDeleteAll(streams);
}

QUrl RealtimeDatabaseClient::nodeUrl(const QString &path) const
{
    QUrl url = m_database;
    QString base = url.path();
    if (!base.endsWith(u'/'))
        base += u'/';
    QString node = path;
    while (node.startsWith(u'/'))
        node.remove(0, 1);
    // For a database at the root path, "/a/b" becomes "/a/b.json"; the node's leading slashes were
    // removed because base already ends in one.
    url.setPath(base + node + QStringLiteral(".json"));
    return url;
}

quint64 RealtimeDatabaseClient::observeValue(const QString &path, ValueCallback callback)
{
    if (!isConfigured())
        return 0;
    const quint64 handle = m_nextHandle++;
    auto *stream = new RealtimeValueStream(m_network, nodeUrl(path), m_options, this);
    connect(stream, &RealtimeValueStream::valueChanged, this, [callback = std::move(callback)](const QJsonValue &v) {
        callback(v);
    });
    connect(stream, &RealtimeValueStream::failed, this, &RealtimeDatabaseClient::failed);
    // Stored before start(), because a refused address emits failed() from within start(), before
    // the caller has the handle. Such a stream stays in m_streams until removeObserver().
    m_streams.insert(handle, stream);
    stream->start();
    return handle;
}

void RealtimeDatabaseClient::removeObserver(quint64 handle)
{
    // An unknown handle, 0 included, yields null and is ignored. Deletion is deferred because a
    // callback may remove its own observer while the stream is still emitting.
    if (RealtimeValueStream *stream = m_streams.take(handle)) {
        stream->stop();
        stream->deleteLater();
    }
}

} // namespace ploq::remote
