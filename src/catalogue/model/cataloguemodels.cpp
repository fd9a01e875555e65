/*
 * Presents the catalogue to views as read-only lists: categories, the tools inside each category,
 * and the prompts of a tool page. The category model keeps the decoded data and builds one child
 * tool model per category, handing it out through a role so that a view can nest lists. Categories
 * and prompts are replaced as a whole inside a model reset, while a tool list is fixed at
 * construction.
 */
#include "cataloguemodels.h"

ToolListModel::ToolListModel(const QList<Tool> &tools, QObject *parent)
    : QAbstractListModel(parent)
    , m_tools(tools)
{
}

int ToolListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has rows only under the invalid root index; a valid parent is an item, and items
    // have no children.
    return parent.isValid() ? 0 : int(m_tools.size());
}

QVariant ToolListModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid, foreign and out-of-range indexes, so the unchecked list access below stays
    // within bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Tool &tool = m_tools.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return tool.name;
    case DescriptionRole:
        return tool.description;
    case IconRole:
        return tool.icon;
    default:
        return {};
    }
}

QHash<int, QByteArray> ToolListModel::roleNames() const
{
    return {{NameRole, "name"}, {DescriptionRole, "description"}, {IconRole, "icon"}};
}

CategoryListModel::CategoryListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void CategoryListModel::setData(const ToolsData &data)
{
    beginResetModel();
    // The old child models are deleted at once, so this happens inside the reset, when views must
    // drop what they held. The new ones are appended in category order, keeping both lists
    // parallel by row.
    qDeleteAll(m_toolModels);
    m_toolModels.clear();
    m_data = data;
    for (const Category &category : std::as_const(m_data.categories))
        m_toolModels.append(new ToolListModel(category.tools, this));
    endResetModel();
}

// The pointer refers into the stored data and is good only until the next setData call, so callers
// should not keep it. Negative positions give null too.
const Tool *CategoryListModel::toolAt(int category, int tool) const
{
    if (category < 0 || category >= m_data.categories.size())
        return nullptr;
    const QList<Tool> &tools = m_data.categories.at(category).tools;
    if (tool < 0 || tool >= tools.size())
        return nullptr;
    return &tools.at(tool);
}

int CategoryListModel::toolCount() const
{
    int count = 0;
    for (const Category &category : m_data.categories)
        count += int(category.tools.size());
    return count;
}

int CategoryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_data.categories.size());
}

QVariant CategoryListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Category &category = m_data.categories.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return category.title;
    case DescriptionRole:
        return category.description;
    case ToolsRole:
        // The row indexes both lists, which works because setData fills them together. The
        // receiver gets a pointer to a model that the next setData deletes.
        return QVariant::fromValue(m_toolModels.at(index.row()));
    default:
        return {};
    }
}

QHash<int, QByteArray> CategoryListModel::roleNames() const
{
    return {{TitleRole, "title"}, {DescriptionRole, "description"}, {ToolsRole, "tools"}};
}

PromptListModel::PromptListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void PromptListModel::setPrompts(const QList<ToolPromptItem> &prompts)
{
    beginResetModel();
    m_prompts = prompts;
    endResetModel();
}

int PromptListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_prompts.size());
}

QVariant PromptListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ToolPromptItem &item = m_prompts.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case ShortTextRole:
        return item.shortText;
    case LongTextRole:
        return item.longText;
    default:
        return {};
    }
}

QHash<int, QByteArray> PromptListModel::roleNames() const
{
    return {{ShortTextRole, "shortText"}, {LongTextRole, "longText"}};
}
