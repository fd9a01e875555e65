// States of the history sidebar.
#include "shoot.h"

#include "common/settings.h"
#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "engine/store/persistencecontroller.h"
#include "history/list/historylistmodel.h"
#include "history/list/historysearchmodel.h"
#include "history/panel/sidebarpanel.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimeZone>

namespace {
// Twelve titles chosen to differ in what a row must cope with: markup, an overlong line, accents,
// Japanese and right-to-left Arabic. The literals are read as UTF-8, and writeStore relies on
// there being exactly 12.
const char *const Titles[] = {"Trip to **Lisbon** in May",
                              "Quarterly report summary",
                              "Python list comprehension help",
                              "Recipe ideas for dinner",
                              "A very long title that will certainly not fit in the row",
                              "Birthday gift ideas",
                              "Explain quantum entanglement",
                              "Café names",
                              "旅行の計画を立てる",
                              "خطة السفر إلى لشبونة",
                              "Garden planning",
                              "Bug in my SQL query"};

// A store of `count` conversations, one question and answer each, newest first in Titles' order.
void writeStore(const ShootSetup &setup, int count)
{
    // Past the first-launch notice, like a returning user.
    setup.settings->setValue(Settings::HasShownDisclaimer, true);
    // The controller is local to this function, so this connection to the store is gone when the
    // setup returns.
    PersistenceController store(setup.storeFolder);
    ObjectContext *context = store.viewContext();
    // The clock is read once, before the loop. All the ages are measured from this one moment,
    // which keeps the gaps between rows exact.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < count; ++i) {
        ChatSession *session = context->insertSession();
        session->setId(QUuid::createUuid());
        // Each chat is a minute older than the one before: row 0 is from now, row 1 is 60 seconds
        // old and row 11 is 660 seconds old. Distinct times give the newest-first order no ties.
        session->setCreatedAt(now.addSecs(-60 * i));
        // A count above 12 starts the titles over, so index 12 gets the title of index 0 again.
        session->setFirstTitle(QString::fromUtf8(Titles[i % 12]));
        // Both records of a chat carry the same question, answer and time. Only the sender type
        // tells them apart.
        for (const char *sender : {"user", "assistant"}) {
            ChatRecord *record = context->insertRecord();
            record->setId(QUuid::createUuid());
            record->setCreatedAt(session->createdAt());
            record->setSenderType(QString::fromLatin1(sender));
            record->setQuestion(QStringLiteral("Question"));
            record->setResponse(QStringLiteral("Answer"));
            session->addToMessages(record);
        }
    }
    // One save after the loop covers all the chats and records inserted above.
    context->save();
}

// Delegates of a list are items of its content, not QObject children.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    // The root itself is tested first, then its children depth first. With several items of one
    // name, as with a button repeated in each row, the first one met is returned.
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// The starting point of the states below. It returns null both when the view does not appear in
// time and when its property holds no panel, so callers need a single check.
SideBarPanel *panelOf(Shoot &shoot)
{
    QQuickItem *view = nullptr;
    // The assignment inside the condition is intended: the poll that ends the wait also leaves the
    // item in view for the line after it.
    if (!shoot.waitFor([&] { return (view = shoot.find(QStringLiteral("sideBarPanelView"))) != nullptr; }))
        return nullptr;
    return view->property("panel").value<SideBarPanel *>();
}
}

PLOQ_SHOOT_STATE(
    sidebar, "sidebar", "A dozen stored chats, the second selected, the fourth under the pointer",
    [](ShootSetup &setup) { writeStore(setup, 12); },
    [](Shoot &shoot) {
        SideBarPanel *panel = panelOf(shoot);
        // This number has to match the count given to writeStore above. It is tested once, without
        // a wait, and protects the index used next.
        if (!panel || panel->history()->count() != 12)
            return false;
        // Indexes start at 0, so 1 is the second row, the chat that is one minute old.
        panel->openSession(panel->history()->sessionAt(1));
        shoot.wait(300);
        // The fourth row: the list's rows are 4 apart and about 38 high.
        QQuickItem *list = shoot.find(QStringLiteral("sidebarHistoryList"));
        if (!list)
            return false;
        // A row and its gap take 38 + 4 = 42. Three of them, plus 2 at the top and half a row of
        // 19, give y = 2 + 126 + 19 = 147, the middle of the fourth row. The point is mapped to
        // the scene because the mouse move is given relative to the window, not the list.
        const QPointF p = list->mapToScene(QPointF(list->width() / 2, 2 + 3 * 42 + 19));
        QTest::mouseMove(shoot.window(), p.toPoint());
        shoot.wait(300);
        return true;
    });

