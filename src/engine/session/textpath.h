#pragma once

#include <QPointer>
#include <QString>
#include <functional>

class HttpCall;
class QObject;
class HttpClient;
class Settings;
struct HttpResult;
struct PostRequestGemini;

// The backend's text path, shared by the title and the summary requests:
// the request is sealed and posted whole, without streaming.
namespace textpath {

inline constexpr const char *Path = "/api/gemini/ourlocaldeveoplomenturl";

// Runs `then` once the model list is there or could not be had; dropped when
// `context` goes first. A request that would carry no model id waits on it.
using ModelListWait = std::function<void(QObject *context, std::function<void()> then)>;

// A posted request, or the sealing error's description when nothing was posted.
struct Posted
{
    QPointer<HttpCall> call;
    QString setupError;
};

// Seals `request` with the backend key of `settings` and posts it to the text
// path with "Content-Type: application/json", no timeout and no retry.
Posted postSealed(HttpClient &http, const Settings &settings, const PostRequestGemini &request);

// The description of a reply that is not a text answer: a transport error, or
// a status outside 200..299 with its body. Empty for a 2xx reply.
QString failureDescription(const HttpResult &result);

}
