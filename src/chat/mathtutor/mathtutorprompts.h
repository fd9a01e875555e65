#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class MathTutor;

// The math tutor's twelve ready prompts, in their fixed order: the short
// title of the list and the long prompt put into the editor. Both are
// translation keys; the view and `MathTutor::choose` look them up.
class MathTutorPromptModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by MathTutor")

public:
    enum Role {
        ShortTextRole = Qt::UserRole + 1, // the row's title (English key)
        LongTextRole, // the prompt for the editor (English key)
        TutorRole, // the MathTutor a row reports to
    };
    Q_ENUM(Role)

    struct Prompt
    {
        const char *shortText;
        const char *longText;
    };
    static const QList<Prompt> &prompts();

    explicit MathTutorPromptModel(MathTutor *tutor = nullptr, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QPointer<MathTutor> m_tutor;
};
