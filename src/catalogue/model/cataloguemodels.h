#pragma once

#include "toolsdata.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// The tools of one category, in file order.
class ToolListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the catalogue")
public:
    enum Role {
        NameRole = Qt::UserRole + 1, // QString: the card title, a translation key
        DescriptionRole, // QString: the card subtitle, a translation key
        IconRole, // QString: the icon name
    };
    Q_ENUM(Role)

    explicit ToolListModel(const QList<Tool> &tools, QObject *parent = nullptr);

    const QList<Tool> &tools() const { return m_tools; }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Tool> m_tools;
};

// The sections of the explore screen, top to bottom.
class CategoryListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the catalogue")
public:
    enum Role {
        TitleRole = Qt::UserRole + 1, // QString: the heading, a translation key
        DescriptionRole, // QString: the line under the heading, a translation key
        ToolsRole, // ToolListModel*: the cards, owned by this model
    };
    Q_ENUM(Role)

    explicit CategoryListModel(QObject *parent = nullptr);

    void setData(const ToolsData &data);
    const ToolsData &toolsData() const { return m_data; }
    // The tool at (category, tool), or nothing when either is out of range.
    const Tool *toolAt(int category, int tool) const;
    int toolCount() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    ToolsData m_data;
    QList<ToolListModel *> m_toolModels;
};

// The suggestions of one tool page, addressed by position.
class PromptListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the tool page")
public:
    enum Role {
        ShortTextRole = Qt::UserRole + 1, // QString: the chip text, a translation key
        LongTextRole, // QString: the full prompt, a translation key
    };
    Q_ENUM(Role)

    explicit PromptListModel(QObject *parent = nullptr);

    void setPrompts(const QList<ToolPromptItem> &prompts);
    const QList<ToolPromptItem> &prompts() const { return m_prompts; }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<ToolPromptItem> m_prompts;
};
