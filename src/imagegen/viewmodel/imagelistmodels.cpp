/*
 * Presents the styles and the aspect ratios to QML as two flat, read-only lists. Each model takes
 * its list at construction and has no way to change it here, so no row or data change signals are
 * needed. Views learn the property names from roleNames and fetch values through data, one role at
 * a time.
 */
#include "imagelistmodels.h"

#include "imagegen/catalogue/stylecatalogue.h"

#include <QUrl>

StyleListModel::StyleListModel(const QList<Style> &styles, QObject *parent)
    : QAbstractListModel(parent)
    , m_styles(styles)
{
}

int StyleListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row, and rows have no children in a flat list.
    return parent.isValid() ? 0 : int(m_styles.size());
}

QVariant StyleListModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid indexes, those of other models and rows out of range, so at() below stays
    // within the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Style &style = m_styles.at(index.row());
    switch (role) {
    case NameRole:
    case Qt::DisplayRole:
        return style.name;
    case TagsRole:
        return style.tags;
    case ThumbnailRole:
        return QUrl(imagegen::thumbnailUrl(style.name));
    default:
        return {};
    }
}

QHash<int, QByteArray> StyleListModel::roleNames() const
{
    // This replaces the default names, so delegates have no `display` property and use `name`.
    return {{NameRole, "name"}, {TagsRole, "tags"}, {ThumbnailRole, "thumbnail"}};
}

AspectRatioListModel::AspectRatioListModel(const QList<AspectRatio> &ratios, QObject *parent)
    : QAbstractListModel(parent)
    , m_ratios(ratios)
{
}

int AspectRatioListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_ratios.size());
}

QVariant AspectRatioListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const AspectRatio &ratio = m_ratios.at(index.row());
    switch (role) {
    case NameRole:
    case Qt::DisplayRole:
        return ratio.name;
    case RatioRole:
        return ratio.ratio;
    case WidthRole:
        return ratio.width;
    case HeightRole:
        return ratio.height;
    case IconRole:
        // Adding "qrc" forms a resource URL from a path that begins with a colon: ":/a.svg"
        // becomes "qrc:/a.svg".
        return QUrl(QStringLiteral("qrc") + imagegen::presetIconPath(ratio.iconName));
    default:
        return {};
    }
}

QHash<int, QByteArray> AspectRatioListModel::roleNames() const
{
    return {{NameRole, "name"}, {RatioRole, "ratio"}, {WidthRole, "width"}, {HeightRole, "height"}, {IconRole, "icon"}};
}
