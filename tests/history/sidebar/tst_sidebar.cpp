/*
 * Tests the sidebar by calling its panel and comparing what the chat view model, the navigation
 * state, the list models, the recorded tool calls and the store then hold. A test makes its own
 * SidebarWorld, adds sessions, settles the queued upkeep, acts, and settles again where the result
 * depends on it. Tests that care about what reached the disk open a second PersistenceController
 * on the same folder. The last group loads the real view through SidebarWindow, whose panel is not
 * the world's own but shares its chat and navigation, and works it with clicks and keys.
 */
#include "../support/sidebarwindow.h"
#include "installedservices.h"
#include "sidebarfixture.h"
#include "testmain.h"

#include "engine/chat/queryanswerlistmodel.h"
#include "engine/store/persistencecontroller.h"
#include "history/export/exportnotice.h"
#include "history/export/fileexporter.h"
#include "history/list/historytitles.h"
#include "history/panel/selectionkeeper.h"

#include <QAbstractItemModelTester>
#include <QFileInfo>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

// The QML modules are linked in statically, and without these references the linker could drop
// their plugins and the view's imports would fail.
Q_IMPORT_QML_PLUGIN(Ploq_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_NavigationPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_FormattingPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_ChatPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_HistoryPlugin)

using Tab = NavigationState::SideBarType;
using Panel = NavigationState::SidePanel;
using Tool = SidebarToolHooks::Tool;

namespace {
const QString SystemPrompt = QStringLiteral("You are a helpful AI assistant.\n");

// The text is 62 characters taken four times, 248 in all; with a piece size of 4 that makes 62
// pieces, which leaves a test time to act in the middle of the answer.
QJsonObject slowAnswer()
{
    return {{"answer", QStringLiteral("A long answer that keeps arriving piece by piece for a while. ").repeated(4)},
            {"pieceSize", 4},
            {"pieceDelay", 0.05}};
}

// Delegates of a view are items of its content, not QObject children.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    // Depth first, the root itself included, and the first match wins, so a name that every row
    // repeats finds only one of them unless the search starts at the wanted row. The root must not
    // be null.
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// Reads the rows from top to bottom, so one comparison checks both which sessions are listed and
// their order. It serves the history and the search results alike.
QStringList titlesOf(const QAbstractItemModel &model)
{
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i)
        out << model.index(i, 0).data(HistoryListModel::TitleRole).toString();
    return out;
}
}

// The sidebar view in a real window, bound to a world's engine and navigation.
struct SidebarWindow
{
    SidebarWindow(ChatHarness &h, SidebarWorld &w)
        : harness(h)
        , world(w)
    {
    }

    // Fills root, window, view and panel, which stay null until then, so a test calls this before
    // it uses them. False means that the window was not created, was not exposed in time or has no
    // panel; after a failed creation the tests print error.
    bool load()
    {
        root = sidebartest::createSidebarWindow(engine, &error);
        if (!root)
            return false;
        window = qobject_cast<QQuickWindow *>(root.get());
        view = root->property("view").value<QQuickItem *>();
        // The view gets the world's chat and navigation but neither its panel nor its tools.
        // Search text or a delete request set on w.panel is therefore not what the view shows;
        // tests use sw.panel for that.
        view->setProperty("chat", QVariant::fromValue<ChatControl *>(world.chat));
        view->setProperty("navigation", QVariant::fromValue(&world.nav));
        panel = view->property("panel").value<SideBarPanel *>();
        return QTest::qWaitForWindowExposed(window) && panel;
    }

    // The list's row of `session`, asked by index: the list keeps rows it
    // may reuse among its children.
    QQuickItem *rowOf(ChatSession *session) const
    {
        QQuickItem *list = findItem(view, QStringLiteral("sidebarHistoryList"));
        const int count = list ? list->property("count").toInt() : 0;
        for (int i = 0; i < count; ++i) {
            QQuickItem *row = nullptr;
            // A ListView returns null for an index whose delegate does not exist at the moment,
            // such as one scrolled far away. A null from rowOf() can thus mean that the session is
            // unlisted or only that its row is not built yet, which is why callers retry or scroll
            // first.
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, i));
            if (row && row->property("session").value<ChatSession *>() == session)
                return row;
        }
        return nullptr;
    }

    // Opens the row's menu and chooses the item named `name` in it.
    bool choose(QQuickItem *row, const QString &name) const
    {
        QQuickItem *button = findItem(row, QStringLiteral("historyRowMenuButton"));
        // The signal is raised directly, without a mouse event, so this works wherever the button
        // lies but proves nothing about hit testing.
        if (!button || !QMetaObject::invokeMethod(button, "clicked"))
            return false;
        auto *menu = button->property("menu").value<QObject *>();
        // A popup's opened turns true only when its enter transition is over, and its visible
        // turns false only after the exit transition, so the two waits cover the whole opening and
        // closing.
        if (!menu || !QTest::qWaitFor([&] { return menu->property("opened").toBool(); }))
            return false;
        // An open popup's content is not a child of the row, so the search has to start from the
        // menu's own content item.
        QQuickItem *item = findItem(menu->property("contentItem").value<QQuickItem *>(), name);
        return item && QMetaObject::invokeMethod(item, "clicked")
            && QTest::qWaitFor([&] { return !menu->property("visible").toBool(); });
    }

    ChatHarness &harness;
    SidebarWorld &world;
    // Declared before root so that the window and its items are destroyed while their engine still
    // exists.
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    QQuickWindow *window = nullptr;
    QQuickItem *view = nullptr;
    SideBarPanel *panel = nullptr;
    QString error;
};

// Qt Test runs each private slot as a test. A slot whose name ends in _data supplies rows instead,
// and the test of the same name runs once for each row.
class TestSidebar : public ChatTestCase
{
    Q_OBJECT

private slots:
    // --- Tool screen kinds ---

