#pragma once

#include "imagerequest.h"
#include "imagegen/store/imagecodec.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QNetworkAccessManager;
class QNetworkReply;
class Settings;

// One generation run from the query to a decoded picture: the sealed request
// with its retries, the download of the returned address, then decoding and
// encoding for the store off the GUI thread. It owns everything in flight
// (reply, timers, the worker's result), so cancel() stops all of it: a
// cancelled run emits nothing more.
class ImageRun : public QObject
{
    Q_OBJECT
public:
    struct Config
    {
        QNetworkAccessManager *network = nullptr;
        const Settings *settings = nullptr;
        int timeoutMs = imagerequest::TimeoutMs; // per transfer
        qint64 maxImageBytes = 50LL * 1024 * 1024;
    };

    ImageRun(const Config &config, const QString &query, const std::optional<AspectRatio> &preset,
             QObject *parent = nullptr);
    ~ImageRun() override;

    // Sends the first attempt, after the caller returns.
    void start();
    // Stops the run silently. Safe to call more than once.
    void cancel();
    bool isCancelled() const { return m_cancelled; }
    const RunwareImageRequest &request() const { return m_request; }

signals:
    // An attempt is about to be posted (1-based).
    void attemptStarted(int attempt);
    // The picture arrived; `stored` holds its encoding for the store.
    void succeeded(const QImage &image, const QByteArray &stored);
    void failed(const imagerequest::Failure &failure);

private:
    void attempt();
    void onAttemptFinished();
    void onAttemptFailed(const imagerequest::Failure &failure);
    void download(const QUrl &url);
    void onDownloadHead();
    void onDownloadRead();
    void onDownloadFinished();
    void onDecoded();
    void fail(const imagerequest::Failure &failure);
    void dropReply();
    void onTimeout();

    Config m_config;
    RunwareImageRequest m_request;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timeout; // per transfer; told apart from cancel()
    QTimer m_pause; // between attempts
    QFutureWatcher<imagecodec::Decoded> m_decoding;
    QByteArray m_downloaded;
    std::optional<QString> m_downloadRefusal;
    std::optional<imagerequest::Failure> m_emptyPrompt;
    int m_attempts = 0;
    bool m_timedOut = false;
    bool m_cancelled = false;
    bool m_done = false;
};
