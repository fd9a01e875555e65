// The catalogue's rules over the real chat engine, with the model list from
// the stand-in backend and a store in a temporary folder: the composer's web
// search and attachment rules, its tips, its send; the chip reveal; the
// explore screen's scroll request; the plant sheet's closing.
#include "catalogue/toolcatalogueviewmodel.h"
#include "chat/home/homescreenviewmodel.h"
#include "common/appevents.h"
#include "common/httpclient.h"
#include "common/localization.h"
#include "common/settings.h"
#include "design/l10n/translationcatalog.h"
#include "engine/chat/remotemodelcatalog.h"
#include "engine/session/attachments.h"
#include "engine/session/filepanels.h"
#include "engine/store/persistencecontroller.h"
#include "navigation/navigationstate.h"
#include "silentdevices.h"
#include "standin.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>

namespace {

class FakeFilePanels : public FilePanels
{
public:
    Choice openFile(Kind kind) override
    {
        kinds.append(kind);
        return {};
    }
    QList<Kind> kinds;
};

// One window's worth of services: engine, navigation and the catalogue.
struct Rig
{
    explicit Rig(StandIn &standIn, bool loadModels = true)
        : settings(dir.filePath(QStringLiteral("settings.ini")))
        , store(dir.filePath(QStringLiteral("store")))
    {
        // The model list's address is read when the catalogue is made.
        standIn.applyTo(settings);
        catalog = std::make_unique<RemoteModelCatalog>(&http, &settings);
        if (loadModels) {
            catalog->loadIfNeeded();
            loaded = QTest::qWaitFor([this] { return !catalog->models().isEmpty(); }, 20000);
        }
        HomeScreenViewModel::Services services;
        services.context = store.viewContext();
        services.http = &http;
        services.settings = &settings;
        services.events = &events;
        services.catalog = catalog.get();
        services.filePanels = &panels;
        services.speech = new SilentSpeech;
        engine = std::make_unique<HomeScreenViewModel>(services);
        ToolCatalogueViewModel::Services catalogueServices;
        catalogueServices.navigation = &navigation;
        catalogueServices.engine = engine.get();
        catalogueServices.models = catalog.get();
        catalogueServices.settings = &settings;
        vm = std::make_unique<ToolCatalogueViewModel>(catalogueServices);
    }

    ToolComposerState *composer() const { return vm->composer(); }

    bool loaded = false;
    QTemporaryDir dir;
    Settings settings;
    HttpClient http;
    AppEvents events;
    FakeFilePanels panels;
    PersistenceController store;
    std::unique_ptr<RemoteModelCatalog> catalog;
    NavigationState navigation;
    std::unique_ptr<HomeScreenViewModel> engine;
    std::unique_ptr<ToolCatalogueViewModel> vm;
};

} // namespace

class TestCatalogueStates : public QObject
{
    Q_OBJECT

    std::unique_ptr<StandIn> m_standIn;

private slots:
    void initTestCase()
    {
        m_standIn = std::make_unique<StandIn>();
        QVERIFY(m_standIn->isRunning());
        // The string tables, as the application installs them.
        ploq::l10n::TranslationCatalog::install();
    }

