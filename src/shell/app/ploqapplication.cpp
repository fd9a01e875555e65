#include "ploqapplication.h"

#include "quitcontroller.h"
#include "resourcepages.h"
#include "singleinstance.h"
#include "startupwarmup.h"

#include "catalogue/toolcatalogueviewmodel.h"
#include "chat/export/answerexport.h"
#include "chat/home/homechatcontrol.h"
#include "chat/home/homescreenviewmodel.h"
#include "common/appevents.h"
#include "common/httpclient.h"
#include "common/quitsignals.h"
#include "common/settings.h"
#include "design/l10n/languages.h"
#include "design/l10n/localizer.h"
#include "design/theme/appthememanager.h"
#include "design/theme/desktopappearance.h"
#include "engine/chat/remotemodelcatalog.h"
#include "engine/session/filepanels.h"
#include "engine/session/speechengine.h"
#include "engine/store/persistencecontroller.h"
#include "formatting/code/codehighlighter.h"
#include "formatting/math/mathtypesetter.h"
#include "formatting/math/scriptthread.h"
#include "formatting/views/formattingfonts.h"
#include "formatting/views/formattingservices.h"
#include "history/export/exportnotice.h"
#include "history/export/fileexporter.h"
#include "imagegen/viewmodel/aiimagenerationviewmodel.h"
#include "navigation/navigationstate.h"
#include "remote/remoteconfiguration.h"
#include "shell/notice/disclaimerstate.h"
#include "shell/root/mainappview.h"
#include "shell/routing/screenrouter.h"
#include "shell/send/sendpath.h"
#include "shell/services/dialogfilepanels.h"
#include "shell/services/launchatloginmanager.h"
#include "shell/services/networkmonitor.h"
#include "shell/services/ratingprompt.h"
#include "shell/services/sharedhelper.h"
#include "shell/services/supportlinks.h"
#include "updates/engine/relaunch.h"
#include "updates/engine/signedupdaterengine.h"
#include "updates/engine/userinstall.h"
#include "updates/manager/appupdatemanager.h"
#include "updates/manager/remotebinding.h"
#include "writing/business/aibusinessnameviewmodel.h"
#include "writing/documents/aidocgeneratorviewmodel.h"
#include "writing/humanizer/aihumanizerviewmodel.h"
#include "writing/screens/writingexports.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <ctime>

#ifdef __GLIBC__
#include <malloc.h>
#endif

Q_IMPORT_QML_PLUGIN(Ploq_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_NavigationPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_FormattingPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_ChatPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_HistoryPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_WritingPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_RemotePlugin)
Q_IMPORT_QML_PLUGIN(Ploq_ImagegenPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_CataloguePlugin)
Q_IMPORT_QML_PLUGIN(Ploq_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_UpdatesPlugin)

Q_LOGGING_CATEGORY(lcApp, PLOQ_APP_ID ".Application")
// The steps before the first frame, with their times (off unless asked for:
// QT_LOGGING_RULES="app.ploq.Ploq.Startup.debug=true").
Q_LOGGING_CATEGORY(lcStartup, PLOQ_APP_ID ".Startup", QtWarningMsg)

namespace {

void setAppIcon()
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/ploq/brand/" PLOQ_APP_ID ".svg")));
}

QElapsedTimer &startupClock()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock;
}

void startupStep(const char *step)
{
    // Wall time and this thread's processor time: on a busy machine the
    // second tells what the step itself costs.
    timespec cpu {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    qCDebug(lcStartup, "%lld ms (cpu %lld ms) %s", static_cast<long long>(startupClock().elapsed()),
            static_cast<long long>(cpu.tv_sec * 1000 + cpu.tv_nsec / 1000000), step);
}

const QUrl kRootQml(QStringLiteral("qrc:/Ploq/Shell/MainAppWindow.qml"));

#ifdef __GLIBC__
// Set before main() starts any thread: every thread would otherwise get a heap
// arena of its own, and the script engines' threads leave theirs full of freed
// pages; two arenas keep the same work in less memory.
const int kHeapArenas = [] {
    mallopt(M_ARENA_MAX, 2);
    return 2;
}();
#endif
}

