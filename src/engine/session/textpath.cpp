#include "textpath.h"

#include "common/httpclient.h"
#include "common/settings.h"
#include "engine/crypto/payloadcrypto.h"
#include "engine/formats/requestformats.h"

#include <QNetworkRequest>
#include <QUrl>

namespace textpath {

Posted postSealed(HttpClient &http, const Settings &settings, const PostRequestGemini &request)
{
    Posted posted;
    const SealResult sealed = PayloadCrypto::encrypt(request, settings);
    if (!sealed) {
        posted.setupError = sealed.error().message;
        return posted;
    }
    QNetworkRequest post(QUrl(settings.backendBaseURL() + QLatin1String(Path)));
    post.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    posted.call = http.post(post, sealed.envelope().toJsonBytes());
    return posted;
}

QString failureDescription(const HttpResult &result)
{
    if (result.failure != HttpResult::Failure::None)
        return result.errorString;
    if (result.status >= 200 && result.status <= 299)
        return {};
    if (result.status == 0)
        return QStringLiteral("no response");
    return QStringLiteral("HTTP %1: %2").arg(result.status).arg(HttpClient::bodyForLog(result.body));
}

}
