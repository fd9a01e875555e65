#pragma once

#include <QJsonValue>
#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>

// One entry of the remote model list; identified by `modelId`.
struct RemoteModelItem
{
    Q_GADGET
    Q_PROPERTY(QString displayName MEMBER displayName CONSTANT FINAL)
    Q_PROPERTY(QString subTitle MEMBER subTitle CONSTANT FINAL)
    Q_PROPERTY(QString modelId MEMBER modelId CONSTANT FINAL)
    Q_PROPERTY(bool isNew MEMBER isNew CONSTANT FINAL)
public:
    QString displayName;
    QString subTitle;
    QString modelId;
    bool isNew = false;

    QString id() const { return modelId; }

    friend bool operator==(const RemoteModelItem &, const RemoteModelItem &) = default;
};
Q_DECLARE_METATYPE(RemoteModelItem)

size_t qHash(const RemoteModelItem &item, size_t seed = 0);

// Decodes the whole model file {"models": [...]}. Any fault in any entry loses
// the whole list: the result is empty and `error` says why.
struct RemoteModelCatalogResponse
{
    QList<RemoteModelItem> models;

    static std::optional<RemoteModelCatalogResponse> decode(const QByteArray &json, QString *error);
};