void PloqApplication::configureProcess()
{
    QApplication::setOrganizationName(QStringLiteral("Ploq"));
    QApplication::setApplicationName(QStringLiteral("Ploq"));
    QApplication::setApplicationDisplayName(QStringLiteral("Ploq"));
    QApplication::setApplicationVersion(ploq::updates::UserInstall::stampedVersion(
        QCoreApplication::applicationFilePath(), QStringLiteral(PLOQ_VERSION)));
    QApplication::setDesktopFileName(QStringLiteral(PLOQ_APP_ID));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
}

int PloqApplication::run()
{
    return run(Options {});
}

int PloqApplication::run(Options options)
{
    configureProcess();
    // A version started by an install waits for the old one to be gone, so
    // that it, not the old window, holds the single instance.
    if (const qint64 oldPid = ploq::updates::relaunchedAfterPid(QCoreApplication::arguments()); oldPid > 0) {
        qCInfo(lcApp) << "waiting for the previous version, process" << oldPid << ", to end";
        if (!ploq::updates::waitForExit(oldPid, 30000))
            qCWarning(lcApp) << "the previous version, process" << oldPid << ", is still running";
    }
    {
        // The Linux form of reopening from the Dock: a second launch brings
        // the running window to the front and ends.
        SingleInstance probe;
        if (probe.raiseRunning()) {
            qCInfo(lcApp) << "raised the running window";
            return 0;
        }
    }
    if (qEnvironmentVariableIsSet("PLOQ_ROOT_QML"))
        options.rootQml = QUrl::fromLocalFile(qEnvironmentVariable("PLOQ_ROOT_QML"));
    PloqApplication app(options);
    if (!app.start())
        return 1;
    // A logout or kill ends the app through its normal quit: streamed text
    // is written out as the store closes.
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::received, app.quitController(), &QuitController::skipRatingCheck);
    return QCoreApplication::exec();
}

PloqApplication::PloqApplication(QObject *parent)
    : PloqApplication(Options {}, parent)
{
}

