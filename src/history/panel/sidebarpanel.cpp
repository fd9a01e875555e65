/*
 * Joins the history list, its search and the row actions to the chat and navigation objects handed
 * in from outside. The navigator and the keeper are given a pointer to the shared m_targets, so a
 * setter here changes what both of them work on. A change of the list is not handled at once: it
 * queues one runChange, which compares the list with the one the keeper holds as previous and, if
 * they differ, has the keeper mend the selection before the highlight is worked out again.
 * Deletion takes two steps, a request that raises an alert flag and a confirmation that acts.
 */
#include "sidebarpanel.h"

#include "sidebartoolhooks.h"

#include "common/logging.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "history/export/fileexporter.h"
#include "history/list/historylistmodel.h"
#include "history/list/historysearchmodel.h"
#include "history/list/historytitles.h"
#include "navigation/chatcontrol.h"
#include "navigation/navigationstate.h"

Q_LOGGING_CATEGORY(lcSidebar, PLOQ_APP_ID ".Sidebar")

SideBarPanel::SideBarPanel(QObject *parent)
    : QObject(parent)
    , m_navigator(&m_targets)
    , m_keeper(&m_targets, &m_navigator)
    , m_history(new HistoryListModel(this))
    , m_search(new HistorySearchModel(this))
{
    m_search->setSourceModel(m_history);
    connect(m_search, &HistorySearchModel::searchTextChanged, this, &SideBarPanel::searchTextChanged);
    connect(m_history, &HistoryListModel::sessionsChanged, this, &SideBarPanel::scheduleChange);
}

SideBarPanel::~SideBarPanel() = default;

void SideBarPanel::setChat(ChatControl *chat)
{
    if (m_targets.chat == chat)
        return;
    // On the first call both handles are still empty; disconnecting an empty or already cut
    // connection does nothing, so no check is needed.
    for (const auto &c : m_chatConnections)
        disconnect(c);
    m_targets.chat = chat;
    if (chat) {
        m_chatConnections[0]
            = connect(chat, &ChatControl::selectedSessionChanged, this, &SideBarPanel::updateHighlight);
        m_chatConnections[1] = connect(chat, &ChatControl::generatingChanged, this, &SideBarPanel::updateGenerating);
    }
    // attach comes before the signal, so a handler of chatChanged finds the history model already
    // pointed at the new chat's context.
    attach();
    emit chatChanged();
}

void SideBarPanel::setNavigation(NavigationState *navigation)
{
    if (m_targets.navigation == navigation)
        return;
    for (const auto &c : std::as_const(m_navConnections))
        disconnect(c);
    // New handles are appended below, so without this the list would keep the dead handles of each
    // earlier navigation state.
    m_navConnections.clear();
    m_targets.navigation = navigation;
    if (navigation) {
        m_navConnections << connect(navigation, &NavigationState::selectedImageSessionChanged, this,
                                    &SideBarPanel::updateHighlight);
        // All three signals feed the one notifier shared by isTrendingRowSelected and
        // isImageGeneratorSelected, which are computed from this state and stored nowhere.
        for (auto signal : {&NavigationState::selectedTabChanged, &NavigationState::trendingToolsChanged,
                            &NavigationState::trendingReturnTabChanged}) {
            m_navConnections << connect(navigation, signal, this, &SideBarPanel::navigationStateChanged);
        }
    }
    attach();
    emit navigationChanged();
    // The two computed row states now read another object, and no signal of that object announces
    // the switch itself.
    emit navigationStateChanged();
}

void SideBarPanel::setToolHooks(SidebarToolHooks *hooks)
{
    if (m_targets.tools == hooks)
        return;
    // No attach here: the list, the highlight and the generating marks do not depend on the hooks.
    m_targets.tools = hooks;
    emit toolHooksChanged();
}

void SideBarPanel::attach()
{
    // If this makes the model report a change, a runChange is queued. Clearing m_changePending
    // below turns that call into a no-op, so swapping the chat is not taken for sessions having
    // disappeared.
    m_history->setContext(m_targets.chat ? m_targets.chat->context() : nullptr);
    // The list as first shown is the previous list of the first change.
    m_changePending = false;
    m_keeper.recordVisible(m_history->sessions());
    updateHighlight();
    updateGenerating();
}

void SideBarPanel::updateGenerating()
{
    // The set is built afresh each time, so a session that has finished loses its mark simply by
    // being absent. Without a chat the set is empty and clears all marks.
    QSet<const ChatSession *> generating;
    if (m_targets.chat) {
        for (ChatSession *session : m_history->sessions()) {
            if (m_targets.chat->isGenerating(session))
                generating.insert(session);
        }
    }
    m_history->setGeneratingSessions(generating);
}

void SideBarPanel::updateHighlight()
{
    // A shown image session wins over the engine's history selection.
    ChatSession *reference = m_targets.navigation ? m_targets.navigation->selectedImageSession() : nullptr;
    if (!reference)
        reference = m_targets.selectedSession();
    m_history->setSelectedSession(reference);
}

QString SideBarPanel::searchText() const
{
    return m_search->searchText();
}

void SideBarPanel::setSearchText(const QString &text)
{
    // Nothing is emitted here; the constructor forwards the model's own searchTextChanged.
    m_search->setSearchText(text);
}

void SideBarPanel::scheduleChange()
{
    // Several changes in one turn (a delete-all) are one change of the list.
    if (m_changePending)
        return;
    m_changePending = true;
    // The queued call runs once control is back in the event loop. If five sessions go in one
    // turn, the first report queues the call, the other four return above, and runChange sees only
    // the final list.
    QMetaObject::invokeMethod(this, &SideBarPanel::runChange, Qt::QueuedConnection);
}

