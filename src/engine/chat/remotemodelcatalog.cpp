/*
 * Downloads the model list over HTTP and keeps it in memory once a non-empty one arrives.
 * loadIfNeeded() starts the request, onFetched() decodes the body, stores the models and then
 * emits fetchEnded, on which whenLoaded() hangs its callbacks. A failed fetch leaves the list
 * empty, and that emptiness is what lets the next loadIfNeeded() try again. The address is built
 * once in the constructor; if it is invalid, no request is made.
 */
#include "remotemodelcatalog.h"

#include "common/httpclient.h"
#include "common/logging.h"
#include "common/settings.h"

#include <QLoggingCategory>
#include <QNetworkRequest>

Q_LOGGING_CATEGORY(lcModelCatalog, PLOQ_APP_ID ".ModelCatalog")

namespace {
QUrl buildModelsURL(const QString &storageHost)
{
    QString host = storageHost.trimmed();
    while (host.endsWith(u'/'))
        host.chop(1);
    // Trailing slashes are gone by now, so the path joins with exactly one. A setting without a
    // scheme has no host part and ends as an empty, invalid QUrl.
    const QUrl url(host + QStringLiteral("/storage/Jsons/ChatModels.json"), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()
        || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return {};
    return url;
}
}

RemoteModelCatalog::RemoteModelCatalog(HttpClient *http, Settings *settings, QObject *parent)
    : QObject(parent)
    , m_http(http)
    , m_modelsURL(buildModelsURL(settings->storageHost()))
{
    if (!m_modelsURL.isValid())
        qCWarning(lcModelCatalog) << "The storage host setting is not a usable address:" << settings->storageHost();
}

RemoteModelCatalog::~RemoteModelCatalog()
{
    // A running fetch is ended silently with its owner.
    if (m_call) {
        // Disconnected before cancelling, so a finished signal from the cancel cannot call into an
        // object being destroyed.
        m_call->disconnect(this);
        m_call->cancel();
    }
}

QVariantList RemoteModelCatalog::modelsForQml() const
{
    QVariantList list;
    list.reserve(m_models.size());
    for (const RemoteModelItem &item : m_models)
        list.append(QVariant::fromValue(item));
    return list;
}

std::optional<RemoteModelItem> RemoteModelCatalog::defaultModel() const
{
    if (m_models.isEmpty())
        return std::nullopt;
    return m_models.first();
}

void RemoteModelCatalog::loadIfNeeded()
{
    if (!m_models.isEmpty() || m_isLoading)
        return;
    // A configuration fault: the catalogue stays empty.
    if (!m_modelsURL.isValid())
        return;
    // Set before the request goes out, so further calls stop at the guard above and share this
    // fetch.
    setLoading(true);

    QNetworkRequest request(m_modelsURL);
    // Bypasses Qt's cache for reading and writing, so the list comes from the network each time;
    // the header asks caches on the way for the same.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setRawHeader("Cache-Control", "no-cache");
    m_call = m_http->get(request, FetchTimeoutMs);
    connect(m_call, &HttpCall::finished, this, [this](const HttpResult &result) {
        // The status is never looked at: an error page is a body that does not decode.
        const bool transportFailed = result.failure != HttpResult::Failure::None;
        onFetched(result.body, transportFailed, result.errorString);
    });
}

void RemoteModelCatalog::onFetched(const QByteArray &body, bool transportFailed, const QString &errorText)
{
    m_call = nullptr;
    QList<RemoteModelItem> fetched;
    // A body is decoded even after a transport failure; the error text is logged only when no
    // bytes came.
    if (!body.isEmpty()) {
        QString error;
        if (auto response = RemoteModelCatalogResponse::decode(body, &error))
            fetched = std::move(response->models);
        else
            ploq::consoleLine(QStringLiteral("Failed to decode remote models: ") + error);
    } else if (transportFailed) {
        ploq::consoleLine(QStringLiteral("Failed to fetch remote models: ") + errorText);
    }

    // Lowered before the signals, so a handler that calls loadIfNeeded() after a failure can start
    // a new fetch.
    setLoading(false);
    if (!fetched.isEmpty()) {
        m_models = std::move(fetched);
        emit modelsChanged();
    }
    // Comes after modelsChanged and also on failure, so waiting callbacks run either way and may
    // find the list empty.
    emit fetchEnded();
}

void RemoteModelCatalog::whenLoaded(QObject *context, std::function<void()> then)
{
    loadIfNeeded();
    if (!m_isLoading) {
        then(); // loaded, or nothing can be fetched
        return;
    }
    // Single-shot, because a later retry emits fetchEnded again and would otherwise run `then`
    // twice.
    connect(this, &RemoteModelCatalog::fetchEnded, context, std::move(then), Qt::SingleShotConnection);
}

void RemoteModelCatalog::watchNetwork()
{
    // The instance is null until a backend has been loaded, so loading is tried only then.
    if (!QNetworkInformation::instance()
        && !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        qCInfo(lcModelCatalog) << "No reachability information on this system; the model list is fetched on demand.";
        return;
    }
    // UniqueConnection keeps repeated calls from connecting twice; it needs a member function
    // here, as it does not work with lambdas.
    connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
            &RemoteModelCatalog::onReachabilityChanged, Qt::UniqueConnection);
}

void RemoteModelCatalog::onReachabilityChanged(QNetworkInformation::Reachability reachability)
{
    if (reachability == QNetworkInformation::Reachability::Online)
        loadIfNeeded();
}

void RemoteModelCatalog::setLoading(bool loading)
{
    m_isLoading = loading;
}

QString RemoteModelCatalog::modelId(const QString &displayName) const
{
    for (const RemoteModelItem &item : m_models) {
        if (item.displayName == displayName)
            return item.modelId;
    }
    return m_models.isEmpty() ? QString() : m_models.first().modelId;
}
