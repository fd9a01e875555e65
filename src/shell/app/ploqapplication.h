#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <memory>

class AIBusinessNameViewModel;
class AIDocGeneratorViewModel;
class AIHumanizerViewModel;
class AIImagenerationViewModel;
class AppEvents;
class AppThemeManager;
class DesktopAppearance;
class DisclaimerState;
class HomeScreenViewModel;
class NavigationState;
class NetworkMonitor;
class ScreenRouter;
class SendPath;
class ToolCatalogueViewModel;
class DialogFilePanels;
class ExportNotice;
class FilePanels;
class FileExporter;
class AnswerExport;
class AppUpdateManager;
class SignedUpdaterEngine;
class HttpClient;
class LaunchAtLoginManager;
class Localizer;
class MainAppView;
class PersistenceController;
class QQmlApplicationEngine;
class QQmlComponent;
class QQuickWindow;
class QuitController;
class RatingPrompt;
class RemoteModelCatalog;
class Settings;
class SharedHelper;
class SingleInstance;
class StartupWarmUp;
class WritingExports;
class SupportLinks;
namespace ploq::remote {
class RemoteConfiguration;
}
namespace ploq::formatting {
class CodeHighlighter;
class MathTypesetter;
}

// The application object: builds every service of the process once, owns
// them, hands them to the root view and loads the window. Later subsystems add
// their services here (in build()), in the order they depend on each other;
// members are destroyed in reverse, so the window goes first.
class PloqApplication : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        // Folder of the chat store; empty means the user's data location.
        QString storeFolder;
        // Another root QML file (developer override); empty means the window.
        QUrl rootQml;
        // Listen for later launches and raise the window for them.
        bool singleInstance = true;
        // Open and save panels to use instead of the file dialogs (not owned;
        // must outlive the application object).
        FilePanels *filePanels = nullptr;
        // The key update archives must be signed with; empty means the
        // release key built into the program. Set only by programs built
        // for tests against the stand-in backend.
        QByteArray updatePublicKey;
    };

    // Names, identity and style of the process; call once after the
    // QApplication exists and before anything else.
    static void configureProcess();

    // The whole program: a second launch raises the running window and ends,
    // else the services are built and the window shown. Returns the exit code.
    static int run();
    static int run(Options options);

    explicit PloqApplication(const Options &options, QObject *parent = nullptr);
    explicit PloqApplication(QObject *parent = nullptr);
    ~PloqApplication() override;

    // Loads the root QML; false when it failed to load.
    bool start();

    Settings *settings() const { return m_settings.get(); }
    AppThemeManager *themeManager() const { return m_theme.get(); }
    PersistenceController *store() const { return m_store.get(); }
    QuitController *quitController() const { return m_quit.get(); }
    MainAppView *mainAppView() const { return m_mainView.get(); }
    QQmlApplicationEngine *engine() const { return m_engine.get(); }
    // The main window once start() succeeded.
    QQuickWindow *window() const;
    SingleInstance *singleInstance() const { return m_instance.get(); }
    // The remote configuration: its store, the home screen's update request.
    ploq::remote::RemoteConfiguration *remoteConfiguration() const { return m_remote.get(); }

    // Brings the window to the front (a second launch, a desktop request).
    void presentMainWindow();

private:
    void build();
    QUrl rootQml() const;
    // The TeX and code services, once (after the first frame, or when the
    // split view is shown sooner).
    void startFormattingServices();
    // Frees what start-up left behind, once the window has settled.
    void releaseIdleMemory();

    Options m_options;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<HttpClient> m_http;
    std::unique_ptr<AppEvents> m_events;
    std::unique_ptr<AppThemeManager> m_theme;
    std::unique_ptr<DesktopAppearance> m_appearance;
    std::unique_ptr<Localizer> m_localizer;
    std::unique_ptr<PersistenceController> m_store;
    std::unique_ptr<RemoteModelCatalog> m_catalog;
    std::unique_ptr<DialogFilePanels> m_filePanels;
    std::unique_ptr<ExportNotice> m_exportNotice;
    std::unique_ptr<FileExporter> m_exporter;
    std::unique_ptr<AnswerExport> m_answerExport;
    std::unique_ptr<SharedHelper> m_sharedHelper;
    std::unique_ptr<SupportLinks> m_supportLinks;
    std::unique_ptr<RatingPrompt> m_ratingPrompt;
    std::unique_ptr<LaunchAtLoginManager> m_launchAtLogin;
    std::unique_ptr<ploq::remote::RemoteConfiguration> m_remote;
    // Answer formatting: the TeX and code services start their script engines
    // on worker threads after the first frame, long before the first answer.
    std::unique_ptr<ploq::formatting::MathTypesetter> m_math;
    std::unique_ptr<ploq::formatting::CodeHighlighter> m_code;
    // The writing tools; they live as long as the window.
    std::unique_ptr<AIBusinessNameViewModel> m_businessName;
    std::unique_ptr<AIDocGeneratorViewModel> m_docGenerator;
    std::unique_ptr<AIHumanizerViewModel> m_humanizer;
    std::unique_ptr<AIImagenerationViewModel> m_imageGeneration;
    std::unique_ptr<WritingExports> m_writingExports;
    std::unique_ptr<QuitController> m_quit;
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<SignedUpdaterEngine> m_updaterEngine;
    std::unique_ptr<AppUpdateManager> m_updateManager;
    // The window's screens: its navigation, the one chat engine and what
    // routes and sends through them.
    std::unique_ptr<NavigationState> m_navigation;
    std::unique_ptr<NetworkMonitor> m_networkMonitor;
    std::unique_ptr<HomeScreenViewModel> m_home;
    std::unique_ptr<ScreenRouter> m_router;
    std::unique_ptr<SendPath> m_sendPath;
    std::unique_ptr<ToolCatalogueViewModel> m_toolCatalogue;
    std::unique_ptr<DisclaimerState> m_disclaimer;
    std::unique_ptr<MainAppView> m_mainView;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // The window's QML, loading on the engine's loader thread while the
    // services are built; start() finds it ready.
    std::unique_ptr<QQmlComponent> m_rootPreload;
    // Fires once start-up work is over; see releaseIdleMemory().
    QTimer m_idleTimer;
    // Caches filled beside the services; gone once the window is made.
    std::unique_ptr<StartupWarmUp> m_warmUp;
};