    // Web search: the chosen model decides, through its id; the default
    // (first listed) model stands in for no or an unknown choice, and an
    // empty model list allows it. A file locks the toggle too.
    void webSearchRule_data()
    {
        QTest::addColumn<bool>("loadModels");
        QTest::addColumn<QString>("plan");
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("tip");
        const QString unavailable = QStringLiteral("Web search is unavailable for this model");
        QTest::newRow("no choice: default flash") << true << QString() << false << false << unavailable;
        QTest::newRow("pro") << true << QStringLiteral("Gemini 2.5 Pro") << false << false << unavailable;
        QTest::newRow("pro with file") << true << QStringLiteral("Gemini 2.5 Pro") << true << false << unavailable;
        QTest::newRow("unknown name") << true << QStringLiteral("Nonexistent") << false << false << unavailable;
        QTest::newRow("lite") << true << QStringLiteral("Gemini 2.0 Flash Lite") << false << true
                              << QStringLiteral("Search the web");
        QTest::newRow("lite with file") << true << QStringLiteral("Gemini 2.0 Flash Lite") << true << true
                                        << QStringLiteral("Remove attachment to enable web search");
        QTest::newRow("empty model list") << false << QString() << false << true << QStringLiteral("Search the web");
    }
    void webSearchRule()
    {
        QFETCH(bool, loadModels);
        QFETCH(QString, plan);
        QFETCH(bool, withFile);
        QFETCH(bool, allowed);
        QFETCH(QString, tip);
        Rig rig(*m_standIn, loadModels);
        QCOMPARE(rig.loaded, loadModels);
        if (!plan.isEmpty())
            rig.engine->setSelectedPlanText(plan);
        if (withFile)
            rig.engine->attachments()->setSelectedFileURL(QUrl::fromLocalFile(rig.dir.filePath("a.png")));
        ToolComposerState *composer = rig.composer();
        QCOMPARE(composer->allowsWebSearch(), allowed);
        QCOMPARE(composer->webSearchDisabled(), !allowed || withFile);
        QCOMPARE(composer->webSearchToolTipText(), tip);
        composer->toggleWebSearch();
        QCOMPARE(rig.engine->isWebSearchEnabled(), allowed && !withFile);
    }

    // With web search on, attaching does nothing and its tip says why; a
    // model without web search leaves the switch on (and locked).
    void webSearchLocksAttachment()
    {
        Rig rig(*m_standIn);
        rig.engine->setSelectedPlanText(QStringLiteral("Gemini 2.0 Flash Lite"));
        ToolComposerState *composer = rig.composer();
        QCOMPARE(composer->attachmentToolTipText(), QStringLiteral("Add Photos and Files"));
        composer->toggleWebSearch();
        QVERIFY(rig.engine->isWebSearchEnabled());
        QVERIFY(composer->attachDisabled());
        QCOMPARE(composer->attachmentToolTipText(), QStringLiteral("Remove web search to enable attachment"));
        composer->attach();
        QVERIFY(!composer->isActiveUploadFile());
        rig.engine->setSelectedPlanText(QStringLiteral("Gemini 2.5 Pro"));
        QVERIFY(rig.engine->isWebSearchEnabled());
        QVERIFY(composer->webSearchDisabled());
        composer->toggleWebSearch();
        QVERIFY(rig.engine->isWebSearchEnabled());
        QVERIFY(rig.panels.kinds.isEmpty());
    }

    // Every press toggles the active look and opens its own panel half a
    // second later; the look ends when a panel has closed.
    void attachPressedTwice()
    {
        Rig rig(*m_standIn);
        ToolComposerState *composer = rig.composer();
        QElapsedTimer clock;
        clock.start();
        composer->attach();
        QVERIFY(composer->isActiveUploadFile());
        QVERIFY(rig.navigation.isActiveUploadFile());
        composer->attach();
        QVERIFY(!composer->isActiveUploadFile());
        QVERIFY(rig.panels.kinds.isEmpty());
        QTRY_COMPARE(rig.panels.kinds.size(), 2);
        QVERIFY(clock.elapsed() >= ToolComposerState::PanelDelayMs * 95 / 100);
        QCOMPARE(rig.panels.kinds.first(), FilePanels::Kind::PngOrPdf);
        QVERIFY(!composer->isActiveUploadFile());
    }

