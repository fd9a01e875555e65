// Moving between screens: back actions, trending cards, panel returns and the
// chat export, against a real engine over a store in a temporary folder.
#include "chat/home/homescreenviewmodel.h"
#include "common/appevents.h"
#include "common/httpclient.h"
#include "common/settings.h"
#include "engine/chat/remotemodelcatalog.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "engine/store/persistencecontroller.h"
#include "navigation/navigationstate.h"
#include "shell/routing/screenrouter.h"
#include "silentdevices.h"
#include "testmain.h"

#include <QTemporaryDir>

using SideBarType = NavigationState::SideBarType;
using SidePanel = NavigationState::SidePanel;

// Drives a ScreenRouter that works on a real NavigationState and HomeScreenViewModel. Each test
// sets the navigation flags by hand, calls one router method and reads the flags back. The two
// places where the router calls out, the back reset and the exporter, are replaced by recorders
// that fill m_resets and m_exports. init() builds all objects anew for each test and data row.
class TestScreenRouter : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests; init() gives each its own names inside it.
    QTemporaryDir m_dir;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<HttpClient> m_http;
    std::unique_ptr<AppEvents> m_events;
    std::unique_ptr<PersistenceController> m_store;
    std::unique_ptr<RemoteModelCatalog> m_catalog;
    // The view model is given this object's address, so it is declared first and outlives it.
    SilentPanels m_panels;
    std::unique_ptr<HomeScreenViewModel> m_vm;
    std::unique_ptr<NavigationState> m_nav;
    std::unique_ptr<ScreenRouter> m_router;
    QStringList m_resets;
    // The sessions are compared by address, which has a meaning only while the store of the same
    // test exists.
    QList<QPair<ChatSession *, QString>> m_exports;

    // Puts a titled session into the store's context and saves it, so tests have a conversation as
    // the history would offer it.
    ChatSession *storedSession(const QString &title)
    {
        ObjectContext *context = m_store->viewContext();
        ChatSession *session = context->insertSession();
        session->setFirstTitle(title);
        context->save();
        return session;
    }

