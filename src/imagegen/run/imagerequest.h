#pragma once

#include "engine/formats/imagerecords.h"
#include "engine/formats/requestformats.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QString>
#include <QUrl>
#include <optional>

// The image path's request and reply, and how a failed attempt is judged.
namespace imagerequest {

inline constexpr const char *Path = "/api/image/runware/ourlocaldeveoplomenturl";
inline const QString Model = QStringLiteral("runware:400@2");
inline constexpr int Steps = 4;
inline constexpr double CfgScale = 3.5;
inline constexpr int DefaultSide = 1024;
inline constexpr int MaxAttempts = 4;
// The pause before attempt n+1 is n times this.
inline constexpr int PauseStepMs = 700;
inline constexpr int TimeoutMs = 60000;

// The failure of one step of a run, with the text the run reports.
struct Failure
{
    enum class Kind {
        BadStatus, // an HTTP status outside 2xx, or an undecodable 2xx body
        EmptyPrompt,
        MissingImageURL,
        NoHttpResponse,
        Sealing,
        Timeout, // our own transfer timer ran out
        Transport, // a network error, see `networkError`
        Download, // the image address was refused or its reply was unusable
        NoImage, // nothing decodable arrived
        Encoding, // the image could not be encoded for the store
    };
    Kind kind = Kind::Transport;
    int status = 0;
    QString body {};
    QNetworkReply::NetworkError networkError = QNetworkReply::NoError;
    QString description {};

    static Failure badStatus(int status, const QString &body);
    static Failure emptyPrompt();
    static Failure missingImageURL();
    static Failure noHttpResponse();
    static Failure sealing(const QString &message);
    static Failure timeout();
    static Failure transport(QNetworkReply::NetworkError error, const QString &text);
    static Failure download(const QString &text);
    static Failure noImage();
    static Failure encoding(const QString &text);
};

// Server errors 5xx, timeouts, a lost or refused connection and a broken
// server reply are tried again; everything else ends the run at once.
bool isRetriable(const Failure &failure);

// The query: the prompt, then ", " and the tags when there are tags.
QString formatQuery(const QString &query, const QString &styleTags);

// The request for a query (trimmed at both ends); 1024 x 1024 without a preset.
RunwareImageRequest buildRequest(const QString &query, const std::optional<AspectRatio> &preset);

// The endpoint: the backend base address followed by the image path.
QUrl endpoint(const QString &backendBaseURL);

// Judges a finished reply: the image address, or why there is none.
struct Reply
{
    std::optional<QUrl> imageURL;
    std::optional<Failure> failure;
};
Reply readReply(int status, const QByteArray &body);

// Whether the image address may be fetched: https anywhere, http only on the
// loopback; nothing else (file:, qrc:, data:, ...). The reason when not.
std::optional<QString> refuseImageAddress(const QUrl &url);

}
