/*
 * Fetches an icon and hands back a decoded image or a null one. loadPromotionalIcon() builds the
 * address, attemptLoad() adds the retries, and loadURLImage() makes a single try, answering from
 * m_cache or through one GET. The outcome of a try travels back through deliver(), which queues it
 * on the event loop. The HttpClient is only borrowed and has to outlive the loader's use of it.
 */
#include "imageloader.h"

#include "common/httpclient.h"

#include <QNetworkRequest>
#include <QTimer>

namespace ploq::remote {

namespace {
// As long as the platform's default request time-out.
constexpr int kRequestTimeoutMs = 60000;
}

ImageLoader::ImageLoader(HttpClient *http, QObject *parent)
    : QObject(parent)
    , m_http(http)
{
}

ImageLoader::~ImageLoader() = default;

QUrl ImageLoader::promotionalIconUrl(const QString &baseURL, const QString &iconName)
{
    if (baseURL.isEmpty())
        return {};
    QString text = baseURL;
    // A base with or without a final slash gives the same address.
    if (!text.endsWith(u'/'))
        text += u'/';
    // The name comes from the remote configuration: one path segment, never
    // a path, query or fragment of its own.
    text += QStringLiteral("Images/PromotionalContent/") + QString::fromLatin1(QUrl::toPercentEncoding(iconName))
        + QStringLiteral(".png");
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return {};
    return url;
}

void ImageLoader::loadPromotionalIcon(const QString &baseURL, const QString &iconName, IconCompletion completion)
{
    const QUrl url = promotionalIconUrl(baseURL, iconName);
    if (!url.isValid()) {
        if (completion)
            completion(QImage());
        return;
    }
    attemptLoad(url, m_retryDelaysMs, completion);
}

void ImageLoader::attemptLoad(const QUrl &url, QList<int> retries, const IconCompletion &completion)
{
    // Each attempt owns its copy of the remaining pauses. With 2000, 4000, 8000 the first network
    // failure waits 2000 and passes on 4000, 8000; a failure with an empty list ends in a null
    // image.
    loadURLImage(url, [this, url, retries, completion](const Result &result) mutable {
        if (!result.error) {
            if (completion)
                completion(result.image);
            return;
        }
        if (result.error->kind == ErrorKind::Network && !retries.isEmpty()) {
            const int pause = retries.takeFirst();
            QTimer::singleShot(pause, this, [this, url, retries, completion] { attemptLoad(url, retries, completion); });
            return;
        }
        if (completion)
            completion(QImage());
    });
}

void ImageLoader::loadURLImage(const QUrl &url, Completion completion)
{
    // isCached() builds its key the same way; both must keep the same encoding to match.
    const QString key = url.toString(QUrl::FullyEncoded);
    if (const QImage *hit = m_cache.object(key)) {
        Result result;
        result.image = *hit;
        deliver(std::move(completion), result);
        return;
    }
    // Cache hits are not counted. The cache fills only once a reply is decoded, so two overlapping
    // loads of one address send two GETs.
    ++m_requests;
    emit requestStarted(url);
    HttpCall *call = m_http->get(QNetworkRequest(url), kRequestTimeoutMs);
    connect(call, &HttpCall::finished, this, [this, key, completion = std::move(completion)](const HttpResult &r) {
        Result result;
        // Transport failure is tested first and is the one kind attemptLoad() repeats. A 204 reply
        // passes the status test and then fails as an empty body.
        if (r.failure != HttpResult::Failure::None) {
            result.error = LoadError {ErrorKind::Network, 0, r.errorString};
        } else if (r.status < 200 || r.status > 299) {
            result.error = LoadError {ErrorKind::Server, r.status, {}};
        } else if (r.body.isEmpty()) {
            result.error = LoadError {ErrorKind::InvalidData, 0, {}};
        } else {
            QImage image = QImage::fromData(r.body);
            if (image.isNull()) {
                result.error = LoadError {ErrorKind::InvalidData, 0, {}};
            } else {
                // The cache takes ownership of the heap copy. Failures are not stored, so a later
                // call asks the server again.
                m_cache.insert(key, new QImage(image));
                result.image = image;
            }
        }
        deliver(completion, result);
    });
}

void ImageLoader::deliver(Completion completion, const Result &result)
{
    if (!completion)
        return;
    QMetaObject::invokeMethod(
        this, [completion = std::move(completion), result] { completion(result); }, Qt::QueuedConnection);
}

} // namespace ploq::remote
