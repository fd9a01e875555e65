// The real window, offscreen: the launch splash for 1.5 s, then the sidebar
// column and the detail stack; the notice of an unusable chat store; the
// root view's reactions to navigation; the one saved alert of every export;
// Ctrl+Q.
#include "chat/export/answerexport.h"
#include "chat/home/homescreenviewmodel.h"
#include "common/settings.h"
#include "engine/session/filepanels.h"
#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "engine/store/persistencecontroller.h"
#include "shell/app/ploqapplication.h"
#include "shell/app/quitcontroller.h"
#include "shell/root/mainappview.h"
#include "shell/services/supportlinks.h"
#include "testmain.h"
#include "writing/screens/writingexports.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>
#include <algorithm>
#include <functional>
#include <memory>

namespace {
// findChild follows QObject parents, not visual ones, so the search starts at the window and is
// repeated from its content item. Null means neither search met the name, which the tests also
// read as "not created yet".
QQuickItem *findItem(QQuickWindow *window, const QString &name)
{
    if (auto *item = window->findChild<QQuickItem *>(name))
        return item;
    return window->contentItem()->findChild<QQuickItem *>(name);
}

// An item is on screen when it and all its ancestors are visible.
bool shown(QQuickItem *item)
{
    // isVisible() already takes the ancestors into account, while opacity() is the item's own
    // value. Null counts as not shown, so an absent layer and a hidden one give the same answer.
    return item && item->isVisible() && item->opacity() > 0;
}

// Save panels the test answers: a chosen file, or a cancel.
class ScriptedSavePanels : public FilePanels
{
public:
    Choice openFile(Kind) override { return {}; }
    Choice saveFile(const SaveRequest &) override
    {
        ++asked;
        // Answers are used in the order they were queued. With none left, a default Choice is
        // returned, the same value the tests queue for a cancel.
        return answers.isEmpty() ? Choice {} : answers.takeFirst();
    }
    QList<Choice> answers;
    int asked = 0;
};

// Gives an empty array when the file can't be opened. That differs from a real 32-byte digest, so
// a file that vanished doesn't compare equal to one hashed earlier.
QByteArray hashOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}
}

// Each test starts its own app on its own subfolder of m_dir, so no chat store carries over from
// one test to another. The settings are shared: initTestCase() writes them before the first app
// exists, and the Ctrl+Q test relies on a flag surviving from one app to the next.
class TestShellWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void splashThenSplitView();
    void storeUnavailableNotice_data();
    void storeUnavailableNotice();
    void detailLayersFollowNavigation();
    void plantCareOpensTheSheetNotAScreen();
    void exportShowsTheSavedAlertOnlyOnSuccess();
    void toolScreensOpenAgainWithTheirSettingsPanel();
    void ctrlQClosesTheWindowAndChecksRating();

private:
    // The caller owns the app and gets null when it fails to start. The panels are passed as a
    // plain pointer, so the caller keeps them alive for as long as the app.
    std::unique_ptr<PloqApplication> makeApp(const QString &storeFolder, FilePanels *panels = nullptr);
    QTemporaryDir m_dir;
};

void TestShellWindow::initTestCase()
{
    // No network for the model list: nothing listens there.
    Settings settings;
    settings.setValue(Settings::StorageHost, QStringLiteral("http://127.0.0.1:9"));
    settings.setValue(Settings::HasShownDisclaimer, true);
    // Written out now, before the first makeApp(), so that the apps start with these values.
    settings.sync();
}

std::unique_ptr<PloqApplication> TestShellWindow::makeApp(const QString &storeFolder, FilePanels *panels)
{
    PloqApplication::Options options;
    options.storeFolder = storeFolder;
    options.filePanels = panels;
    // The tests build one app after another in this process, so the single-instance option is off.
    options.singleInstance = false;
    auto app = std::make_unique<PloqApplication>(options);
    if (!app->start())
        return nullptr;
    return app;
}

