// States of the corrections: a send to an unreachable backend, the rename
// sheet held at its limit, and formulas in a table and a heading.
#include "shoot.h"

#include "chat/home/homescreenviewmodel.h"
#include "common/settings.h"
#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "engine/store/persistencecontroller.h"
#include "history/list/historylistmodel.h"
#include "history/panel/sidebarpanel.h"
#include "shell/root/mainappview.h"
#include "standin.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTest>

namespace {

// Adds matches in depth-first order, hidden ones included, and leaves existing entries in the
// list; filtering is left to the caller.
void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &out)
{
    if (item->objectName() == name)
        out.append(item);
    for (QQuickItem *child : item->childItems())
        collect(child, name, out);
}

// List delegates and popups are outside the QObject tree: walk the items.
QQuickItem *findVisible(Shoot &shoot, const QString &name)
{
    QList<QQuickItem *> all;
    collect(shoot.window()->contentItem(), name, all);
    // Several items may share a name, so hidden ones are passed over until a visible one turns up.
    for (QQuickItem *item : all) {
        if (item->isVisible())
            return item;
    }
    return nullptr;
}

bool homeReady(Shoot &shoot)
{
    // The input bar stands for the whole home screen: once it is visible, the states can look for
    // the editor or send a prompt.
    return shoot.waitFor([&] { return findVisible(shoot, QStringLiteral("chatInputBar")) != nullptr; });
}

void skipNotice(ShootSetup &setup)
{
    setup.settings->setValue(Settings::HasShownDisclaimer, true);
}

} // namespace

PLOQ_SHOOT_STATE(
    sendFailed, "send-failed", "Return pressed while the backend cannot be reached",
    [](ShootSetup &setup) {
        skipNotice(setup);
        // Listening without a port number lets the system pick a free one, which makes a refused
        // connection likely without relying on a fixed port.
        QTcpServer probe;
        if (probe.listen(QHostAddress::LocalHost)) {
            // The port must be read before close(), after which serverPort() returns 0. If
            // listening fails, the backend setting is left untouched.
            const quint16 port = probe.serverPort();
            probe.close(); // nothing listens there now
            setup.settings->setValue(Settings::BackendBaseURL, QStringLiteral("http://127.0.0.1:%1").arg(port));
        }
    },
    [](Shoot &shoot) {
        if (!homeReady(shoot))
            return false;
        HomeScreenViewModel *vm = shoot.view()->homeScreenVM();
        vm->setInputFieldText(QStringLiteral("Plan a three-day trip to Lisbon"));
        QQuickItem *editor = findVisible(shoot, QStringLiteral("promptTextArea"));
        if (!editor)
            return false;
        // The key goes to the window, which hands it to the focused item, so without this line
        // Return might never reach the prompt editor.
        editor->forceActiveFocus();
        QTest::keyClick(shoot.window(), Qt::Key_Return);
        // The view model's flag is awaited rather than an item, and the pause after it leaves time
        // for the alert to be drawn.
        if (!shoot.waitFor([&] { return vm->sendFailedAlert(); }, 20000))
            return false;
        shoot.wait(300);
        return true;
    });