PLOQ_SHOOT_STATE(
    sidebarSearchEmpty, "sidebar-search-empty", "A search that matches no stored chat",
    [](ShootSetup &setup) { writeStore(setup, 12); },
    [](Shoot &shoot) {
        SideBarPanel *panel = panelOf(shoot);
        if (!panel)
            return false;
        // The word occurs in none of the titles, nor in the stored "Question" and "Answer" texts,
        // so whatever part of a chat is searched the result must be empty.
        panel->setSearchText(QStringLiteral("zebra"));
        shoot.wait(200);
        return panel->searchResults()->rowCount() == 0;
    });

// The empty braces mean no setup, so no chats are written. Finding the panel is the whole test.
PLOQ_SHOOT_STATE(sidebarEmptyStore, "sidebar-empty-store", "No stored chats", {},
                 [](Shoot &shoot) { return panelOf(shoot) != nullptr; });

PLOQ_SHOOT_STATE(
    renameSheet, "rename-sheet", "The rename sheet of a history row", [](ShootSetup &setup) { writeStore(setup, 6); },
    [](Shoot &shoot) {
        SideBarPanel *panel = panelOf(shoot);
        // The sheet is looked for among the visual items first and then among the window's QObject
        // children, since a popup need not be an item. Only if both searches fail does the state
        // give up.
        QObject *sheet = shoot.find(QStringLiteral("sidebarRenameSheet"));
        if (!panel || !sheet)
            sheet = shoot.window()->findChild<QObject *>(QStringLiteral("sidebarRenameSheet"));
        if (!panel || !sheet)
            return false;
        // The method is called by name through Qt's meta-object system, so a renamed method or a
        // changed argument type fails at run time and not when compiling. The opened property read
        // below is what reveals that.
        QMetaObject::invokeMethod(sheet, "openFor", Q_ARG(ChatSession *, panel->history()->sessionAt(0)));
        shoot.wait(400);
        return sheet->property("opened").toBool();
    });

PLOQ_SHOOT_STATE(
    deleteConfirm, "delete-confirm", "The confirmation before a chat is deleted",
    [](ShootSetup &setup) { writeStore(setup, 6); },
    [](Shoot &shoot) {
        SideBarPanel *panel = panelOf(shoot);
        if (!panel)
            return false;
        // The newest chat is the one asked about. Success is read from the panel's own alert flag
        // after the pause, not from an item in the window.
        panel->requestDelete(panel->history()->sessionAt(0));
        shoot.wait(400);
        return panel->isPresentDeleteAlert();
    });

PLOQ_SHOOT_STATE(
    sidebarRowMenu, "sidebar-row-menu", "The menu of the selected history row",
    [](ShootSetup &setup) { writeStore(setup, 6); },
    [](Shoot &shoot) {
        SideBarPanel *panel = panelOf(shoot);
        if (!panel)
            return false;
        // The row is selected before its button is looked for, because the state shows the menu of
        // the selected row.
        panel->openSession(panel->history()->sessionAt(0));
        QQuickItem *button = nullptr;
        if (!shoot.waitFor([&] {
                return (button = findItem(shoot.window()->contentItem(), QStringLiteral("historyRowMenuButton")))
                    != nullptr;
            }))
            return false;
        // Invoking the signal by name runs the button's click handlers without moving the pointer,
        // so no hover effect gets into the shot.
        QMetaObject::invokeMethod(button, "clicked");
        shoot.wait(300);
        // A button without a menu gives a null pointer here, which the return line tests before it
        // reads the property.
        auto *menu = button->property("menu").value<QObject *>();
        return menu && menu->property("opened").toBool();
    });
