/*
 * Keeps the shown session and the session list in step when sessions disappear. Each list change
 * is compared with the list recorded before it, and a selection that has left is replaced by a
 * neighbour or by an empty chat. Deleting first stops streams and detaches the session from the
 * chat and the tools, and only then asks the chat to delete it. The chat and navigation targets
 * are required for this, while the tools may be absent.
 */
#include "selectionkeeper.h"

#include "sidebarnavigator.h"
#include "sidebartoolhooks.h"

#include "engine/store/chatsession.h"
#include "navigation/chatcontrol.h"
#include "navigation/navigationstate.h"

#include <QSet>

using Tab = NavigationState::SideBarType;
using Panel = NavigationState::SidePanel;
using Tool = SidebarToolHooks::Tool;

ChatSession *SelectionKeeper::sessionReplacing(const ChatSession *removed, const QList<ChatSession *> &previous,
                                               const QList<ChatSession *> &present)
{
    const qsizetype p = previous.indexOf(removed);
    if (p < 0)
        return nullptr;
    const QSet<const ChatSession *> left(present.cbegin(), present.cend());
    // With A B C D before and B removed, D is chosen if A and D are left, and A if only A is left.
    // The nearest session below wins even when one above is closer.
    for (qsizetype i = p + 1; i < previous.size(); ++i) {
        if (left.contains(previous.at(i)))
            return previous.at(i);
    }
    for (qsizetype i = p - 1; i >= 0; --i) {
        if (left.contains(previous.at(i)))
            return previous.at(i);
    }
    return nullptr;
}

bool SelectionKeeper::isImageGenerationInProgress() const
{
    return m_t->navigation && m_t->navigation->selectedTab() == Tab::AIImageGenerator && m_t->tools
        && m_t->tools->isImageGenerating();
}

void SelectionKeeper::dismissAuxiliaryPanels()
{
    NavigationState *nav = m_t->navigation;
    // The panels are closed as a group, and the remembered previous panel is dropped with them so
    // that nothing leads back to it.
    if (nav->trendingTools() || nav->onExplorePloqs() || nav->isShowingToolPromptView()) {
        nav->setIsShowingToolPromptView(false);
        nav->setOnExplorePloqs(false);
        nav->setShouldScrollToBottomExplore(false);
        nav->setTrendingTools(false);
        nav->setPreviousPanel(Panel::None);
    }
}

void SelectionKeeper::applyReplacement(ChatSession *replacement)
{
    // Without a replacement, both kinds of selection are cleared, the chat starts empty and no tab
    // stays selected.
    if (replacement) {
        m_navigator->applySelection(replacement);
        return;
    }
    m_t->navigation->setSelectedImageSession(nullptr);
    m_t->setSelectedSession(nullptr);
    m_t->chat->resetForNewChat();
    m_t->navigation->setSelectedTab(Tab::None);
}

void SelectionKeeper::updateSelectionAfterChange(const QList<ChatSession *> &current)
{
    // The new list is recorded before any early return, so the next change is compared with this
    // one even if the targets were not complete yet.
    const QList<ChatSession *> previous = std::exchange(m_previous, current);
    if (!m_t->isComplete())
        return;
    NavigationState *nav = m_t->navigation;

    // A shown image is checked first. If it is still listed, the ordinary selection is checked
    // next.
    if (ChatSession *image = nav->selectedImageSession()) {
        if (!current.contains(image)) {
            nav->setSelectedImageSession(nullptr);
            dismissAuxiliaryPanels();
            applyReplacement(sessionReplacing(image, previous, current));
            return;
        }
    }
    if (ChatSession *selected = m_t->selectedSession()) {
        if (current.contains(selected))
            return;
        dismissAuxiliaryPanels();
        applyReplacement(sessionReplacing(selected, previous, current));
        return;
    }
    // A new conversation's first exchange was stored: it becomes the selection.
    ChatSession *shown = m_t->chat->currentChatSession();
    if (shown && shown->isUsable() && current.contains(shown)) {
        dismissAuxiliaryPanels();
        m_t->setSelectedSession(shown);
    }
}

