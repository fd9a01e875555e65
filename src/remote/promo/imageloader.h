#pragma once

#include <QCache>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class HttpClient;

namespace ploq::remote {

// Downloads the promotional icon from the storage host into a memory cache of
// decoded images (100 entries, keyed by address). A transport failure is tried
// again after 2, 4 and 8 s (four requests at most); a server status or bad
// data is not. Waits are timers: nothing ever sleeps.
class ImageLoader : public QObject
{
    Q_OBJECT
public:
    enum class ErrorKind {
        Network, // transport error: no connection, time-out, cancelled
        Server, // HTTP status outside 200..299
        InvalidData, // no body, or a body that is not an image
    };
    struct LoadError
    {
        ErrorKind kind = ErrorKind::Network;
        int status = 0; // Server
        QString message; // Network
    };
    struct Result
    {
        QImage image; // null on error
        std::optional<LoadError> error;
    };
    using IconCompletion = std::function<void(const QImage &)>;
    using Completion = std::function<void(const Result &)>;

    static constexpr int CacheEntries = 100;

    explicit ImageLoader(HttpClient *http, QObject *parent = nullptr);
    ~ImageLoader() override;

    // Pauses before the second, third and fourth request; tests shorten them.
    void setRetryDelays(const QList<int> &delaysMs) { m_retryDelaysMs = delaysMs; }
    QList<int> retryDelays() const { return m_retryDelaysMs; }

    // "<base>/Images/PromotionalContent/<name>.png", the name percent-encoded
    // as one path segment; invalid when the base is empty or no address results.
    static QUrl promotionalIconUrl(const QString &baseURL, const QString &iconName);

    // The icon, or a null image after any failure. `completion` runs exactly
    // once: at once when no address can be built, else later from the event
    // loop, never during this call.
    void loadPromotionalIcon(const QString &baseURL, const QString &iconName, IconCompletion completion);
    // One image: from the cache without a request, else one GET. `completion`
    // runs exactly once, always from the event loop.
    void loadURLImage(const QUrl &url, Completion completion);

    bool isCached(const QUrl &url) const { return m_cache.contains(url.toString(QUrl::FullyEncoded)); }
    int requestCount() const { return m_requests; }

signals:
    // A GET went out (tests count them).
    void requestStarted(const QUrl &url);

private:
    void attemptLoad(const QUrl &url, QList<int> retries, const IconCompletion &completion);
    void deliver(Completion completion, const Result &result);

    HttpClient *m_http;
    QCache<QString, QImage> m_cache {CacheEntries};
    QList<int> m_retryDelaysMs {2000, 4000, 8000};
    int m_requests = 0;
};

} // namespace ploq::remote
