#pragma once

// Our client of the realtime database's REST streaming interface: a GET of
// "<node>.json" with "Accept: text/event-stream" answered by server-sent
// events. "put" replaces the value at its path (null deletes it), "patch"
// merges children at its path; after each the whole node value is handed on.
// "keep-alive" is ignored, "cancel" stops for good, "auth_revoked" and every
// dropped or refused connection reconnect after a pause that starts at 1 s
// and doubles up to 60 s. Redirects (the database may move a client to
// another host of the same database) are followed, at most 5 in a row and
// only to https; plain http is allowed to loopback hosts only.
#include "eventstreamparser.h"
#include "jsontree.h"

#include <QHash>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

Q_DECLARE_LOGGING_CATEGORY(lcRealtimeDatabase)

namespace ploq::remote {

struct StreamOptions
{
    int firstRetryMs = 1000;
    int maxRetryMs = 60000;
    // A stream silent for this long (the server sends keep-alives every
    // half minute or so) counts as dropped; 0 waits forever.
    int idleTimeoutMs = 90000;
    int maxRedirects = 5;
};

// One live value stream of one node address.
class RealtimeValueStream : public QObject
{
    Q_OBJECT
public:
    RealtimeValueStream(QNetworkAccessManager *network, const QUrl &url, const StreamOptions &options = {},
                        QObject *parent = nullptr);
    ~RealtimeValueStream() override;

    // Empty when the client may connect to `url`, else why not.
    static QString refusalReason(const QUrl &url);

    void start();
    // Ends the connection and any pending reconnect; nothing is reported after.
    void stop();
    bool isStopped() const { return m_stopped; }
    bool isReconnectPending() const { return m_retryTimer.isActive(); }
    const QJsonValue &value() const { return m_tree.value(); }
    // The pause before the next reconnect.
    int nextRetryMs() const { return m_nextRetryMs; }

signals:
    // The whole node value after a "put" or "patch".
    void valueChanged(const QJsonValue &value);
    // A fault; unless the stream stopped, a reconnect follows.
    void failed(const QString &message);
    // "cancel" or a refused address: the stream ended for good.
    void ended(const QString &reason);

private:
    void connectTo(const QUrl &url);
    void onReadyRead();
    void onFinished();
    void onEvent(const StreamEvent &event);
    void dropReply();
    void fail(const QString &message);
    void endForGood(const QString &reason);
    void scheduleReconnect();

    QNetworkAccessManager *m_network;
    QUrl m_url;
    StreamOptions m_options;
    QPointer<QNetworkReply> m_reply;
    EventStreamParser m_parser;
    JsonTree m_tree;
    QTimer m_retryTimer;
    QTimer m_idleTimer;
    int m_nextRetryMs;
    int m_redirects = 0;
    bool m_stopped = true;
};

// The database: node streams by handle, as the configuration store uses them.
class RealtimeDatabaseClient : public QObject
{
    Q_OBJECT
public:
    using ValueCallback = std::function<void(const QJsonValue &)>;

    // `databaseUrl` is the database's root address; empty means none.
    RealtimeDatabaseClient(QNetworkAccessManager *network, const QUrl &databaseUrl, QObject *parent = nullptr);
    ~RealtimeDatabaseClient() override;

    bool isConfigured() const { return !m_database.isEmpty(); }
    QUrl databaseUrl() const { return m_database; }
    // "<database>/<path>.json".
    QUrl nodeUrl(const QString &path) const;
    void setStreamOptions(const StreamOptions &options) { m_options = options; }

    // Observes the node's value: `callback` gets the whole value after every
    // change. Returns the handle for removeObserver(); 0 when no database is
    // configured (nothing is fetched then).
    quint64 observeValue(const QString &path, ValueCallback callback);
    // Stops that observation: its connection and any pending reconnect end.
    void removeObserver(quint64 handle);
    int observerCount() const { return int(m_streams.size()); }

signals:
    void failed(const QString &message);

private:
    QNetworkAccessManager *m_network;
    QUrl m_database;
    StreamOptions m_options;
    QHash<quint64, RealtimeValueStream *> m_streams;
    quint64 m_nextHandle = 1;
};

} // namespace ploq::remote