private slots:
    void init()
    {
        // Function name and row tag together keep data rows apart: the first row of cardTitles
        // gives "cardTitlesplant care". The tag is null in a test without data and then adds
        // nothing.
        const QString name
            = QString::fromLatin1(QTest::currentTestFunction()) + QString::fromLatin1(QTest::currentDataTag());
        m_settings = std::make_unique<Settings>(m_dir.filePath(name + QStringLiteral(".ini")));
        m_settings->setValue(Settings::StorageHost, QStringLiteral("http://127.0.0.1:9"));
        m_http = std::make_unique<HttpClient>();
        m_events = std::make_unique<AppEvents>();
        m_store = std::make_unique<PersistenceController>(m_dir.filePath(name));
        m_catalog = std::make_unique<RemoteModelCatalog>(m_http.get(), m_settings.get());
        // Plain pointers into the members above: they have to exist before the view model is built
        // and stay until it is gone.
        HomeScreenViewModel::Services services;
        services.context = m_store->viewContext();
        services.http = m_http.get();
        services.settings = m_settings.get();
        services.events = m_events.get();
        services.catalog = m_catalog.get();
        services.filePanels = &m_panels;
        services.speech = new SilentSpeech;
        m_vm = std::make_unique<HomeScreenViewModel>(services);
        m_nav = std::make_unique<NavigationState>();
        m_router = std::make_unique<ScreenRouter>(m_nav.get(), m_vm.get());
        // The test object is the same for all tests, so recordings from the previous one are
        // dropped here.
        m_resets.clear();
        m_exports.clear();
        // The view model's reset sits between two marks. Both present and in this order means that
        // the callback ran through once.
        m_router->setBackReset(SideBarType::AIHumanizer, [this] {
            m_resets << QStringLiteral("humanizer");
            m_vm->resetForNewChat();
            m_resets << QStringLiteral("chat");
        });
        // Records the request instead of saving a file, so a test sees which session and format
        // the router chose.
        m_router->setExporter([this](ChatSession *session, const QString &format) {
            m_exports.append({session, format});
        });
    }

    // Users go before what they use: the router, then the view model, then catalog and store. Left
    // alive, the old view model would still point to the settings and HTTP client that the next
    // init() replaces.
    void cleanup()
    {
        m_router.reset();
        m_vm.reset();
        m_catalog.reset();
        m_store.reset();
    }

    void backFromATrendingToolReturnsToTheList()
    {
        m_nav->setTrendingTools(true);
        // Choosing from the list also remembers the tool in trendingReturnTab; that memory is what
        // makes back lead to the list again.
        m_router->handleToolSelection(QStringLiteral("AI Humanizer"));
        QCOMPARE(m_nav->selectedTab(), SideBarType::AIHumanizer);
        QCOMPARE(m_nav->trendingReturnTab(), SideBarType::AIHumanizer);
        QVERIFY(!m_nav->trendingTools());

        m_router->backFromTool(SideBarType::AIHumanizer);
        QCOMPARE(m_nav->selectedTab(), SideBarType::None);
        // The memory is cleared on return, so a later back from the same tool opened elsewhere
        // goes home.
        QCOMPARE(m_nav->trendingReturnTab(), SideBarType::None);
        QVERIFY(m_nav->trendingTools());
        QCOMPARE(m_resets, (QStringList {QStringLiteral("humanizer"), QStringLiteral("chat")}));
    }

    void backFromASidebarToolShowsTheHome()
    {
        // Selected directly, as from the sidebar, so trendingReturnTab stays None and back has no
        // list to return to.
        m_nav->setSelectedTab(SideBarType::AIHumanizer);
        m_router->backFromTool(SideBarType::AIHumanizer);
        QCOMPARE(m_nav->selectedTab(), SideBarType::None);
        QVERIFY(!m_nav->trendingTools());
        // The tool is reset on this way out too: one run of the callback leaves two entries.
        QCOMPARE(m_resets.size(), 2);
    }

    // Every flag that the selection should clear is switched on first; otherwise the checks would
    // pass on default values.
    void aTrendingCardClearsTheHistorySelection()
    {
        ChatSession *session = storedSession(QStringLiteral("Old talk"));
        m_vm->loadSessionMessages(session);
        m_vm->setSelectedSession(session);
        m_nav->setOnExplorePloqs(true);
        m_nav->setIsShownMathTutor(true);
        m_nav->setIsShowingToolPromptView(true);
        m_nav->setTrendingTools(true);

        m_router->handleToolSelection(QStringLiteral("Password Generator"));
        QCOMPARE(m_vm->selectedSession(), nullptr);
        QCOMPARE(m_vm->currentChatSession(), nullptr);
        QVERIFY(!m_nav->onExplorePloqs());
        QVERIFY(!m_nav->isShownMathTutor());
        QVERIFY(!m_nav->isShowingToolPromptView());
        QVERIFY(!m_nav->trendingTools());
        QCOMPARE(m_nav->selectedTab(), SideBarType::PasswordGenerator);
    }

    void cardTitles_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<SideBarType>("tab");
        QTest::newRow("plant care") << "Plant Care" << SideBarType::PlantCare;
        QTest::newRow("image generator") << "AI Image Generator" << SideBarType::AIImageGenerator;
        // Titles are matched exactly, including case and spaces. An unknown title still closes the
        // list, but selects no tool.
        QTest::newRow("lower case is no tool") << "ai humanizer" << SideBarType::None;
        QTest::newRow("trailing space is no tool") << "AI Humanizer " << SideBarType::None;
        QTest::newRow("empty") << "" << SideBarType::None;
    }
    void cardTitles()
    {
        QFETCH(QString, title);
        QFETCH(SideBarType, tab);
        m_nav->setTrendingTools(true);
        m_router->handleToolSelection(title);
        QCOMPARE(m_nav->selectedTab(), tab);
        // The return tab follows the selected one, also for None, so an unknown title leaves
        // nothing to return to.
        QCOMPARE(m_nav->trendingReturnTab(), tab);
        QVERIFY(!m_nav->trendingTools());
    }

    void panelReturns_data()
    {
        QTest::addColumn<SidePanel>("previous");
        QTest::addColumn<bool>("explore");
        QTest::addColumn<bool>("trending");
        QTest::newRow("none") << SidePanel::None << false << false;
        QTest::newRow("explore reopens at its top") << SidePanel::ExplorePloqs << true << false;
        QTest::newRow("trending") << SidePanel::TrendingTools << false << true;
    }
    void panelReturns()
    {
        QFETCH(SidePanel, previous);
        QFETCH(bool, explore);
        QFETCH(bool, trending);
        // Set beforehand so that the explore row can show it being cleared: the panel reopens at
        // its top, not where the flag would scroll it.
        m_nav->setShouldScrollToBottomExplore(true);
        m_nav->setPreviousPanel(previous);
        m_router->returnToPreviousPanel();
        // The remembered panel is used up in each row, so the next return does not open it a
        // second time.
        QCOMPARE(m_nav->previousPanel(), SidePanel::None);
        QCOMPARE(m_nav->onExplorePloqs(), explore);
        QCOMPARE(m_nav->trendingTools(), trending);
        if (explore)
            QVERIFY(!m_nav->shouldScrollToBottomExplore());
    }

    void closingExploreOverTrendingBringsTheListBack()
    {
        m_nav->setOnExplorePloqs(true);
        m_nav->setPreviousPanel(SidePanel::TrendingTools);
        // Closing explore goes through the remembered panel, so the trending list takes its place
        // instead of the home.
        m_router->closeExplore();
        QVERIFY(!m_nav->onExplorePloqs());
        QVERIFY(m_nav->trendingTools());
        QCOMPARE(m_nav->previousPanel(), SidePanel::None);
        // The return is forgotten once used.
        m_router->closeTrending();
        QVERIFY(!m_nav->trendingTools());
        QVERIFY(!m_nav->onExplorePloqs());
    }

    void exportTakesTheShownConversation()
    {
        ChatSession *selected = storedSession(QStringLiteral("Selected"));
        ChatSession *shown = storedSession(QStringLiteral("Shown"));
        // Two different sessions, one selected and one shown, make it visible which of them the
        // export prefers.
        m_vm->setSelectedSession(selected);
        m_vm->setCurrentChatSession(shown);
        m_vm->loadSessionMessages(shown);
        // Confirms that loading the messages kept this session as the current one; the export
        // check below rests on it.
        QCOMPARE(m_vm->currentChatSession(), shown);

        m_router->handleExport(QStringLiteral("txt"));
        QCOMPARE(m_exports.size(), 1);
        QCOMPARE(m_exports.first().first, shown);
        QCOMPARE(m_exports.first().second, QStringLiteral("txt"));

        // After New Chat nothing is shown: the history selection is exported.
        m_vm->resetForNewChat();
        // Selected after the reset, so the test does not depend on what the reset does to the
        // selection.
        m_vm->setSelectedSession(selected);
        m_router->handleExport(QStringLiteral("pdf"));
        QCOMPARE(m_exports.size(), 2);
        QCOMPARE(m_exports.last().first, selected);
        QCOMPARE(m_exports.last().second, QStringLiteral("pdf"));
    }

    // Each layer's settings panel stays open while its screen shows and is
    // closed when the screen is shown again; the others' stay as they are.
    void settingsPanelsCloseOnTheNextVisit_data()
    {
        // The rows hold property names of NavigationState, so one test body can serve all four
        // panels.
        QTest::addColumn<QString>("panel");
        QTest::newRow("tool") << "toolSettingsShown";
        QTest::newRow("trending") << "trendingSettingsShown";
        QTest::newRow("explore") << "exploreSettingsShown";
        QTest::newRow("tool page") << "toolPageSettingsShown";
    }
    void settingsPanelsCloseOnTheNextVisit()
    {
        QFETCH(QString, panel);
        const QByteArray name = panel.toLatin1();
        // Shows or hides the screen that the panel belongs to. The last branch stands for the tool
        // page, the one row not named above it.
        const auto show = [&](bool on) {
            if (panel == u"toolSettingsShown")
                m_nav->setSelectedTab(on ? SideBarType::AIHumanizer : SideBarType::None);
            else if (panel == u"trendingSettingsShown")
                m_nav->setTrendingTools(on);
            else if (panel == u"exploreSettingsShown")
                m_nav->setOnExplorePloqs(on);
            else
                m_nav->setIsShowingToolPromptView(on);
        };
        show(true);
        // The home's panel is opened as a control: visits to other screens must leave it alone.
        m_nav->setIsShownPopOver(true);
        // setProperty() returns true only for a declared property. A misspelt name would create a
        // dynamic one and return false, so the test cannot pass on a property that does not exist.
        QVERIFY(m_nav->setProperty(name, true));
        QVERIFY(m_nav->property(name).toBool());
        show(false);
        show(true);
        // Checked after a full round of show, hide and show, so it does not matter at which of the
        // two changes the panel is closed.
        QVERIFY(!m_nav->property(name).toBool());
        // The home's panel is its own.
        QVERIFY(m_nav->isShownPopOver());
    }

    // Nothing shown and nothing selected: nothing to save.
    void exportWithNothingShownSavesNothing()
    {
        m_router->handleExport(QStringLiteral("doc"));
        QVERIFY(m_exports.isEmpty());

        m_vm->setCurrentChatSession(storedSession(QStringLiteral("Talk")));
        m_router->handleExport(QStringLiteral("doc"));
        // With a session shown the same call reaches the recorder, which proves that the empty
        // result before came from the lack of a session.
        QCOMPARE(m_exports.size(), 1);
    }
};

PLOQ_TEST_MAIN(TestScreenRouter)
#include "tst_screenrouter.moc"
