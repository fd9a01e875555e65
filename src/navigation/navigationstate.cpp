/*
 * Holds the window's navigation flags and turns changes to them into signals. Each setter ignores
 * an equal value, stores a new one and then emits its signal, so bindings are not woken for
 * nothing. Six of the signals also lead back into this object, where the derived toolbar flag is
 * worked out again and announced only when it flips. Opening a screen closes the settings panel
 * belonging to it, which ties some setters to others. The static functions translate between tool
 * screens and their text names.
 */
#include "navigationstate.h"

NavigationState::NavigationState(QObject *parent)
    : QObject(parent)
{
    // These six signals match the six fields computeShowsChatToolbar() reads; a field added there
    // needs its signal here, or the toolbar flag goes stale. Direct connections run in the order
    // they were made, so C++ slots connected later to the same signal find the flag already
    // updated.
    for (auto signal : {&NavigationState::isShownPopOverChanged, &NavigationState::isShowingToolPromptViewChanged,
                        &NavigationState::onExplorePloqsChanged, &NavigationState::trendingToolsChanged,
                        &NavigationState::selectedImageSessionChanged, &NavigationState::selectedTabChanged})
        connect(this, signal, this, &NavigationState::updateShowsChatToolbar);
    // Assigned without a signal, since nobody can be connected to the object during its
    // construction.
    m_showsChatToolbar = computeShowsChatToolbar();
}

// Every condition must hold. The initial state gives true; selecting PlantCare alone makes it
// false, and it stays false until the tab is None again and no layer is open.
bool NavigationState::computeShowsChatToolbar() const
{
    return !m_isShownPopOver && !m_isShowingToolPromptView && !m_onExplorePloqs && !m_trendingTools
        && !m_selectedImageSession && m_selectedTab == SideBarType::None;
}

void NavigationState::updateShowsChatToolbar()
{
    const bool shows = computeShowsChatToolbar();
    // Going from one layer to another often leaves the result alone: with PlantCare selected,
    // opening the trending layer computes false again, so no signal goes out.
    if (shows == m_showsChatToolbar)
        return;
    m_showsChatToolbar = shows;
    emit showsChatToolbarChanged();
}

QString NavigationState::rawValue(SideBarType type)
{
    // There is no default branch, so None and values outside the enumeration both end at the empty
    // string below.
    switch (type) {
    case SideBarType::AIImageGenerator:
        return QStringLiteral("AI Image Generator");
    case SideBarType::AIDocGenerator:
        return QStringLiteral("AI Doc Generator");
    case SideBarType::AIHumanizer:
        return QStringLiteral("AI Humanizer");
    case SideBarType::PlantCare:
        return QStringLiteral("Plant Care");
    case SideBarType::PasswordGenerator:
        return QStringLiteral("Password Generator");
    case SideBarType::AIBusinessName:
        return QStringLiteral("AI Business Name");
    case SideBarType::None:
        break;
    }
    return {};
}

std::optional<NavigationState::SideBarType> NavigationState::sideBarTypeFromRawValue(const QString &raw)
{
    for (SideBarType type : allSideBarTypes()) {
        // The comparison is exact and case-sensitive: "Plant Care" finds PlantCare, while "plant
        // care" and "PlantCare" give nullopt. None is not in the searched list, so an empty text
        // cannot yield it.
        if (rawValue(type) == raw)
            return type;
    }
    return std::nullopt;
}

QList<NavigationState::SideBarType> NavigationState::allSideBarTypes()
{
    // The lookup by name searches this list, so a new tool must be added here as well as in
    // rawValue(). None is left out because it means the chat, not a tool.
    return {SideBarType::AIImageGenerator, SideBarType::AIDocGenerator,    SideBarType::AIHumanizer,
            SideBarType::PlantCare,        SideBarType::PasswordGenerator, SideBarType::AIBusinessName};
}

void NavigationState::setInternetLostAlert(bool value)
{
    if (m_internetLostAlert == value)
        return;
    m_internetLostAlert = value;
    emit internetLostAlertChanged();
}

void NavigationState::setSelectedTab(SideBarType value)
{
    // Selecting the current tab again is no new visit: its settings panel keeps its state.
    if (m_selectedTab == value)
        return;
    m_selectedTab = value;
    emit selectedTabChanged();
    // Every visit of a tool starts with the screen, not its settings.
    setToolSettingsShown(false);
}

