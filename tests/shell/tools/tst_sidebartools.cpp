// The sidebar and the writing tools in the real window, offscreen, against the
// stand-in backend and a real store in a temporary folder: a stored run opened
// from the history comes back in its tool, and deleting a run that streams
// stops that run alone.
#include "common/settings.h"
#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "engine/store/persistencecontroller.h"
#include "history/panel/sidebarpanel.h"
#include "shell/app/ploqapplication.h"
#include "shell/root/mainappview.h"
#include "standin.h"
#include "testmain.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using Tab = NavigationState::SideBarType;

namespace {
// True if the item and all its ancestors are visible and not fully transparent; null gives false.
bool shown(QQuickItem *item)
{
    // isVisible() already takes the ancestors into account, but opacity() is the item's own value.
    // A button in a panel faded to 0 still reports 1, so the parents have to be walked.
    for (QQuickItem *i = item; i; i = i->parentItem()) {
        if (!i->isVisible() || i->opacity() <= 0)
            return false;
    }
    return item != nullptr;
}

// Gives -1 for a missing or deleted session, which keeps that apart from an empty one with 0.
// Waits can ask for "> 0" without testing the pointer first.
int recordCount(ChatSession *session)
{
    return session && session->isUsable() ? int(session->messages().size()) : -1;
}
}

class TestSidebarTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void businessRunReopenedFromHistory();
    void humanizerAndDocumentReopenedFromHistory();
    void deletingStreamingRunStopsOnlyIt();

private:
    QQuickItem *find(const QString &name, bool visibleOnly = false) const;
    QQuickItem *historyRow(ChatSession *session) const;
    SideBarPanel *panel() const;
    void click(QQuickItem *item);
    void newChat();
    void openFromHistory(ChatSession *session);
    ChatSession *storeBusinessRun(const QString &industry);
    ChatSession *storeHumanizerRun(const QString &text);
    ChatSession *storeDocumentRun(const QString &request);

    // Created once in initTestCase(). It is declared before the application and so destroyed after
    // it.
    std::unique_ptr<StandIn> m_standIn;
    QTemporaryDir m_dir;
    std::unique_ptr<PloqApplication> m_app;
    // Counts the tests so far, to give each one a store folder of its own.
    int m_round = 0;
};

// Writes the settings that the applications started later will read, so it has to finish before
// the first init(). The disclaimer is marked as shown to keep the notice from getting in the way
// of the clicks.
void TestSidebarTools::initTestCase()
{
    m_standIn = std::make_unique<StandIn>();
    QVERIFY(m_standIn->isRunning());
    Settings settings;
    m_standIn->applyTo(settings);
    settings.setValue(Settings::HasShownDisclaimer, true);
    settings.sync();
}

void TestSidebarTools::init()
{
    QVERIFY(m_standIn->setOptions({{QStringLiteral("pieceDelay"), 0.001}}));
    PloqApplication::Options options;
    // The folders are store1, store2 and so on, so no test finds another's runs in its history.
    options.storeFolder = m_dir.filePath(QStringLiteral("store%1").arg(++m_round));
    options.singleInstance = false;
    m_app = std::make_unique<PloqApplication>(options);
    QVERIFY(m_app->start());
    // The splash is skipped before the waits below, which need the main window exposed and the
    // sidebar loaded.
    m_app->mainAppView()->skipSplash();
    QVERIFY(QTest::qWaitForWindowExposed(m_app->window()));
    QTRY_VERIFY(panel());
}

void TestSidebarTools::cleanup()
{
    // Ends the application before the next init() starts another. Session pointers belong to its
    // store and must not be kept from one test to the next.
    m_app.reset();
}

// Searches breadth first, so of several items with one name the nearest to the root wins. With
// visibleOnly a hidden match is passed over and the search goes on. It follows child items, since
// delegates are not child objects that findChild() would reach.
QQuickItem *TestSidebarTools::find(const QString &name, bool visibleOnly) const
{
    QList<QQuickItem *> pending {m_app->window()->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (item->objectName() == name && (!visibleOnly || shown(item)))
            return item;
        pending.append(item->childItems());
    }
    return nullptr;
}

// Finds the visible item whose "session" property is this very object. The session must not be
// null: items without such a property also read as null and would match.
QQuickItem *TestSidebarTools::historyRow(ChatSession *session) const
{
    QQuickItem *list = find(QStringLiteral("sidebarHistoryList"));
    if (!list)
        return nullptr;
    QList<QQuickItem *> pending {list};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (item->property("session").value<ChatSession *>() == session && shown(item))
            return item;
        pending.append(item->childItems());
    }
    return nullptr;
}

