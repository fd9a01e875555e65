// States of the chat pane: the composer, the edit sheet, a tool tip and
// conversations (streaming, answered, long).
#include "shoot.h"

#include "chat/fixtures/sampleconversation.h"
#include "chat/home/homescreenviewmodel.h"
#include "chat/scroll/chatscrollpin.h"
#include "common/settings.h"
#include "engine/session/attachments.h"
#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "engine/store/persistencecontroller.h"
#include "formatting/views/tablecontent.h"
#include "formatting/views/tablerowsview.h"
#include "shell/root/mainappview.h"
#include "standin.h"

#include <cmath>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

namespace {

// Adds matches in tree order, a parent before its children.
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
    for (QQuickItem *item : all) {
        // isVisible() is also false when a parent is hidden, so an item in a closed page is passed
        // over. It says nothing about being scrolled into view.
        if (item->isVisible())
            return item;
    }
    return nullptr;
}

HomeScreenViewModel *engine(Shoot &shoot)
{
    return shoot.view()->homeScreenVM();
}

bool homeReady(Shoot &shoot)
{
    // The input bar serves as the sign that the chat pane is up; the drive functions here start
    // with this check. Gives up after the 5 s default.
    return shoot.waitFor([&] { return findVisible(shoot, QStringLiteral("chatInputBar")) != nullptr; });
}

// Waits until the list shows its last row's bottom above the input bar and
// stays there for a while: a long chat's pinned scroll settles over several
// frames while its rows are laid out.
bool settledAtEnd(Shoot &shoot, QQuickItem *list)
{
    // The signed distance from the end. A last row whose bottom is at 560 with a margin of 40 in a
    // list 600 high gives 0; a positive result means there is still that much to scroll.
    const auto endError = [list]() -> qreal {
        QQuickItem *last = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, last),
                                  Q_ARG(int, list->property("count").toInt() - 1));
        // The list makes items only for rows near the view, so a missing last item means the end
        // is far away. An empty list asks for index -1 and lands here too.
        if (!last)
            return 1e9;
        return last->mapToItem(list, QPointF(0, last->height())).y() + list->property("bottomMargin").toReal()
            - list->height();
    };
    // No real position equals this, so the first pass always restarts the clock.
    qreal lastY = -1e9;
    QElapsedTimer still;
    still.start();
    return shoot.waitFor(
        [&] {
            const qreal y = list->property("contentY").toReal();
            // Being off the end by more than a pixel, or having moved since the last check, starts
            // the second of stillness again. One look at the end is not enough, as rows measured
            // later can still push it away.
            if (std::abs(endError()) > 1 || y != lastY)
                still.restart();
            lastY = y;
            return still.elapsed() > 1000;
        },
        60000);
}

void collectTables(QQuickItem *item, QList<ploq::formatting::TableRowsView *> &out)
{
    // Found by type, not by object name; the cast gives null for other items.
    if (auto *table = qobject_cast<ploq::formatting::TableRowsView *>(item))
        out.append(table);
    for (QQuickItem *child : item->childItems())
        collectTables(child, out);
}

void skipNotice(ShootSetup &setup)
{
    setup.settings->setValue(Settings::HasShownDisclaimer, true);
}

bool askAndWait(Shoot &shoot, const QString &question, int timeoutMs = 20000)
{
    HomeScreenViewModel *vm = engine(shoot);
    vm->setInputFieldText(question);
    vm->sendPromptAPIGemini(question, QStringLiteral("You are a helpful AI assistant.\n"));
    // waitFor() tests its condition before it runs any events, so this relies on the answer
    // counting as generating by the time the send call returns. Otherwise the wait would end at
    // once.
    return shoot.waitFor([&] { return !vm->isAnyResponseGenerating(); }, timeoutMs);
}