void NavigationState::setSelectedImageSession(ChatSession *value)
{
    if (m_selectedImageSession == value)
        return;
    // Held through a QPointer: the session is not owned here, and the field reads as null once the
    // session is deleted. Passing null takes the result layer away.
    m_selectedImageSession = value;
    emit selectedImageSessionChanged();
}

void NavigationState::setGeneratedResultSession(ChatSession *value)
{
    if (m_generatedResultSession == value)
        return;
    m_generatedResultSession = value;
    emit generatedResultSessionChanged();
}

void NavigationState::setShouldDisplayHomeView(bool value)
{
    if (m_shouldDisplayHomeView == value)
        return;
    m_shouldDisplayHomeView = value;
    emit shouldDisplayHomeViewChanged();
}

void NavigationState::setIsPresentPlantCareView(bool value)
{
    if (m_isPresentPlantCareView == value)
        return;
    m_isPresentPlantCareView = value;
    emit isPresentPlantCareViewChanged();
}

void NavigationState::setIsShownMathTutor(bool value)
{
    if (m_isShownMathTutor == value)
        return;
    m_isShownMathTutor = value;
    emit isShownMathTutorChanged();
}

void NavigationState::setOnExplorePloqs(bool value)
{
    if (m_onExplorePloqs == value)
        return;
    m_onExplorePloqs = value;
    // Done before the signal, so its listeners already see the panel closed. Leaving the layer
    // does not touch the panel flag; the next opening resets it.
    if (value)
        setExploreSettingsShown(false);
    emit onExplorePloqsChanged();
}

void NavigationState::setShouldScrollToBottomExplore(bool value)
{
    if (m_shouldScrollToBottomExplore == value)
        return;
    m_shouldScrollToBottomExplore = value;
    emit shouldScrollToBottomExploreChanged();
}

void NavigationState::setIsDeepResearchActive(bool value)
{
    if (m_isDeepResearchActive == value)
        return;
    m_isDeepResearchActive = value;
    emit isDeepResearchActiveChanged();
}

void NavigationState::setIsActiveUploadFile(bool value)
{
    if (m_isActiveUploadFile == value)
        return;
    m_isActiveUploadFile = value;
    emit isActiveUploadFileChanged();
}

void NavigationState::setIsShowingToolPromptView(bool value)
{
    if (m_isShowingToolPromptView == value)
        return;
    m_isShowingToolPromptView = value;
    if (value)
        setToolPageSettingsShown(false);
    emit isShowingToolPromptViewChanged();
}

void NavigationState::setTrendingTools(bool value)
{
    if (m_trendingTools == value)
        return;
    m_trendingTools = value;
    if (value)
        setTrendingSettingsShown(false);
    emit trendingToolsChanged();
}

void NavigationState::setTrendingReturnTab(SideBarType value)
{
    // Only remembers the tab; selectedTab is not changed by it.
    if (m_trendingReturnTab == value)
        return;
    m_trendingReturnTab = value;
    emit trendingReturnTabChanged();
}

void NavigationState::setPreviousPanel(SidePanel value)
{
    if (m_previousPanel == value)
        return;
    m_previousPanel = value;
    emit previousPanelChanged();
}

void NavigationState::setToolSettingsShown(bool value)
{
    if (m_toolSettingsShown == value)
        return;
    m_toolSettingsShown = value;
    emit toolSettingsShownChanged();
}

void NavigationState::setTrendingSettingsShown(bool value)
{
    if (m_trendingSettingsShown == value)
        return;
    m_trendingSettingsShown = value;
    emit trendingSettingsShownChanged();
}

void NavigationState::setExploreSettingsShown(bool value)
{
    if (m_exploreSettingsShown == value)
        return;
    m_exploreSettingsShown = value;
    emit exploreSettingsShownChanged();
}

void NavigationState::setToolPageSettingsShown(bool value)
{
    if (m_toolPageSettingsShown == value)
        return;
    m_toolPageSettingsShown = value;
    emit toolPageSettingsShownChanged();
}

void NavigationState::setIsShownPopOver(bool value)
{
    // Of the settings panel flags, this is the one that hides the chat toolbar; the four
    // per-screen flags do not enter that computation.
    if (m_isShownPopOver == value)
        return;
    m_isShownPopOver = value;
    emit isShownPopOverChanged();
}
