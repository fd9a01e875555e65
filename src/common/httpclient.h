#pragma once

#include <QByteArray>
#include <QHash>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QStringDecoder>
#include <QTimer>

class QNetworkAccessManager;

// The result of one HTTP exchange. The HTTP status decides before Qt's error
// code: any received status is reported, and `failure` says what went wrong.
struct HttpResult
{
    enum class Failure {
        None, // transfer finished; look at `status` (it may be outside 2xx)
        Cancelled, // cancelled by its owner
        Timeout, // our own timer ran out (whole-request or idle)
        Transport, // connection refused, dropped, TLS, ...
    };

    int status = 0; // 0 when no head arrived
    Failure failure = Failure::None;
    QString errorString; // Qt's text for Transport, ours for Timeout
    QByteArray body; // whole body (plain requests); empty for streams

    bool isSuccess() const { return failure == Failure::None && status >= 200 && status <= 299; }
    bool isCancelled() const { return failure == Failure::Cancelled; }
};

// One running request. Emits `head` at most once, `piece` in arrival order and
// `finished` exactly once, also after cancel(). Deletes itself after `finished`.
//
// A connection that closes before the body is whole ends as a Transport
// failure. Qt reports most such cuts itself; we also check a Content-Length
// that was not reached. Qt hides the chunk framing: a chunked body cut in the
// same read as the connection's end can still look complete (Qt 6.4).
class HttpCall : public QObject
{
    Q_OBJECT
public:
    enum class Mode { Whole, Stream };

    HttpCall(QNetworkReply *reply, Mode mode, int timeoutMs, int idleTimeoutMs, QObject *parent);
    ~HttpCall() override;

    // Stops the request; `finished` follows with Failure::Cancelled. Safe to
    // call more than once and after the end.
    void cancel();
    bool isFinished() const { return m_done; }
    int status() const { return m_status; }

signals:
    void head(int status, const QHash<QByteArray, QByteArray> &headers);
    // Text decoded as UTF-8 across piece boundaries (a character split between
    // two network reads is held back until it is whole).
    void piece(const QString &text);
    void finished(const HttpResult &result);

private:
    void onMetaData();
    void onReadyRead();
    void onFinished();
    void onTimeout();
    void emitHeadOnce();
    bool bodyCutShort(int status) const;

    QPointer<QNetworkReply> m_reply;
    Mode m_mode;
    QStringDecoder m_decoder {QStringDecoder::Utf8};
    QByteArray m_body;
    qint64 m_received = 0; // body bytes as they came off the wire
    QTimer m_timer; // whole-request limit
    QTimer m_idleTimer; // time without a byte
    int m_status = 0;
    bool m_headSent = false;
    bool m_cancelled = false;
    bool m_timedOut = false;
    bool m_done = false;
};

// One wrapper over QNetworkAccessManager for the whole app.
class HttpClient : public QObject
{
    Q_OBJECT
public:
    // Log lines carry at most this much of a body from the backend.
    static constexpr qsizetype kLoggedBodyBytes = 1024;
    // The body as text for a log line: whole when short, else its first
    // kLoggedBodyBytes with the total size stated.
    static QString bodyForLog(const QByteArray &body);
    static QString bodyForLog(const QString &body) { return bodyForLog(body.toUtf8()); }

    explicit HttpClient(QObject *parent = nullptr);
    // Ends the calls still running while their manager is alive.
    ~HttpClient() override;

    // A streamed POST: head, then text pieces, then one completion.
    // `idleTimeoutMs` > 0 ends a silent stream as a timeout.
    HttpCall *postStream(QNetworkRequest request, const QByteArray &body, int idleTimeoutMs = 0);
    // A plain POST read whole.
    HttpCall *post(QNetworkRequest request, const QByteArray &body, int timeoutMs = 0);
    // A GET read whole, with an optional time limit.
    HttpCall *get(QNetworkRequest request, int timeoutMs = 0);

    QNetworkAccessManager *manager() const { return m_nam; }

private:
    QNetworkAccessManager *m_nam;
};