void SideBarPanel::runChange()
{
    // A queued call can arrive after flushPendingChange or attach has already settled the change;
    // the cleared flag stops it here.
    if (!m_changePending)
        return;
    // Cleared before the work starts, so a change set off by the keeper below can queue a run of
    // its own.
    m_changePending = false;
    const QList<ChatSession *> current = m_history->sessions();
    updateGenerating();
    // This compares session pointers and their order, not titles. The generating marks were
    // refreshed before it because they can be out of date even when the list is the same.
    if (current == m_keeper.previousVisible())
        return;
    if (current.isEmpty())
        setSearchText(QString());
    // The keeper may move the selection, so the highlight is worked out only afterwards.
    m_keeper.updateSelectionAfterChange(current);
    updateHighlight();
}

void SideBarPanel::flushPendingChange()
{
    runChange();
}

void SideBarPanel::setIsPresentDeleteAlert(bool on)
{
    if (m_isPresentDeleteAlert == on)
        return;
    m_isPresentDeleteAlert = on;
    emit isPresentDeleteAlertChanged();
}

void SideBarPanel::setIsShowingClearConversationAlert(bool on)
{
    if (m_isShowingClearConversationAlert == on)
        return;
    m_isShowingClearConversationAlert = on;
    emit isShowingClearConversationAlertChanged();
}

bool SideBarPanel::isTrendingRowSelected() const
{
    const NavigationState *nav = m_targets.navigation;
    if (!nav)
        return false;
    const bool trendingToolShown = nav->trendingReturnTab() != NavigationState::SideBarType::None;
    // Example: with the list closed and a return tab set, a selected AIImageGenerator tab gives
    // false here and true in isImageGeneratorSelected, so only that row lights up.
    return nav->trendingTools()
        || (trendingToolShown && nav->selectedTab() != NavigationState::SideBarType::AIImageGenerator);
}

bool SideBarPanel::isImageGeneratorSelected() const
{
    return m_targets.navigation
        && m_targets.navigation->selectedTab() == NavigationState::SideBarType::AIImageGenerator;
}

int SideBarPanel::titleCharacterLimit() const
{
    return historytitles::TitleCharacterLimit;
}

void SideBarPanel::startNewChat()
{
    m_navigator.startNewChat();
    // Worked out directly here, while the other four navigation actions leave the highlight to the
    // selection signals connected in setChat and setNavigation.
    updateHighlight();
}

void SideBarPanel::openImageGenerator()
{
    m_navigator.openImageGenerator();
}

void SideBarPanel::openExplorePloqs()
{
    m_navigator.openExplorePloqs();
}

void SideBarPanel::openMoreTools()
{
    m_navigator.openMoreTools();
}

void SideBarPanel::openSession(ChatSession *session)
{
    m_navigator.openSession(session);
}

void SideBarPanel::requestDelete(ChatSession *session)
{
    // The session is set before the alert is raised, so the alert can already read it. Asking
    // again for the same row after a cancel emits no session change but still raises the alert.
    if (m_sessionToDelete != session) {
        m_sessionToDelete = session;
        emit sessionToDeleteChanged();
    }
    setIsPresentDeleteAlert(true);
}

void SideBarPanel::confirmDelete()
{
    setIsPresentDeleteAlert(false);
    // The member is a QPointer: a session destroyed while the alert was open reads as null, and
    // nothing is deleted.
    ChatSession *session = m_sessionToDelete;
    if (!session)
        return;
    m_keeper.deleteSession(session, m_history->sessions());
    m_sessionToDelete = nullptr;
    emit sessionToDeleteChanged();
    if (m_targets.navigation)
        m_targets.navigation->setIsShownPopOver(false);
}

void SideBarPanel::requestDeleteAll()
{
    setIsShowingClearConversationAlert(true);
}

void SideBarPanel::confirmDeleteAll()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The targets are tested inside the queued call because they may vanish before it
            // runs. The keeper gets a function instead of a list, so it can read the sessions as
            // they stand when it asks.
            if (m_targets.isComplete())
                m_keeper.deleteAll([this] { return m_history->sessions(); });
            if (m_sessionToDelete) {
                m_sessionToDelete = nullptr;
                emit sessionToDeleteChanged();
            }
            setIsShowingClearConversationAlert(false);
        },
        Qt::QueuedConnection);
}

void SideBarPanel::requestExport(ChatSession *session)
{
    if (!session || !session->isUsable())
        return;
    // The save panel is modal; the exporter announces a written file.
    FileExporter::instance()->exportSession(session, FileExporter::Format::Pdf, FileExporter::Scope::Conversation, {});
}

void SideBarPanel::renameSession(ChatSession *session, const QString &title)
{
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty() || !session || !m_targets.chat)
        return;
    m_targets.chat->renameUserSession(session, trimmed);
    // A save that failed inside the rename is tried once more here.
    ObjectContext *context = session->context();
    if (context && session->isUsable() && context->hasChanges()) {
        QString error;
        // A second failure is only logged; the caller is not told.
        if (!context->save(&error))
            ploq::consoleLine(QStringLiteral("Failed to save renamed session: ") + error);
    }
}

QString SideBarPanel::renameStartText(ChatSession *session) const
{
    return historytitles::renameStartText(session);
}

bool SideBarPanel::isGenerating(ChatSession *session) const
{
    return m_targets.chat && session && m_targets.chat->isGenerating(session);
}