PloqApplication::PloqApplication(const Options &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
{
    build();
}

PloqApplication::~PloqApplication()
{
    // The window and its views go first; then the services they use.
    m_rootPreload.reset();
    m_engine.reset();
    m_mainView.reset();
    if (PersistenceController::shared() == m_store.get())
        PersistenceController::setShared(nullptr);
}

void PloqApplication::build()
{
    startupStep("services");
    // Fonts, the session bus and the SQLite driver load on threads of their
    // own meanwhile.
    m_warmUp = std::make_unique<StartupWarmUp>();
    // The QML modules and files of the window load on the engine's own thread
    // meanwhile; nothing is created from them before start().
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_rootPreload = std::make_unique<QQmlComponent>(m_engine.get(), rootQml(), QQmlComponent::Asynchronous);
    startupStep("window loading");
    m_settings = std::make_unique<Settings>();
    m_http = std::make_unique<HttpClient>();
    m_events = std::make_unique<AppEvents>();

    // The appearance first, so the first frame already has the chosen theme.
    m_theme = std::make_unique<AppThemeManager>(m_settings.get());
    AppThemeManager::setInstance(m_theme.get());
    m_appearance = std::make_unique<DesktopAppearance>(m_theme.get());
    m_localizer = std::make_unique<Localizer>(m_settings.get());
    Localizer::setInstance(m_localizer.get());

    // Opens the chat store at once; an unusable store is left untouched and
    // reports itself unavailable, and the chats then live in memory.
    startupStep("theme and language");
    m_store = m_options.storeFolder.isEmpty() ? std::make_unique<PersistenceController>()
                                              : std::make_unique<PersistenceController>(m_options.storeFolder);
    PersistenceController::setShared(m_store.get());
    // A first language from the system's preferences, before any view exists.
    ploq::l10n::seedPreferredLanguageIfNeeded(*m_settings);

    startupStep("store opened");
    m_catalog = std::make_unique<RemoteModelCatalog>(m_http.get(), m_settings.get());
    if (!m_options.filePanels)
        m_filePanels = std::make_unique<DialogFilePanels>();
    FilePanels *panels = m_options.filePanels ? m_options.filePanels : m_filePanels.get();
    // Exports share the save panels; QML reaches the exporter as the
    // FileExporter singleton.
    m_exportNotice = std::make_unique<MessageBoxExportNotice>();
    m_exporter = std::make_unique<FileExporter>(panels, m_exportNotice.get());
    FileExporter::setInstance(m_exporter.get());
    // The answer row's export reaches the exporter through this.
    m_answerExport = std::make_unique<AnswerExport>(nullptr);
    m_answerExport->setExporter(
        [e = m_exporter.get()](const QString &q, const QString &a, const QString &n) { e->exportAsPDF(q, a, n, {}); });
    AnswerExport::setInstance(m_answerExport.get());

    startupStep("exporter");
    m_sharedHelper = std::make_unique<SharedHelper>(m_settings->selectedLanguage());
    m_supportLinks = std::make_unique<SupportLinks>(m_settings.get(), m_sharedHelper.get());
    m_ratingPrompt = std::make_unique<RatingPrompt>(m_settings.get(), m_supportLinks.get());
    m_launchAtLogin = std::make_unique<LaunchAtLoginManager>(m_settings.get());
    m_remote = std::make_unique<ploq::remote::RemoteConfiguration>(m_http.get(), m_settings.get());

    startupStep("shell services");
    ToolServices tools;
    tools.context = m_store->viewContext();
    tools.http = m_http.get();
    tools.settings = m_settings.get();
    tools.catalog = m_catalog.get();
    m_businessName = std::make_unique<AIBusinessNameViewModel>(tools);
    m_docGenerator = std::make_unique<AIDocGeneratorViewModel>(tools);
    m_humanizer = std::make_unique<AIHumanizerViewModel>(tools);
    m_writingExports = std::make_unique<WritingExports>();
    m_imageGeneration = std::make_unique<AIImagenerationViewModel>(
        AIImagenerationViewModel::Services {m_store->viewContext(), m_http.get(), m_settings.get(), m_catalog.get()});

    // Updates: our signed-update engine, idle unless this copy is a user install.
    SignedUpdaterEngine::Options updates;
    updates.runningVersion = QCoreApplication::applicationVersion();
    updates.executablePath = QCoreApplication::applicationFilePath();
    updates.relaunchedAfterPid = ploq::updates::relaunchedAfterPid(QCoreApplication::arguments());
    updates.publicKeyPem = m_options.updatePublicKey;
    m_updaterEngine = std::make_unique<SignedUpdaterEngine>(updates);
    m_updateManager = std::make_unique<AppUpdateManager>(m_updaterEngine.get(), QCoreApplication::applicationVersion(),
                                                         QUrl(m_settings->updateFeedURL()));
    AppUpdateManager::setInstance(m_updateManager.get());
    // The remote "ForceUpdate" section moves the feed and the forced-update
    // rule; the home screen's update rule asks for the pop-up.
    ploq::updates::bindRemoteConfiguration(m_updateManager.get(), m_remote->store(), m_remote->homeObserver());

    m_quit = std::make_unique<QuitController>([prompt = m_ratingPrompt.get()] { prompt->showRatingAlert(); });
    // The quit after "Update Now" hands over to the new version, which waits
    // for this process to end: no prompt may hold it up.
    m_updateManager->setTerminate([quit = m_quit.get()] {
        quit->skipRatingCheck();
        QCoreApplication::quit();
    });

    if (m_options.singleInstance) {
        m_instance = std::make_unique<SingleInstance>();
        if (m_instance->listen())
            connect(m_instance.get(), &SingleInstance::raiseRequested, this, &PloqApplication::presentMainWindow);
    }

    startupStep("writing tools");
    // The window's screens, each after what it uses. The chat engine starts
    // loading the model list; the network monitor waits for the first frame.
    m_navigation = std::make_unique<NavigationState>();
    m_networkMonitor = std::make_unique<NetworkMonitor>(nullptr, NetworkMonitor::Start::Later);
    HomeScreenViewModel::Services engine;
    engine.context = m_store->viewContext();
    engine.http = m_http.get();
    engine.settings = m_settings.get();
    engine.events = m_events.get();
    engine.catalog = m_catalog.get();
    engine.filePanels = panels;
    engine.speech = new QtSpeechEngine(); // owned by the engine, made on the next line
    m_home = std::make_unique<HomeScreenViewModel>(engine);
    // What the sidebar and the writing tools ask of the chat; owned by the chat view model.
    ChatControl *chatControl = new HomeChatControl(m_home.get());
    // The writing tools move the history selection and the navigation, and
    // refuse to run offline.
    for (WritingToolViewModel *tool : std::initializer_list<WritingToolViewModel *> {
             m_businessName.get(), m_docGenerator.get(), m_humanizer.get()}) {
        tool->setScreenLinks(chatControl, m_navigation.get());
        tool->setConnectivity([monitor = m_networkMonitor.get()] { return monitor->isConnected(); });
    }
    m_router = std::make_unique<ScreenRouter>(m_navigation.get(), m_home.get());
    // The chat's "Export Chat": the whole session in the chosen format.
    m_router->setExporter([exporter = m_exporter.get()](ChatSession *session, const QString &format) {
        exporter->exportSession(session, format, FileExporter::Scope::Conversation, {});
    });
    // Back from a writing tool: its screen has cleared its session; the
    // router closes the tool, then the tool (and the chat) start afresh.
    using Tab = NavigationState::SideBarType;
    m_router->setBackReset(Tab::AIBusinessName, [vm = m_businessName.get()] { vm->resetBusinessData(); });
    m_router->setBackReset(Tab::AIDocGenerator, [vm = m_docGenerator.get(), home = m_home.get()] {
        vm->resetDocGeneratedData();
        home->resetForNewChat();
    });
    m_router->setBackReset(Tab::AIHumanizer, [vm = m_humanizer.get(), home = m_home.get()] {
        vm->resetHumanizeData();
        home->resetForNewChat();
    });
    m_sendPath = std::make_unique<SendPath>(m_home.get(), m_navigation.get(),
                                            [monitor = m_networkMonitor.get()] { return monitor->isConnected(); });
    ToolCatalogueViewModel::Services catalogue;
    catalogue.navigation = m_navigation.get();
    catalogue.engine = m_home.get();
    catalogue.models = m_catalog.get();
    catalogue.settings = m_settings.get();
    m_toolCatalogue = std::make_unique<ToolCatalogueViewModel>(catalogue);
    m_disclaimer = std::make_unique<DisclaimerState>(m_settings.get());

    MainAppView::Services view;
    view.navigation = m_navigation.get();
    view.home = m_home.get();
    view.chatControl = chatControl;
    view.catalog = m_catalog.get();
    view.router = m_router.get();
    view.sendPath = m_sendPath.get();
    view.networkMonitor = m_networkMonitor.get();
    view.toolCatalogue = m_toolCatalogue.get();
    view.disclaimer = m_disclaimer.get();
    view.store = m_store.get();
    view.quit = m_quit.get();
    view.supportLinks = m_supportLinks.get();
    view.launchAtLogin = m_launchAtLogin.get();
    view.businessName = m_businessName.get();
    view.docGenerator = m_docGenerator.get();
    view.humanizer = m_humanizer.get();
    view.writingExports = m_writingExports.get();
    view.imageGeneration = m_imageGeneration.get();
    m_mainView = std::make_unique<MainAppView>(view);
    m_mainView->setDocumentationAction([links = m_supportLinks.get()] { links->openMailComposer(); });
    // The writing tools' downloads: the stored run, and the humanizer's texts.
    m_writingExports->setSessionExporter([exporter = m_exporter.get()](ChatSession *session, const QString &format) {
        exporter->exportSession(session, format, FileExporter::Scope::ToolRun, {});
    });
    m_writingExports->setHumanizerExporter([exporter = m_exporter.get()](const QString &input, const QString &result) {
        exporter->exportAsPDFHumanize(input, result, {});
    });
}

bool PloqApplication::start()
{
    startupStep("root view made");
    // Launch: the remote configuration starts following its node, the login
    // item's one-time default, the update check, then the window.
    m_remote->start();
    // The home screen's remote checks wait until the data-use notice is
    // acknowledged, so the promotional alert never comes up beside it.
    connect(m_mainView->disclaimer(), &DisclaimerState::followUpsDue, m_remote.get(),
            &ploq::remote::RemoteConfiguration::startHomeFollowUps);
    if (m_mainView->disclaimer()->followUpsRegistered())
        m_remote->startHomeFollowUps();
    m_launchAtLogin->configure();
    m_updateManager->start();

    // The answer views need the script engines; the split view may come
    // before the first frame (a tool that skips the splash).
    connect(m_mainView->navigation(), &NavigationState::shouldDisplayHomeViewChanged, this,
            &PloqApplication::startFormattingServices);

    m_warmUp->awaitFonts();
    startupStep("fonts ready");
    m_engine->setInitialProperties({{QStringLiteral("mainAppView"), QVariant::fromValue(m_mainView.get())}});
    startupStep("creating the window");
    // Waits for the loader thread where it has not finished yet.
    m_engine->load(rootQml());
    m_rootPreload.reset();
    m_warmUp.reset();
    startupStep("window created");
    if (m_engine->rootObjects().isEmpty()) {
        qCCritical(lcApp) << "the window could not be loaded";
        return false;
    }
    // The chat engine, the other view models and the script engines once the
    // splash is on screen.
    if (QQuickWindow *w = window()) {
        connect(
            w, &QQuickWindow::frameSwapped, m_mainView.get(),
            [this, view = m_mainView.get()] {
                startupStep("first frame");
                // The icon needs the icon-engine plugins; the window takes it
                // up when it is set.
                QMetaObject::invokeMethod(this, &setAppIcon, Qt::QueuedConnection);
                QMetaObject::invokeMethod(view, &MainAppView::onFirstFrame, Qt::QueuedConnection);
                QMetaObject::invokeMethod(this, &PloqApplication::startFormattingServices, Qt::QueuedConnection);
            },
            Qt::SingleShotConnection);
    } else {
        setAppIcon();
        m_mainView->onFirstFrame();
        startFormattingServices();
    }
    return true;
}

void PloqApplication::startFormattingServices()
{
    if (m_math)
        return;
    // MathJax starts on its worker thread; started after the first frame it
    // does not compete with it for the processor. highlight.js waits for the
    // first code block.
    m_math = std::make_unique<ploq::formatting::MathTypesetter>();
    m_code = std::make_unique<ploq::formatting::CodeHighlighter>(
        nullptr, ploq::formatting::CodeHighlighter::Start::OnFirstRequest);
    ploq::formatting::FormattingServices::install(m_math.get(), m_code.get());
    // Starting MathJax and making the split view leave much freed memory
    // behind; it goes back a second after the later of the two.
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(1000);
    connect(&m_idleTimer, &QTimer::timeout, this, &PloqApplication::releaseIdleMemory, Qt::UniqueConnection);
    connect(m_math.get(), &ploq::formatting::MathTypesetter::stateChanged, &m_idleTimer, qOverload<>(&QTimer::start));
    connect(m_mainView->navigation(), &NavigationState::shouldDisplayHomeViewChanged, &m_idleTimer,
            qOverload<>(&QTimer::start));
}

QUrl PloqApplication::rootQml() const
{
    return m_options.rootQml.isEmpty() ? kRootQml : m_options.rootQml;
}

void PloqApplication::releaseIdleMemory()
{
    // By now the window has settled: the splash is hidden and the chat home
    // made. What the window's scripts and components no longer use, and the
    // heap pages start-up freed, go back to the system.
    if (m_engine) {
        m_engine->collectGarbage();
        m_engine->trimComponentCache();
    }
    // The script engines read their sources once, at start-up; the fonts were
    // read whole when they were registered and need only the glyphs in use.
    ploq::shell::releaseResourcePages(
        {QStringLiteral(":/ploq/mathjax"), QStringLiteral(":/ploq/highlightjs"), QStringLiteral(":/ploq/fonts")});
    ploq::formatting::releaseHeapPages();
}

QQuickWindow *PloqApplication::window() const
{
    if (!m_engine || m_engine->rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
}

void PloqApplication::presentMainWindow()
{
    QQuickWindow *w = window();
    if (!w)
        return;
    if (w->windowState() & Qt::WindowMinimized)
        w->showNormal();
    else
        w->show();
    w->raise();
    w->requestActivate();
}