// Null until the sidebar's view has been loaded, which is why init() polls it.
SideBarPanel *TestSidebarTools::panel() const
{
    QQuickItem *view = find(QStringLiteral("sideBarPanelView"));
    return view ? view->property("panel").value<SideBarPanel *>() : nullptr;
}

void TestSidebarTools::click(QQuickItem *item)
{
    // Leaves this helper only; the test is marked as failed but its caller continues. The point is
    // the middle, at most 40 from the left edge: a row 240 wide is pressed at x 40, a button 30
    // wide at 15.
    QVERIFY2(item, "no item to click");
    // The leading part of a row: its trailing end holds the row menu.
    const QPointF at(std::min(item->width() / 2, 40.0), item->height() / 2);
    QTest::mouseClick(m_app->window(), Qt::LeftButton, {}, item->mapToScene(at).toPoint());
}

// Returns once no tool is selected, so callers can check at once that the tools were emptied.
void TestSidebarTools::newChat()
{
    click(find(QStringLiteral("sidebarNewChat")));
    QTRY_COMPARE(m_app->mainAppView()->navigation()->selectedTab(), Tab::None);
}

void TestSidebarTools::openFromHistory(ChatSession *session)
{
    // The row may turn up a little after the run is stored. It is looked up again for the click,
    // so a pointer from the wait is not reused.
    QTRY_VERIFY(historyRow(session));
    click(historyRow(session));
}

// Starts a run without touching the screen and returns its session, or null after 20 seconds. Only
// the industry is set here, so tone, target, length and keywords chosen by the caller go into the
// run.
ChatSession *TestSidebarTools::storeBusinessRun(const QString &industry)
{
    AIBusinessNameViewModel *business = m_app->mainAppView()->aiBusinessNameVM();
    business->setBusinessType(industry);
    business->generateName();
    // Both conditions are needed: a run that has ended may not have its records yet, and records
    // may exist while text still arrives.
    if (!QTest::qWaitFor([&] { return !business->isGenerating() && recordCount(business->currentChatSession()) > 0; },
                         20000))
        return nullptr;
    return business->currentChatSession();
}

// The same for the humanizer: the session is returned when the run has ended and has records.
ChatSession *TestSidebarTools::storeHumanizerRun(const QString &text)
{
    AIHumanizerViewModel *humanizer = m_app->mainAppView()->aiHumanizerVM();
    humanizer->setInputTextHumanizer(text);
    humanizer->sendHumanizerPrompt();
    if (!QTest::qWaitFor(
            [&] { return !humanizer->isGeneratingResponse() && recordCount(humanizer->currentChatSession()) > 0; },
            20000))
        return nullptr;
    return humanizer->currentChatSession();
}

ChatSession *TestSidebarTools::storeDocumentRun(const QString &request)
{
    AIDocGeneratorViewModel *docs = m_app->mainAppView()->aiDocGeneratorVM();
    docs->setInputGenerateDocPrompt(request);
    docs->sendPromptAIDocGenerator();
    // A downloadable session serves as the sign that the document is complete, so no record count
    // is needed.
    if (!QTest::qWaitFor([&] { return docs->downloadableSession() != nullptr; }, 20000))
        return nullptr;
    return docs->currentChatSession();
}

