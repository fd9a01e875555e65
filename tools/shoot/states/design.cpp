// States of the shared controls where screens meet them: the notice holding
// the keyboard, a row menu on the last row, the window's alerts and menu.
#include "shoot.h"

#include "chat/home/homescreenviewmodel.h"
#include "common/settings.h"
#include "design/controls/windowalerts.h"
#include "design/l10n/localizer.h"
#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "engine/store/persistencecontroller.h"
#include "history/export/fileexporter.h"
#include "shell/root/mainappview.h"
#include "shell/services/ratingprompt.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

// QTest has no keyClicks() for a QWindow: one key click per character.
void typeText(QWindow *window, const QString &text)
{
    // Each character becomes one press and release sent to the window, so whichever item holds the
    // focus receives it. toLatin1() yields 0 for a character outside Latin-1, so the text has to
    // stay within that set.
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}
// Setup shared by the states below that must not meet the data-use notice; noticeTyping writes the
// opposite value to get it.
void acknowledged(ShootSetup &setup)
{
    setup.settings->setValue(Settings::HasShownDisclaimer, true);
}

// Depth-first search in which a parent is tested before its children, so the first visible match
// in item order wins. It follows childItems() rather than QObject children because list delegates
// are reachable only as visual children. The root must not be null.
QQuickItem *findVisible(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name && root->isVisible())
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findVisible(child, name))
            return found;
    }
    return nullptr;
}

bool alertShown(Shoot &shoot)
{
    // The width is tested as well because an item can count as visible before layout has given it
    // a size. The button is looked up again on each poll, so no pointer to an earlier alert is
    // kept.
    return shoot.waitFor([&] {
        QQuickItem *button = findVisible(shoot.window()->contentItem(), QStringLiteral("alertConfirmButton"));
        return button && button->width() > 0;
    });
}

QString localized(const QString &key)
{
    Localizer *l = Localizer::instance();
    // Without a Localizer instance the key itself is returned, which still reads as text because
    // the keys used here are English sentences.
    return l ? l->lookup(key, l->language()) : key;
}
}

PLOQ_SHOOT_STATE(
    noticeTyping, "notice-typing", "Keys pressed behind the data-use notice: nothing is typed or sent",
    [](ShootSetup &setup) { setup.settings->setValue(Settings::HasShownDisclaimer, false); },
    [](Shoot &shoot) {
        // Typing must wait for the open notice: keys sent earlier would land in the screen behind
        // it and fail the state for the wrong reason.
        if (!shoot.waitFor(
                [&] {
                    QObject *notice = shoot.window()->findChild<QObject *>(QStringLiteral("dataUseNotice"));
                    return notice && notice->property("opened").toBool();
                },
                8000))
            return false;
        typeText(shoot.window(), QStringLiteral("What is the tallest mountain?"));
        // Return follows the text because it is the key that would send a question, so typing and
        // sending are both put to the test.
        QTest::keyClick(shoot.window(), Qt::Key_Return);
        shoot.wait(300);
        // Two checks are needed: an empty field alone could also mean that the question had left
        // it as a sent message, which the answer's row count would reveal.
        HomeScreenViewModel *vm = shoot.view()->homeScreenVM();
        // The state fails when anything got through.
        return vm->inputFieldText().isEmpty() && vm->queryAnswer()->rowCount() == 0;
    });

