#pragma once

#include "engine/store/chatsession.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

// Which screen of the window is shown: the navigation fields of the root view,
// shared by the sidebar, the chat screen and the tool screens. Screens change
// them; the root view alone decides from them what the detail column shows.
class NavigationState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // presents the "Internet Unavailable" alert
    Q_PROPERTY(
        bool internetLostAlert READ internetLostAlert WRITE setInternetLostAlert NOTIFY internetLostAlertChanged FINAL)
    // tool screen shown over the chat home; None means the chat
    Q_PROPERTY(SideBarType selectedTab READ selectedTab WRITE setSelectedTab NOTIFY selectedTabChanged FINAL)
    // image session shown as a result layer
    Q_PROPERTY(ChatSession *selectedImageSession READ selectedImageSession WRITE setSelectedImageSession NOTIFY
                   selectedImageSessionChanged FINAL)
    // the session the image generator has just produced
    Q_PROPERTY(ChatSession *generatedResultSession READ generatedResultSession WRITE setGeneratedResultSession NOTIFY
                   generatedResultSessionChanged FINAL)
    // false while the launch splash is shown
    Q_PROPERTY(bool shouldDisplayHomeView READ shouldDisplayHomeView WRITE setShouldDisplayHomeView NOTIFY
                   shouldDisplayHomeViewChanged FINAL)
    // presents the plant-photo sheet
    Q_PROPERTY(bool isPresentPlantCareView READ isPresentPlantCareView WRITE setIsPresentPlantCareView NOTIFY
                   isPresentPlantCareViewChanged FINAL)
    // the chat view shows its math-tutor surface
    Q_PROPERTY(
        bool isShownMathTutor READ isShownMathTutor WRITE setIsShownMathTutor NOTIFY isShownMathTutorChanged FINAL)
    // the explore layer is shown
    Q_PROPERTY(bool onExplorePloqs READ onExplorePloqs WRITE setOnExplorePloqs NOTIFY onExplorePloqsChanged FINAL)
    // the explore screen scrolls to its end when it opens
    Q_PROPERTY(bool shouldScrollToBottomExplore READ shouldScrollToBottomExplore WRITE setShouldScrollToBottomExplore
                   NOTIFY shouldScrollToBottomExploreChanged FINAL)
    // handed to the tool page only
    Q_PROPERTY(bool isDeepResearchActive READ isDeepResearchActive WRITE setIsDeepResearchActive NOTIFY
                   isDeepResearchActiveChanged FINAL)
    // handed to the tool page only
    Q_PROPERTY(bool isActiveUploadFile READ isActiveUploadFile WRITE setIsActiveUploadFile NOTIFY
                   isActiveUploadFileChanged FINAL)
    // the tool-page layer is shown
    Q_PROPERTY(bool isShowingToolPromptView READ isShowingToolPromptView WRITE setIsShowingToolPromptView NOTIFY
                   isShowingToolPromptViewChanged FINAL)
    // the trending layer is shown
    Q_PROPERTY(bool trendingTools READ trendingTools WRITE setTrendingTools NOTIFY trendingToolsChanged FINAL)
    // tool screen opened from the trending list
    Q_PROPERTY(SideBarType trendingReturnTab READ trendingReturnTab WRITE setTrendingReturnTab NOTIFY
                   trendingReturnTabChanged FINAL)
    // panel to reopen when a trending or explore layer is closed
    Q_PROPERTY(SidePanel previousPanel READ previousPanel WRITE setPreviousPanel NOTIFY previousPanelChanged FINAL)
    // the settings panel replaces the content of the screen that shows it
    Q_PROPERTY(bool isShownPopOver READ isShownPopOver WRITE setIsShownPopOver NOTIFY isShownPopOverChanged FINAL)
    // The settings panel over the tool screen, the trending list, the explore
    // screen and a catalogue tool's page, each on its own. Every visit of one
    // of them starts with its panel closed.
    Q_PROPERTY(
        bool toolSettingsShown READ toolSettingsShown WRITE setToolSettingsShown NOTIFY toolSettingsShownChanged FINAL)
    Q_PROPERTY(bool trendingSettingsShown READ trendingSettingsShown WRITE setTrendingSettingsShown NOTIFY
                   trendingSettingsShownChanged FINAL)
    Q_PROPERTY(bool exploreSettingsShown READ exploreSettingsShown WRITE setExploreSettingsShown NOTIFY
                   exploreSettingsShownChanged FINAL)
    Q_PROPERTY(bool toolPageSettingsShown READ toolPageSettingsShown WRITE setToolPageSettingsShown NOTIFY
                   toolPageSettingsShownChanged FINAL)
    // The chat's toolbar shows: no layer covers the chat home and the
    // settings panel is not in its place.
    Q_PROPERTY(bool showsChatToolbar READ showsChatToolbar NOTIFY showsChatToolbarChanged FINAL)

