#include "mainappview.h"

#include "engine/store/persistencecontroller.h"
#include "shell/send/sendpath.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMainView, PLOQ_APP_ID ".MainAppView")

MainAppView::MainAppView(const Services &services, QObject *parent)
    : QObject(parent)
    , m_navigation(new NavigationState(this))
    , m_engineServices(services.engine)
    , m_chatExporter(services.chatExporter)
    , m_catalog(services.engine.catalog)
    , m_store(services.store)
    , m_quit(services.quit)
    , m_businessName(services.businessName)
    , m_docGenerator(services.docGenerator)
    , m_humanizer(services.humanizer)
    , m_writingExports(services.writingExports)
    , m_imageGeneration(services.imageGeneration)
    , m_supportLinks(services.supportLinks)
    , m_launchAtLogin(services.launchAtLogin)
    , m_disclaimer(new DisclaimerState(services.engine.settings, this))
{
    m_splashTimer.setSingleShot(true);
    m_splashTimer.setInterval(SplashDurationMs);
    connect(&m_splashTimer, &QTimer::timeout, this, &MainAppView::skipSplash);

    connect(m_navigation, &NavigationState::selectedTabChanged, this, &MainAppView::onSelectedTabChanged);
    connect(m_navigation, &NavigationState::selectedImageSessionChanged, this, &MainAppView::showsImageResultChanged);
    connect(m_navigation, &NavigationState::selectedImageSessionChanged, this,
            &MainAppView::showsJustGeneratedImageChanged);
    if (m_imageGeneration)
        connect(m_imageGeneration, &AIImagenerationViewModel::shouldNavigateToOutputChanged, this,
                &MainAppView::onImageNavigation);
}

MainAppView::~MainAppView() = default;

void MainAppView::makeScreenModels()
{
    if (m_home)
        return;
    // Loading the reachability backend takes a while; the splash needs none.
    m_networkMonitor = new NetworkMonitor(this);
    // The one chat engine of the window; it starts loading the model list.
    m_home = new HomeScreenViewModel(m_engineServices, this);
    m_router = new ScreenRouter(m_navigation, m_home, this);
    if (m_chatExporter)
        m_router->setExporter(m_chatExporter);
    m_sendPath = new SendPath(
        m_home, m_navigation, [monitor = m_networkMonitor] { return monitor->isConnected(); }, this);
    connect(m_home, &HomeScreenViewModel::fileErrorAlertChanged, this, &MainAppView::onFileErrorAlertChanged);

    ToolCatalogueViewModel::Services catalogue;
    catalogue.navigation = m_navigation;
    catalogue.engine = m_home;
    catalogue.models = m_catalog;
    catalogue.settings = m_engineServices.settings;
    m_toolCatalogue = new ToolCatalogueViewModel(catalogue, this);
    // The tool page sends through the chat's own send entry.
    connect(m_toolCatalogue, &ToolCatalogueViewModel::sendRequested, this, &MainAppView::onSubmitEnterButton);
    connect(m_toolCatalogue, &ToolCatalogueViewModel::trendingToolChosen, m_router, &ScreenRouter::handleToolSelection);

    // Back from a writing tool: its screen has cleared its session; the
    // router closes the tool, then the tool (and the chat) start afresh.
    using Tab = NavigationState::SideBarType;
    if (m_businessName)
        m_router->setBackReset(Tab::AIBusinessName, [this] { m_businessName->resetBusinessData(); });
    if (m_docGenerator)
        m_router->setBackReset(Tab::AIDocGenerator, [this] {
            m_docGenerator->resetDocGeneratedData();
            m_home->resetForNewChat();
        });
    if (m_humanizer)
        m_router->setBackReset(Tab::AIHumanizer, [this] {
            m_humanizer->resetHumanizeData();
            m_home->resetForNewChat();
        });
}

HomeScreenViewModel *MainAppView::homeScreenVM() const
{
    const_cast<MainAppView *>(this)->makeScreenModels();
    return m_home;
}

ScreenRouter *MainAppView::router() const
{
    const_cast<MainAppView *>(this)->makeScreenModels();
    return m_router;
}

NetworkMonitor *MainAppView::networkMonitor() const
{
    const_cast<MainAppView *>(this)->makeScreenModels();
    return m_networkMonitor;
}

