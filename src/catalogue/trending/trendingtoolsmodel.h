#pragma once

#include <QAbstractListModel>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

// One trending card. The title is untranslated and names the tool screen it opens.
struct ToolItem
{
    QUuid id = QUuid::createUuid();
    QString icon;
    QString title;
    QString subtitle; // a translation key with one line break
};

// The six built-in tools of the trending grid, in their fixed order.
class TrendingToolsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the catalogue")
public:
    enum Role {
        IdRole = Qt::UserRole + 1, // QString: the record's UUID, new for every record built
        IconRole, // QString: the icon name
        TitleRole, // QString: the untranslated tool name
        SubtitleRole, // QString: the subtitle, a translation key
    };
    Q_ENUM(Role)

    explicit TrendingToolsModel(QObject *parent = nullptr);

    static QList<ToolItem> builtInTools();
    const QList<ToolItem> &tools() const { return m_tools; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<ToolItem> m_tools;
};
