#include "httpclient.h"

#include "logging.h"

#include <QNetworkAccessManager>

HttpCall::HttpCall(QNetworkReply *reply, Mode mode, int timeoutMs, int idleTimeoutMs, QObject *parent)
    : QObject(parent)
    , m_reply(reply)
    , m_mode(mode)
{
    reply->setParent(this);
    connect(reply, &QNetworkReply::metaDataChanged, this, &HttpCall::onMetaData);
    connect(reply, &QIODevice::readyRead, this, &HttpCall::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &HttpCall::onFinished);

    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &HttpCall::onTimeout);
    if (timeoutMs > 0)
        m_timer.start(timeoutMs);

    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(idleTimeoutMs);
    connect(&m_idleTimer, &QTimer::timeout, this, &HttpCall::onTimeout);
    if (idleTimeoutMs > 0)
        m_idleTimer.start();
}

HttpCall::~HttpCall()
{
    if (m_reply) {
        // Destroyed while running: end the transfer without reporting.
        m_done = true;
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void HttpCall::cancel()
{
    if (m_done || !m_reply)
        return;
    m_cancelled = true;
    // abort() emits finished synchronously; onFinished reports the cancellation.
    m_reply->abort();
}

void HttpCall::onTimeout()
{
    if (m_done || !m_reply)
        return;
    m_timedOut = true;
    m_reply->abort();
}

void HttpCall::emitHeadOnce()
{
    if (m_headSent || !m_reply)
        return;
    const QVariant st = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!st.isValid())
        return;
    m_status = st.toInt();
    m_headSent = true;
    QHash<QByteArray, QByteArray> headers;
    for (const auto &pair : m_reply->rawHeaderPairs())
        headers.insert(pair.first.toLower(), pair.second);
    emit head(m_status, headers);
}

bool HttpCall::bodyCutShort(int status) const
{
    if (!m_reply || status == 204 || status == 304 || (status >= 100 && status < 200))
        return false;
    // Qt inflates compressed bodies; the header then counts other bytes.
    if (m_reply->hasRawHeader("Content-Encoding"))
        return false;
    bool ok = false;
    const qint64 expected = m_reply->rawHeader("Content-Length").trimmed().toLongLong(&ok);
    return ok && m_received < expected;
}

void HttpCall::onMetaData()
{
    if (m_done)
        return;
    if (m_idleTimer.interval() > 0)
        m_idleTimer.start();
    emitHeadOnce();
}

void HttpCall::onReadyRead()
{
    if (m_done || !m_reply)
        return;
    if (m_idleTimer.interval() > 0)
        m_idleTimer.start();
    const QByteArray bytes = m_reply->readAll();
    if (bytes.isEmpty())
        return;
    m_received += bytes.size();
    if (m_mode == Mode::Whole) {
        m_body += bytes;
        return;
    }
    // A piece may arrive before the head is known; it is kept and sent after it.
    emitHeadOnce();
    const QString text = m_decoder.decode(bytes);
    if (!text.isEmpty())
        emit piece(text);
}

void HttpCall::onFinished()
{
    if (m_done)
        return;
    // Whatever is still buffered belongs before the completion.
    if (m_reply && !m_cancelled && !m_timedOut && m_reply->bytesAvailable() > 0)
        onReadyRead();
    if (m_done)
        return;
    m_done = true;
    m_timer.stop();
    m_idleTimer.stop();

    HttpResult result;
    if (m_reply) {
        const QVariant st = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        result.status = st.isValid() ? st.toInt() : 0;
    }
    if (m_mode == Mode::Stream && !m_cancelled && !m_timedOut) {
        if (!m_headSent && result.status != 0)
            emitHeadOnce();
        // Flush a trailing incomplete character as a replacement mark.
        const QString rest = m_decoder.decode(QByteArray());
        if (!rest.isEmpty())
            emit piece(rest);
    }
    result.body = m_body;

    const QNetworkReply::NetworkError err = m_reply ? m_reply->error() : QNetworkReply::UnknownNetworkError;
    if (m_cancelled) {
        result.failure = HttpResult::Failure::Cancelled;
        result.errorString = QStringLiteral("cancelled");
    } else if (m_timedOut) {
        result.failure = HttpResult::Failure::Timeout;
        result.errorString = QStringLiteral("The request timed out.");
    } else if (err == QNetworkReply::NoError && bodyCutShort(result.status)) {
        result.failure = HttpResult::Failure::Transport;
        result.errorString = QStringLiteral("The connection closed before the whole reply arrived.");
    } else if (err == QNetworkReply::NoError) {
        result.failure = HttpResult::Failure::None;
    } else if (result.status >= 400 && err >= QNetworkReply::ContentAccessDenied
               && err <= QNetworkReply::UnknownServerError) {
        // An HTTP error status: Qt's error code only restates it. After a good
        // status the same range (e.g. ProtocolFailure) is a real failure.
        result.failure = HttpResult::Failure::None;
    } else {
        result.failure = HttpResult::Failure::Transport;
        result.errorString = m_reply ? m_reply->errorString() : QStringLiteral("no reply");
    }

    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    qCDebug(lcHttp) << "finished" << result.status << int(result.failure) << result.errorString;
    emit finished(result);
    deleteLater();
}

HttpClient::HttpClient(QObject *parent)
    : QObject(parent)
    , m_nam(new QNetworkAccessManager(this))
{
    // Sealed bodies and the model list go only where they were sent: a
    // redirect is followed only within the same scheme, host and port.
    m_nam->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

HttpClient::~HttpClient()
{
    // The manager is the first child and would go first; a call aborting its
    // reply afterwards would reach the deleted manager.
    qDeleteAll(findChildren<HttpCall *>(Qt::FindDirectChildrenOnly));
}

HttpCall *HttpClient::postStream(QNetworkRequest request, const QByteArray &body, int idleTimeoutMs)
{
    QNetworkReply *reply = m_nam->post(request, body);
    return new HttpCall(reply, HttpCall::Mode::Stream, 0, idleTimeoutMs, this);
}

HttpCall *HttpClient::post(QNetworkRequest request, const QByteArray &body, int timeoutMs)
{
    QNetworkReply *reply = m_nam->post(request, body);
    return new HttpCall(reply, HttpCall::Mode::Whole, timeoutMs, 0, this);
}

HttpCall *HttpClient::get(QNetworkRequest request, int timeoutMs)
{
    QNetworkReply *reply = m_nam->get(request);
    return new HttpCall(reply, HttpCall::Mode::Whole, timeoutMs, 0, this);
}

QString HttpClient::bodyForLog(const QByteArray &body)
{
    if (body.size() <= kLoggedBodyBytes)
        return QString::fromUtf8(body);
    // Cut on a character boundary: drop a partial UTF-8 sequence at the end.
    qsizetype end = kLoggedBodyBytes;
    while (end > 0 && (quint8(body.at(end)) & 0xC0) == 0x80)
        --end;
    return QString::fromUtf8(body.left(end)) + QStringLiteral("… (%1 bytes in all)").arg(body.size());
}
