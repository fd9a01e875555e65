#pragma once

#include "selectionkeeper.h"
#include "sidebarnavigator.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class ChatSession;
class HistoryListModel;
class HistorySearchModel;
class ChatControl;
class NavigationState;
class SidebarToolHooks;

// The sidebar's state and actions behind SideBarPanelView: the history list
// and its search, the delete confirmations, rename and export of a row, and
// the navigation actions. The window hands it the chat screen, the navigation
// state and (once they exist) the tool screens.
class SideBarPanel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The chat screen: its history selection, the chat it shows, its streams.
    Q_PROPERTY(ChatControl *chat READ chat WRITE setChat NOTIFY chatChanged FINAL)
    Q_PROPERTY(NavigationState *navigation READ navigation WRITE setNavigation NOTIFY navigationChanged FINAL)
    Q_PROPERTY(SidebarToolHooks *toolHooks READ toolHooks WRITE setToolHooks NOTIFY toolHooksChanged FINAL)
    // Every listed session, newest first.
    Q_PROPERTY(HistoryListModel *history READ history CONSTANT FINAL)
    // The listed sessions the search text keeps; what the list shows.
    Q_PROPERTY(HistorySearchModel *searchResults READ searchResults CONSTANT FINAL)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged FINAL)
    Q_PROPERTY(ChatSession *sessionToDelete READ sessionToDelete NOTIFY sessionToDeleteChanged FINAL)
    Q_PROPERTY(bool isPresentDeleteAlert READ isPresentDeleteAlert WRITE setIsPresentDeleteAlert NOTIFY
                   isPresentDeleteAlertChanged FINAL)
    Q_PROPERTY(bool isShowingClearConversationAlert READ isShowingClearConversationAlert WRITE
                   setIsShowingClearConversationAlert NOTIFY isShowingClearConversationAlertChanged FINAL)
    // "Trending Tools" is highlighted: the list is open, or a tool opened from
    // it shows (unless that tool is the image generator).
    Q_PROPERTY(bool isTrendingRowSelected READ isTrendingRowSelected NOTIFY navigationStateChanged FINAL)
    Q_PROPERTY(bool isImageGeneratorSelected READ isImageGeneratorSelected NOTIFY navigationStateChanged FINAL)
    Q_PROPERTY(int titleCharacterLimit READ titleCharacterLimit CONSTANT FINAL)

public:
    explicit SideBarPanel(QObject *parent = nullptr);
    ~SideBarPanel() override;

    ChatControl *chat() const { return m_targets.chat; }
    void setChat(ChatControl *chat);
    NavigationState *navigation() const { return m_targets.navigation; }
    void setNavigation(NavigationState *navigation);
    SidebarToolHooks *toolHooks() const { return m_targets.tools; }
    void setToolHooks(SidebarToolHooks *hooks);

    HistoryListModel *history() const { return m_history; }
    HistorySearchModel *searchResults() const { return m_search; }
    QString searchText() const;
    void setSearchText(const QString &text);
    ChatSession *sessionToDelete() const { return m_sessionToDelete; }
    bool isPresentDeleteAlert() const { return m_isPresentDeleteAlert; }
    void setIsPresentDeleteAlert(bool on);
    bool isShowingClearConversationAlert() const { return m_isShowingClearConversationAlert; }
    void setIsShowingClearConversationAlert(bool on);
    bool isTrendingRowSelected() const;
    bool isImageGeneratorSelected() const;
    int titleCharacterLimit() const;

    // Navigation.
    Q_INVOKABLE void startNewChat();
    Q_INVOKABLE void openImageGenerator();
    Q_INVOKABLE void openExplorePloqs();
    Q_INVOKABLE void openMoreTools();
    Q_INVOKABLE void openSession(ChatSession *session);

    // Row actions.
    Q_INVOKABLE void requestDelete(ChatSession *session);
    Q_INVOKABLE void confirmDelete();
    Q_INVOKABLE void requestDeleteAll();
    // Runs the deletion after the alert's action has returned.
    Q_INVOKABLE void confirmDeleteAll();
    // Writes the session to a PDF file the user picks.
    Q_INVOKABLE void requestExport(ChatSession *session);
    // Stores a new title; an empty one (after trimming) renames nothing.
    Q_INVOKABLE void renameSession(ChatSession *session, const QString &title);
    Q_INVOKABLE QString renameStartText(ChatSession *session) const;
    Q_INVOKABLE bool isGenerating(ChatSession *session) const;

    // Runs the pending selection upkeep now (tests; normally queued).
    void flushPendingChange();

signals:
    void chatChanged();
    void navigationChanged();
    void toolHooksChanged();
    void searchTextChanged();
    void sessionToDeleteChanged();
    void isPresentDeleteAlertChanged();
    void isShowingClearConversationAlertChanged();
    void navigationStateChanged();

private:
    void attach();
    void scheduleChange();
    void runChange();
    void updateHighlight();
    void updateGenerating();

    SidebarTargets m_targets;
    SidebarNavigator m_navigator;
    SelectionKeeper m_keeper;
    HistoryListModel *m_history;
    HistorySearchModel *m_search;
    QPointer<ChatSession> m_sessionToDelete;
    bool m_isPresentDeleteAlert = false;
    bool m_isShowingClearConversationAlert = false;
    bool m_changePending = false;
    QMetaObject::Connection m_chatConnections[2];
    QList<QMetaObject::Connection> m_navConnections;
};