QString writeSampleImage()
{
    // The pixels start out undefined; the gradient fill below covers them all.
    QImage image(640, 420, QImage::Format_ARGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 640, 420);
    g.setColorAt(0, QColor(0x3e, 0x63, 0xdd));
    g.setColorAt(1, QColor(0x8e, 0x4e, 0xc6));
    p.fillRect(image.rect(), g);
    p.setBrush(QColor(0xff, 0xc5, 0x3d));
    p.setPen(Qt::NoPen);
    // Centre and radii: a circle 140 px across, from x 400 to 540 and from y 60 to 200.
    p.drawEllipse(QPointF(470, 130), 70, 70);
    // The painter has to let go of the image before it is saved.
    p.end();
    // A fixed name, so a later run overwrites the file instead of adding one.
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                             .filePath(QStringLiteral("mountain-sketch.png"));
    image.save(path);
    return path;
}

} // namespace

PLOQ_SHOOT_STATE(composerEmpty, "composer-empty", "The empty chat with its composer", skipNotice,
                 [](Shoot &shoot) { return homeReady(shoot); });

PLOQ_SHOOT_STATE(composerTyped, "composer-typed", "The composer with three lines typed", skipNotice, [](Shoot &shoot) {
    if (!homeReady(shoot))
        return false;
    // Two line breaks make the three lines.
    engine(shoot)->setInputFieldText(QStringLiteral("Plan a three-day trip to Lisbon:\nwhere to stay, what to eat,\n"
                                                    "and one day trip out of the city."));
    shoot.wait(300);
    return true;
});

PLOQ_SHOOT_STATE(composerAttachments, "composer-attachments", "An image pending in the composer", skipNotice,
                 [](Shoot &shoot) {
                     if (!homeReady(shoot))
                         return false;
                     const QString path = writeSampleImage();
                     Attachments *a = engine(shoot)->attachments();
                     QFile f(path);
                     // Also catches a sample image that could not be written, as
                     // writeSampleImage() does not report it.
                     if (!f.open(QIODevice::ReadOnly))
                         return false;
                     // The content and the address are set separately: the bytes as base64, and
                     // the URL of the file they came from.
                     a->setSelectedImageBase64(QString::fromLatin1(f.readAll().toBase64()));
                     a->setSelectedFileURL(QUrl::fromLocalFile(path));
                     engine(shoot)->setInputFieldText(QStringLiteral("What is in this picture?"));
                     shoot.wait(300);
                     return true;
                 });

PLOQ_SHOOT_STATE(composerAttachmentsPdf, "composer-attachments-pdf", "A PDF pending in the composer", skipNotice,
                 [](Shoot &shoot) {
                     if (!homeReady(shoot))
                         return false;
                     Attachments *a = engine(shoot)->attachments();
                     a->setSelectedFileBase64(QStringLiteral("JVBERi0xLjQK"));
                     // This state does not open the path; the content is given above, so the file
                     // need not exist.
                     a->setSelectedFileURL(QUrl::fromLocalFile(QStringLiteral("/home/user/Quarterly report.pdf")));
                     engine(shoot)->setInputFieldText(QStringLiteral("Summarise this report"));
                     shoot.wait(300);
                     return true;
                 });

PLOQ_SHOOT_STATE(editSheet, "edit-sheet", "The edit sheet over an answered question", skipNotice, [](Shoot &shoot) {
    if (!homeReady(shoot))
        return false;
    // No delay and large pieces, so that the answer is complete soon.
    shoot.standIn->setOptions({{"pieceDelay", 0.0}, {"pieceSize", 400}});
    if (!askAndWait(shoot, QStringLiteral("hello, what can you do?")))
        return false;
    QQuickItem *edit = nullptr;
    // The condition also stores the item it finds, so the pointer is ready for use after the wait.
    // The button may appear somewhat later than the answer ends.
    if (!shoot.waitFor([&] { return (edit = findVisible(shoot, QStringLiteral("editQuestionButton"))); }))
        return false;
    const QPointF c = edit->mapToScene(QPointF(edit->width() / 2, edit->height() / 2));
    // A real click through the window, so that the button's own handling opens the sheet.
    QTest::mouseClick(shoot.window(), Qt::LeftButton, Qt::NoModifier, c.toPoint());
    return shoot.waitFor([&] { return findVisible(shoot, QStringLiteral("editPromptView")) != nullptr; });
});