    // Send: the untrimmed text decides; the page goes first, then the explore
    // screen and the way back, then the window's send entry runs. Return sends
    // without the page's own back step.
    void sendFromToolPage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sends");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("spaces") << QStringLiteral("   ") << true;
        QTest::newRow("words") << QStringLiteral("Plan my week") << true;
    }
    void sendFromToolPage()
    {
        QFETCH(QString, text);
        QFETCH(bool, sends);
        Rig rig(*m_standIn);
        rig.navigation.setOnExplorePloqs(true);
        rig.navigation.setPreviousPanel(NavigationState::SidePanel::TrendingTools);
        rig.vm->chooseTool(0, 0);
        QVERIFY(rig.navigation.isShowingToolPromptView());
        QVERIFY(rig.vm->isToolPromptPresented());
        rig.engine->setInputFieldText(text);
        QCOMPARE(rig.composer()->sendDisabled(), !sends);

        QStringList order;
        connect(&rig.navigation, &NavigationState::isShowingToolPromptViewChanged, this,
                [&] { order << QStringLiteral("page closed"); });
        connect(&rig.navigation, &NavigationState::onExplorePloqsChanged, this,
                [&] { order << QStringLiteral("explore closed"); });
        connect(rig.vm.get(), &ToolCatalogueViewModel::sendRequested, this, [&] { order << QStringLiteral("send"); });
        rig.composer()->send();
        if (!sends) {
            QVERIFY(order.isEmpty());
            QVERIFY(rig.navigation.isShowingToolPromptView());
            return;
        }
        QCOMPARE(
            order,
            QStringList({QStringLiteral("page closed"), QStringLiteral("explore closed"), QStringLiteral("send")}));
        QCOMPARE(rig.navigation.previousPanel(), NavigationState::SidePanel::None);
        QCOMPARE(rig.engine->inputFieldText(), text);

        // Return: straight to the send, with the same closing.
        rig.vm->chooseTool(1, 0);
        order.clear();
        rig.composer()->submit();
        QCOMPARE(order, QStringList({QStringLiteral("page closed"), QStringLiteral("send")}));
    }

    // Chips come in one after another, in order, 0.1 s apart; a new reveal
    // starts from none; a tool without prompts reveals nothing.
    void chipReveal()
    {
        Rig rig(*m_standIn);
        ToolPageState *page = rig.vm->toolPage();
        Tool tool = *rig.vm->categories()->toolAt(0, 0);
        tool.prompts.append({QStringLiteral("Fourth"), QStringLiteral("The fourth prompt.")});
        page->setTool(tool);
        QList<int> seen;
        connect(page, &ToolPageState::revealedCountChanged, this, [&] { seen << page->revealedCount(); });
        QElapsedTimer clock;
        clock.start();
        page->startReveal();
        QTRY_COMPARE(page->revealedCount(), 4);
        QVERIFY(clock.elapsed() >= 3 * ToolPageState::RevealStepMs * 95 / 100);
        QCOMPARE(seen, QList<int>({1, 2, 3, 4}));

        seen.clear();
        page->startReveal();
        QCOMPARE(page->revealedCount(), 0);
        page->startReveal();
        QTRY_COMPARE(page->revealedCount(), 4);
        QCOMPARE(seen.first(), 0);
        QCOMPARE(seen.mid(seen.lastIndexOf(0) + 1), QList<int>({1, 2, 3, 4}));

        tool.prompts.clear();
        page->setTool(tool);
        page->startReveal();
        QCOMPARE(page->revealedCount(), 0);
        QCOMPARE(page->prompts()->rowCount(), 0);
    }

    // A chip puts its long prompt into the chat input in the chosen language,
    // replacing what was typed; the page stays.
    void chipFillsInput_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        QTest::newRow("ar") << QStringLiteral("ar");
        QTest::newRow("ja") << QStringLiteral("ja");
    }
    void chipFillsInput()
    {
        QFETCH(QString, language);
        Rig rig(*m_standIn);
        rig.settings.setValue(Settings::SelectedLanguage, language);
        rig.vm->chooseTool(1, 2);
        rig.engine->setInputFieldText(QStringLiteral("typed"));
        const ToolPromptItem item = rig.vm->toolPage()->tool().prompts.at(1);
        rig.vm->toolPage()->choosePrompt(1);
        QCOMPARE(rig.engine->inputFieldText(), ploq::localized(item.longText, language));
        if (language != u"en")
            QVERIFY(rig.engine->inputFieldText() != item.longText);
        QVERIFY(rig.navigation.isShowingToolPromptView());
        rig.vm->toolPage()->choosePrompt(7);
        QCOMPARE(rig.engine->inputFieldText(), ploq::localized(item.longText, language));
    }

    // Tips: the control under the pointer names the tip; it shows after the
    // dwell and goes at once when the pointer leaves. Entering web search
    // drops the attachment hover.
    void toolTips()
    {
        Rig rig(*m_standIn);
        ToolComposerState *composer = rig.composer();
        composer->hoverAttachment(true);
        QCOMPARE(composer->hoveredToolTip(), QStringLiteral("attachment"));
        QTRY_COMPARE(composer->visibleToolTip(), QStringLiteral("attachment"));
        composer->hoverWebSearch(true);
        QVERIFY(!composer->onHoverFileUpload());
        QCOMPARE(composer->hoveredToolTip(), QStringLiteral("webSearch"));
        QTRY_COMPARE(composer->visibleToolTip(), QStringLiteral("webSearch"));
        composer->hoverWebSearch(false);
        QCOMPARE(composer->visibleToolTip(), QString());
        composer->hoverSend(true);
        QTRY_COMPARE(composer->visibleToolTip(), QStringLiteral("send"));
        composer->hoverSend(false);
        QCOMPARE(composer->visibleToolTip(), QString());
    }

    // The explore screen's request to show its end is served 0.3 s after it is
    // seen, once, and then lowered.
    void scrollToEndRequest()
    {
        Rig rig(*m_standIn);
        QSignalSpy scrolls(rig.vm.get(), &ToolCatalogueViewModel::scrollToEndRequested);
        rig.vm->exploreAppeared();
        QElapsedTimer clock;
        clock.start();
        rig.navigation.setShouldScrollToBottomExplore(true);
        QTRY_COMPARE(scrolls.size(), 1);
        QVERIFY(clock.elapsed() >= ToolCatalogueViewModel::ScrollToEndDelayMs * 95 / 100);
        QVERIFY(!rig.navigation.shouldScrollToBottomExplore());

        // A request already set when the screen appears.
        rig.navigation.setShouldScrollToBottomExplore(true);
        QTRY_COMPARE(scrolls.size(), 2);
        rig.vm->exploreAppeared();
        rig.navigation.setShouldScrollToBottomExplore(true);
        QTRY_COMPARE(scrolls.size(), 3);
        QVERIFY(!rig.navigation.shouldScrollToBottomExplore());
    }

    // The plant sheet closes once a photo is taken and lowers the engine's
    // flag; a photo taken while the sheet is not shown is left alone.
    void plantSheetClosesOnPhoto()
    {
        Rig rig(*m_standIn);
        PlantUploadState *plant = rig.vm->plantUpload();
        rig.engine->setDidSelectImage(true);
        QVERIFY(rig.engine->didSelectImage());
        rig.engine->setDidSelectImage(false);

        rig.navigation.setIsPresentPlantCareView(true);
        rig.engine->setDidSelectImage(true);
        QVERIFY(!rig.navigation.isPresentPlantCareView());
        QVERIFY(!rig.engine->didSelectImage());

        plant->appear();
        QVERIFY(!plant->showsInvalidType());
        QVERIFY(!plant->drop({QUrl(QStringLiteral("https://example.org/leaf.png"))}));
        plant->close();
        QVERIFY(!rig.navigation.isPresentPlantCareView());
    }
};

PLOQ_TEST_MAIN(TestCatalogueStates)
#include "tst_cataloguestates.moc"
