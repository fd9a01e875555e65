#pragma once

#include "remotemodelitem.h"

#include <QNetworkInformation>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <functional>
#include <optional>

class HttpClient;
class HttpCall;
class Settings;

// The chat models the user can pick, fetched from the storage host until one
// fetch has brought a list. Built once in main() and shared by every view
// model that needs model ids. A list that could not be had at start is
// fetched again when the network comes back and before a request is sent.
class RemoteModelCatalog : public QObject
{
    Q_OBJECT
    // The list for the model picker, in file order.
    Q_PROPERTY(QVariantList models READ modelsForQml NOTIFY modelsChanged FINAL)

public:
    static constexpr int FetchTimeoutMs = 20000;

    RemoteModelCatalog(HttpClient *http, Settings *settings, QObject *parent = nullptr);
    ~RemoteModelCatalog() override;

    const QList<RemoteModelItem> &models() const { return m_models; }
    QVariantList modelsForQml() const;
    bool isLoading() const { return m_isLoading; }
    QUrl modelsURL() const { return m_modelsURL; }

    // The first entry of the list, or none while it is empty.
    std::optional<RemoteModelItem> defaultModel() const;

    // Starts the one fetch unless a list is loaded or a fetch runs. Returns at
    // once; the result shows as a change of `models`.
    Q_INVOKABLE void loadIfNeeded();

    // The id to send for a display name: the first exact match, else the
    // default model's id, else "".
    Q_INVOKABLE QString modelId(const QString &displayName) const;

    // Runs `then` once a list is there: at once when it is loaded, else after
    // a fetch (started now or already running) has ended, loaded or not. It
    // is dropped when `context` goes first.
    void whenLoaded(QObject *context, std::function<void()> then);

    // Starts watching the system's reachability, when a backend offers it.
    void watchNetwork();
    // A change of reachability: a connection that comes back refetches an
    // empty list.
    void onReachabilityChanged(QNetworkInformation::Reachability reachability);

signals:
    void modelsChanged();
    // A fetch ended, whatever its outcome.
    void fetchEnded();

private:
    void onFetched(const QByteArray &body, bool transportFailed, const QString &errorText);
    void setLoading(bool loading);

    HttpClient *m_http;
    QList<RemoteModelItem> m_models;
    bool m_isLoading = false;
    QUrl m_modelsURL;
    QPointer<HttpCall> m_call;
};
