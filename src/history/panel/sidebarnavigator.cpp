#include "sidebarnavigator.h"

#include "sidebartoolhooks.h"

#include "engine/store/chatsession.h"
#include "navigation/chatcontrol.h"
#include "navigation/navigationstate.h"

#include <optional>

using Tab = NavigationState::SideBarType;
using Panel = NavigationState::SidePanel;
using Tool = SidebarToolHooks::Tool;

namespace {
SidebarToolHooks *noTools()
{
    // One shared default object, built on first use, lets callers use the tools without a null
    // check.
    static SidebarToolHooks none;
    return &none;
}

constexpr Tool AllTools[] = {Tool::Humanizer, Tool::BusinessName, Tool::DocGenerator};
}

// The tool screen that made a stored run, by the session's query type.
std::optional<SidebarNavigator::ToolScreen> SidebarNavigator::toolScreenOf(const ChatSession &session)
{
    // The comparison is exact and case-sensitive. A missing or different query type gives no tool
    // screen, and the session then opens in the chat.
    const QString kind = session.queryType().value_or(QString());
    if (kind == QLatin1String("humanizer"))
        return ToolScreen {Tool::Humanizer, Tab::AIHumanizer};
    if (kind == QLatin1String("business"))
        return ToolScreen {Tool::BusinessName, Tab::AIBusinessName};
    if (kind == QLatin1String("AIDoc"))
        return ToolScreen {Tool::DocGenerator, Tab::AIDocGenerator};
    return std::nullopt;
}

ChatSession *SidebarTargets::selectedSession() const
{
    return chat ? chat->selectedSession() : nullptr;
}

void SidebarTargets::setSelectedSession(ChatSession *session) const
{
    if (chat)
        chat->setSelectedSession(session);
}

SidebarToolHooks *SidebarNavigator::tools() const
{
    return m_t->tools ? m_t->tools.data() : noTools();
}

void SidebarNavigator::startNewChat()
{
    // The tools are not part of this check, as they have their own fallback.
    if (!m_t->isComplete())
        return;
    ChatControl *chat = m_t->chat;
    NavigationState *nav = m_t->navigation;
    chat->stopSpeaking();
    chat->clearShownChat();
    m_t->setSelectedSession(nullptr);
    nav->setSelectedImageSession(nullptr);
    for (Tool tool : AllTools) {
        // Each tool loses both its current session and its data, so none shows an old run when it
        // is opened again.
        tools()->setCurrentChatSession(tool, nullptr);
        tools()->resetData(tool);
    }
    nav->setPreviousPanel(Panel::None);
    nav->setIsShownMathTutor(false);
    nav->setOnExplorePloqs(false);
    nav->setTrendingTools(false);
    nav->setIsShowingToolPromptView(false);
    // The plant-photo sheet is not a screen of its own and stays selected.
    if (nav->selectedTab() != Tab::PlantCare)
        nav->setSelectedTab(Tab::None);
    m_t->setSelectedSession(nullptr);
    nav->setIsShownPopOver(false);
}

void SidebarNavigator::resetSelectedHistoryChat()
{
    // The chat is reset only when a stored session is selected. A conversation without a selection
    // stays as it is when the user opens a panel.
    if (m_t->selectedSession()) {
        m_t->chat->resetForNewChat();
        m_t->setSelectedSession(nullptr);
    }
}

void SidebarNavigator::openImageGenerator()
{
    if (!m_t->isComplete())
        return;
    NavigationState *nav = m_t->navigation;
    nav->setPreviousPanel(Panel::None);
    nav->setSelectedImageSession(nullptr);
    nav->setIsShowingToolPromptView(false);
    nav->setOnExplorePloqs(false);
    nav->setTrendingTools(false);
    nav->setIsShownMathTutor(false);
    tools()->clearSelectedTool();
    // This runs before the tab is selected, so the generator opens with no history row selected.
    resetSelectedHistoryChat();
    nav->setSelectedTab(Tab::AIImageGenerator);
    nav->setIsShownPopOver(false);
}

void SidebarNavigator::openExplorePloqs()
{
    if (!m_t->isComplete())
        return;
    NavigationState *nav = m_t->navigation;
    // The previous panel has to be read before the flags below are cleared. Coming from the
    // trending tools records that panel, and opening this one again while it is shown keeps the
    // earlier record.
    if (!nav->onExplorePloqs())
        nav->setPreviousPanel(nav->trendingTools() ? Panel::TrendingTools : Panel::None);
    nav->setSelectedImageSession(nullptr);
    nav->setIsShowingToolPromptView(false);
    nav->setSelectedTab(Tab::None);
    nav->setTrendingTools(false);
    resetSelectedHistoryChat();
    nav->setOnExplorePloqs(true);
    nav->setShouldScrollToBottomExplore(false);
    nav->setIsShownPopOver(false);
}

