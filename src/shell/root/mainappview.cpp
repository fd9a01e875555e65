#include "mainappview.h"

#include "engine/store/persistencecontroller.h"
#include "shell/send/sendpath.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMainView, PLOQ_APP_ID ".MainAppView")

MainAppView::MainAppView(const Services &services, QObject *parent)
    : QObject(parent)
    , m_navigation(services.navigation)
    , m_home(services.home)
    , m_chatControl(services.chatControl)
    , m_catalog(services.catalog)
    , m_store(services.store)
    , m_quit(services.quit)
    , m_businessName(services.businessName)
    , m_docGenerator(services.docGenerator)
    , m_humanizer(services.humanizer)
    , m_writingExports(services.writingExports)
    , m_imageGeneration(services.imageGeneration)
    , m_supportLinks(services.supportLinks)
    , m_launchAtLogin(services.launchAtLogin)
    , m_networkMonitor(services.networkMonitor)
    , m_sendPath(services.sendPath)
    , m_toolCatalogue(services.toolCatalogue)
    , m_router(services.router)
    , m_disclaimer(services.disclaimer)
{
    Q_ASSERT(m_navigation && m_home && m_chatControl && m_catalog && m_router && m_sendPath && m_networkMonitor
             && m_toolCatalogue && m_disclaimer);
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
    connect(m_home, &HomeScreenViewModel::fileErrorAlertChanged, this, &MainAppView::onFileErrorAlertChanged);
    // The tool page sends through the chat's own send entry.
    connect(m_toolCatalogue, &ToolCatalogueViewModel::sendRequested, this, &MainAppView::onSubmitEnterButton);
    connect(m_toolCatalogue, &ToolCatalogueViewModel::trendingToolChosen, m_router, &ScreenRouter::handleToolSelection);
}

MainAppView::~MainAppView() = default;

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
    // Loading the reachability backend takes a while; the splash needs none.
    m_networkMonitor->start();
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
    m_sendPath->onSubmitEnterButton();
}

void MainAppView::handleExport(const QString &format)
{
    m_router->handleExport(format);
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