void TestShellWindow::splashThenSplitView()
{
    QElapsedTimer clock;
    // Started before the app exists, so the time read below can't be shorter than the splash
    // itself. Started after makeApp(), it could read 1480 ms for a splash of 1500 ms and fail for
    // no reason.
    clock.start();
    auto app = makeApp(m_dir.filePath(QStringLiteral("splash")));
    QVERIFY(app);
    QQuickWindow *window = app->window();
    QVERIFY(window);
    QCOMPARE(window->minimumSize(), QSize(1250, 700));
    // The window may open larger than its minimum, so later checks use its actual width and not
    // 1250.
    QVERIFY(window->width() >= 1250 && window->height() >= 700);

    NavigationState *nav = app->mainAppView()->navigation();
    QVERIFY(!nav->shouldDisplayHomeView());
    QVERIFY(shown(findItem(window, QStringLiteral("launchScreen"))));
    // Under the splash the home isn't merely hidden: no item of that name can be found at all.
    QVERIFY(!findItem(window, QStringLiteral("homeSlot")));

    // The 5 s are only a ceiling for slow machines. The lower bound is the next check, which fails
    // if the home comes before the splash time is over.
    QTRY_VERIFY_WITH_TIMEOUT(nav->shouldDisplayHomeView(), 5000);
    QVERIFY2(clock.elapsed() >= MainAppView::SplashDurationMs, qPrintable(QString::number(clock.elapsed())));

    QQuickItem *sidebar = findItem(window, QStringLiteral("sidebarSlot"));
    QQuickItem *column = findItem(window, QStringLiteral("sidebarColumn"));
    QQuickItem *home = findItem(window, QStringLiteral("homeSlot"));
    QVERIFY(sidebar && column && home);
    QCOMPARE(column->width(), 240.0);
    QCOMPARE(sidebar->width(), 240.0);
    QVERIFY(shown(home));
    // The home fills the detail column beside the sidebar.
    const QPointF homeLeft = home->mapToScene(QPointF(0, 0));
    QVERIFY(homeLeft.x() >= 240);
    // The home must reach the right edge exactly. In a window 1250 wide, a home that starts at x =
    // 240 has to be 1010 wide; a gap or an overhang fails.
    QCOMPARE(homeLeft.x() + home->width(), qreal(window->width()));
    // The splash fades out and is gone.
    QTRY_VERIFY(!findItem(window, QStringLiteral("launchScreen"))->isVisible());
    // A healthy store shows no notice.
    QVERIFY(!shown(findItem(window, QStringLiteral("storeUnavailableNotice"))));
}

// Each row is the whole content of a store file. The first has no SQLite header; the second starts
// with a valid one and goes wrong after it, so it gets past a check of the first bytes alone.
void TestShellWindow::storeUnavailableNotice_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not a database") << QByteArray("just some text, not SQLite\n");
    // The length is given because the text holds a zero byte: without it the array would end after
    // 15 characters. The 24 bytes are the 16 of the SQLite header, the 7 of "garbage" and the
    // closing zero; with the filler the file has 4024 bytes.
    QTest::newRow("damaged header") << QByteArray("SQLite format 3\0garbage", 24) + QByteArray(4000, '\x7f');
}