// Stores a run, empties the tool, reopens the run by its history row and finally deletes it,
// checking the form at each stage.
void TestSidebarTools::businessRunReopenedFromHistory()
{
    MainAppView *view = m_app->mainAppView();
    AIBusinessNameViewModel *business = view->aiBusinessNameVM();
    view->navigation()->setSelectedTab(Tab::AIBusinessName);
    QTRY_VERIFY(shown(find(QStringLiteral("businessNameScreen"))));
    // The chosen tone differs from the default "Professional", so a form that was merely reset
    // cannot pass for one that was restored.
    business->setSelectedTone(QStringLiteral("Exciting"));
    business->setSelectedTarget(QStringLiteral("Colleagues"));
    business->setSelectedTextLength(QStringLiteral("Medium"));
    business->setKeywordsText(QStringLiteral("bread, warm"));
    ChatSession *stored = storeBusinessRun(QStringLiteral("Bakery"));
    QVERIFY(stored);
    // Kept to compare after reopening: the stored name has to return, not a newly generated one.
    const QString name = business->generatedName();
    QVERIFY(!name.isEmpty());

    // New Chat empties the tool: the form is back to its defaults.
    newChat();
    QVERIFY(!business->currentChatSession());
    QVERIFY(business->businessType().isEmpty());
    QCOMPARE(business->selectedTone(), QStringLiteral("Professional"));

    // A click on its history row: the screen opens with the stored form and name.
    openFromHistory(stored);
    QTRY_COMPARE(view->navigation()->selectedTab(), Tab::AIBusinessName);
    // The home screen's selection and the tool's current session must both point to the reopened
    // run.
    QCOMPARE(view->homeScreenVM()->selectedSession(), stored);
    QCOMPARE(business->currentChatSession(), stored);
    QTRY_VERIFY(shown(find(QStringLiteral("businessResultPanel"))));
    // Read from the item on screen, since the view model could hold the right name while the view
    // shows an old one.
    QCOMPARE(find(QStringLiteral("generatedNameText"))->property("text").toString(), name);
    QCOMPARE(business->businessType(), QStringLiteral("Bakery"));
    QCOMPARE(business->selectedTone(), QStringLiteral("Exciting"));
    QCOMPARE(business->selectedTarget(), QStringLiteral("Colleagues"));
    QCOMPARE(business->selectedTextLength(), QStringLiteral("Medium"));
    QCOMPARE(business->keywordsText(), QStringLiteral("bread, warm"));
    QCOMPARE(find(QStringLiteral("industryEditorArea"))->property("text").toString(), QStringLiteral("Bakery"));

    // Deleting the shown run from the history clears the tool and closes it.
    panel()->requestDelete(stored);
    // requestDelete() only raises the question; the deletion follows when the confirm button is
    // pressed. The search is limited to visible items so that a hidden button of that name is not
    // clicked.
    QTRY_VERIFY(find(QStringLiteral("alertConfirmButton"), true));
    click(find(QStringLiteral("alertConfirmButton"), true));
    QTRY_COMPARE(view->navigation()->selectedTab(), Tab::None);
    QVERIFY(!business->currentChatSession());
    QVERIFY(business->generatedName().isEmpty());
    QVERIFY(business->businessType().isEmpty());
    // The object can still be asked after the deletion and then reports itself unusable, which
    // recordCount() relies on too.
    QVERIFY(!stored->isUsable());
}

// Stores one run in each of two tools, then opens them one after the other without New Chat
// between, so the change from tool to tool is tested as well.
void TestSidebarTools::humanizerAndDocumentReopenedFromHistory()
{
    MainAppView *view = m_app->mainAppView();
    AIHumanizerViewModel *humanizer = view->aiHumanizerVM();
    AIDocGeneratorViewModel *docs = view->aiDocGeneratorVM();
    ChatSession *humanized = storeHumanizerRun(QStringLiteral("This text was written by a machine."));
    QVERIFY(humanized);
    const QString rewritten = humanizer->humanizedText();
    ChatSession *document = storeDocumentRun(QStringLiteral("Write a short memo about the new coffee machine."));
    QVERIFY(document);
    const QString generated = docs->generatedDoc();
    QVERIFY(!generated.isEmpty());
    newChat();
    // A single New Chat has to empty both tools, not just the one used last.
    QVERIFY(humanizer->inputTextHumanizer().isEmpty());
    QVERIFY(docs->generatedDoc().isEmpty());

    openFromHistory(humanized);
    QTRY_COMPARE(view->navigation()->selectedTab(), Tab::AIHumanizer);
    QCOMPARE(humanizer->currentChatSession(), humanized);
    QTRY_COMPARE(humanizer->inputTextHumanizer(), QStringLiteral("This text was written by a machine."));
    QCOMPARE(humanizer->humanizedText(), rewritten);
    QTRY_VERIFY(shown(find(QStringLiteral("copyOutputButton"))));

    // The selected tab is expected to follow the kind of run that was opened.
    openFromHistory(document);
    QTRY_COMPARE(view->navigation()->selectedTab(), Tab::AIDocGenerator);
    QCOMPARE(docs->currentChatSession(), document);
    // The humanizer no longer shows its run; its texts stay until it is reset.
    QVERIFY(!humanizer->currentChatSession());
    QCOMPARE(docs->inputGenerateDocPrompt(), QStringLiteral("Write a short memo about the new coffee machine."));
    QCOMPARE(docs->generatedDoc(), generated);
    QCOMPARE(docs->downloadableSession(), document);
    QTRY_VERIFY(shown(find(QStringLiteral("docResultPanel"))));
}

