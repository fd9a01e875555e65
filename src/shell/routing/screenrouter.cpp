/*
 * Moves the window between screens by setting flags on the shared navigation state, which is held
 * by a guarded pointer like the engine, so an action skips whatever part needs an object already
 * destroyed. Two markers carry the way back: the trending return tab, used up when a tool is left,
 * and the previous panel, used up when a layer closes. A reset or exporter that was not registered
 * beforehand is passed over silently.
 */
#include "screenrouter.h"

#include "chat/home/homescreenviewmodel.h"
#include "engine/store/chatsession.h"

using SideBarType = NavigationState::SideBarType;
using SidePanel = NavigationState::SidePanel;

ScreenRouter::ScreenRouter(NavigationState *navigation, HomeScreenViewModel *engine, QObject *parent)
    : QObject(parent)
    , m_navigation(navigation)
    , m_engine(engine)
{
}

void ScreenRouter::setBackReset(SideBarType tab, Reset reset)
{
    m_backResets.insert(int(tab), std::move(reset));
}

void ScreenRouter::setExporter(ExportSession exporter)
{
    m_exporter = std::move(exporter);
}

void ScreenRouter::backFromTool(SideBarType tab)
{
    // The tab is dismissed before its reset runs. The argument only picks the reset; whichever tab
    // is selected gets dismissed.
    dismissTab();
    const auto it = m_backResets.constFind(int(tab));
    if (it != m_backResets.constEnd() && *it)
        (*it)();
}

void ScreenRouter::dismissTab()
{
    if (!m_navigation)
        return;
    // Read before the setters below clear both values. A tool opened from trending and then
    // swapped for another tab no longer matches, so leaving that other tab does not reopen the
    // list.
    const bool fromTrending = m_navigation->trendingReturnTab() != SideBarType::None
        && m_navigation->trendingReturnTab() == m_navigation->selectedTab();
    m_navigation->setTrendingReturnTab(SideBarType::None);
    m_navigation->setSelectedTab(SideBarType::None);
    if (fromTrending)
        m_navigation->setTrendingTools(true);
}

void ScreenRouter::returnToPreviousPanel()
{
    if (!m_navigation)
        return;
    const SidePanel panel = m_navigation->previousPanel();
    if (panel == SidePanel::None)
        return;
    // Cleared on use, so a second close does not reopen the panel.
    m_navigation->setPreviousPanel(SidePanel::None);
    if (panel == SidePanel::ExplorePloqs) {
        m_navigation->setOnExplorePloqs(true);
        m_navigation->setShouldScrollToBottomExplore(false);
    } else {
        m_navigation->setTrendingTools(true);
    }
}

void ScreenRouter::handleToolSelection(const QString &title)
{
    if (!m_navigation)
        return;
    m_navigation->setOnExplorePloqs(false);
    m_navigation->setIsShownMathTutor(false);
    m_navigation->setIsShowingToolPromptView(false);
    if (m_engine && m_engine->selectedSession()) {
        m_engine->resetForNewChat();
        m_engine->setSelectedSession(nullptr);
    }
    if (const auto tab = NavigationState::sideBarTypeFromRawValue(title)) {
        m_navigation->setTrendingReturnTab(*tab);
        m_navigation->setSelectedTab(*tab);
    }
    // Runs even for a title that matches no tab; the selected tab then stays as it was.
    m_navigation->setTrendingTools(false);
}

void ScreenRouter::closeTrending()
{
    if (!m_navigation)
        return;
    // Closed before the return step, because that step may switch this same flag back on.
    m_navigation->setTrendingTools(false);
    returnToPreviousPanel();
}

void ScreenRouter::closeExplore()
{
    if (!m_navigation)
        return;
    m_navigation->setOnExplorePloqs(false);
    returnToPreviousPanel();
}

void ScreenRouter::handleExport(const QString &format)
{
    if (!m_engine || !m_exporter)
        return;
    // The conversation the user sees; the history selection only when nothing is shown.
    ChatSession *session = m_engine->currentChatSession();
    if (!session)
        session = m_engine->selectedSession();
    if (!session)
        return;
    m_exporter(session, format);
}
