/*
 * Runs one generation as a chain of event-loop callbacks: attempt() posts the sealed request,
 * onAttemptFinished() judges the reply, download() fetches the returned address, and a worker
 * thread decodes the bytes for onDecoded(). The post and the download follow each other, so they
 * share m_reply, m_timeout and m_timedOut, which are reset for each transfer. Failed posts can be
 * repeated after a pause, whereas a failure from the download onwards ends the run. m_cancelled
 * and m_done guard the end: at most one of succeeded or failed is emitted, and neither after
 * cancel().
 */
#include "imagerun.h"

#include "common/settings.h"
#include "engine/crypto/payloadcrypto.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QtConcurrent/QtConcurrentRun>

Q_LOGGING_CATEGORY(lcImageRun, PLOQ_APP_ID ".ImageRun")

using imagerequest::Failure;

ImageRun::ImageRun(const Config &config, const QString &query, const std::optional<AspectRatio> &preset,
                   QObject *parent)
    : QObject(parent)
    , m_config(config)
    , m_request(imagerequest::buildRequest(query, preset))
{
    // Nobody can be connected to failed() during construction, so the failure is kept here and
    // start() reports it. A query of nothing but spaces ends up here too, because the prompt is
    // trimmed.
    if (m_request.positivePrompt.isEmpty())
        m_emptyPrompt = Failure::emptyPrompt();
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, &ImageRun::onTimeout);
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &ImageRun::attempt);
    // Connected once, before a future is set, so the end of a quick decode cannot be missed.
    connect(&m_decoding, &QFutureWatcher<imagecodec::Decoded>::finished, this, &ImageRun::onDecoded);
}

ImageRun::~ImageRun()
{
    cancel();
}

void ImageRun::start()
{
    // Queued so that even an immediate failure is emitted after the caller has had time to
    // connect. With this as the context, the call is dropped if the run is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_cancelled)
                return;
            if (m_emptyPrompt) {
                fail(*m_emptyPrompt);
                return;
            }
            attempt();
        },
        Qt::QueuedConnection);
}

void ImageRun::cancel()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    m_pause.stop();
    m_timeout.stop();
    // A decode already on the worker cannot be interrupted. It finishes on its own data, but its
    // result no longer reaches onDecoded().
    m_decoding.disconnect(this);
    dropReply();
}

void ImageRun::dropReply()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    // abort() reports synchronously; nothing of this reply may reach us now.
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void ImageRun::onTimeout()
{
    if (!m_reply)
        return;
    // Must be set before abort(), which emits finished() synchronously: the finish handlers read
    // this flag to report a timeout instead of a network error.
    m_timedOut = true;
    m_reply->abort(); // finishes with OperationCanceledError; m_timedOut tells it apart
}

void ImageRun::attempt()
{
    if (m_cancelled)
        return;
    // Counted before sealing, so the number is 1 in the first attemptStarted(). A sealing failure
    // goes straight to fail() and is not retried.
    ++m_attempts;
    // Sealed anew each time: a fresh key, stamp and request id.
    const SealResult sealed = PayloadCrypto::encrypt(m_request, *m_config.settings);
    if (!sealed) {
        fail(Failure::sealing(sealed.error().message));
        return;
    }
    QNetworkRequest post(imagerequest::endpoint(m_config.settings->backendBaseURL()));
    post.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    emit attemptStarted(m_attempts);
    // A slot connected to attemptStarted() may have called cancel(); without this second check the
    // request would still be posted.
    if (m_cancelled)
        return;
    m_timedOut = false;
    m_reply = m_config.network->post(post, sealed.envelope().toJsonBytes());
    m_reply->setParent(this);
    connect(m_reply, &QNetworkReply::finished, this, &ImageRun::onAttemptFinished);
    // Limits the whole transfer, not its idle time: progress does not restart the timer.
    m_timeout.start(m_config.timeoutMs);
}

namespace {
// The failure of a finished reply that brought no usable status.
Failure transferFailure(QNetworkReply *reply, bool timedOut)
{
    if (timedOut)
        return Failure::timeout();
    return Failure::transport(reply->error(), reply->errorString());
}

// Returns 0 when no HTTP status arrived; the callers test for that value.
int statusOf(QNetworkReply *reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() ? status.toInt() : 0;
}
}

void ImageRun::onAttemptFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply || m_cancelled)
        return;
    // Cleared before the outcome is handled, since that may begin the next transfer. The local
    // pointer stays valid here because deleteLater() waits for the event loop.
    m_reply = nullptr;
    m_timeout.stop();
    reply->deleteLater();

    // The status decides first: Qt reports 4xx and 5xx as errors too.
    const int status = statusOf(reply);
    const QNetworkReply::NetworkError error = reply->error();
    // True when the error merely restates the HTTP status. A 404 with ContentNotFoundError passes,
    // so its body goes on to readReply(); a 200 with RemoteHostClosedError does not and becomes a
    // transport failure.
    const bool statusOnlyError = error == QNetworkReply::NoError
        || (status >= 400 && error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownServerError);
    if (m_timedOut || status == 0 || !statusOnlyError) {
        if (!m_timedOut && status == 0 && error == QNetworkReply::NoError) {
            onAttemptFailed(Failure::noHttpResponse());
            return;
        }
        onAttemptFailed(transferFailure(reply, m_timedOut));
        return;
    }
    const QByteArray body = reply->readAll();
    // A connection closed before the announced length can end with no error
    // at all: it is a cut, not an answer.
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // With 500 bytes announced and 300 received, this counts as a lost connection and can be
    // retried. A reply without a Content-Length skips the test.
    if (length.isValid() && body.size() < length.toLongLong()) {
        onAttemptFailed(Failure::transport(QNetworkReply::RemoteHostClosedError,
                                           QStringLiteral("The connection closed before the whole reply arrived.")));
        return;
    }
    const imagerequest::Reply result = imagerequest::readReply(status, body);
    if (result.failure) {
        onAttemptFailed(*result.failure);
        return;
    }
    qCDebug(lcImageRun) << "image address after" << m_attempts << "attempts";
    download(*result.imageURL);
}

