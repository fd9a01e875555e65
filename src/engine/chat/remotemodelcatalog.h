#pragma once

#include "remotemodelitem.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

class HttpClient;
class HttpCall;
class Settings;

// The chat models the user can pick, fetched once per run from the storage
// host. Built once in main() and shared by every view model that needs model ids.
class RemoteModelCatalog : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")
    // The list for the model picker, in file order.
    Q_PROPERTY(QVariantList models READ modelsForQml NOTIFY modelsChanged)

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

signals:
    void modelsChanged();

private:
    void onFetched(const QByteArray &body, bool transportFailed, const QString &errorText);
    void setLoading(bool loading);

    HttpClient *m_http;
    QList<RemoteModelItem> m_models;
    bool m_isLoading = false;
    QUrl m_modelsURL;
    QPointer<HttpCall> m_call;
};
