#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class HomeScreenViewModel;

Q_MOC_INCLUDE("chat/home/homescreenviewmodel.h")

// What the conversation list and its rows do beyond drawing: copy, regenerate,
// edit-and-resend, delete a turn, read aloud, and the generating state of a
// row. `revision` changes whenever anything these answers depend on changes,
// so QML bindings that read it re-evaluate.
class ConversationActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        HomeScreenViewModel *homeScreenVM READ homeScreenVM WRITE setHomeScreenVM NOTIFY homeScreenVMChanged FINAL)
    Q_PROPERTY(
        bool networkConnected READ networkConnected WRITE setNetworkConnected NOTIFY networkConnectedChanged FINAL)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged FINAL)
    // A conversation fills the pane (rows shown, generating, or stored messages).
    Q_PROPERTY(bool hasActiveConversation READ hasActiveConversation NOTIFY revisionChanged FINAL)
    // The shown chat's answer is being generated: its export waits.
    Q_PROPERTY(bool exportBusy READ exportBusy NOTIFY revisionChanged FINAL)
    // Nothing to export: no rows, no stored chat shown and nothing generating.
    Q_PROPERTY(bool isChatEmpty READ isChatEmpty NOTIFY revisionChanged FINAL)
    // Id of the last shown row, "" when none. Notifies only when the id
    // itself changes: reloading the same rows must not re-pin the list.
    Q_PROPERTY(QString lastMessageID READ lastMessageID NOTIFY lastMessageIDChanged FINAL)

public:
    explicit ConversationActions(QObject *parent = nullptr);

    HomeScreenViewModel *homeScreenVM() const { return m_vm; }
    void setHomeScreenVM(HomeScreenViewModel *vm);
    bool networkConnected() const { return m_networkConnected; }
    void setNetworkConnected(bool on);
    int revision() const { return m_revision; }
    bool hasActiveConversation() const;
    bool exportBusy() const;
    bool isChatEmpty() const;
    QString lastMessageID() const { return m_lastMessageID; }

    // Puts the row's answer on the clipboard; false (clipboard untouched)
    // when it has no answer text.
    Q_INVOKABLE bool copyAnswer(const QString &rowId);
    Q_INVOKABLE void copyQuestion(const QString &question);
    // Asks the row's question again (offline: raises the connection alert).
    Q_INVOKABLE void regenerate(const QString &rowId);
    // Sends an edited question as a new turn with the row's attachment,
    // through the window's send path. The user's draft and pending
    // attachment are kept; nothing happens while the shown chat generates.
    Q_INVOKABLE void editAndResend(const QString &rowId, const QString &prompt);
    // Removes the turn (question and answer) from the view and the store.
    Q_INVOKABLE void deleteTurn(const QString &rowId);
    // Reads the answer aloud in the voice of `language`, or stops it.
    Q_INVOKABLE void toggleSpeech(const QString &rowId, const QString &response, const QString &language);
    // Whether the row counts as being answered now (glow and shimmer).
    Q_INVOKABLE bool isCurrentlyGenerating(const QString &rowId, bool responseEmpty, bool hasResponse) const;
    // Proposed file name of an answer's export: the chat's title, else "Chat".
    Q_INVOKABLE QString exportFileName() const;

    // The read-aloud voice for a language setting ("en" -> "en-US").
    Q_INVOKABLE static QString speechLanguageCode(const QString &language);

signals:
    void homeScreenVMChanged();
    void networkConnectedChanged();
    void revisionChanged();
    void lastMessageIDChanged();
    // The window's send path: checks, trims and hands the input to the engine.
    void sendRequested();
    void internetLostAlertRequested();

private:
    void bump();

    QPointer<HomeScreenViewModel> m_vm;
    QList<QMetaObject::Connection> m_connections;
    bool m_networkConnected = true;
    int m_revision = 0;
    QString m_lastMessageID;
};