    void sideBarTypeFromText_data()
    {
        // The match is exact: a different letter case or one trailing space already gives no type.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected"); // -2: none
        QTest::newRow("exact") << "AI Humanizer" << int(Tab::AIHumanizer);
        QTest::newRow("plant") << "Plant Care" << int(Tab::PlantCare);
        QTest::newRow("lower case") << "ai humanizer" << -2;
        QTest::newRow("trailing space") << "AI Humanizer " << -2;
        QTest::newRow("empty") << "" << -2;
    }
    void sideBarTypeFromText()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        const auto type = NavigationState::sideBarTypeFromRawValue(text);
        QCOMPARE(type ? int(*type) : -2, expected);
        // A type that was found must turn back into the very text it came from.
        if (type)
            QCOMPARE(NavigationState::rawValue(*type), text);
    }
    void sideBarTypeCases()
    {
        const QList<Tab> all = NavigationState::allSideBarTypes();
        // The size and the two ends are pinned here; the order of the types between them is not
        // checked.
        QCOMPARE(all.size(), 6);
        QCOMPARE(all.first(), Tab::AIImageGenerator);
        QCOMPARE(all.last(), Tab::AIBusinessName);
        QCOMPARE(NavigationState::rawValue(Tab::AIDocGenerator), QStringLiteral("AI Doc Generator"));
    }

    // --- The list and its search ---

    // Inserts, first messages, renames and deletions arrive row by row.
    void listFollowsTheStore()
    {
        SidebarWorld w(*h);
        HistoryListModel *model = w.panel.history();
        // The testers check the models' signals and indexes at every change and turn a breach into
        // a test failure. They must exist before the first session is added, or the inserts would
        // go unchecked.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester searchTester(w.panel.searchResults(),
                                              QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy titles(model, &QAbstractItemModel::dataChanged);

        // Added in the order 1, 5, 3, so the list has to sort by creation time and put Middle
        // between two rows that are already there.
        ChatSession *older = w.addChat(QStringLiteral("Older"), 1);
        ChatSession *newer = w.addChat(QStringLiteral("Newer"), 5);
        ChatSession *middle = w.addChat(QStringLiteral("Middle"), 3);
        QCOMPARE(titlesOf(*model), (QStringList {"Newer", "Middle", "Older"}));

        // No message and no image: never listed, until the first message.
        ChatSession *bare = w.context()->insertSession();
        bare->setId(QUuid::createUuid());
        // Minute 4 lies between Newer at 5 and Middle at 3, so the session must later appear at
        // row 1 and not at an end.
        bare->setCreatedAt(QDateTime::fromSecsSinceEpoch(1'700'000'000 + 4 * 60, Qt::UTC));
        bare->setFirstTitle(QStringLiteral("Bare"));
        // An id, a date and a title are not enough to be listed.
        QCOMPARE(model->count(), 3);
        ChatRecord *first = w.context()->insertRecord();
        first->setId(QUuid::createUuid());
        first->setCreatedAt(bare->createdAt());
        bare->addToMessages(first);
        QCOMPARE(titlesOf(*model), (QStringList {"Newer", "Bare", "Middle", "Older"}));

        // Drops the change signals of the steps above, so that the rename is counted alone.
        titles.clear();
        middle->setFirstTitle(QStringLiteral("Renamed"));
        QCOMPARE(titles.size(), 1);
        // The list is Newer, Bare, Middle, Older at this point, so the renamed session is row 2.
        QCOMPARE(titles.first().at(0).toModelIndex().row(), 2);

        // One goes from the top and one from the bottom, which leaves the two middle rows in their
        // order.
        w.context()->deleteObject(newer);
        w.context()->deleteObject(older);
        QCOMPARE(titlesOf(*model), (QStringList {"Bare", "Renamed"}));
        // A reset would make a view rebuild all its rows and lose its place, so every change has
        // to come as inserts, removals or data changes.
        QCOMPARE(resets.size(), 0);
        // Four sessions entered the list one by one, so fewer inserts would mean that some were
        // not announced.
        QVERIFY(inserted.size() >= 4);
    }

    void search_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        // Stored titles, newest first: "Trip to Café", "cafe notes", none, "", "ＣＡＦＥ wide"
        QTest::newRow("empty") << "" << QStringList {"Trip to Café", "cafe notes", "Chat", "Chat", "ＣＡＦＥ wide"};
        QTest::newRow("spaces only") << "   "
                                     << QStringList {"Trip to Café", "cafe notes", "Chat", "Chat", "ＣＡＦＥ wide"};
        // Case and outer spaces are ignored, so this looks for "cafe". It does not match "Café",
        // as é is not e, nor the full-width letters, which are other characters than the plain
        // ones.
        QTest::newRow("case, trimmed") << "  CAFE " << QStringList {"cafe notes"};
        QTest::newRow("accent significant") << "café" << QStringList {"Trip to Café"};
        // The match may start in the middle of a title and run across a space.
        QTest::newRow("anywhere") << "to c" << QStringList {"Trip to Café"};
        // Two rows are shown as "Chat", but only because they have no title or an empty one; the
        // search looks at the stored title.
        QTest::newRow("never the fallback title") << "chat" << QStringList {};
        QTest::newRow("width significant") << "cafe w" << QStringList {};
        QTest::newRow("wide letters, any case") << "ｃａｆｅ" << QStringList {"ＣＡＦＥ wide"};
        QTest::newRow("no match") << "zebra" << QStringList {};
    }
    void search()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        SidebarWorld w(*h);
        QAbstractItemModelTester tester(w.panel.searchResults(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Added oldest first, so the list, newest first, is the reverse of these lines and matches
        // the order in the data rows.
        w.addChat(QStringLiteral("ＣＡＦＥ wide"), 1);
        w.addChat(QStringLiteral(""), 2);
        w.addChat(std::nullopt, 3);
        w.addChat(QStringLiteral("cafe notes"), 4);
        w.addChat(QStringLiteral("Trip to Café"), 5);
        // Created after the sessions, so it counts only resets caused by the typing.
        QSignalSpy resets(w.panel.searchResults(), &QAbstractItemModel::modelReset);

        // "café" passes through "c", "ca" and "caf", which still match "cafe notes", so rows must
        // leave one step at a time. With an empty query the loop does not run and the untouched
        // results are compared.
        for (qsizetype i = 1; i <= query.size(); ++i) // typed one character at a time
            w.panel.setSearchText(query.left(i));
        QCOMPARE(titlesOf(*w.panel.searchResults()), expected);
        QCOMPARE(w.panel.searchResults()->count(), expected.size());
        // Filtering leaves the full list alone.
        QCOMPARE(w.panel.history()->count(), 5);
        QCOMPARE(resets.size(), 0);
    }

    // The last session going clears the search; a search matching nothing keeps it.
    void searchClearedWhenTheListEmpties()
    {
        SidebarWorld w(*h);
        ChatSession *a = w.addChat(QStringLiteral("Alpha"), 1);
        ChatSession *b = w.addChat(QStringLiteral("Beta"), 2);
        w.settle();
        // Matches neither title, so the results are empty while the list is not. That separates
        // the two cases: only an empty list may clear the text.
        w.panel.setSearchText(QStringLiteral("zzz"));
        QCOMPARE(w.panel.searchResults()->count(), 0);
        QCOMPARE(w.panel.history()->count(), 2); // "No matching chats", field stays

        w.panel.requestDelete(a);
        w.panel.confirmDelete();
        w.settle();
        // Beta is still listed, so the text has to survive this deletion.
        QCOMPARE(w.panel.searchText(), QStringLiteral("zzz"));
        w.panel.requestDelete(b);
        w.panel.confirmDelete();
        w.settle();
        QCOMPARE(w.panel.history()->count(), 0);
        QCOMPARE(w.panel.searchText(), QString());
    }

    // --- Deleting and the neighbour rule ---

    void neighbourRule_data()
    {
        // Each row names the session to delete, the one open before, the search text in force, and
        // the session that must be open afterwards.
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("expected"); // "" = new chat
        // List, newest first: A B C D
        QTest::newRow("first") << "A"
                               << "A"
                               << ""
                               << "B";
        QTest::newRow("middle") << "B"
                                << "B"
                                << ""
                                << "C";
        QTest::newRow("last") << "D"
                              << "D"
                              << ""
                              << "C";
        // A is deleted while C is open, so the selection has no reason to move.
        QTest::newRow("not the selected one") << "A"
                                              << "C"
                                              << ""
                                              << "C";
        // The search leaves only B in the results. C must still be found, so the neighbour comes
        // from the full list and not from what the search shows.
        QTest::newRow("neighbour hidden by the search") << "B"
                                                        << "B"
                                                        << "B"
                                                        << "C";
    }
    void neighbourRule()
    {
        QFETCH(QString, deleted);
        QFETCH(QString, selected);
        QFETCH(QString, search);
        QFETCH(QString, expected);
        SidebarWorld w(*h);
        QHash<QString, ChatSession *> s;
        int minute = 10;
        // A gets minute 10, B 9, C 8 and D 7, which lists them newest first as A B C D.
        for (const char *name : {"A", "B", "C", "D"})
            s[QString::fromLatin1(name)] = w.addChat(QString::fromLatin1(name), minute--);
        // Runs the upkeep queued by the inserts now, so that it cannot act on the selection made
        // next.
        w.settle();
        w.panel.openSession(s[selected]);
        QCOMPARE(h->vm().currentChatSession(), s[selected]);
        // Set after opening, so the session is already selected when the search hides its
        // neighbours.
        w.panel.setSearchText(search);

        // The request only marks the session and raises the alert; the deletion takes
        // confirmDelete().
        w.panel.requestDelete(s[deleted]);
        QVERIFY(w.panel.isPresentDeleteAlert());
        w.panel.confirmDelete();
        w.settle();

        // The pointer is still read after the deletion: the object outlasts it and only stops
        // being usable.
        QVERIFY(!s[deleted]->isUsable());
        // The engine's selection, the chat on screen and the highlighted row are kept in different
        // places and must all name the same session.
        QCOMPARE(h->vm().selectedSession(), s[expected]);
        QCOMPARE(h->vm().currentChatSession(), s[expected]);
        QCOMPARE(w.panel.history()->selectedSession(), s[expected]);
        // The mark has to go with the deletion, or the panel would keep pointing at a deleted
        // session.
        QCOMPARE(w.panel.sessionToDelete(), nullptr);
    }

    void onlySessionDeleted()
    {
        SidebarWorld w(*h);
        ChatSession *only = w.addChat(QStringLiteral("Only"), 1);
        w.settle();
        w.panel.openSession(only);
        // A tool screen is open at the same time, so the test also shows that it closes when the
        // last session goes.
        w.nav.setSelectedTab(Tab::AIHumanizer);
        w.panel.requestDelete(only);
        w.panel.confirmDelete();
        w.settle();
        // With no neighbour to move to, the result is an empty new chat: no selection, no current
        // session and no answers.
        QCOMPARE(h->vm().selectedSession(), nullptr);
        QCOMPARE(h->vm().currentChatSession(), nullptr);
        QCOMPARE(h->vm().queryAnswer()->count(), 0);
        QCOMPARE(w.nav.selectedTab(), Tab::None);
        QCOMPARE(w.panel.history()->count(), 0);
    }

    // A selection that goes without the sidebar (the engine removed it) is replaced too.
    void selectionDeletedElsewhere()
    {
        SidebarWorld w(*h);
        ChatSession *a = w.addChat(QStringLiteral("A"), 3);
        ChatSession *b = w.addChat(QStringLiteral("B"), 2);
        ChatSession *c = w.addChat(QStringLiteral("C"), 1);
        w.settle();
        w.panel.openSession(b);
        // Both navigation values are moved away from what is expected at the end, so their reset
        // can be seen.
        w.nav.setOnExplorePloqs(true);
        w.nav.setPreviousPanel(Panel::TrendingTools);
        // Deleted straight from the store, past the panel's request and confirm. Both go before
        // the upkeep runs, so the search for a replacement for B has to pass over C as well and
        // turn upward to A.
        w.context()->deleteObject(b);
        w.context()->deleteObject(c);
        w.settle();
        QCOMPARE(h->vm().selectedSession(), a); // nothing left below: the one above
        QVERIFY(!w.nav.onExplorePloqs());
        QCOMPARE(w.nav.previousPanel(), Panel::None);
    }

    void replacementWalk_data()
    {
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("present");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("below first") << "ABCD"
                                     << "ACD"
                                     << "B"
                                     << "C";
        // Below B come C and D, which are gone too, and then E, which is still present. The walk
        // goes on downward before it looks at A above.
        QTest::newRow("several gone, skips them") << "ABCDE"
                                                  << "AE"
                                                  << "B"
                                                  << "E";
        // Below C there is only D, also gone, so the walk turns upward and finds B.
        QTest::newRow("above when nothing below") << "ABCD"
                                                  << "AB"
                                                  << "C"
                                                  << "B";
        // X has no position in the earlier list, so there is nowhere to start from and the answer
        // is null, although other sessions are present.
        QTest::newRow("not in the previous list") << "ABC"
                                                  << "ABC"
                                                  << "X"
                                                  << "";
        QTest::newRow("nothing left") << "AB"
                                      << ""
                                      << "A"
                                      << "";
    }
    void replacementWalk()
    {
        QFETCH(QString, previous);
        QFETCH(QString, present);
        QFETCH(QString, removed);
        QFETCH(QString, expected);
        SidebarWorld w(*h);
        QHash<QChar, ChatSession *> s;
        // All six share one creation time, which does no harm: the order comes from the strings in
        // the data rows, not from the store.
        for (QChar c : QStringLiteral("ABCDEX"))
            s[c] = w.addChat(QString(c), 0);
        auto list = [&](const QString &names) {
            QList<ChatSession *> out;
            for (QChar c : names)
                out << s[c];
            return out;
        };
        // Called directly with both lists, so the rule is tested apart from the panel, its alert
        // and its queued upkeep.
        ChatSession *got = SelectionKeeper::sessionReplacing(s[removed.at(0)], list(previous), list(present));
        QCOMPARE(got, expected.isEmpty() ? nullptr : s[expected.at(0)]);
    }

    // Deleting a shown image session opens its neighbour before it goes.
    void deletingTheShownImage()
    {
        SidebarWorld w(*h);
        ChatSession *chat = w.addChat(QStringLiteral("Chat below"), 1);
        // Minute 2 puts the image above the chat of minute 1, so the chat is the neighbour below
        // that must take over.
        ChatSession *image = w.addImage(2);
        w.settle();
        w.panel.openSession(image);
        QCOMPARE(w.nav.selectedImageSession(), image);
        QCOMPARE(w.panel.history()->selectedSession(), image);

        w.panel.requestDelete(image);
        w.panel.confirmDelete();
        w.settle();
        // The image is held by the navigation state and the chat by the view model, so one has to
        // be let go and the other filled.
        QCOMPARE(w.nav.selectedImageSession(), nullptr);
        QCOMPARE(h->vm().selectedSession(), chat);
        QCOMPARE(h->vm().currentChatSession(), chat);
    }

    // The run a tool shows: business output cleared, humanizer texts kept.
    void deletingToolRuns()
    {
        SidebarWorld w(*h);
        ChatSession *business = w.addChat(QStringLiteral("Names"), 1, QStringLiteral("business"));
        ChatSession *humanizer = w.addChat(QStringLiteral("Human"), 2, QStringLiteral("humanizer"));
        w.settle();
        // Set directly in the double, so the log holds no load entry and both runs count as shown
        // without being opened.
        w.tools.current[Tool::BusinessName] = business;
        w.tools.current[Tool::Humanizer] = humanizer;
        w.panel.requestDelete(humanizer);
        w.panel.confirmDelete();
        // Read without settle(): the tools must be dealt with by the time confirmDelete() returns.
        QCOMPARE(w.tools.current.value(Tool::Humanizer), nullptr);
        // The humanizer only loses its link to the session. A reset would wipe the texts that are
        // meant to stay on its screen.
        QVERIFY(!w.tools.calls.contains(QStringLiteral("reset %1").arg(int(Tool::Humanizer))));
        w.panel.requestDelete(business);
        w.panel.confirmDelete();
        QCOMPARE(w.tools.current.value(Tool::BusinessName), nullptr);
        QVERIFY(w.tools.calls.contains(QStringLiteral("reset %1").arg(int(Tool::BusinessName))));
        QVERIFY(w.tools.calls.contains(QStringLiteral("clear %1").arg(int(Tool::BusinessName))));
        // The business run is also told to stop, so that output still being made cannot land in a
        // deleted session.
        QVERIFY(w.tools.stopped.contains(business));
    }

    // An open tool screen closes on any delete, unless the image generator is generating.
    void toolScreenOnDelete()
    {
        SidebarWorld w(*h);
        ChatSession *a = w.addChat(QStringLiteral("A"), 1);
        ChatSession *b = w.addChat(QStringLiteral("B"), 2);
        w.settle();
        w.nav.setSelectedTab(Tab::AIImageGenerator);
        w.tools.imageGenerating = true;
        // A was never opened, so its deletion has nothing to do with the screen shown; the screen
        // stays only because the image generator is busy.
        w.panel.requestDelete(a);
        w.panel.confirmDelete();
        QCOMPARE(w.nav.selectedTab(), Tab::AIImageGenerator);
        // The same tab is open for the second deletion, and with the flag down it has to close.
        w.tools.imageGenerating = false;
        w.panel.requestDelete(b);
        w.panel.confirmDelete();
        QCOMPARE(w.nav.selectedTab(), Tab::None);
    }

    // Deleting the session an answer streams into stops the stream first;
    // nothing is written into it afterwards.
    void deleteWhileStreaming()
    {
        SidebarWorld w(*h);
        HomeScreenViewModel &vm = h->vm();
        // Queued before the prompt is sent, because it shapes the answer to the request that
        // follows.
        QVERIFY(m_standIn->pushFault(slowAnswer()));
        w.nav.setTrendingTools(true);
        vm.sendPromptAPIGemini(QStringLiteral("Tell me a story"), SystemPrompt);
        // A QPointer turns null if the object is destroyed, so the later checks do not read freed
        // memory.
        QPointer<ChatSession> session = vm.currentChatSession();
        // More than 8 characters at 4 a piece means that at least three pieces have arrived, so
        // the answer is truly under way when the session is deleted.
        QTRY_VERIFY(vm.queryAnswer()->count() == 1 && vm.queryAnswer()->at(0).response.value_or(QString()).size() > 8);
        w.settle();
        QCOMPARE(vm.selectedSession(), session.data()); // the new chat became the selection
        // The new chat becoming the selection also closes the trending list opened above.
        QVERIFY(!w.nav.trendingTools());
        QVERIFY(w.panel.history()->index(0).data(HistoryListModel::GeneratingRole).toBool());

        w.panel.requestDelete(session);
        w.panel.confirmDelete();
        // Checked before any waiting: the stream must already be stopped when confirmDelete()
        // returns.
        QVERIFY(!vm.isGenerating(session));
        QVERIFY(!session->isUsable());
        QVERIFY(h->waitIdle());
        w.settle();
        QCOMPARE(vm.selectedSession(), nullptr);
        QTest::qWait(400); // pieces that were on their way
        QCOMPARE(w.panel.history()->count(), 0);
        // An empty store after reloading shows that no late piece wrote the session back to the
        // disk.
        QVERIFY(h->reloadStore().isEmpty());
    }

    // Delete-all of many chats: the list empties in one change, the rows leave
    // the file, and a reopened store is empty.
    void deleteAllOfManyChats()
    {
        SidebarWorld w(*h);
        constexpr int Count = 500;
        for (int i = 0; i < Count; ++i)
            w.addChat(QStringLiteral("Chat %1").arg(i), i);
        QVERIFY(w.context()->save());
        w.settle();
        QCOMPARE(w.panel.history()->count(), Count);
        // Chats are numbered by minute, so row 0 is "Chat 499" and row 40 is "Chat 459". Opening
        // one gives the deletion a selection to clear.
        w.panel.openSession(w.panel.history()->sessionAt(40));
        // The spies start after the list is filled, so they count only what the deletion sends.
        QSignalSpy counted(w.panel.history(), &HistoryListModel::countChanged);
        QSignalSpy removed(w.panel.history(), &QAbstractItemModel::rowsRemoved);

        w.panel.requestDeleteAll();
        w.panel.confirmDeleteAll();
        // The list is still full when confirmDeleteAll() returns, as the work starts later, so the
        // test has to wait.
        QTRY_COMPARE(w.panel.history()->count(), 0);
        QCOMPARE(counted.count(), 1);
        // All 500 rows lie next to each other and go in one removal; 500 separate ones would make
        // a view update itself each time.
        QCOMPARE(removed.count(), 1);
        QCOMPARE(h->vm().selectedSession(), nullptr);
        // The list empties before the store has finished saving. The second controller below sees
        // only what is on the disk, so the save has to be over first.
        QTRY_VERIFY_WITH_TIMEOUT(!w.context()->hasChanges(), 60000);
        PersistenceController fresh(h->storeFolder());
        QVERIFY(fresh.viewContext()->fetchSessionsNewestFirst().isEmpty());
    }

    // Two conversations streaming at once: delete-all stops both.
    void deleteAllWhileStreaming()
    {
        SidebarWorld w(*h);
        HomeScreenViewModel &vm = h->vm();
        ChatSession *kept = w.context()->insertSession(); // unlisted: no message, no image
        kept->setId(QUuid::createUuid());
        kept->setCreatedAt(QDateTime::currentDateTimeUtc());
        w.context()->save();
        // The count of 2 covers both prompts, so the first conversation is still answering when
        // the second one starts.
        QVERIFY(m_standIn->pushFault(slowAnswer(), QStringLiteral("chat"), 2));
        vm.sendPromptAPIGemini(QStringLiteral("First"), SystemPrompt);
        QPointer<ChatSession> first = vm.currentChatSession();
        QTRY_VERIFY(vm.isGenerating(first));
        // Starting a new chat must leave the first answer running, which is what makes two streams
        // at once possible.
        w.panel.startNewChat();
        vm.sendPromptAPIGemini(QStringLiteral("Second"), SystemPrompt);
        QPointer<ChatSession> second = vm.currentChatSession();
        QTRY_VERIFY(vm.isGenerating(second));
        QVERIFY(first != second);
        w.tools.streamingInto = second;

        w.panel.requestDeleteAll();
        QVERIFY(w.panel.isShowingClearConversationAlert());
        w.panel.confirmDeleteAll();
        QVERIFY(vm.isAnyResponseGenerating()); // runs after the alert's action returned
        // The alert going away is the sign that the delayed deletion has run, so the checks below
        // can follow at once.
        QTRY_VERIFY(!w.panel.isShowingClearConversationAlert());
        QVERIFY(!vm.isGenerating(first) && !vm.isGenerating(second));
        QVERIFY(h->waitIdle());
        QVERIFY(!first->isUsable() && !second->isUsable());
        // Delete-all also has to stop the business tool, whether or not a run is open there.
        QVERIFY(w.tools.calls.contains(QStringLiteral("cancelBusiness")));
        QTest::qWait(400);
        w.settle();
        QCOMPARE(w.panel.history()->count(), 0);
        QCOMPARE(vm.currentChatSession(), nullptr);
        PersistenceController fresh(h->storeFolder());
        // Delete-all covers what the sidebar lists, so a session that never appeared in it must
        // still be in the file.
        QCOMPARE(fresh.viewContext()->fetchSessionsNewestFirst().size(), 1); // the unlisted one stays
    }

    // --- Navigation and opening a session ---

    void openingRoutesByKind_data()
    {
        // Here inChat tells whether the session becomes the chat on screen; a tool run is selected
        // but is shown by its tool instead.
        QTest::addColumn<QString>("queryType");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("inChat");
        QTest::newRow("chat") << "" << int(Tab::None) << true;
        QTest::newRow("humanizer") << "humanizer" << int(Tab::AIHumanizer) << false;
        QTest::newRow("business") << "business" << int(Tab::AIBusinessName) << false;
        QTest::newRow("document") << "AIDoc" << int(Tab::AIDocGenerator) << false;
        // The kind is compared letter for letter, so this one counts as a plain chat.
        QTest::newRow("letter case differs") << "Humanizer" << int(Tab::None) << true;
    }
    void openingRoutesByKind()
    {
        QFETCH(QString, queryType);
        QFETCH(int, tab);
        QFETCH(bool, inChat);
        SidebarWorld w(*h);
        ChatSession *s = w.addChat(QStringLiteral("Run"), 1, queryType);
        // Both are switched on first, so that opening the session has something to close.
        w.nav.setTrendingTools(true);
        w.nav.setIsShownPopOver(true);
        w.panel.openSession(s);
        QCOMPARE(int(w.nav.selectedTab()), tab);
        QCOMPARE(h->vm().selectedSession(), s);
        QCOMPARE(h->vm().currentChatSession(), inChat ? s : nullptr);
        QCOMPARE(w.panel.history()->selectedSession(), s);
        QVERIFY(!w.nav.trendingTools() && !w.nav.isShownPopOver());
        if (!inChat)
            QVERIFY(w.tools.calls.contains(QStringLiteral("load %1").arg(int(w.tools.current.key(s)))));
    }

    // Opening an image keeps the chat behind it; only the image row is highlighted.
    void openingAnImage()
    {
        SidebarWorld w(*h);
        ChatSession *chat = w.addChat(QStringLiteral("Chat"), 1);
        ChatSession *image = w.addImage(2);
        w.panel.openSession(chat);
        w.panel.openSession(image);
        QCOMPARE(w.nav.selectedImageSession(), image);
        QCOMPARE(h->vm().currentChatSession(), chat);
        // The chat stays on screen behind the image but is no longer the selection, or two rows
        // would be highlighted.
        QCOMPARE(h->vm().selectedSession(), nullptr);
        QCOMPARE(w.panel.history()->selectedSession(), image);
    }

    void newChat_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("after");
        // Plant Care keeps its screen on a new chat, while the document tool below has to close.
        QTest::newRow("plant photo stays") << int(Tab::PlantCare) << int(Tab::PlantCare);
        QTest::newRow("tool closes") << int(Tab::AIDocGenerator) << int(Tab::None);
        QTest::newRow("chat") << int(Tab::None) << int(Tab::None);
    }
    void newChat()
    {
        QFETCH(int, tab);
        QFETCH(int, after);
        SidebarWorld w(*h);
        ChatSession *s = w.addChat(QStringLiteral("Old"), 1);
        w.panel.openSession(s);
        // Every value the new chat should reset is first set to something else, since a check of
        // untouched defaults would prove nothing.
        w.nav.setSelectedTab(Tab(tab));
        w.nav.setOnExplorePloqs(true);
        w.nav.setIsShownMathTutor(true);
        w.nav.setPreviousPanel(Panel::TrendingTools);
        w.nav.setIsShownPopOver(true);
        w.panel.startNewChat();
        QCOMPARE(int(w.nav.selectedTab()), after);
        QCOMPARE(h->vm().currentChatSession(), nullptr);
        QCOMPARE(h->vm().selectedSession(), nullptr);
        QCOMPARE(h->vm().queryAnswer()->count(), 0);
        QCOMPARE(h->vm().title(), QString());
        QVERIFY(!w.nav.onExplorePloqs() && !w.nav.isShownMathTutor() && !w.nav.isShownPopOver());
        QCOMPARE(w.nav.previousPanel(), Panel::None);
        // All three are reset although none of them held a run in this test.
        for (Tool t : {Tool::Humanizer, Tool::BusinessName, Tool::DocGenerator})
            QVERIFY(w.tools.calls.contains(QStringLiteral("reset %1").arg(int(t))));
        QCOMPARE(w.panel.history()->selectedSession(), nullptr);
    }

    void navigationRows()
    {
        SidebarWorld w(*h);
        ChatSession *s = w.addChat(QStringLiteral("Chat"), 1);
        // Explore while the trending list is open remembers it.
        w.panel.openMoreTools();
        QVERIFY(w.nav.trendingTools());
        QVERIFY(w.panel.isTrendingRowSelected());
        w.panel.openExplorePloqs();
        QCOMPARE(w.nav.previousPanel(), Panel::TrendingTools);
        QVERIFY(!w.nav.trendingTools() && w.nav.onExplorePloqs());
        // A second press must not record the Explore panel as its own predecessor, or the way back
        // to the trending list would be lost.
        w.panel.openExplorePloqs(); // again: unchanged
        QCOMPARE(w.nav.previousPanel(), Panel::TrendingTools);
        w.panel.openMoreTools();
        // The same memory works in the other direction.
        QCOMPARE(w.nav.previousPanel(), Panel::ExplorePloqs);

        // Image Generator with a history selection resets the chat.
        w.panel.openSession(s);
        w.panel.openImageGenerator();
        QCOMPARE(w.nav.selectedTab(), Tab::AIImageGenerator);
        QVERIFY(w.panel.isImageGeneratorSelected());
        QCOMPARE(h->vm().selectedSession(), nullptr);
        QCOMPARE(h->vm().currentChatSession(), nullptr);
        // A tool opened from the trending list highlights that row, unless it is the image generator.
        w.nav.setTrendingReturnTab(Tab::AIImageGenerator);
        QVERIFY(!w.panel.isTrendingRowSelected());
        // The return tab keeps its value, so only the change of the open tab from the image
        // generator to the humanizer switches the highlight on.
        w.nav.setSelectedTab(Tab::AIHumanizer);
        QVERIFY(w.panel.isTrendingRowSelected());
    }

    // --- Export ---

    // A written PDF brings the saved alert; a cancelled panel shows nothing.
    void exportingARow()
    {
        struct Panels : FilePanels
        {
            Choice openFile(Kind) override { return {}; }
            Choice saveFile(const SaveRequest &request) override
            {
                // Logged before the path is looked at, so a cancelled request leaves an entry too;
                // that is why two PDF entries are expected at the end.
                types << request.type;
                // An empty path plays the user who cancels: a default Choice goes back and nothing
                // is written.
                return path.isEmpty() ? Choice {} : Choice {true, QUrl::fromLocalFile(path)};
            }
            QString path;
            QList<SaveType> types;
        } panels;
        struct Notice : ExportNotice
        {
            void showExportFailed(const QString &detail) override { shown << detail; }
            QStringList shown;
        } notice;
        FileExporter exporter(&panels, &notice);
        const auto restore
            = qScopeGuard([previous = FileExporter::instance()] { FileExporter::setInstance(previous); });
        FileExporter::setInstance(&exporter);
        QTemporaryDir dir;

        SidebarWorld w(*h);
        ChatSession *s = w.addChat(QStringLiteral("Trip"), 1);
        QSignalSpy saved(&exporter, &FileExporter::saved);
        // The path is still empty here, so this is the cancelled case.
        w.panel.requestExport(s);
        QCOMPARE(saved.size(), 0);
        panels.path = dir.filePath(QStringLiteral("trip.pdf"));
        w.panel.requestExport(s);
        QTRY_COMPARE(saved.size(), 1);
        QVERIFY(QFileInfo(panels.path).size() > 0);
        QCOMPARE(panels.types, (QList<FilePanels::SaveType> {FilePanels::SaveType::Pdf, FilePanels::SaveType::Pdf}));
        QVERIFY(notice.shown.isEmpty());
    }

    // --- Rename ---

    void renaming()
    {
        SidebarWorld w(*h);
        ChatSession *s = w.addChat(std::nullopt, 1);
        ChatSession *empty = w.addChat(QStringLiteral(""), 2);
        // A session without a title offers "Chat" as the text to edit, while an empty title stays
        // empty in the editor. In the list both are shown as "Chat".
        QCOMPARE(w.panel.renameStartText(s), QStringLiteral("Chat"));
        QCOMPARE(w.panel.renameStartText(empty), QString());
        QCOMPARE(historytitles::displayTitle(empty), QStringLiteral("Chat"));

        // Nothing is left after trimming, so the rename is dropped and the session keeps having no
        // title instead of an empty one.
        w.panel.renameSession(s, QStringLiteral("  \n"));
        QVERIFY(!s->firstTitle());
        w.panel.renameSession(s, QStringLiteral("  Trip plans\n"));
        QCOMPARE(s->firstTitle(), std::optional<QString>(QStringLiteral("Trip plans")));
        // The rename saves at once, so the second controller can read it from the disk without a
        // save here.
        QVERIFY(!w.context()->hasChanges());
        PersistenceController fresh(h->storeFolder());
        QCOMPARE(fresh.viewContext()->fetchSession(s->id())->firstTitle(),
                 std::optional<QString>(QStringLiteral("Trip plans")));

        w.context()->deleteObject(s);
        // Although the title was "Trip plans", a deleted session falls back to "Chat", so a row
        // that still asks for its title gets an answer.
        QCOMPARE(historytitles::displayTitle(s), QStringLiteral("Chat"));
    }

    // --- The view ---

    // Ctrl+N, the rename sheet's limit and the list's rows in a real window.
    void viewKeysAndSheet()
    {
        SidebarWorld w(*h);
        for (int i = 0; i < 3; ++i)
            w.addChat(QStringLiteral("Session %1").arg(i), i);
        // The highest minute is 2, so this is "Session 2", the text that the rename sheet must
        // show further down.
        ChatSession *newest = w.panel.history()->sessionAt(0);

        SidebarWindow sw(*h, w);
        QVERIFY2(sw.load(), qPrintable(sw.error));
        QQuickWindow *window = sw.window;
        QQuickItem *view = sw.view;
        SideBarPanel *panel = sw.panel;
        QTRY_COMPARE(panel->searchResults()->count(), 3);

        panel->openSession(newest);
        w.nav.setOnExplorePloqs(true);
        // Sent to the window and not to an item, so the shortcut has to work wherever the focus
        // is.
        QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(h->vm().selectedSession(), nullptr);
        QVERIFY(!w.nav.onExplorePloqs());

        // The row menu closes on any key, which still reaches its target.
        QQuickItem *menuButton = nullptr;
        QTRY_VERIFY((menuButton = findItem(view, QStringLiteral("historyRowMenuButton"))));
        QMetaObject::invokeMethod(menuButton, "clicked");
        auto *menu = menuButton->property("menu").value<QObject *>();
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        auto *search = view->findChild<QQuickItem *>(QStringLiteral("sidebarSearchText"));
        // The focus moves to the field while the menu is open, so one key press can show both
        // effects: the menu closes and the letter arrives.
        search->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_Q);
        QTRY_VERIFY(!menu->property("visible").toBool());
        QCOMPARE(panel->searchText(), QStringLiteral("q"));

        // Clearing the search keeps the focus in the (new) field.
        QQuickItem *clear = nullptr;
        QTRY_VERIFY((clear = findItem(view, QStringLiteral("sidebarSearchClearButton"))) && clear->isVisible());
        QVERIFY(search->hasActiveFocus());
        // A real click is needed here, since emitting the signal would not show whether pressing
        // the button takes the focus away from the field.
        QTest::mouseClick(window, Qt::LeftButton, {}, clear->mapToScene(QPointF(6, 6)).toPoint());
        QCOMPARE(panel->searchText(), QString());
        QTRY_VERIFY(!clear->isVisible());
        QQuickItem *fresh = nullptr;
        // Clearing replaces the field, so it is looked up again by name. From here on the old
        // pointer is only compared, not read through.
        QTRY_VERIFY((fresh = findItem(view, QStringLiteral("sidebarSearchText"))) && fresh->hasActiveFocus());
        QVERIFY(fresh != search);

        auto *sheet = view->findChild<QObject *>(QStringLiteral("sidebarRenameSheet"));
        QVERIFY(sheet);
        QMetaObject::invokeMethod(sheet, "openFor", Q_ARG(ChatSession *, newest));
        QTRY_VERIFY(sheet->property("opened").toBool());
        QCOMPARE(sheet->property("editedText").toString(), QStringLiteral("Session 2"));
        // One character over the limit: 31 go in and 30 must remain, already in the edited text
        // and not only on saving.
        sheet->setProperty("editedText", QStringLiteral("x").repeated(31));
        QCOMPARE(sheet->property("editedText").toString(), QStringLiteral("x").repeated(30));
        QMetaObject::invokeMethod(sheet, "save");
        QCOMPARE(newest->firstTitle(), std::optional<QString>(QStringLiteral("x").repeated(30)));
    }

    // On the last rows of a scrolled list the row menu opens above its button,
    // whole inside the window.
    void rowMenuOnTheLastRowStaysInside()
    {
        SidebarWorld w(*h);
        for (int i = 0; i < 40; ++i)
            w.addChat(QStringLiteral("Session %1").arg(i), i);
        SidebarWindow sw(*h, w);
        QVERIFY2(sw.load(), qPrintable(sw.error));
        QTRY_COMPARE(sw.panel->searchResults()->count(), 40);
        QQuickItem *list = findItem(sw.view, QStringLiteral("sidebarHistoryList"));
        QVERIFY(list);
        // The rows at the end have no delegates until the list is scrolled there, so this has to
        // come before rowOf().
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        QQuickItem *row = nullptr;
        // With 40 sessions, index 39 is the oldest and last row. The retry gives the list time to
        // build it after the scroll.
        QTRY_VERIFY((row = sw.rowOf(w.panel.history()->sessionAt(39))) && row->isVisible());
        QQuickItem *button = findItem(row, QStringLiteral("historyRowMenuButton"));
        QVERIFY(button);
        QMetaObject::invokeMethod(button, "clicked");
        auto *menu = button->property("menu").value<QObject *>();
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        // The background's parent is the popup's own item, which spans the whole menu and not just
        // its entries.
        auto *surface = menu->property("background").value<QQuickItem *>()->parentItem();
        // Both rectangles are taken in scene coordinates, where they can be compared with each
        // other and with the window's size.
        const QRectF shown = surface->mapRectToScene(QRectF(0, 0, surface->width(), surface->height()));
        const QRectF anchor = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
        QVERIFY2(QRectF(0, 0, sw.window->width(), sw.window->height()).contains(shown),
                 qPrintable(QStringLiteral("menu at y %1..%2 in a window %3 high")
                                .arg(shown.top())
                                .arg(shown.bottom())
                                .arg(sw.window->height())));
        // Since y grows downward, the menu lies above the button when its bottom edge is not past
        // the button's top.
        QVERIFY(shown.bottom() <= anchor.top());
        // Its items still work from there.
        QQuickItem *rename
            = findItem(menu->property("contentItem").value<QQuickItem *>(), QStringLiteral("historyRowRename"));
        QVERIFY(rename);
        // A real click at the middle of the entry passes through hit testing, so it shows that the
        // entry can be reached where the menu has opened.
        QTest::mouseClick(sw.window, Qt::LeftButton, {},
                          rename->mapToScene(QPointF(rename->width() / 2, rename->height() / 2)).toPoint());
        auto *sheet = sw.view->findChild<QObject *>(QStringLiteral("sidebarRenameSheet"));
        QTRY_VERIFY(sheet->property("opened").toBool());
        QCOMPARE(sheet->property("session").value<ChatSession *>(), w.panel.history()->sessionAt(39));
    }

    // While its session answers, a row's menu button ignores clicks and looks
    // it: its dots are drawn dimmed, and come back once the answer is in.
    void rowMenuLooksDisabledWhileStreaming()
    {
        SidebarWorld w(*h);
        // The window is up before the prompt is sent, so the row appears in a running view while
        // its answer is still arriving.
        SidebarWindow sw(*h, w);
        QVERIFY2(sw.load(), qPrintable(sw.error));
        HomeScreenViewModel &vm = h->vm();
        QVERIFY(m_standIn->pushFault(slowAnswer()));
        vm.sendPromptAPIGemini(QStringLiteral("Tell me a story"), SystemPrompt);
        QPointer<ChatSession> session = vm.currentChatSession();
        QTRY_VERIFY(vm.isGenerating(session));
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = sw.rowOf(session)));
        QQuickItem *button = findItem(row, QStringLiteral("historyRowMenuButton"));
        QVERIFY(button);
        QTRY_VERIFY(!button->isEnabled());
        // Kept now, while the button is disabled, because the colour changes back when the answer
        // is complete.
        const QColor dimmed = button->property("iconColor").value<QColor>();
        // Full opacity shows that the dots are visible in both states, so the difference measured
        // below comes from their colour.
        QVERIFY(button->opacity() > 0.99); // the selected row shows its dots
        QVERIFY(h->waitIdle());
        QTRY_VERIFY(button->isEnabled());
        const QColor normal = button->property("iconColor").value<QColor>();
        // Grey values run from 0 to 255. Taking the absolute difference lets the dimmed dots be
        // lighter or darker than the normal ones: 90 against 150 passes, 120 against 150 does not.
        QVERIFY2(std::abs(qGray(dimmed.rgb()) - qGray(normal.rgb())) > 40,
                 qPrintable(dimmed.name() + QStringLiteral(" vs ") + normal.name()));
    }

    // Each row hands its click and its menu's choices to the panel or the
    // rename sheet, and the search field follows the panel's text.
    void viewRowActions()
    {
        SidebarWorld w(*h);
        ChatSession *older = w.addChat(QStringLiteral("Older trip"), 1);
        ChatSession *newer = w.addChat(QStringLiteral("Newer trip"), 2);

        SidebarWindow sw(*h, w);
        QVERIFY2(sw.load(), qPrintable(sw.error));
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = sw.rowOf(older)));
        QVERIFY(sw.rowOf(newer));

        QTest::mouseClick(sw.window, Qt::LeftButton, {}, row->mapToScene(QPointF(20, row->height() / 2)).toPoint());
        QCOMPARE(h->vm().selectedSession(), older);

        QVERIFY(sw.choose(row, QStringLiteral("historyRowDelete")));
        // Choosing delete in the menu only asks: the session is marked and the alert raised, but
        // it is not deleted yet.
        QCOMPARE(sw.panel->sessionToDelete(), older);
        QVERIFY(sw.panel->isPresentDeleteAlert());
        // Puts the alert away so that the rename below starts without an open question.
        sw.panel->setIsPresentDeleteAlert(false);

        auto *sheet = sw.view->findChild<QObject *>(QStringLiteral("sidebarRenameSheet"));
        QVERIFY(sheet);
        // This row was not clicked before, so its menu must act on its own session and not on the
        // selected one.
        QVERIFY(sw.choose(sw.rowOf(newer), QStringLiteral("historyRowRename")));
        QTRY_VERIFY(sheet->property("opened").toBool());
        QCOMPARE(sheet->property("session").value<ChatSession *>(), newer);
        QCOMPARE(sheet->property("editedText").toString(), QStringLiteral("Newer trip"));
        QMetaObject::invokeMethod(sheet, "close");

        // The field shows the panel's text, and the clear button's room only with text.
        QQuickItem *field = findItem(sw.view, QStringLiteral("sidebarSearchText"));
        QVERIFY(field);
        // Without text no room is kept on the right; 18 is set aside once the clear button is
        // shown.
        QCOMPARE(field->property("rightPadding").toReal(), 0.0);
        sw.panel->setSearchText(QStringLiteral("older"));
        QCOMPARE(field->property("text").toString(), QStringLiteral("older"));
        QCOMPARE(field->property("rightPadding").toReal(), 18.0);
        // "older" matches only "Older trip". The view drops the other row a little later than the
        // text changes, hence the retry.
        QTRY_VERIFY(!sw.rowOf(newer));
        QVERIFY(sw.rowOf(older));
    }
};

PLOQ_TEST_MAIN_WITH_SERVICES(TestSidebar)
#include "tst_sidebar.moc"
