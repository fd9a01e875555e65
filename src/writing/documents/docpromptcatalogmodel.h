#pragma once

#include "engine/formats/docprompts.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// One ready prompt as QML reads it.
struct DocPromptItem
{
    Q_GADGET
    QML_VALUE_TYPE(docPromptItem)
    // the card text ("short" in the catalogue file)
    Q_PROPERTY(QString shortText MEMBER shortText CONSTANT FINAL)
    // the full request put into the editor ("long" in the catalogue file)
    Q_PROPERTY(QString longText MEMBER longText CONSTANT FINAL)
public:
    QString shortText;
    QString longText;
};

// The document prompt catalogue, one row per category in file order.
class DocPromptCatalogModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the document generator")
public:
    enum Role {
        CategoryIdRole = Qt::UserRole + 1, // QUuid: new each time the catalogue is read
        HeadingRole, // QString: the heading, usually an emoji word and a title
        PromptsRole, // QVariantList of DocPromptItem, in file order
    };
    Q_ENUM(Role)

    explicit DocPromptCatalogModel(QObject *parent = nullptr);

    const QList<AIDocPromptsModel> &categories() const { return m_categories; }
    void setCategories(const QList<AIDocPromptsModel> &categories);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<AIDocPromptsModel> m_categories;
};