public:
    // The tool screens the window can show over the chat home, in this order.
    enum class SideBarType {
        None = -1,
        AIImageGenerator,
        AIDocGenerator,
        AIHumanizer,
        PlantCare,
        PasswordGenerator,
        AIBusinessName
    };
    Q_ENUM(SideBarType)
    enum class SidePanel { None = -1, ExplorePloqs, TrendingTools };
    Q_ENUM(SidePanel)

    explicit NavigationState(QObject *parent = nullptr);

    // The raw values ("AI Doc Generator", ...); creation matches them exactly.
    static QString rawValue(SideBarType type);
    static std::optional<SideBarType> sideBarTypeFromRawValue(const QString &raw);
    static QList<SideBarType> allSideBarTypes();
    Q_INVOKABLE QString sideBarTypeRawValue(NavigationState::SideBarType type) const { return rawValue(type); }

    bool internetLostAlert() const { return m_internetLostAlert; }
    void setInternetLostAlert(bool value);
    SideBarType selectedTab() const { return m_selectedTab; }
    void setSelectedTab(SideBarType value);
    ChatSession *selectedImageSession() const { return m_selectedImageSession; }
    void setSelectedImageSession(ChatSession *value);
    ChatSession *generatedResultSession() const { return m_generatedResultSession; }
    void setGeneratedResultSession(ChatSession *value);
    bool shouldDisplayHomeView() const { return m_shouldDisplayHomeView; }
    void setShouldDisplayHomeView(bool value);
    bool isPresentPlantCareView() const { return m_isPresentPlantCareView; }
    void setIsPresentPlantCareView(bool value);
    bool isShownMathTutor() const { return m_isShownMathTutor; }
    void setIsShownMathTutor(bool value);
    bool onExplorePloqs() const { return m_onExplorePloqs; }
    void setOnExplorePloqs(bool value);
    bool shouldScrollToBottomExplore() const { return m_shouldScrollToBottomExplore; }
    void setShouldScrollToBottomExplore(bool value);
    bool isDeepResearchActive() const { return m_isDeepResearchActive; }
    void setIsDeepResearchActive(bool value);
    bool isActiveUploadFile() const { return m_isActiveUploadFile; }
    void setIsActiveUploadFile(bool value);
    bool isShowingToolPromptView() const { return m_isShowingToolPromptView; }
    void setIsShowingToolPromptView(bool value);
    bool trendingTools() const { return m_trendingTools; }
    void setTrendingTools(bool value);
    SideBarType trendingReturnTab() const { return m_trendingReturnTab; }
    void setTrendingReturnTab(SideBarType value);
    SidePanel previousPanel() const { return m_previousPanel; }
    void setPreviousPanel(SidePanel value);
    bool isShownPopOver() const { return m_isShownPopOver; }
    bool toolSettingsShown() const { return m_toolSettingsShown; }
    void setToolSettingsShown(bool value);
    bool trendingSettingsShown() const { return m_trendingSettingsShown; }
    void setTrendingSettingsShown(bool value);
    bool exploreSettingsShown() const { return m_exploreSettingsShown; }
    void setExploreSettingsShown(bool value);
    bool toolPageSettingsShown() const { return m_toolPageSettingsShown; }
    void setToolPageSettingsShown(bool value);
    void setIsShownPopOver(bool value);
    bool showsChatToolbar() const { return m_showsChatToolbar; }

signals:
    void internetLostAlertChanged();
    void selectedTabChanged();
    void selectedImageSessionChanged();
    void generatedResultSessionChanged();
    void shouldDisplayHomeViewChanged();
    void isPresentPlantCareViewChanged();
    void isShownMathTutorChanged();
    void onExplorePloqsChanged();
    void shouldScrollToBottomExploreChanged();
    void isDeepResearchActiveChanged();
    void isActiveUploadFileChanged();
    void isShowingToolPromptViewChanged();
    void trendingToolsChanged();
    void trendingReturnTabChanged();
    void previousPanelChanged();
    void isShownPopOverChanged();
    void toolSettingsShownChanged();
    void trendingSettingsShownChanged();
    void exploreSettingsShownChanged();
    void toolPageSettingsShownChanged();
    void showsChatToolbarChanged();

private:
    bool computeShowsChatToolbar() const;
    void updateShowsChatToolbar();

    bool m_internetLostAlert = false;
    SideBarType m_selectedTab = SideBarType::None;
    QPointer<ChatSession> m_selectedImageSession;
    QPointer<ChatSession> m_generatedResultSession;
    bool m_shouldDisplayHomeView = false;
    bool m_isPresentPlantCareView = false;
    bool m_isShownMathTutor = false;
    bool m_onExplorePloqs = false;
    bool m_shouldScrollToBottomExplore = false;
    bool m_isDeepResearchActive = false;
    bool m_isActiveUploadFile = false;
    bool m_isShowingToolPromptView = false;
    bool m_trendingTools = false;
    SideBarType m_trendingReturnTab = SideBarType::None;
    SidePanel m_previousPanel = SidePanel::None;
    bool m_isShownPopOver = false;
    bool m_toolSettingsShown = false;
    bool m_trendingSettingsShown = false;
    bool m_exploreSettingsShown = false;
    bool m_toolPageSettingsShown = false;
    bool m_showsChatToolbar = true;
};
