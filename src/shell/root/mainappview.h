#pragma once

#include "catalogue/toolcatalogueviewmodel.h"
#include "chat/home/homescreenviewmodel.h"
#include "engine/chat/remotemodelcatalog.h"
#include "imagegen/viewmodel/aiimagenerationviewmodel.h"
#include "navigation/chatcontrol.h"
#include "navigation/navigationstate.h"
#include "shell/notice/disclaimerstate.h"
#include "shell/routing/screenrouter.h"
#include "shell/services/launchatloginmanager.h"
#include "shell/services/networkmonitor.h"
#include "shell/services/supportlinks.h"
#include "writing/business/aibusinessnameviewmodel.h"
#include "writing/documents/aidocgeneratorviewmodel.h"
#include "writing/humanizer/aihumanizerviewmodel.h"
#include "writing/screens/writingexports.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <functional>

class PersistenceController;
class QuitController;
class SendPath;
class Settings;

// The root view of the window: is handed the screens' view models and the one
// NavigationState by the application object, and alone decides from them what
// the window shows (launch splash, then the sidebar and the detail stack with
// the chat home at the bottom). The QML root binds to it.
class MainAppView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application object")
    Q_PROPERTY(HomeScreenViewModel *homeScreenVM READ homeScreenVM CONSTANT FINAL)
    Q_PROPERTY(NavigationState *navigation READ navigation CONSTANT FINAL)
    // The chat screen as the sidebar sees it.
    Q_PROPERTY(ChatControl *chatControl READ chatControl CONSTANT FINAL)
    // The chat models the toolbar's picker lists.
    Q_PROPERTY(RemoteModelCatalog *catalog READ catalog CONSTANT FINAL)
    Q_PROPERTY(QuitController *quitController READ quitController CONSTANT FINAL)
    Q_PROPERTY(ScreenRouter *router READ router CONSTANT FINAL)
    // The writing tools.
    Q_PROPERTY(AIBusinessNameViewModel *aiBusinessNameVM READ aiBusinessNameVM CONSTANT FINAL)
    Q_PROPERTY(AIDocGeneratorViewModel *aiDocGeneratorVM READ aiDocGeneratorVM CONSTANT FINAL)
    Q_PROPERTY(AIHumanizerViewModel *aiHumanizerVM READ aiHumanizerVM CONSTANT FINAL)
    Q_PROPERTY(WritingExports *writingExports READ writingExports CONSTANT FINAL)
    // The tool catalogue: explore, tool page, trending cards, plant sheet.
    Q_PROPERTY(ToolCatalogueViewModel *toolCatalogue READ toolCatalogue CONSTANT FINAL)
    Q_PROPERTY(NetworkMonitor *networkMonitor READ networkMonitor CONSTANT FINAL)
    Q_PROPERTY(DisclaimerState *disclaimer READ disclaimer CONSTANT FINAL)
    Q_PROPERTY(SupportLinks *supportLinks READ supportLinks CONSTANT FINAL)
    Q_PROPERTY(LaunchAtLoginManager *launchAtLogin READ launchAtLogin CONSTANT FINAL)
    // The chat store could not be opened: the window says so, with the reason
    // and where the file is; the app keeps its chats in memory meanwhile.
    Q_PROPERTY(bool storeAvailable READ storeAvailable CONSTANT FINAL)
    Q_PROPERTY(QString storeUnavailableReason READ storeUnavailableReason CONSTANT FINAL)
    Q_PROPERTY(QString storePath READ storePath CONSTANT FINAL)
    // The window has drawn its first frame; what the splash does not need
    // loads after it.
    Q_PROPERTY(bool firstFrameShown READ firstFrameShown NOTIFY firstFrameShownChanged FINAL)
    // The image-result layer is shown (an image session is selected).
    Q_PROPERTY(bool showsImageResult READ showsImageResult NOTIFY showsImageResultChanged FINAL)
    // The image generator.
    Q_PROPERTY(AIImagenerationViewModel *aiImageGenerationVM READ aiImageGenerationVM CONSTANT FINAL)
    // The image result shown is the one just generated (it has a back action).
    Q_PROPERTY(bool showsJustGeneratedImage READ showsJustGeneratedImage NOTIFY showsJustGeneratedImageChanged FINAL)