// Lets two tools stream at once, deletes the session of one and checks that the other run, the
// older document and the store are unaffected.
void TestSidebarTools::deletingStreamingRunStopsOnlyIt()
{
    MainAppView *view = m_app->mainAppView();
    ObjectContext *context = m_app->store()->viewContext();
    AIHumanizerViewModel *humanizer = view->aiHumanizerVM();
    AIBusinessNameViewModel *business = view->aiBusinessNameVM();
    // The order of creation counts: the document is stored before the humanizer run, so it is the
    // older of the two when the selection moves on, and it comes last in the final list.
    ChatSession *document = storeDocumentRun(QStringLiteral("Write a short memo about the new coffee machine."));
    QVERIFY(document);
    ChatSession *humanized = storeHumanizerRun(QStringLiteral("Our team delivers value."));
    QVERIFY(humanized);
    newChat();

    // Slow streams: a second humanizer run into its stored session, and a
    // business run into a new one, both at once.
    QVERIFY(m_standIn->setOptions({{QStringLiteral("pieceDelay"), 0.25}}));
    // Reopening makes the stored session current again, so the next send goes into it instead of
    // starting a new one.
    openFromHistory(humanized);
    QTRY_VERIFY(shown(find(QStringLiteral("sendHumanizerButton"))));
    const QString input = humanizer->inputTextHumanizer();
    click(find(QStringLiteral("sendHumanizerButton")));
    QTRY_VERIFY(humanizer->isGeneratingResponse());
    QVERIFY(humanizer->runner().isGeneratingInto(humanized));
    business->setBusinessType(QStringLiteral("Bakery"));
    business->generateName();
    // Read while the run is still going: the session exists from the start of a run, not only from
    // its end.
    ChatSession *named = business->currentChatSession();
    QVERIFY(business->runner().isGeneratingInto(named));
    // Waits for the first text, so that the deletion meets a stream already under way.
    QTRY_VERIFY_WITH_TIMEOUT(!humanizer->humanizedText().isEmpty(), 10000);
    // One finished run leaves two records. The number is kept to show later that the document's
    // session was not touched.
    const int documentRecords = recordCount(document);
    QCOMPARE(documentRecords, 2);

    // Deleting the humanizer's session stops its stream at once; its texts stay.
    panel()->requestDelete(humanized);
    QTRY_VERIFY(find(QStringLiteral("alertConfirmButton"), true));
    click(find(QStringLiteral("alertConfirmButton"), true));
    QTRY_VERIFY(!humanized->isUsable());
    // Checked without waiting: once the session is unusable, the run into it must have stopped
    // already.
    QVERIFY(!humanizer->isGeneratingResponse());
    QVERIFY(!humanizer->isGeneratingLoader());
    QVERIFY(!humanizer->runner().hasRunningRun());
    QCOMPARE(humanizer->inputTextHumanizer(), input);
    // The selection moves on to the next older run, the document.
    QTRY_COMPARE(view->navigation()->selectedTab(), Tab::AIDocGenerator);
    QCOMPARE(view->aiDocGeneratorVM()->currentChatSession(), document);

    // The business run streams on and is stored in its own session.
    QVERIFY(business->isGenerating());
    // The slow pieces are still in force here, hence the longer limit.
    QTRY_VERIFY_WITH_TIMEOUT(!business->isGenerating(), 30000);
    // The records of one complete run and nothing from the humanizer's stopped stream.
    QCOMPARE(recordCount(named), 2);
    QVERIFY(!business->generatedName().isEmpty());
    QCOMPARE(recordCount(document), documentRecords);
    // Everything has been saved, so neither the deletion nor the stopped run left a pending change
    // in the context.
    QVERIFY(!context->hasChanges());
    // The stopped run stored nothing: the document and the new business run are all there is.
    QTest::qWait(300);
    // Newest first, so the business run precedes the document. The extra parentheses keep the
    // comma in the braces from splitting the macro's arguments.
    QCOMPARE(context->fetchSessionsNewestFirst(), (QList<ChatSession *> {named, document}));
}

PLOQ_TEST_MAIN(TestSidebarTools)
#include "tst_sidebartools.moc"