PLOQ_SHOOT_STATE(tooltip, "tooltip", "The attach button's tool tip after the dwell", skipNotice, [](Shoot &shoot) {
    if (!homeReady(shoot))
        return false;
    QQuickItem *attach = findVisible(shoot, QStringLiteral("attachButton"));
    if (!attach)
        return false;
    const QPointF c = attach->mapToScene(QPointF(attach->width() / 2, attach->height() / 2));
    // Two moves, from 3 px left of the centre to the centre, so that the button sees the pointer
    // move and not just arrive.
    QTest::mouseMove(shoot.window(), c.toPoint() + QPoint(-3, 0));
    QTest::mouseMove(shoot.window(), c.toPoint());
    // The default 5 s has to cover both the dwell and the fade; near-full opacity means the fade
    // is over.
    return shoot.waitFor([&] {
        QQuickItem *tip = findVisible(shoot, QStringLiteral("attachToolTip"));
        return tip && tip->opacity() > 0.99;
    });
});

PLOQ_SHOOT_STATE(chatStreaming, "chat-streaming", "An answer streaming in", skipNotice, [](Shoot &shoot) {
    if (!homeReady(shoot))
        return false;
    // Slow enough that the shot lands while it still streams.
    shoot.standIn->setOptions({{"pieceDelay", 0.05}, {"pieceSize", 3}});
    HomeScreenViewModel *vm = engine(shoot);
    vm->setInputFieldText(QStringLiteral("Give me a tour of what you can format"));
    vm->sendPromptAPIGemini(vm->inputFieldText(), QStringLiteral("You are a helpful AI assistant.\n"));
    const bool ok = shoot.waitFor(
        [&] {
            // The count is tested first because at(0) needs an entry. An answer without text yet
            // counts as empty. Past 420 characters there is enough text to show, and the state
            // returns without waiting for the end.
            return vm->queryAnswer()->count() == 1
                && vm->queryAnswer()->at(0).response.value_or(QString()).size() > 420;
        },
        20000);
    // Prints the number of entries, whether an answer is still being generated and the length
    // reached; -1 stands for no entry.
    if (!ok)
        qWarning() << vm->queryAnswer()->count() << vm->isAnyResponseGenerating()
                   << (vm->queryAnswer()->count() ? vm->queryAnswer()->at(0).response.value_or(QString()).size() : -1);
    return ok;
});

PLOQ_SHOOT_STATE(chatAnswered, "chat-answered", "An answer with a table, code and math", skipNotice, [](Shoot &shoot) {
    if (!homeReady(shoot))
        return false;
    shoot.standIn->setOptions({{"pieceDelay", 0.0}, {"pieceSize", 400}});
    if (!askAndWait(shoot, QStringLiteral("Give me a tour of what you can format")))
        return false;
    shoot.wait(1500); // math and code arrive from their workers
    // Show the middle of the answer: its table and code.
    QQuickItem *list = findVisible(shoot, QStringLiteral("conversationList"));
    if (!list)
        return false;
    // Sets the top of the view 45% of the way down: 1800 for a content height of 4000.
    list->setProperty("contentY", list->property("contentHeight").toReal() * 0.45);
    shoot.wait(800);
    return true;
});

PLOQ_SHOOT_STATE(
    chatLong, "chat-long", "Scrolled into a stored 200-turn conversation",
    [](ShootSetup &setup) {
        skipNotice(setup);
        // A local object, so this controller is gone when the function returns, before the
        // application opens the same folder.
        PersistenceController store(setup.storeFolder);
        SampleConversation::store(store.viewContext(), 200);
    },
    [](Shoot &shoot) {
        if (!homeReady(shoot))
            return false;
        HomeScreenViewModel *vm = engine(shoot);
        const QList<ChatSession *> sessions = vm->context()->fetchSessionsNewestFirst();
        if (sessions.isEmpty())
            return false;
        // The stored chat is opened through the view model, without a click in the list of chats.
        vm->setCurrentChatSession(sessions.first());
        vm->loadSessionMessages(sessions.first());
        QQuickItem *list = nullptr;
        if (!shoot.waitFor([&] { return (list = findVisible(shoot, QStringLiteral("conversationList"))); }))
            return false;
        // Lets the rows be laid out and the opening scroll end before the pin is released.
        shoot.wait(1500);
        // As if the user had scrolled there: the list no longer follows the bottom.
        for (ChatScrollPin *pin : shoot.window()->findChildren<ChatScrollPin *>())
            pin->setPinnedToBottom(false);
        // Mode 0 is ListView.Beginning: the row with index 120 goes to the top of the view.
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 120), Q_ARG(int, 0));
        shoot.wait(1200);
        return true;
    });