void ImageRun::onAttemptFailed(const Failure &failure)
{
    qCDebug(lcImageRun) << "attempt" << m_attempts << "failed:" << failure.description;
    // The last failure is the one reported. With four attempts the pauses are 700, 1400 and 2100
    // ms, and the fourth failure ends the run.
    if (!imagerequest::isRetriable(failure) || m_attempts >= imagerequest::MaxAttempts) {
        fail(failure);
        return;
    }
    m_pause.start(m_attempts * imagerequest::PauseStepMs);
}

void ImageRun::download(const QUrl &url)
{
    if (m_cancelled)
        return;
    // The address comes from the server's reply, so it is checked before any request is sent to
    // it.
    if (const std::optional<QString> refusal = imagerequest::refuseImageAddress(url)) {
        fail(Failure::download(*refusal));
        return;
    }
    QNetworkRequest get(url);
    m_downloaded.clear();
    m_downloadRefusal.reset();
    m_timedOut = false;
    m_reply = m_config.network->get(get);
    m_reply->setParent(this);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &ImageRun::onDownloadHead);
    connect(m_reply, &QIODevice::readyRead, this, &ImageRun::onDownloadRead);
    connect(m_reply, &QNetworkReply::finished, this, &ImageRun::onDownloadFinished);
    m_timeout.start(m_config.timeoutMs);
}

// Judges the download by its headers, so an unsuitable reply is stopped before its body has been
// transferred.
void ImageRun::onDownloadHead()
{
    if (!m_reply || m_downloadRefusal)
        return;
    const int status = statusOf(m_reply);
    if (status == 0)
        return;
    QString refusal;
    const QString type = m_reply->header(QNetworkRequest::ContentTypeHeader).toString().trimmed().toLower();
    // A missing length reads as 0 and passes the size test below; onDownloadRead() then enforces
    // the limit on the bytes that really arrive.
    const qint64 length = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (status < 200 || status > 299)
        refusal = QStringLiteral("The image download failed: HTTP %1.").arg(status);
    else if (!type.startsWith(QLatin1String("image/")))
        refusal = QStringLiteral("The image download is not an image (%1).")
                      .arg(type.isEmpty() ? QStringLiteral("no content type") : type);
    else if (length > m_config.maxImageBytes)
        refusal = QStringLiteral("The image is larger than %1 MiB.").arg(m_config.maxImageBytes / (1024 * 1024));
    if (!refusal.isEmpty()) {
        // Stored before abort(), because onDownloadFinished() runs inside that call and reads the
        // reason. On return m_reply is already null.
        m_downloadRefusal = refusal;
        m_reply->abort();
    }
}

void ImageRun::onDownloadRead()
{
    if (!m_reply || m_downloadRefusal)
        return;
    m_downloaded += m_reply->readAll();
    // Exactly maxImageBytes is accepted, one byte more is refused. Checking after each chunk keeps
    // an unannounced large body from piling up in memory.
    if (m_downloaded.size() > m_config.maxImageBytes) {
        m_downloaded.clear();
        m_downloadRefusal
            = QStringLiteral("The image is larger than %1 MiB.").arg(m_config.maxImageBytes / (1024 * 1024));
        m_reply->abort();
    }
}

void ImageRun::onDownloadFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply || m_cancelled)
        return;
    // Collects bytes not yet announced by readyRead. m_reply has to remain set until after this
    // call, as onDownloadRead() returns early without it.
    if (!m_downloadRefusal && !m_timedOut)
        onDownloadRead();
    m_reply = nullptr;
    m_timeout.stop();
    reply->deleteLater();

    // Tested first: a refused download was aborted, so its reply also carries an error that would
    // hide the real reason.
    if (m_downloadRefusal) {
        fail(Failure::download(*m_downloadRefusal));
        return;
    }
    const int status = statusOf(reply);
    // An error with a status of 400 or more is left to the next test, which names the HTTP status
    // instead.
    if (m_timedOut || (reply->error() != QNetworkReply::NoError && status < 400)) {
        fail(transferFailure(reply, m_timedOut));
        return;
    }
    if (status < 200 || status > 299) {
        fail(Failure::download(QStringLiteral("The image download failed: HTTP %1.").arg(status)));
        return;
    }
    // Decoding and encoding a large picture take long: off the GUI thread.
    m_decoding.setFuture(QtConcurrent::run(imagecodec::decodeForStore, std::exchange(m_downloaded, QByteArray())));
}

void ImageRun::onDecoded()
{
    if (m_cancelled || m_done)
        return;
    const imagecodec::Decoded decoded = m_decoding.result();
    if (decoded.image.isNull()) {
        fail(Failure::noImage());
        return;
    }
    // A picture that decoded but has no stored form is still a failure, reported with the codec's
    // own text.
    if (decoded.stored.isEmpty()) {
        fail(Failure::encoding(decoded.error));
        return;
    }
    // Set before emitting, so a slot that re-enters the run cannot bring about a second outcome.
    m_done = true;
    emit succeeded(decoded.image, decoded.stored);
}

void ImageRun::fail(const Failure &failure)
{
    if (m_cancelled || m_done)
        return;
    m_done = true;
    emit failed(failure);
}