void SidebarNavigator::openMoreTools()
{
    if (!m_t->isComplete())
        return;
    NavigationState *nav = m_t->navigation;
    // The mirror case of openExplorePloqs: arriving from the explore panel records it as the one
    // to go back to.
    if (!nav->trendingTools())
        nav->setPreviousPanel(nav->onExplorePloqs() ? Panel::ExplorePloqs : Panel::None);
    nav->setSelectedImageSession(nullptr);
    tools()->clearSelectedTool();
    nav->setSelectedTab(Tab::None);
    nav->setOnExplorePloqs(false);
    resetSelectedHistoryChat();
    nav->setTrendingTools(true);
    nav->setIsShownPopOver(false);
}

void SidebarNavigator::resetPreviousTabs()
{
    NavigationState *nav = m_t->navigation;
    // Has no check of its own, so the caller must have made sure that the targets are complete.
    m_t->chat->stopSpeaking();
    nav->setPreviousPanel(Panel::None);
    nav->setSelectedImageSession(nullptr);
    m_t->setSelectedSession(nullptr);
    nav->setIsShownPopOver(false);
    if (nav->isShowingToolPromptView() || nav->onExplorePloqs() || nav->trendingTools() || nav->isShownMathTutor()) {
        nav->setIsShowingToolPromptView(false);
        nav->setOnExplorePloqs(false);
        nav->setTrendingTools(false);
        nav->setIsShownMathTutor(false);
    }
    // Only the link to the current session is dropped here. The tools' data is left alone, unlike
    // in startNewChat.
    for (Tool tool : AllTools)
        tools()->setCurrentChatSession(tool, nullptr);
    nav->setSelectedTab(Tab::None);
}

void SidebarNavigator::openInToolScreen(const ToolScreen &screen, ChatSession *session)
{
    // The tool's load makes the run its current one too; setting it first
    // changes nothing for the humanizer and is what the others need.
    tools()->setCurrentChatSession(screen.tool, session);
    tools()->loadSessionMessages(screen.tool, session);
    // The tab is switched after loading, so the tool already holds the run when its screen is
    // selected.
    m_t->navigation->setSelectedTab(screen.tab);
}

void SidebarNavigator::openSession(ChatSession *session)
{
    if (!m_t->isComplete() || !session || !session->isUsable())
        return;
    ChatControl *chat = m_t->chat;
    NavigationState *nav = m_t->navigation;
    // Must come first, because it clears the selections and the tab that the steps below set.
    resetPreviousTabs();
    // The image test precedes the tool test, so a session with an image never opens in a tool. The
    // ordinary selection stays null, as the reset left it.
    if (session->hasImageData()) {
        // The chat keeps its conversation behind the image.
        nav->setSelectedImageSession(session);
        return;
    }
    if (const std::optional<ToolScreen> screen = toolScreenOf(*session)) {
        openInToolScreen(*screen, session);
    } else {
        chat->setCurrentChatSession(session);
        chat->loadSessionMessages(session);
    }
    // An ordinary session is selected only after it has been loaded.
    m_t->setSelectedSession(session);
}

void SidebarNavigator::applySelection(ChatSession *session)
{
    // Used for replacements after a deletion. In contrast to openSession, it does not close the
    // panels, which the caller does where needed.
    if (!m_t->isComplete() || !session)
        return;
    ChatControl *chat = m_t->chat;
    NavigationState *nav = m_t->navigation;
    chat->stopSpeaking();
    // Here the chat is emptied as well, whereas openSession keeps its conversation behind the
    // image.
    if (session->hasImageData()) {
        m_t->setSelectedSession(nullptr);
        chat->resetForNewChat();
        nav->setSelectedTab(Tab::None);
        nav->setSelectedImageSession(session);
        return;
    }
    // An image and an ordinary session are never left selected together, so the image goes first.
    nav->setSelectedImageSession(nullptr);
    m_t->setSelectedSession(session);
    if (const std::optional<ToolScreen> screen = toolScreenOf(*session)) {
        openInToolScreen(*screen, session);
    } else {
        chat->setCurrentChatSession(session);
        chat->loadSessionMessages(session);
        // A tool run gets its tab from openInToolScreen, while the plain chat is shown by having
        // none.
        nav->setSelectedTab(Tab::None);
    }
}