void SelectionKeeper::selectSessionReplacing(ChatSession *session, const QList<ChatSession *> &visible)
{
    // The session is still in the visible list at this point, so the list after deletion is
    // simulated by taking it out.
    QList<ChatSession *> rest = visible;
    rest.removeAll(session);
    applyReplacement(sessionReplacing(session, visible, rest));
}

void SelectionKeeper::stopStreamsInto(ChatSession *session)
{
    // Nothing may keep writing into a session that is about to go.
    if (m_t->chat->ownsActiveGeneration(session))
        m_t->chat->stopGenerating(session);
    if (m_t->tools)
        m_t->tools->stopGenerating(session);
}

void SelectionKeeper::deleteSession(ChatSession *session, const QList<ChatSession *> &visible)
{
    if (!session || !m_t->isComplete())
        return;
    ChatControl *chat = m_t->chat;
    NavigationState *nav = m_t->navigation;
    SidebarToolHooks *tools = m_t->tools;

    chat->stopSpeaking();
    // Clearing the image selection here hides its disappearance from updateSelectionAfterChange,
    // so the flag remembers that a neighbour has to be chosen below.
    bool wasShownImage = false;
    if (nav->selectedImageSession() == session) {
        nav->setSelectedImageSession(nullptr);
        wasShownImage = true;
    }
    stopStreamsInto(session);
    // The chat and each tool let go of the session before it is deleted, so none of them keeps it
    // as its current one.
    if (chat->currentChatSession() == session)
        chat->resetForNewChat();
    if (tools) {
        if (tools->currentChatSession(Tool::Humanizer) == session)
            tools->setCurrentChatSession(Tool::Humanizer, nullptr);
        if (tools->currentChatSession(Tool::BusinessName) == session) {
            tools->setCurrentChatSession(Tool::BusinessName, nullptr);
            tools->resetData(Tool::BusinessName);
            tools->clearOutput(Tool::BusinessName);
        }
        if (tools->currentChatSession(Tool::DocGenerator) == session) {
            tools->setCurrentChatSession(Tool::DocGenerator, nullptr);
            tools->resetData(Tool::DocGenerator);
        }
    }
    // A running image generation keeps its screen, and in every other case the tab is cleared.
    if (!isImageGenerationInProgress())
        nav->setSelectedTab(Tab::None);
    // This must come after the tab is cleared, because the replacement may select a tool tab of
    // its own.
    if (wasShownImage)
        selectSessionReplacing(session, visible);
    // Deletion is last, since all the steps above still use the session.
    chat->deleteUserSession(session);
}

void SelectionKeeper::stopEveryStream(const QList<ChatSession *> &visible)
{
    m_t->chat->stopAnyGeneratingResponse();
    if (m_t->tools)
        m_t->tools->cancelBusinessGeneration();
    // Several conversations may stream at once; every listed one stops.
    for (ChatSession *session : visible) {
        if (session->isUsable())
            stopStreamsInto(session);
    }
}

void SelectionKeeper::deleteAllNow(const QList<ChatSession *> &visible)
{
    ChatControl *chat = m_t->chat;
    SidebarToolHooks *tools = m_t->tools;
    if (tools) {
        tools->resetData(Tool::Humanizer);
        tools->resetData(Tool::BusinessName);
        tools->resetData(Tool::DocGenerator);
    }
    // The list passed in was read after the streams had stopped, so it reflects sessions that came
    // or went meanwhile.
    chat->deleteSessions(visible);
    chat->resetForNewChat();
    m_t->setSelectedSession(nullptr);
    if (tools) {
        // Current sessions and outputs are cleared after the deletion, so no tool goes on pointing
        // at a deleted run.
        for (Tool tool : {Tool::Humanizer, Tool::BusinessName, Tool::DocGenerator}) {
            tools->setCurrentChatSession(tool, nullptr);
            tools->clearOutput(tool);
        }
    }
    if (!isImageGenerationInProgress())
        m_t->navigation->setSelectedTab(Tab::None);
}