void TestShellWindow::storeUnavailableNotice()
{
    QFETCH(QByteArray, content);
    // The row's name becomes part of the folder, as in "broken-not-a-database", so the rows don't
    // meet each other's files.
    const QString folder
        = m_dir.filePath(QStringLiteral("broken-") + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
    QVERIFY(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(PersistenceController::storeFileName());
    {
        // The inner block closes the file, and so flushes it, before it is hashed and before the
        // app opens it.
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    const QByteArray before = hashOf(file);

    auto app = makeApp(folder);
    QVERIFY(app);
    MainAppView *view = app->mainAppView();
    // start() succeeded all the same: an unusable store is reported through the view and doesn't
    // stop the app.
    QVERIFY(!view->storeAvailable());
    view->skipSplash();
    QQuickWindow *window = app->window();
    QTRY_VERIFY(shown(findItem(window, QStringLiteral("storeUnavailableNotice"))));

    auto *reason = findItem(window, QStringLiteral("storeUnavailableReason"));
    auto *path = findItem(window, QStringLiteral("storeUnavailablePath"));
    QVERIFY(reason && path);
    QVERIFY(!reason->property("text").toString().isEmpty());
    QCOMPARE(reason->property("text").toString(), view->storeUnavailableReason());
    // The notice must name the very file written above, so the user can find it.
    QCOMPARE(path->property("text").toString(), file);

    // The app keeps running in memory: the engine is there and the home too.
    QVERIFY(view->homeScreenVM());
    QVERIFY(shown(findItem(window, QStringLiteral("homeSlot"))));
    // The app is destroyed before the second hash, so that anything written during shutdown would
    // show up too. The user's damaged file must stay byte for byte as it was.
    app.reset();
    QCOMPARE(hashOf(file), before);
}

void TestShellWindow::detailLayersFollowNavigation()
{
    auto app = makeApp(m_dir.filePath(QStringLiteral("layers")));
    QVERIFY(app);
    app->mainAppView()->skipSplash();
    QQuickWindow *window = app->window();
    NavigationState *nav = app->mainAppView()->navigation();
    QTRY_VERIFY(findItem(window, QStringLiteral("homeSlot")));

    const QStringList layers {QStringLiteral("toolSlot"), QStringLiteral("trendingSlot"), QStringLiteral("exploreSlot"),
                              QStringLiteral("toolPageSlot"), QStringLiteral("imageResultSlot")};
    // Collects the names in the order of the list above, not in the order the layers were opened,
    // so the result can be compared with a literal list. The home isn't listed because it stays
    // visible throughout.
    auto shownLayers = [&] {
        QStringList out;
        for (const QString &name : layers) {
            if (shown(findItem(window, name)))
                out << name;
        }
        return out;
    };
    QCOMPARE(shownLayers(), QStringList());

    nav->setSelectedTab(NavigationState::SideBarType::AIHumanizer);
    nav->setTrendingTools(true);
    // Compared at once, without a retry: a layer has to appear or go within the call that changes
    // the navigation. The tab and the trending flag are independent, so both layers are up
    // together.
    QCOMPARE(shownLayers(), (QStringList {QStringLiteral("toolSlot"), QStringLiteral("trendingSlot")}));
    nav->setIsShowingToolPromptView(true);
    QVERIFY(shownLayers().contains(QStringLiteral("toolPageSlot")));

    // The home stays in the stack below every layer.
    QVERIFY(shown(findItem(window, QStringLiteral("homeSlot"))));
    // Layers are stacked in the table's order.
    QVERIFY(findItem(window, QStringLiteral("toolPageSlot"))->z()
            > findItem(window, QStringLiteral("exploreSlot"))->z());

    // The three values are reset one by one, since clearing the tab alone would leave the trending
    // and tool page layers up.
    nav->setSelectedTab(NavigationState::SideBarType::None);
    nav->setTrendingTools(false);
    nav->setIsShowingToolPromptView(false);
    QCOMPARE(shownLayers(), QStringList());
}

// Works on the navigation state alone, so it neither skips the splash nor looks for items in the
// window.
void TestShellWindow::plantCareOpensTheSheetNotAScreen()
{
    auto app = makeApp(m_dir.filePath(QStringLiteral("plant")));
    QVERIFY(app);
    NavigationState *nav = app->mainAppView()->navigation();
    using Tab = NavigationState::SideBarType;

    nav->setSelectedTab(Tab::PlantCare);
    // The request for this tab is turned into a flag: the selection ends as None and the sheet's
    // flag is set, so no tool layer opens for it.
    QCOMPARE(nav->selectedTab(), Tab::None);
    QVERIFY(nav->isPresentPlantCareView());

    // A tool opened from the trending list keeps its way back only while shown.
    nav->setSelectedTab(Tab::AIHumanizer);
    nav->setTrendingReturnTab(Tab::AIHumanizer);
    // Choosing another tab than the remembered one drops it: the return tab is AIHumanizer, the
    // new tab is AIDocGenerator, and the result is None. The next two lines set up the same for
    // leaving to no tab at all.
    nav->setSelectedTab(Tab::AIDocGenerator);
    QCOMPARE(nav->trendingReturnTab(), Tab::None);
    nav->setTrendingReturnTab(Tab::AIDocGenerator);
    nav->setSelectedTab(Tab::None);
    QCOMPARE(nav->trendingReturnTab(), Tab::None);

    // A file error closes the plant sheet first.
    QVERIFY(nav->isPresentPlantCareView());
    app->mainAppView()->homeScreenVM()->setFileErrorAlert(true);
    QVERIFY(!nav->isPresentPlantCareView());
}

void TestShellWindow::exportShowsTheSavedAlertOnlyOnSuccess()
{
    // Declared before the app and therefore destroyed after it, as the app holds a pointer to it.
    ScriptedSavePanels panels;
    auto app = makeApp(m_dir.filePath(QStringLiteral("export")), &panels);
    QVERIFY(app);
    MainAppView *view = app->mainAppView();
    view->skipSplash();
    QQuickWindow *window = app->window();
    // Mouse clicks are sent to the window below, so it has to be exposed first.
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // A stored conversation on screen.
    ObjectContext *context = app->store()->viewContext();
    ChatSession *session = context->insertSession();
    session->setId(QUuid::createUuid());
    session->setCreatedAt(QDateTime::currentDateTimeUtc());
    session->setFirstTitle(QStringLiteral("Saved talk"));
    ChatRecord *question = context->insertRecord();
    question->setId(QUuid::createUuid());
    question->setSenderType(QStringLiteral("user"));
    question->setQuestion(QStringLiteral("What is a fern?"));
    session->addToMessages(question);
    ChatRecord *answer = context->insertRecord();
    answer->setId(QUuid::createUuid());
    answer->setSenderType(QStringLiteral("assistant"));
    answer->setResponse(QStringLiteral("A plant without flowers."));
    session->addToMessages(answer);
    // The session and both messages are saved before the home view model is told to show them, so
    // the export works on a stored conversation.
    QVERIFY(context->save());
    HomeScreenViewModel *home = view->homeScreenVM();
    home->setCurrentChatSession(session);
    home->loadSessionMessages(session);

    // The alerts hang off the split view (their visual parent is the overlay).
    QQuickItem *detail = nullptr;
    QTRY_VERIFY((detail = findItem(window, QStringLiteral("detailStack"))));
    // The alert is looked up from the parent of the detail stack by QObject parentage. A search
    // through the visual tree below the stack would not meet it.
    QObject *splitView = detail->parent();
    QObject *savedAlert = nullptr;
    QTRY_VERIFY((savedAlert = splitView->findChild<QObject *>(QStringLiteral("exportSavedAlert"))));
    // In Qt Quick Controls "visible" also covers the opening and closing transitions, while
    // "opened" turns true only when the opening is complete. Absence is therefore tested with the
    // first and arrival with the second.
    auto anyAlertShown = [&] { return savedAlert->property("visible").toBool(); };
    QVERIFY(!anyAlertShown());

    // A cancelled save panel: no file, no alert.
    panels.answers.append(FilePanels::Choice {});
    QQuickItem *exportButton = findItem(window, QStringLiteral("exportChatButton"));
    QVERIFY(exportButton);
    // The button is enabled only some time after the messages are loaded; a click before that
    // would do nothing.
    QTRY_VERIFY(exportButton->isEnabled());
    // "Export Chat" opens the format popover; its button saves as PDF.
    const auto exportAsPdf = [&] {
        QTest::mouseClick(window, Qt::LeftButton, {},
                          exportButton->mapToScene(exportButton->boundingRect().center()).toPoint());
        QQuickItem *save = nullptr;
        // A visible popover button may not be laid out yet. With a width of 0 its centre would lie
        // on its edge and the click could miss, so the size is awaited too.
        QTRY_VERIFY((save = findItem(window, QStringLiteral("saveAsButton"))) && save->isVisible()
                    && save->width() > 0);
        QTest::mouseClick(window, Qt::LeftButton, {}, save->mapToScene(save->boundingRect().center()).toPoint());
    };
    exportAsPdf();
    // Shows that the click really got as far as the save panel, so the missing alert is due to the
    // cancel and not to a click that missed.
    QCOMPARE(panels.asked, 1);
    // An absence can't be awaited, so the event loop gets 50 ms in which a wrong alert could
    // appear.
    QTest::qWait(50);
    QVERIFY(!anyAlertShown());

    // "Export Chat" saved: the alert with its fixed texts; OK closes it.
    const QString pdf = m_dir.filePath(QStringLiteral("talk.pdf"));
    panels.answers.append(FilePanels::Choice {true, QUrl::fromLocalFile(pdf)});
    exportAsPdf();
    QCOMPARE(panels.asked, 2);
    // Checked without a retry: the file is written before the click returns.
    QVERIFY(QFileInfo(pdf).size() > 0);
    QObject *pdfAlert = savedAlert;
    QTRY_VERIFY(pdfAlert->property("opened").toBool());
    QCOMPARE(pdfAlert->property("title").toString(), QStringLiteral("Chat Saved Successfully"));
    QCOMPARE(pdfAlert->property("message").toString(),
             QStringLiteral("Your chat has been saved. Feel free to revisit it whenever you need."));
    auto *ok = pdfAlert->findChild<QQuickItem *>(QStringLiteral("alertConfirmButton"));
    QVERIFY(ok);
    QTRY_VERIFY(ok->isVisible() && ok->width() > 0);
    // Closed through its own button here, while the loops below call close() directly.
    QTest::mouseClick(window, Qt::LeftButton, {}, ok->mapToScene(ok->boundingRect().center()).toPoint());
    QTRY_VERIFY(!pdfAlert->property("visible").toBool());

    // Every format raises the one alert; a second export raises it again.
    const struct
    {
        const char *format;
        const char *file;
    } rows[] = {{"txt", "talk.txt"}, {"doc", "talk.doc"}, {"pdf", "again.pdf"}};
    // The alert is closed and seen to be gone at the end of each round. Left open, it would
    // satisfy the next round's check even if that export raised nothing.
    for (const auto &row : rows) {
        const QString file = m_dir.filePath(QLatin1String(row.file));
        panels.answers.append(FilePanels::Choice {true, QUrl::fromLocalFile(file)});
        // Goes straight to the view with the format's name, past the popover, which was covered
        // above.
        view->handleExport(QLatin1String(row.format));
        QVERIFY2(QFileInfo(file).size() > 0, row.file);
        QTRY_VERIFY2(savedAlert->property("opened").toBool(), row.format);
        // The alert is known here only as a QObject, so its close method is called by name.
        QMetaObject::invokeMethod(savedAlert, "close");
        QTRY_VERIFY(!anyAlertShown());
    }

    // A cancel after a success still shows nothing.
    panels.answers.append(FilePanels::Choice {});
    view->handleExport(QStringLiteral("txt"));
    QTest::qWait(50);
    QVERIFY(!anyAlertShown());
    // The panel was asked once for each try, cancelled or not: two clicks, three formats and this
    // last cancel make six.
    QCOMPARE(panels.asked, 6);

    // The other entries raise the same alert: one answer and the humanizer's
    // download as a chat, a writing tool's document as a file.
    const QString chatTitle = QStringLiteral("Chat Saved Successfully");
    const QString chatMessage = QStringLiteral("Your chat has been saved. Feel free to revisit it whenever you need.");
    const QString fileTitle = QStringLiteral("File Saved Successfully.");
    const QString fileMessage
        = QStringLiteral("Your file has been saved successfully, feel free to revisit it anytime.");
    const struct
    {
        const char *file;
        // Holds the call that starts the export. Each one asks for a file once and takes the
        // single answer queued just before it.
        std::function<void()> save;
        QString title;
        QString message;
    } entries[] = {
        {"answer.pdf",
         [] {
             AnswerExport::instance()->exportAsPDF(QStringLiteral("What is a fern?"), QStringLiteral("A plant."),
                                                   QStringLiteral("Fern"));
         },
         chatTitle, chatMessage},
        {"humanized.pdf",
         [view] { view->writingExports()->exportHumanizer(QStringLiteral("Input"), QStringLiteral("Output")); },
         chatTitle, chatMessage},
        {"document.txt", [view, session] { view->writingExports()->exportSession(session, QStringLiteral("txt")); },
         fileTitle, fileMessage},
    };
    // One alert object serves both kinds, so title and message are compared in each round; texts
    // left over from a chat export would fail on the document.
    for (const auto &entry : entries) {
        const QString file = m_dir.filePath(QLatin1String(entry.file));
        panels.answers.append(FilePanels::Choice {true, QUrl::fromLocalFile(file)});
        entry.save();
        QVERIFY2(QFileInfo(file).size() > 0, entry.file);
        QTRY_VERIFY2(savedAlert->property("opened").toBool(), entry.file);
        QCOMPARE(savedAlert->property("title").toString(), entry.title);
        QCOMPARE(savedAlert->property("message").toString(), entry.message);
        QMetaObject::invokeMethod(savedAlert, "close");
        QTRY_VERIFY(!anyAlertShown());
    }
}

void TestShellWindow::toolScreensOpenAgainWithTheirSettingsPanel()
{
    auto app = makeApp(m_dir.filePath(QStringLiteral("tools")));
    QVERIFY(app);
    MainAppView *view = app->mainAppView();
    view->skipSplash();
    QQuickWindow *window = app->window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    NavigationState *nav = view->navigation();
    using Tab = NavigationState::SideBarType;
    // Clicks the centre of the item, converted to window coordinates. A null item is reported as a
    // failure before it is used.
    auto click = [&](QQuickItem *item) {
        QVERIFY(item);
        QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
    };
    // The visible item of that name, walking the visual tree (the home's gear
    // lies under the tool's, hidden by the layer's opaque cover only).
    std::function<QQuickItem *(QQuickItem *, const QString &)> visibleItem
        = [&](QQuickItem *item, const QString &name) -> QQuickItem * {
        // A hidden item hides its whole subtree, so the search need not go further down.
        if (!item->isVisible())
            return nullptr;
        // An item is tested before its children, so the outermost match in a branch wins.
        if (item->objectName() == name)
            return item;
        const auto children = item->childItems();
        // Topmost first: later siblings and higher z cover earlier ones.
        QList<QQuickItem *> ordered(children.rbegin(), children.rend());
        // The list was reversed first and the sort is stable, so items of equal z stay with the
        // later sibling in front. Children A (z 0), B (z 1) and C (z 0) become C, B, A and then B,
        // C, A.
        std::stable_sort(ordered.begin(), ordered.end(), [](QQuickItem *a, QQuickItem *b) { return a->z() > b->z(); });
        for (QQuickItem *child : ordered) {
            if (QQuickItem *found = visibleItem(child, name))
                return found;
        }
        return nullptr;
    };
    auto shownItem = [&](const QString &name) { return visibleItem(window->contentItem(), name); };

    // The first tool comes back in the third round, to see that a screen used before opens again
    // without its panel.
    for (const Tab tab : {Tab::AIHumanizer, Tab::PasswordGenerator, Tab::AIHumanizer}) {
        nav->setSelectedTab(tab);
        QTRY_VERIFY(shownItem(QStringLiteral("settingsGear")));
        // Each round but the first follows one that left its tool with the panel open, so this
        // also checks that the panel didn't stay behind.
        QVERIFY(!shownItem(QStringLiteral("toolSettingsPanel")));
        // The gear opens the panel over the tool, wired as the home's is.
        click(shownItem(QStringLiteral("settingsGear")));
        QQuickItem *panel = nullptr;
        QTRY_VERIFY((panel = shownItem(QStringLiteral("toolSettingsPanel"))));
        // Comparing one link shows that the panel in the tool got the view's support links and
        // isn't left with empty properties.
        QCOMPARE(panel->property("productPageURL").toUrl(), view->supportLinks()->productPageURL());
        click(shownItem(QStringLiteral("settingsBack")));
        QTRY_VERIFY(!shownItem(QStringLiteral("toolSettingsPanel")));
        // Opened again and left by its back action: the home shows.
        click(shownItem(QStringLiteral("settingsGear")));
        QTRY_VERIFY(shownItem(QStringLiteral("toolSettingsPanel")));
        // Leaves the tool while its panel is still open, unlike the back button of the panel used
        // above. Both the tab and the panel have to go.
        view->router()->backFromTool(tab);
        QCOMPARE(nav->selectedTab(), Tab::None);
        QTRY_VERIFY(!shownItem(QStringLiteral("toolSettingsPanel")));
    }
}

void TestShellWindow::ctrlQClosesTheWindowAndChecksRating()
{
    // Two runs of the app over one settings file: the first Ctrl+Q closes the
    // window, then asks for a rating; the second run asks nothing.
    for (int run = 0; run < 2; ++run) {
        auto app = makeApp(m_dir.filePath(QStringLiteral("quit")));
        QVERIFY(app);
        QQuickWindow *window = app->window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The commands load after the first frame.
        QTRY_COMPARE(findItem(window, QStringLiteral("appCommandsLoader"))->property("status").toInt(), 1);
        // Shortcuts react only in the active window.
        window->requestActivate();
        QSignalSpy checks(app->quitController(), &QuitController::ratingCheckStarted);

        // Answers the prompt (its first button) when it comes up.
        int prompts = 0;
        bool windowOpenUnderPrompt = false;
        // A modal box runs its own event loop, in which the lines after the key press can't run. A
        // timer still fires there, so it looks for the box every 20 ms and answers it.
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            ++prompts;
            // Noted at the moment the prompt is up, and checked at the end: the window must
            // already be closed by then.
            windowOpenUnderPrompt = window->isVisible();
            QCOMPARE(box->text(), QStringLiteral("Help Us Grow - Enjoying the App? \u2764\uFE0F"));
            // A box without buttons is rejected, so that it can't stay open and hold up the test.
            box->buttons().isEmpty() ? box->reject() : box->defaultButton()->click();
        });
        answer.start(20);

        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!window->isVisible());
        // The check starts in both runs, but only the first shows the prompt. Counting checks and
        // prompts apart tells "asked nothing" from "never got that far".
        QTRY_COMPARE(checks.count(), 1);
        QVERIFY(app->quitController()->isRatingShown());
        QCOMPARE(prompts, run == 0 ? 1 : 0);
        QVERIFY(!windowOpenUnderPrompt);
    }
    // A fresh Settings object reads the flag back, which is what keeps the prompt from the second
    // run.
    Settings settings;
    QVERIFY(settings.value(Settings::RatingPopupShown).toBool());
}

PLOQ_TEST_MAIN(TestShellWindow)
#include "tst_shellwindow.moc"