PLOQ_SHOOT_STATE(
    answerCutOff, "answer-cut-off", "A stored answer that was cut off part way",
    [](ShootSetup &setup) {
        skipNotice(setup);
        PersistenceController store(setup.storeFolder);
        ObjectContext *context = store.viewContext();
        ChatSession *session = context->insertSession();
        session->setId(QUuid::createUuid());
        // A minute in the past, so that the chat is older than anything made once the application
        // runs.
        session->setCreatedAt(QDateTime::currentDateTime().addSecs(-60));
        session->setFirstTitle(QStringLiteral("Rain gardens"));
        ChatRecord *question = context->insertRecord();
        question->setId(QUuid::createUuid());
        question->setSenderType(QStringLiteral("user"));
        question->setQuestion(QStringLiteral("How do I plan a small rain garden?"));
        question->setCreatedAt(session->createdAt());
        ChatRecord *answer = context->insertRecord();
        answer->setId(QUuid::createUuid());
        answer->setSenderType(QStringLiteral("assistant"));
        // The text breaks off in the middle of a sentence, as an interrupted answer would.
        answer->setResponse(QStringLiteral(
            "A rain garden is a shallow bed that catches water from a roof or path and lets it soak in.\n\n"
            "1. **Pick the spot.** At least three metres from the house, where water already runs.\n"
            "2. **Test the soil.** Dig a hole 30 cm deep, fill it with water and see how fast it drains. If"));
        // 100 ms after the question, so that sorting by creation time keeps the question first.
        answer->setCreatedAt(session->createdAt().addMSecs(100));
        // The flag marks the answer as cut off; the broken sentence alone is just text.
        answer->setCutOff(true);
        session->addToMessages(question);
        session->addToMessages(answer);
        // Without the save, the application's own controller would not find the chat when it opens
        // the store.
        context->save();
    },
    [](Shoot &shoot) {
        if (!homeReady(shoot))
            return false;
        HomeScreenViewModel *vm = engine(shoot);
        const QList<ChatSession *> sessions = vm->context()->fetchSessionsNewestFirst();
        if (sessions.isEmpty())
            return false;
        vm->setCurrentChatSession(sessions.first());
        vm->loadSessionMessages(sessions.first());
        // The note is what this state is about, so its absence is a failure even if the chat
        // itself has loaded.
        if (!shoot.waitFor([&] { return findVisible(shoot, QStringLiteral("answerCutOffNote")) != nullptr; }))
            return false;
        shoot.wait(800);
        return true;
    });