PLOQ_SHOOT_STATE(
    rowMenuLastRow, "row-menu-last-row", "The menu of the last history row, opened above it",
    [](ShootSetup &setup) {
        acknowledged(setup);
        // The store lives only until this setup function returns, so everything inserted through
        // its context has to be saved before then.
        PersistenceController store(setup.storeFolder);
        ObjectContext *context = store.viewContext();
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // The shoot step waits for a count of exactly 40, so both numbers must change together.
        // Each session is a minute older than the one before: i = 0 is "Conversation 1" at the
        // current time, i = 39 is "Conversation 40", 2340 seconds earlier.
        for (int i = 0; i < 40; ++i) {
            ChatSession *session = context->insertSession();
            session->setId(QUuid::createUuid());
            session->setCreatedAt(now.addSecs(-60 * i));
            session->setFirstTitle(QStringLiteral("Conversation %1").arg(i + 1));
            ChatRecord *record = context->insertRecord();
            record->setId(QUuid::createUuid());
            record->setCreatedAt(session->createdAt());
            record->setSenderType(QStringLiteral("user"));
            record->setQuestion(QStringLiteral("Question"));
            record->setResponse(QStringLiteral("Answer"));
            session->addToMessages(record);
        }
        context->save();
    },
    [](Shoot &shoot) {
        QQuickItem *list = nullptr;
        if (!shoot.waitFor([&] { return (list = shoot.find(QStringLiteral("sidebarHistoryList"))) != nullptr; }))
            return false;
        // Scrolling to the end of a half-filled list would stop at the wrong row, so the full
        // count is awaited first.
        if (!shoot.waitFor([&] { return list->property("count").toInt() == 40; }))
            return false;
        // A list view creates delegates only around its viewport, so the last row has no button to
        // find until the view is scrolled there.
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        shoot.wait(300);
        // The lowest row's menu button.
        QQuickItem *last = nullptr;
        // The children's order says nothing about their position on screen, so rows are compared
        // by scene y. Starting at -1 leaves out buttons that lie above the window's top edge.
        qreal lowest = -1;
        const QList<QQuickItem *> rows = list->property("contentItem").value<QQuickItem *>()->childItems();
        for (QQuickItem *row : rows) {
            QQuickItem *button = findVisible(row, QStringLiteral("historyRowMenuButton"));
            if (!button)
                continue;
            const qreal y = button->mapToScene(QPointF()).y();
            // Delegates kept ready below the viewport are skipped by the second test. With the
            // list's bottom at 800 and buttons at 700, 750 and 810, the one at 750 is chosen.
            if (y > lowest && y < list->mapToScene(QPointF(0, list->height())).y()) {
                lowest = y;
                last = button;
            }
        }
        if (!last)
            return false;
        // Invoking the button's signal by name needs no pointer position, so hover and hit testing
        // play no part.
        QMetaObject::invokeMethod(last, "clicked");
        shoot.wait(300);
        auto *menu = last->property("menu").value<QObject *>();
        if (!menu || !menu->property("opened").toBool())
            return false;
        // The background fills the popup's own item, so its parent gives the rectangle of the
        // whole menu, which is then mapped to scene coordinates.
        auto *surface = menu->property("background").value<QQuickItem *>()->parentItem();
        const QRectF shown = surface->mapRectToScene(QRectF(0, 0, surface->width(), surface->height()));
        // The whole rectangle must fit. In a window 800 high, a menu starting at 760 and 120 high
        // would end at 880 and fail the state, which is how opening downwards would show up.
        return QRectF(0, 0, shoot.window()->width(), shoot.window()->height()).contains(shown);
    });

PLOQ_SHOOT_STATE(ratingPrompt, "rating-prompt", "The one-time rating question at the first quit", acknowledged,
                 [](Shoot &shoot) {
                     // What RatingPrompt asks, shown without waiting for the answer.
                     emit WindowAlerts::instance()->requested(RatingPrompt::Message, RatingPrompt::InformativeText,
                                                              RatingPrompt::YesTitle, RatingPrompt::NoTitle, false);
                     if (!alertShown(shoot))
                         return false;
                     shoot.wait(300);
                     return true;
                 });

PLOQ_SHOOT_STATE(exportFailed, "export-failed", "The alert of an export that could not be written", acknowledged,
                 [](Shoot &shoot) {
                     // Only the sentences are looked up; the path and system error on the second
                     // line are passed as they are. The empty fourth argument leaves the second
                     // button without a title, unlike the rating question above.
                     emit WindowAlerts::instance()->requested(
                         localized(QStringLiteral("Export Failed")),
                         localized(QStringLiteral("The file could not be saved.")) + QStringLiteral("\n")
                             + QStringLiteral("/home/user/Documents/Chat.pdf: Permission denied"),
                         localized(QStringLiteral("OK")), QString(), false);
                     if (!alertShown(shoot))
                         return false;
                     shoot.wait(300);
                     return true;
                 });

PLOQ_SHOOT_STATE(exportSaved, "export-saved", "The window's alert after a chat was exported", acknowledged,
                 [](Shoot &shoot) {
                     // The exporter's signal is raised instead of the alert's, so the state passes
                     // only if the application itself turns a finished export into an alert.
                     emit FileExporter::instance()->saved(FileExporter::Saved::Chat);
                     if (!alertShown(shoot))
                         return false;
                     shoot.wait(300);
                     return true;
                 });

PLOQ_SHOOT_STATE(exportSavedFile, "export-saved-file", "The window's alert after a tool's document was saved",
                 acknowledged, [](Shoot &shoot) {
                     // Same route as exportSaved with the other enum value, which selects the
                     // wording for a document rather than a chat.
                     emit FileExporter::instance()->saved(FileExporter::Saved::File);
                     if (!alertShown(shoot))
                         return false;
                     shoot.wait(300);
                     return true;
                 });

PLOQ_SHOOT_STATE(appMenu, "app-menu", "The application menu of the sidebar's top strip", acknowledged,
                 [](Shoot &shoot) {
                     QQuickItem *button = nullptr;
                     // The assignment inside the predicate keeps the button found by the
                     // successful poll for the click below.
                     if (!shoot.waitFor([&] {
                             return (button
                                     = findVisible(shoot.window()->contentItem(), QStringLiteral("appMenuButton")))
                                 != nullptr;
                         }))
                         return false;
                     QMetaObject::invokeMethod(button, "clicked");
                     return shoot.waitFor([&] {
                         // A menu is a popup object and not an item, so it is found through the
                         // window's QObject children instead of the item walk used for the button.
                         QObject *menu = shoot.window()->findChild<QObject *>(QStringLiteral("appMenu"));
                         return menu && menu->property("opened").toBool();
                     });
                 });