PLOQ_SHOOT_STATE(
    renameLimit, "rename-limit", "The rename sheet after 34 characters were typed into it",
    [](ShootSetup &setup) {
        // The session is written through a store of its own that closes when this function
        // returns, so the save at the end has to come first.
        PersistenceController store(setup.storeFolder);
        ObjectContext *context = store.viewContext();
        ChatSession *session = context->insertSession();
        session->setId(QUuid::createUuid());
        session->setCreatedAt(QDateTime::currentDateTimeUtc());
        session->setFirstTitle(QStringLiteral("Trip to Lisbon"));
        // One record per side makes the session a complete exchange; both share the session's
        // timestamp.
        for (const char *sender : {"user", "assistant"}) {
            ChatRecord *record = context->insertRecord();
            record->setId(QUuid::createUuid());
            record->setCreatedAt(session->createdAt());
            record->setSenderType(QString::fromLatin1(sender));
            record->setQuestion(QStringLiteral("Question"));
            record->setResponse(QStringLiteral("Answer"));
            session->addToMessages(record);
        }
        context->save();
    },
    [](Shoot &shoot) {
        QQuickItem *view = nullptr;
        if (!shoot.waitFor([&] { return (view = shoot.find(QStringLiteral("sideBarPanelView"))) != nullptr; }))
            return false;
        auto *panel = view->property("panel").value<SideBarPanel *>();
        QObject *sheet = shoot.window()->findChild<QObject *>(QStringLiteral("sidebarRenameSheet"));
        // The order of the tests matters: panel and sheet are checked before the predicate uses
        // the panel. Waiting for index 0 makes sure that the stored session has been loaded before
        // it is handed to the sheet.
        if (!panel || !sheet || !shoot.waitFor([&] { return panel->history()->sessionAt(0) != nullptr; }))
            return false;
        QMetaObject::invokeMethod(sheet, "openFor", Q_ARG(ChatSession *, panel->history()->sessionAt(0)));
        QQuickItem *area = nullptr;
        if (!shoot.waitFor([&] {
                // The editor is searched for on each poll because it may not exist, or not be
                // visible, until the sheet has opened.
                area = sheet->findChild<QQuickItem *>(QStringLiteral("plainTextArea"));
                return area && area->isVisible();
            }))
            return false;
        area->forceActiveFocus();
        // With the cursor at the end, the typed text follows "Trip to Lisbon" instead of being
        // inserted before or within it.
        area->setProperty("cursorPosition", area->property("length"));
        // Typed straight at the editor: an offscreen window need not be active.
        for (const QChar c : QStringLiteral(" in May with friends")) { // 14 + 20 = 34 characters
            // The key code is 0 because the editor takes the character from the event's text.
            // sendEvent() delivers at once, so an event on the stack is enough.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(area, &press);
        }
        shoot.wait(300);
        // Of the 34 characters exactly 30 must remain: the 14 of the title and the first 16 typed,
        // giving "Trip to Lisbon in May with fri". A sheet without a limit would hold 34 and fail.
        return sheet->property("editedText").toString().size() == 30;
    });

PLOQ_SHOOT_STATE(tableMath, "table-math", "Formulas in a heading and in a table's cells", skipNotice, [](Shoot &shoot) {
    if (!homeReady(shoot))
        return false;
    // Backslashes are doubled for C++, so the answer holds \Delta and \frac. The blank lines are
    // part of the Markdown: they separate the heading, the table and the closing paragraph.
    const QString answer = QStringLiteral("## Rates of change: $\\Delta y / \\Delta x$\n\n"
                                          "| Symbol | Meaning | Example |\n|---|---|---|\n"
                                          "| $\\Delta$ | a change | $\\Delta x = x_2 - x_1$ |\n"
                                          "| $> 0$ | rising | $f'(x) > 0$ |\n"
                                          "| $\\sqrt{x}$ | square root | $\\sqrt{16} = 4$ |\n\n"
                                          "A slope is $m = \\frac{\\Delta y}{\\Delta x}$, as in the table.");
    // The reply has to be queued before the prompt is sent. The answer is shorter than 400
    // characters, so a piece size of 400 holds all of it.
    shoot.standIn->pushFault(QJsonObject {{"answer", answer}, {"pieceSize", 400}, {"pieceDelay", 0.0}});
    HomeScreenViewModel *vm = shoot.view()->homeScreenVM();
    vm->setInputFieldText(QStringLiteral("Show me the symbols of rates of change"));
    vm->sendPromptAPIGemini(vm->inputFieldText(), QStringLiteral("You are a helpful AI assistant.\n"));
    if (!shoot.waitFor([&] { return !vm->isAnyResponseGenerating(); }, 20000))
        return false;
    // The end of the response is therefore not enough: a shot taken at once could show formulas
    // that are not yet drawn.
    shoot.wait(2500); // the formulas are typeset off the main thread
    return true;
});
