/*
 * Presents the prompt catalogue to QML as a flat list that is replaced as a whole, each row
 * handing out its prompts as a list of value objects.
 */
#include "docpromptcatalogmodel.h"

DocPromptCatalogModel::DocPromptCatalogModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void DocPromptCatalogModel::setCategories(const QList<AIDocPromptsModel> &categories)
{
    // The assignment must stay between these two calls, so that views drop their old indexes and
    // read the rows again.
    beginResetModel();
    m_categories = categories;
    endResetModel();
}

int DocPromptCatalogModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent reports none.
    return parent.isValid() ? 0 : int(m_categories.size());
}

QVariant DocPromptCatalogModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.row() >= m_categories.size())
        return {};
    const AIDocPromptsModel &category = m_categories.at(index.row());
    switch (role) {
    case CategoryIdRole:
        return category.id;
    case Qt::DisplayRole:
    case HeadingRole:
        return category.heading;
    case PromptsRole: {
        QVariantList prompts;
        prompts.reserve(category.prompts.size());
        // Converted to the gadget type, whose properties QML can read by name.
        for (const AIDocPromptItem &item : category.prompts)
            prompts.append(QVariant::fromValue(DocPromptItem {item.shortText, item.longText}));
        return prompts;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> DocPromptCatalogModel::roleNames() const
{
    // Replaces the base class's names, so delegates reach the heading as "heading" and not as
    // "display".
    return {
        {CategoryIdRole, "categoryId"},
        {HeadingRole, "heading"},
        {PromptsRole, "prompts"},
    };
}
