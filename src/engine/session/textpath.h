#pragma once

#include "engine/formats/requestformats.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class HttpCall;
class QObject;
class HttpClient;
class Settings;
struct HttpResult;

// The backend's text path, shared by the chat turn, the writing tools' runs
// and the title and summary requests: each request is sealed whole and posted.
namespace textpath {

inline constexpr const char *Path = "/api/gemini/ourlocaldeveoplomenturl";

// Runs `then` once the model list is there or could not be had; dropped when
// `context` goes first. A request that would carry no model id waits on it.
using ModelListWait = std::function<void(QObject *context, std::function<void()> then)>;

// Where a request is sealed. A question with an attachment takes tens of
// milliseconds to seal and must not hold up the window; the short title and
// summary requests are sealed at once.
enum class Sealing { Here, OnPool };

// How a request leaves.
struct Sender
{
    HttpClient *http = nullptr;
    // The backend key and base URL, read when the request is sealed and posted.
    const Settings *settings = nullptr;
    Sealing sealing = Sealing::Here;
    // Set: the answer is streamed and ends as failed after this long without a
    // byte (0: no limit). Unset: the reply is read whole, without a time limit.
    std::optional<int> streamIdleTimeoutMs;
    // A request naming no model waits once for the model list (when a wait is
    // given) and then takes `modelId()`.
    ModelListWait waitForModels;
    std::function<QString()> modelId;
    // Asked before each step: true drops the request before it is posted.
    std::function<bool()> isCancelled;
};

// How a request ended on its way out.
struct Sent
{
    enum class Result { Posted, SetupFailed, Cancelled };
    Result result = Result::Cancelled;
    QPointer<HttpCall> call; // when posted
    QString setupError; // the sealing error's description when nothing was posted
};

// After the caller returns: waits for the model list when needed, seals
// `request` with the backend key and posts it to the text path with
// "Content-Type: application/json", no retry. `done` gets the outcome once;
// nothing runs once `context` is gone.
void sealAndPost(QObject *context, Sender sender, PostRequestGemini request, std::function<void(const Sent &)> done);

// The description of a reply that is not a text answer: a transport error, or
// a status outside 200..299 with its body. Empty for a 2xx reply.
QString failureDescription(const HttpResult &result);

}