PLOQ_SHOOT_STATE(
    chatLongReopened, "chat-long-reopened",
    "A stored chat of four long answers, opened after another chat and scrolled to its end",
    [](ShootSetup &setup) {
        skipNotice(setup);
        PersistenceController store(setup.storeFolder);
        QStringList answers;
        // Asks for lengths of 20000, 24000, 28000 and 32000, with a different second argument, 1
        // to 4, for each.
        for (int i = 0; i < 4; ++i)
            answers << SampleConversation::longAnswer(20000 + 4000 * i, i + 1);
        // The order matters: the short chat is stored last, and the drive function takes the
        // newest session for the short chat and the oldest for the long one.
        SampleConversation::storeAnswers(store.viewContext(), answers);
        SampleConversation::store(store.viewContext(), 2, QStringLiteral("Short"));
    },
    [](Shoot &shoot) {
        if (!homeReady(shoot))
            return false;
        HomeScreenViewModel *vm = engine(shoot);
        const QList<ChatSession *> sessions = vm->context()->fetchSessionsNewestFirst();
        // Both chats are needed, since first() and last() would otherwise be the same session.
        if (sessions.size() < 2)
            return false;
        // The short chat first, then the long one: its rows are made anew.
        vm->setCurrentChatSession(sessions.first());
        vm->loadSessionMessages(sessions.first());
        // Time for the short chat's rows to be made before the long chat takes their place.
        shoot.wait(800);
        vm->setCurrentChatSession(sessions.last());
        vm->loadSessionMessages(sessions.last());
        QQuickItem *list = nullptr;
        if (!shoot.waitFor([&] { return (list = findVisible(shoot, QStringLiteral("conversationList"))); }))
            return false;
        // The opening scroll has to be over first, or the key press below would act on a list that
        // is still moving.
        settledAtEnd(shoot, list);
        // The window passes key events to the item with the active focus, so the list needs it to
        // receive End.
        list->forceActiveFocus();
        QTest::keyClick(shoot.window(), Qt::Key_End);
        // Jumping to the end can bring up rows not measured before, so the position has to hold
        // for a second once more.
        settledAtEnd(shoot, list);
        shoot.wait(500);
        return true;
    });

PLOQ_SHOOT_STATE(
    table5000, "table-5000", "An answer holding a table of 5,000 rows, scrolled into its middle",
    [](ShootSetup &setup) {
        skipNotice(setup);
        PersistenceController store(setup.storeFolder);
        QString table = QStringLiteral("Here are the measurements:\n\n| Sample | Reading | Note |\n|---|---|---|\n");
        // Each row differs in a predictable way: i = 0 gives "sample 1" with 0.0, and i = 2500
        // gives "sample 2501" with 75.0, as 2500 % 97 is 75. The emphasis in the last column makes
        // the cells more than plain text.
        for (int i = 0; i < 5000; ++i)
            table += QStringLiteral("| sample %1 | %2.%3 | *checked* |\n").arg(i + 1).arg(i % 97).arg(i % 10);
        SampleConversation::storeAnswers(store.viewContext(), {table}, QStringLiteral("A long table"));
    },
    [](Shoot &shoot) {
        if (!homeReady(shoot))
            return false;
        HomeScreenViewModel *vm = engine(shoot);
        const QList<ChatSession *> sessions = vm->context()->fetchSessionsNewestFirst();
        if (sessions.isEmpty())
            return false;
        vm->setCurrentChatSession(sessions.first());
        vm->loadSessionMessages(sessions.first());
        QQuickItem *list = nullptr;
        if (!shoot.waitFor([&] { return (list = findVisible(shoot, QStringLiteral("conversationList"))); }))
            return false;
        settledAtEnd(shoot, list);
        // A list still pinned to the bottom would undo the scroll below.
        for (ChatScrollPin *pin : shoot.window()->findChildren<ChatScrollPin *>())
            pin->setPinnedToBottom(false);
        // Row 2,500 near the top: the middle of the table, wherever the rows
        // above it were measured.
        QList<ploq::formatting::TableRowsView *> tables;
        collectTables(list, tables);
        // Read as a property because the list is known here only as a QQuickItem.
        auto *content = list->property("contentItem").value<QQuickItem *>();
        if (tables.isEmpty() || !content)
            return false;
        ploq::formatting::TableRowsView *table = tables.first();
        // Repeated because scrolling brings new rows into view, and measuring them can move row
        // 2,500. Each pass asks for its place again and corrects the position.
        for (int pass = 0; pass < 3; ++pass) {
            // contentY is counted in the coordinates of the content item, so the row is mapped
            // there and not to the list.
            const QRectF row = table->mapRectToItem(content, table->cellRect(2500, 0));
            // Leaves the row 120 px below the top of the list: a row at 80000 gives contentY
            // 79880.
            list->setProperty("contentY", row.top() - 120);
            shoot.wait(500);
        }
        // The table can still have painting to do when the scroll has ended; up to 30 s are
        // allowed for it.
        shoot.waitFor([&] { return !table->isPaintPending(); }, 30000);
        shoot.wait(800);
        return true;
    });
