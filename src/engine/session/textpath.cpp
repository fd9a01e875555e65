/*
 * Sends a model request to the backend in stages: wait for the model list if no model is named,
 * seal the request, post it and report the outcome. A shared Flight carries the request, sender
 * and callback through these stages, and advance runs again after the wait. Cancellation is
 * checked at the start of advance and again in post, so a drop during the wait or the sealing is
 * still noticed. A separate helper turns a finished reply into an error text.
 */
#include "textpath.h"

#include "common/httpclient.h"
#include "common/settings.h"
#include "engine/crypto/payloadcrypto.h"

#include <QFutureWatcher>
#include <QNetworkRequest>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace textpath {

namespace {

// One request on its way out.
struct Flight
{
    Sender sender;
    PostRequestGemini request;
    std::function<void(const Sent &)> done;
    // Limits the wait to one round: if the model id is still empty afterwards, the request goes on
    // without one instead of waiting again.
    bool waitedForModels = false;

    bool cancelled() const { return sender.isCancelled && sender.isCancelled(); }
};

void post(const std::shared_ptr<Flight> &flight, const SealResult &sealed)
{
    if (flight->cancelled()) {
        // An empty Sent has the result Cancelled by default, so the callback hears of the drop
        // too.
        flight->done({});
        return;
    }
    if (!sealed) {
        flight->done({Sent::Result::SetupFailed, {}, sealed.error().message});
        return;
    }
    const Sender &sender = flight->sender;
    QNetworkRequest request(QUrl(sender.settings->backendBaseURL() + QLatin1String(Path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QByteArray body = sealed.envelope().toJsonBytes();
    // The test is whether a timeout is set, not its value: 0 still selects the streaming call.
    HttpCall *call = sender.streamIdleTimeoutMs ? sender.http->postStream(request, body, *sender.streamIdleTimeoutMs)
                                                : sender.http->post(request, body);
    flight->done({Sent::Result::Posted, call, {}});
}

void advance(QObject *context, const std::shared_ptr<Flight> &flight)
{
    if (flight->cancelled()) {
        flight->done({});
        return;
    }
    Sender &sender = flight->sender;
    // Without a model list the request would name no model: fetch it first.
    if (flight->request.model.isEmpty() && sender.waitForModels && !flight->waitedForModels) {
        flight->waitedForModels = true;
        sender.waitForModels(context, [context, flight] {
            if (flight->sender.modelId)
                flight->request.model = flight->sender.modelId();
            advance(context, flight);
        });
        return;
    }
    if (sender.sealing == Sealing::Here) {
        post(flight, PayloadCrypto::encrypt(flight->request, *sender.settings));
        return;
    }
    using Sealed = std::shared_ptr<SealResult>;
    // The watcher and its connection both belong to the context, so if that is destroyed during
    // sealing, nothing is posted.
    auto *watcher = new QFutureWatcher<Sealed>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [flight, watcher] {
        const Sealed sealed = watcher->result();
        watcher->deleteLater();
        post(flight, *sealed);
    });
    // The attachment may be large: the sealing task takes the only copy.
    watcher->setFuture(QtConcurrent::run(
        [request = std::exchange(flight->request, {}), key = sender.settings->backendPublicKey()]() -> Sealed {
            // Works on its own request and key, captured before the task starts, so the worker
            // touches neither the flight nor the settings.
            return std::make_shared<SealResult>(PayloadCrypto::encrypt(request, key));
        }));
}

}

void sealAndPost(QObject *context, Sender sender, PostRequestGemini request, std::function<void(const Sent &)> done)
{
    auto flight = std::make_shared<Flight>(Flight {std::move(sender), std::move(request), std::move(done)});
    // Posted after the caller returns, like every request of the engine.
    QMetaObject::invokeMethod(
        context, [context, flight] { advance(context, flight); }, Qt::QueuedConnection);
}

QString failureDescription(const HttpResult &result)
{
    // A transport failure wins over the status. Without one, 204 gives an empty text and 404 gives
    // "HTTP 404: " followed by the body.
    if (result.failure != HttpResult::Failure::None)
        return result.errorString;
    if (result.status >= 200 && result.status <= 299)
        return {};
    if (result.status == 0)
        return QStringLiteral("no response");
    return QStringLiteral("HTTP %1: %2").arg(result.status).arg(HttpClient::bodyForLog(result.body));
}

}
