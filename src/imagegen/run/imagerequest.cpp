/*
 * Holds the steps of an image generation call that send nothing themselves: composing the prompt
 * and request, reading the reply, sorting failures and judging the image address. readReply turns
 * a status and body into either an image URL or a Failure. It does not judge the URL's scheme;
 * refuseImageAddress does that separately. A Failure carries a kind and a description, and
 * isRetriable decides from the kind, status and network error, never from the text.
 */
#include "imagerequest.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

namespace imagerequest {

Failure Failure::badStatus(int status, const QString &body)
{
    const QString text = body.isEmpty() ? QStringLiteral("No response body") : body;
    // The body field keeps what was passed in, and only the description gets the substitute: 503
    // with an empty body reads "HTTP 503: No response body". The body text is inserted last, so a
    // "%1" inside it is left alone.
    return Failure {.kind = Kind::BadStatus,
                    .status = status,
                    .body = body,
                    .description = QStringLiteral("HTTP %1: %2").arg(status).arg(text)};
}

Failure Failure::emptyPrompt()
{
    return Failure {.kind = Kind::EmptyPrompt, .description = QStringLiteral("Type a prompt before generating an image.")};
}

Failure Failure::missingImageURL()
{
    return Failure {.kind = Kind::MissingImageURL,
                    .description = QStringLiteral("The backend response did not include an image URL.")};
}

Failure Failure::noHttpResponse()
{
    return Failure {.kind = Kind::NoHttpResponse, .description = QStringLiteral("No HTTP response received.")};
}

Failure Failure::sealing(const QString &message)
{
    return Failure {.kind = Kind::Sealing, .description = message};
}

Failure Failure::timeout()
{
    return Failure {.kind = Kind::Timeout,
                    .networkError = QNetworkReply::TimeoutError,
                    .description = QStringLiteral("The request timed out.")};
}

Failure Failure::transport(QNetworkReply::NetworkError error, const QString &text)
{
    return Failure {.kind = Kind::Transport, .networkError = error, .description = text};
}

Failure Failure::download(const QString &text)
{
    return Failure {.kind = Kind::Download, .description = text};
}

Failure Failure::noImage()
{
    return Failure {.kind = Kind::NoImage,
                    .description = QStringLiteral("We couldn't generate an image this time. Please try again.")};
}

Failure Failure::encoding(const QString &text)
{
    return Failure {.kind = Kind::Encoding, .description = text};
}

bool isRetriable(const Failure &failure)
{
    switch (failure.kind) {
    case Failure::Kind::BadStatus:
        // Only server errors are worth another try: 503 is retried, 404 and 429 are not. A 200
        // whose body readReply could not accept also arrives as BadStatus and is not retried.
        return failure.status >= 500 && failure.status <= 599;
    case Failure::Kind::Timeout:
        return true;
    case Failure::Kind::Transport:
        switch (failure.networkError) {
        case QNetworkReply::TimeoutError: // timed out
        case QNetworkReply::RemoteHostClosedError: // connection lost
        case QNetworkReply::ConnectionRefusedError: // cannot connect to host
        case QNetworkReply::ProtocolFailure: // bad server response
            return true;
        default:
            // Other network errors, such as a host name that was not found, count as final.
            return false;
        }
    default:
        return false;
    }
}

QString formatQuery(const QString &query, const QString &styleTags)
{
    if (styleTags.isEmpty())
        return query;
    // "a fox" with the tags "oil, canvas" becomes "a fox, oil, canvas". A style without tags, such
    // as "None", leaves the query unchanged.
    return query + QStringLiteral(", ") + styleTags;
}

RunwareImageRequest buildRequest(const QString &query, const std::optional<AspectRatio> &preset)
{
    // Without a preset the image is a square of DefaultSide. The prompt is trimmed but not
    // checked, so an empty one passes through.
    return RunwareImageRequest {
        .model = Model,
        .positivePrompt = query.trimmed(),
        .width = preset ? preset->width : DefaultSide,
        .height = preset ? preset->height : DefaultSide,
        .steps = Steps,
        .CFGScale = CfgScale,
    };
}

QUrl endpoint(const QString &backendBaseURL)
{
    // The two parts are joined as they are, with no slash added or removed, so the base must end
    // in a way that fits Path.
    return QUrl(backendBaseURL + QLatin1String(Path));
}

namespace {
QString bodyText(const QByteArray &body)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoder converts only when its result becomes a QString, so this must happen before
    // hasError is asked. Text that is not valid UTF-8 comes back empty.
    const QString text = decoder.decode(body);
    return decoder.hasError() ? QString() : text;
}

bool isText(const QJsonValue &v)
{
    return v.isString();
}

// One reply item: "taskUUID" required; the others optional but typed.
bool validItem(const QJsonValue &value)
{
    if (!value.isObject())
        return false;
    const QJsonObject item = value.toObject();
    if (!isText(item.value(QStringLiteral("taskUUID"))))
        return false;
    const auto optionalOf = [&item](const char *key, auto check) {
        const QJsonValue v = item.value(QLatin1String(key));
        // A missing key and an explicit null both pass; a value of the wrong type fails the item.
        return v.isUndefined() || v.isNull() || check(v);
    };
    const auto isInteger = [](const QJsonValue &v) {
        // JSON numbers are read as doubles, so a whole number is recognised by surviving the round
        // trip: 42 passes, 42.5 does not.
        return v.isDouble() && v.toDouble() == double(qint64(v.toDouble()));
    };
    return optionalOf("imageUUID", isText) && optionalOf("imageURL", isText) && optionalOf("seed", isInteger)
        && optionalOf("cost", [](const QJsonValue &v) { return v.isDouble(); });
}
}