ToolCatalogueViewModel *MainAppView::toolCatalogue() const
{
    const_cast<MainAppView *>(this)->makeScreenModels();
    return m_toolCatalogue;
}

SendPath *MainAppView::sendPath() const
{
    const_cast<MainAppView *>(this)->makeScreenModels();
    return m_sendPath;
}

bool MainAppView::storeAvailable() const
{
    // Without a store object (tools that show screens only) nothing is lost.
    // A read-only store shows its history, with the notice saying why nothing is saved.
    return !m_store || (m_store->isAvailable() && !m_store->isReadOnly());
}

QString MainAppView::storeUnavailableReason() const
{
    if (m_store && m_store->isReadOnly())
        return m_store->readOnlyReason();
    return m_store ? m_store->unavailableReason() : QString();
}

QString MainAppView::storePath() const
{
    return m_store ? m_store->storePath() : QString();
}

bool MainAppView::showsImageResult() const
{
    return m_navigation->selectedImageSession() != nullptr;
}

void MainAppView::onAppear()
{
    if (m_appeared)
        return;
    m_appeared = true;
    m_splashTimer.start();
}

void MainAppView::onFirstFrame()
{
    if (m_firstFrameShown)
        return;
    makeScreenModels();
    m_firstFrameShown = true;
    emit firstFrameShownChanged();
}

void MainAppView::skipSplash()
{
    m_appeared = true;
    m_splashTimer.stop();
    m_navigation->setShouldDisplayHomeView(true);
}

void MainAppView::onSubmitEnterButton()
{
    sendPath()->onSubmitEnterButton();
}

void MainAppView::handleExport(const QString &format)
{
    router()->handleExport(format);
}

void MainAppView::openMailComposer()
{
    if (m_supportLinks)
        m_supportLinks->openMailComposer();
}

void MainAppView::setLaunchAtLogin(bool on)
{
    // The desktop has no approval step for autostart entries: an entry that
    // could not be written simply reads back as off.
    if (m_launchAtLogin)
        m_launchAtLogin->apply(on);
}

void MainAppView::openDocumentation()
{
    if (m_documentationAction)
        m_documentationAction();
    else
        qCDebug(lcMainView) << "no documentation action installed";
}

void MainAppView::onSelectedTabChanged()
{
    using Tab = NavigationState::SideBarType;
    const Tab tab = m_navigation->selectedTab();
    if (tab != Tab::None) {
        // A tool reached from the trending list keeps its way back only while
        // it stays the shown tool.
        if (m_navigation->trendingReturnTab() != tab)
            m_navigation->setTrendingReturnTab(Tab::None);
        if (tab == Tab::PlantCare) {
            // Plant Care is a sheet, never a screen behind it.
            m_navigation->setIsPresentPlantCareView(true);
            m_navigation->setSelectedTab(Tab::None);
        }
    } else if (m_navigation->trendingReturnTab() != Tab::None) {
        m_navigation->setTrendingReturnTab(Tab::None);
    }
}

void MainAppView::onFileErrorAlertChanged()
{
    // The plant sheet closes before the home screen shows the file error.
    if (m_home && m_home->fileErrorAlert())
        m_navigation->setIsPresentPlantCareView(false);
}

void MainAppView::onImageNavigation()
{
    // A finished run shows its stored session; the signal is lowered here.
    if (!m_imageGeneration->shouldNavigateToOutput())
        return;
    ChatSession *session = m_imageGeneration->lastGeneratedSession();
    if (!session)
        return;
    m_imageGeneration->setShouldNavigateToOutput(false);
    m_justGenerated = session;
    m_navigation->setSelectedImageSession(session);
    emit showsJustGeneratedImageChanged();
}

void MainAppView::recreateImage(ChatSession *session)
{
    if (!m_imageGeneration)
        return;
    m_imageGeneration->recreate(session);
    m_navigation->setSelectedImageSession(nullptr);
    m_navigation->setSelectedTab(NavigationState::SideBarType::AIImageGenerator);
}

void MainAppView::backFromImageResult()
{
    m_navigation->setSelectedImageSession(nullptr);
    m_navigation->setSelectedTab(NavigationState::SideBarType::AIImageGenerator);
}
