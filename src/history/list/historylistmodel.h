#pragma once

#include <QAbstractListModel>
#include <QLocale>
#include <QPointer>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include "engine/store/chatsession.h"

class ObjectContext;

// Every listed session of the store, newest first: the sessions that hold an
// image or at least one message. Follows the object context's change signals
// row by row, so a new, deleted or renamed session never resets the list.
// Sessions are identified by object (the context keeps one object per row).
class HistoryListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the sidebar panel")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    enum Role {
        SessionRole = Qt::UserRole + 1, // the ChatSession
        TitleRole, // the shown title ("Chat" when there is none)
        TitleMarkupRole, // the shown title as one line of styled text
        SearchKeyRole, // the stored title, lower case, for the search
        SelectedRole, // the row is the highlighted selection
        GeneratingRole, // an answer is streaming into the session
    };
    Q_ENUM(Role)

    explicit HistoryListModel(QObject *parent = nullptr);

    // Reads every session of `context` and follows its changes from now on.
    void setContext(ObjectContext *context);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    QList<ChatSession *> sessions() const;
    ChatSession *sessionAt(int row) const;
    int indexOf(const ChatSession *session) const;

    // The session whose row is highlighted; none highlights nothing.
    void setSelectedSession(ChatSession *session);
    ChatSession *selectedSession() const { return m_selected; }

    // The sessions an answer is streaming into; rows whose state changes update.
    void setGeneratingSessions(const QSet<const ChatSession *> &sessions);

    // A session is listed when it is live and has an image or a message.
    static bool isListed(const ChatSession *session);

signals:
    void countChanged();
    // The listed sessions or their order changed (not a title alone).
    void sessionsChanged();

private:
    struct Row
    {
        ChatSession *session;
        QString searchKey;
    };

    void onInserted(const QList<ChatSession *> &sessions);
    void onUpdated(const QList<ChatSession *> &sessions);
    void onDeleted(const QList<ChatSession *> &sessions);
    void insertSorted(ChatSession *session);
    void removeAt(int row);
    int sortedPosition(const ChatSession *session, int ignoreRow = -1) const;
    Row makeRow(ChatSession *session) const;

    QPointer<ObjectContext> m_context;
    QList<Row> m_rows;
    QPointer<ChatSession> m_selected;
    QLocale m_locale;
    QSet<const ChatSession *> m_generating;
};
