/*
 * Serves a fixed list of cards to QML as a flat, read-only model. The list is built once per model
 * in the constructor and does not change afterwards, so no row or data signals are needed.
 */
#include "trendingtoolsmodel.h"

// Each call makes new ids, so an id tells cards apart within one list but does not match the same
// card in another model.
QList<ToolItem> TrendingToolsModel::builtInTools()
{
    // The titles are the raw names of the sidebar's tool screens.
    return {
        {QUuid::createUuid(), QStringLiteral("image"), QStringLiteral("AI Image Generator"),
         QStringLiteral("Turn ideas into stunning visuals\ninstantly.")},
        {QUuid::createUuid(), QStringLiteral("file-text"), QStringLiteral("AI Doc Generator"),
         QStringLiteral("Create and edit documents\neffortlessly.")},
        {QUuid::createUuid(), QStringLiteral("pen-line"), QStringLiteral("AI Humanizer"),
         QStringLiteral("Make text sound natural and\nengaging.")},
        {QUuid::createUuid(), QStringLiteral("leaf"), QStringLiteral("Plant Care"),
         QStringLiteral("Keep your plants healthy with\nsmart tips.")},
        {QUuid::createUuid(), QStringLiteral("shield-check"), QStringLiteral("Password Generator"),
         QStringLiteral("Generate strong and secure\npasswords.")},
        {QUuid::createUuid(), QStringLiteral("briefcase"), QStringLiteral("AI Business Name"),
         QStringLiteral("Find the perfect name for your\nventure.")},
    };
}

TrendingToolsModel::TrendingToolsModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_tools(builtInTools())
{
}

int TrendingToolsModel::rowCount(const QModelIndex &parent) const
{
    // A list has no children: a valid parent must report zero rows, or tree-aware views would see
    // the cards nested under each card.
    return parent.isValid() ? 0 : int(m_tools.size());
}

QVariant TrendingToolsModel::data(const QModelIndex &index, int role) const
{
    // Turns away invalid, out-of-range and nested indexes and those of another model, so at()
    // below gets an existing row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ToolItem &item = m_tools.at(index.row());
    switch (role) {
    case IdRole:
        return item.id.toString(QUuid::WithoutBraces);
    case IconRole:
        return item.icon;
    // Generic views that ask only for the display text get the title.
    case Qt::DisplayRole:
    case TitleRole:
        return item.title;
    case SubtitleRole:
        return item.subtitle;
    default:
        return {};
    }
}

QHash<int, QByteArray> TrendingToolsModel::roleNames() const
{
    // These names are what delegates bind to. The key is cardId because QML reserves id for its
    // own objects.
    return {{IdRole, "cardId"}, {IconRole, "icon"}, {TitleRole, "title"}, {SubtitleRole, "subtitle"}};
}
