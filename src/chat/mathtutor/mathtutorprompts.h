#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The math tutor's twelve ready prompts, in their fixed order: the short
// title of the list and the long prompt put into the editor. Both are
// translation keys; the view and `MathTutor::choose` look them up.
class MathTutorPromptModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Role {
        ShortTextRole = Qt::UserRole + 1, // the row's title (English key)
        LongTextRole, // the prompt for the editor (English key)
    };
    Q_ENUM(Role)

    struct Prompt
    {
        const char *shortText;
        const char *longText;
    };
    static const QList<Prompt> &prompts();

    explicit MathTutorPromptModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};
