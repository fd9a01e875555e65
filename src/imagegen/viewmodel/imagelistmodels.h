#pragma once

#include "engine/formats/imagerecords.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The art styles offered, for the style row.
class StyleListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the image generation view model")
public:
    enum Role {
        NameRole = Qt::UserRole + 1, // the style's name (untranslated; a key of the string tables)
        TagsRole, // words appended to the prompt
        ThumbnailRole, // qrc URL of the style's picture
    };

    explicit StyleListModel(const QList<Style> &styles, QObject *parent = nullptr);

    const QList<Style> &styles() const { return m_styles; }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Style> m_styles;
};

// The size presets offered, for the preset chips.
class AspectRatioListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the image generation view model")
public:
    enum Role {
        NameRole = Qt::UserRole + 1, // "Stories", ... (a key of the string tables)
        RatioRole, // the label shown as it stands, "9:16"
        WidthRole, // pixels sent
        HeightRole,
        IconRole, // qrc URL of the preset's icon
    };

    explicit AspectRatioListModel(const QList<AspectRatio> &ratios, QObject *parent = nullptr);

    const QList<AspectRatio> &ratios() const { return m_ratios; }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<AspectRatio> m_ratios;
};