Reply readReply(int status, const QByteArray &body)
{
    Reply reply;
    // A status of 0 stands for no HTTP response at all, so it is sorted out before the range test
    // below would call it a bad status.
    if (status == 0) {
        reply.failure = Failure::noHttpResponse();
        return reply;
    }
    if (status < 200 || status > 299) {
        reply.failure = Failure::badStatus(status, bodyText(body));
        return reply;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    const QJsonValue data = doc.isObject() ? doc.object().value(QStringLiteral("data")) : QJsonValue();
    // A body that is not an object, or has no "data", leaves a value that is not an array and
    // fails here.
    bool valid = error.error == QJsonParseError::NoError && data.isArray();
    if (valid) {
        const QJsonArray items = data.toArray();
        // One malformed item spoils the whole reply, although only the first item's address is
        // used.
        for (const QJsonValue &item : items)
            valid = valid && validItem(item);
    }
    if (!valid) {
        reply.failure = Failure::badStatus(status, bodyText(body));
        return reply;
    }
    const QJsonArray items = data.toArray();
    const QString address = items.isEmpty() ? QString() : items.first().toObject().value(QStringLiteral("imageURL")).toString();
    const QUrl url(address, QUrl::StrictMode);
    // An empty "data" array is valid but ends here with no address, as does a first item without
    // "imageURL". An address without a scheme, such as "images/a.png", is relative and refused
    // too.
    if (address.isEmpty() || !url.isValid() || url.isRelative()) {
        reply.failure = Failure::missingImageURL();
        return reply;
    }
    reply.imageURL = url;
    return reply;
}

std::optional<QString> refuseImageAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // An empty optional means the address is accepted. An https address without a host falls
    // through to the last message.
    if (scheme == QLatin1String("https") && !url.host().isEmpty())
        return std::nullopt;
    if (scheme == QLatin1String("http")) {
        const QString host = url.host();
        const QHostAddress address(host);
        if (host == QLatin1String("localhost") || (!address.isNull() && address.isLoopback()))
            return std::nullopt;
        return QStringLiteral("The image address was refused: plain http is allowed only on this computer.");
    }
    return QStringLiteral("The image address was refused: only https addresses are fetched.");
}

}