public:
    static constexpr int SplashDurationMs = 1500;

    // What the window shows; every pointer outlives the view.
    struct Services
    {
        NavigationState *navigation = nullptr;
        HomeScreenViewModel *home = nullptr;
        ChatControl *chatControl = nullptr;
        RemoteModelCatalog *catalog = nullptr;
        ScreenRouter *router = nullptr;
        SendPath *sendPath = nullptr;
        NetworkMonitor *networkMonitor = nullptr;
        ToolCatalogueViewModel *toolCatalogue = nullptr;
        DisclaimerState *disclaimer = nullptr;
        PersistenceController *store = nullptr;
        QuitController *quit = nullptr;
        // Process-wide services the screens are handed.
        SupportLinks *supportLinks = nullptr;
        LaunchAtLoginManager *launchAtLogin = nullptr;
        AIBusinessNameViewModel *businessName = nullptr;
        AIDocGeneratorViewModel *docGenerator = nullptr;
        AIHumanizerViewModel *humanizer = nullptr;
        WritingExports *writingExports = nullptr;
        AIImagenerationViewModel *imageGeneration = nullptr;
    };

    explicit MainAppView(const Services &services, QObject *parent = nullptr);
    ~MainAppView() override;

    HomeScreenViewModel *homeScreenVM() const { return m_home; }
    NavigationState *navigation() const { return m_navigation; }
    ChatControl *chatControl() const { return m_chatControl; }
    RemoteModelCatalog *catalog() const { return m_catalog; }
    QuitController *quitController() const { return m_quit; }
    ScreenRouter *router() const { return m_router; }
    AIBusinessNameViewModel *aiBusinessNameVM() const { return m_businessName; }
    AIDocGeneratorViewModel *aiDocGeneratorVM() const { return m_docGenerator; }
    AIHumanizerViewModel *aiHumanizerVM() const { return m_humanizer; }
    WritingExports *writingExports() const { return m_writingExports; }
    AIImagenerationViewModel *aiImageGenerationVM() const { return m_imageGeneration; }
    bool showsJustGeneratedImage() const
    {
        return m_justGenerated && m_justGenerated == m_navigation->selectedImageSession();
    }
    // Recreate: the generator refilled from the image session.
    Q_INVOKABLE void recreateImage(ChatSession *session);
    // The back action of the result just generated: the generator again.
    Q_INVOKABLE void backFromImageResult();
    ToolCatalogueViewModel *toolCatalogue() const { return m_toolCatalogue; }
    NetworkMonitor *networkMonitor() const { return m_networkMonitor; }
    DisclaimerState *disclaimer() const { return m_disclaimer; }
    SupportLinks *supportLinks() const { return m_supportLinks; }
    LaunchAtLoginManager *launchAtLogin() const { return m_launchAtLogin; }
    SendPath *sendPath() const { return m_sendPath; }
    bool storeAvailable() const;
    QString storeUnavailableReason() const;
    QString storePath() const;
    bool showsImageResult() const;
    bool firstFrameShown() const { return m_firstFrameShown; }
    // The window's first frame is on screen: the network monitor starts and
    // the rest of the window loads. Later calls do nothing.
    void onFirstFrame();

    // First appearance of the root view: the splash gives way to the split
    // view SplashDurationMs later. Later calls do nothing.
    Q_INVOKABLE void onAppear();
    // Ends the splash now (tools that drive the window into a state).
    void skipSplash();

    // Every send of the chat composers (home screen, tool page).
    Q_INVOKABLE void onSubmitEnterButton();
    // The home screen's "Export Chat" with "pdf", "txt" or "doc".
    Q_INVOKABLE void handleExport(const QString &format);

    // The settings panel's "Help & Support" and its launch-at-login switch.
    Q_INVOKABLE void openMailComposer();
    Q_INVOKABLE void setLaunchAtLogin(bool on);

    // Help > "Open Documentation".
    Q_INVOKABLE void openDocumentation();
    void setDocumentationAction(std::function<void()> action) { m_documentationAction = std::move(action); }

signals:
    void showsImageResultChanged();
    void showsJustGeneratedImageChanged();
    void firstFrameShownChanged();

private:
    void onSelectedTabChanged();
    void onFileErrorAlertChanged();
    void onImageNavigation();

    NavigationState *m_navigation = nullptr;
    HomeScreenViewModel *m_home = nullptr;
    ChatControl *m_chatControl = nullptr;
    RemoteModelCatalog *m_catalog = nullptr;
    PersistenceController *m_store = nullptr;
    QuitController *m_quit = nullptr;
    AIBusinessNameViewModel *m_businessName = nullptr;
    AIDocGeneratorViewModel *m_docGenerator = nullptr;
    AIHumanizerViewModel *m_humanizer = nullptr;
    WritingExports *m_writingExports = nullptr;
    AIImagenerationViewModel *m_imageGeneration = nullptr;
    QPointer<ChatSession> m_justGenerated;
    SupportLinks *m_supportLinks = nullptr;
    LaunchAtLoginManager *m_launchAtLogin = nullptr;
    NetworkMonitor *m_networkMonitor = nullptr;
    SendPath *m_sendPath = nullptr;
    ToolCatalogueViewModel *m_toolCatalogue = nullptr;
    ScreenRouter *m_router = nullptr;
    DisclaimerState *m_disclaimer = nullptr;
    QTimer m_splashTimer;
    bool m_appeared = false;
    bool m_firstFrameShown = false;
    std::function<void()> m_documentationAction;
};
