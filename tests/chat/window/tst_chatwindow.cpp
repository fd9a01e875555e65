// The chat pane end to end in a real window against the stand-in: type,
// send, stream, scroll, stop, regenerate, edit and resend, copy, delete.
#include "chatwindow.h"
#include "installedservices.h"
#include "testmain.h"

#include "chat/composer/chatcomposerstate.h"
#include "chat/export/answerexport.h"
#include "chat/fixtures/sampleconversation.h"
#include "chat/scroll/chatscrollpin.h"
#include "engine/session/attachments.h"
#include "engine/store/chatsession.h"
#include "formatting/views/piecesmodel.h"
#include "formatting/views/piecestack.h"
#include "history/export/exportnotice.h"
#include "history/export/fileexporter.h"
#include "navigation/navigationstate.h"

#include <QClipboard>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QWheelEvent>

namespace {
// The save panel the user answers: a path, or a cancel when none is queued.
class ScriptedSavePanels : public FilePanels
{
public:
    Choice openFile(Kind) override { return {}; }
    Choice saveFile(const SaveRequest &request) override
    {
        requests.append(request);
        return answers.isEmpty() ? Choice {} : answers.takeFirst();
    }
    QList<SaveRequest> requests;
    QList<Choice> answers;
};

class RecordingNotice : public ExportNotice
{
public:
    void showExportFailed(const QString &detail) override { shown.append(detail); }
    QStringList shown;
};
} // namespace

class TestChatWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<StandIn> m_standIn;
    std::unique_ptr<ChatHarness> h;
    std::unique_ptr<ChatWindow> w;

    QQuickItem *list() const { return w->find(QStringLiteral("conversationList")); }
    // An answer piece shown in the list and where it is on screen.
    struct ShownPiece
    {
        int row = -1;
        qreal sceneY = 0;
    };
    // The answer's piece stack (the list's rows are its visual children only).
    static ploq::formatting::PieceStack *stackIn(QQuickItem *item)
    {
        if (auto *stack = qobject_cast<ploq::formatting::PieceStack *>(item))
            return stack;
        for (QQuickItem *child : item->childItems()) {
            if (auto *stack = stackIn(child))
                return stack;
        }
        return nullptr;
    }
    ShownPiece shownPiece() const
    {
        QQuickItem *l = list();
        const QRectF shown = l->mapRectToScene(QRectF(0, 0, l->width(), l->height()));
        auto *stack = stackIn(l);
        for (int row = 0; stack && row < stack->count(); ++row) {
            QQuickItem *item = stack->itemAt(row);
            if (!item || !item->isVisible())
                continue;
            const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (r.top() >= shown.top() && r.top() < shown.center().y())
                return {row, r.top()};
        }
        return {};
    }
    qreal distanceFromBottom() const
    {
        QQuickItem *l = list();
        const qreal maxY = std::max(l->property("originY").toReal() - l->property("topMargin").toReal(),
                                    l->property("originY").toReal() + l->property("contentHeight").toReal()
                                        + l->property("bottomMargin").toReal() - l->height());
        return maxY - l->property("contentY").toReal();
    }
    QQuickItem *visible(const QString &name) const
    {
        for (QQuickItem *item : w->findAll(name)) {
            if (item->isVisible())
                return item;
        }
        return nullptr;
    }

    // The list's viewport in the scene.
    QRectF viewport() const
    {
        QQuickItem *l = list();
        return l->mapRectToScene(QRectF(0, 0, l->width(), l->height()));
    }
    static QRectF sceneRect(QQuickItem *item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    // The delegate (turn) of a row of the list, when it has one.
    QQuickItem *turnAt(int row) const
    {
        QQuickItem *item = nullptr;
        QMetaObject::invokeMethod(list(), "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
        return item;
    }
    // Where the conversation's true end is: the bottom of the last turn, then
    // the anchor and the inset below it.
    qreal trueEndError() const
    {
        QQuickItem *last = turnAt(list()->property("count").toInt() - 1);
        if (!last)
            return 1e9;
        const qreal bottom = sceneRect(last).bottom() + list()->property("bottomMargin").toReal();
        return bottom - viewport().bottom();
    }
    // Checks that every answer in the viewport draws something in each band
    // of 90 points of what it shows there: no answer row is blank, whole or
    // in part. Empty when all are drawn, else what is not.
    QString blankAnswers() const
    {
        const QImage image = w->window()->grabWindow();
        const qreal dpr = image.devicePixelRatio();
        const QRectF port = viewport();
        QStringList blank;
        for (QQuickItem *row : w->findAll(QStringLiteral("responseRow"))) {
            if (!row->isVisible() || !row->property("hasResponse").toBool())
                continue;
            auto *view = row->findChild<QQuickItem *>(QStringLiteral("answerView"));
            const QRectF shown = sceneRect(row) & port;
            if (!view || shown.height() < 80)
                continue;
            const QRectF drawn = sceneRect(view) & port;
            const int index = row->property("rowIndex").toInt();
            if (drawn.height() < std::min<qreal>(40, shown.height() - 60)) {
                blank << QStringLiteral("row %1: view %2 high in a row showing %3")
                             .arg(index)
                             .arg(drawn.height())
                             .arg(shown.height());
                continue;
            }
            for (qreal top = drawn.top(); top + 60 <= drawn.bottom(); top += 90) {
                const QRect band = QRectF(drawn.left(), top, drawn.width(), std::min<qreal>(90, drawn.bottom() - top))
                                       .toAlignedRect();
                const QRect px(int(band.x() * dpr), int(band.y() * dpr), int(band.width() * dpr),
                               int(band.height() * dpr));
                const QRgb background = image.pixel(px.topRight() - QPoint(1, 0));
                int ink = 0;
                for (int y = px.top(); y <= px.bottom() && ink < 20; ++y) {
                    const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
                    for (int x = std::max(0, px.left()); x <= std::min(image.width() - 1, px.right()); ++x) {
                        const QRgb c = line[x];
                        if (std::abs(qRed(c) - qRed(background)) + std::abs(qGreen(c) - qGreen(background))
                                + std::abs(qBlue(c) - qBlue(background))
                            > 60)
                            ++ink;
                    }
                }
                if (ink < 20) {
                    blank << QStringLiteral("row %1: nothing drawn in %2..%3").arg(index).arg(top).arg(band.bottom());
                    break;
                }
            }
        }
        if (!blank.isEmpty() && qEnvironmentVariableIsSet("PLOQ_TEST_SAVE_BLANK"))
            image.save(qEnvironmentVariable("PLOQ_TEST_SAVE_BLANK"));
        return blank.join(u"; ");
    }
    void press(int key)
    {
        list()->forceActiveFocus();
        QTest::keyClick(w->window(), Qt::Key(key));
    }
    void wheel(int notches, QQuickItem *target = nullptr)
    {
        QQuickItem *l = target ? target : list();
        const QPointF pos = l->mapToScene(QPointF(l->width() / 2, l->height() / 3));
        for (int i = 0; i < notches; ++i) {
            QWheelEvent event(pos, w->window()->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QGuiApplication::sendEvent(w->window(), &event);
            QTest::qWait(20);
        }
    }
    // The long chat opened, shown at its end, left for a short one and
    // opened again: its rows are made anew before their answers are formatted.
    void reopenLongChatFromAnother()
    {
        ChatSession *longChat = storeLongChat();
        ChatSession *other = SampleConversation::store(h->context(), 3, QStringLiteral("Short"));
        open(longChat);
        QTRY_VERIFY(list());
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(trueEndError()) < 3, 60000);
        open(other);
        QTRY_COMPARE(list()->property("count").toInt(), 3);
        open(longChat);
        QTRY_COMPARE(list()->property("count").toInt(), 4);
    }
    // A stored chat of four long answers with code, tables and formulas.
    ChatSession *storeLongChat()
    {
        return SampleConversation::storeAnswers(
            h->context(),
            {SampleConversation::longAnswer(20000, 1), SampleConversation::longAnswer(26000, 2),
             SampleConversation::longAnswer(32000, 3), SampleConversation::longAnswer(30000, 4)});
    }
    void open(ChatSession *session)
    {
        h->vm().setCurrentChatSession(session);
        h->vm().loadSessionMessages(session);
    }
    QQuickItem *editorArea() const { return w->find(QStringLiteral("promptTextArea")); }
    void focusEditor()
    {
        QQuickItem *area = editorArea();
        QVERIFY(area);
        area->forceActiveFocus();
        QTRY_VERIFY(area->hasActiveFocus());
    }
    void askAndWait(const QString &question)
    {
        focusEditor();
        w->type(question);
        QTest::keyClick(w->window(), Qt::Key_Return);
        QVERIFY(h->waitIdle(30000));
    }
    void wheelUp(int notches)
    {
        QQuickItem *l = list();
        const QPointF pos = l->mapToScene(QPointF(l->width() / 2, l->height() / 3));
        for (int i = 0; i < notches; ++i) {
            QWheelEvent event(pos, w->window()->mapToGlobal(pos), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QGuiApplication::sendEvent(w->window(), &event);
            QTest::qWait(20);
        }
    }

    // Frames the window draws over one second.
    int framesOverASecond() const
    {
        QSignalSpy frames(w->window(), &QQuickWindow::frameSwapped);
        QTest::qWait(1000);
        return int(frames.count());
    }

signals:
    void listMoved();
public slots:
    void noteListMoved() { emit listMoved(); }
private slots:
    void initTestCase()
    {
        m_standIn = std::make_unique<StandIn>();
        QVERIFY2(m_standIn->isRunning(), qPrintable(m_standIn->errorString()));
    }
    void init()
    {
        QVERIFY(m_standIn->reset());
        h = std::make_unique<ChatHarness>(*m_standIn);
        QVERIFY(h->start());
        w = std::make_unique<ChatWindow>(&h->vm());
        QVERIFY(w->isReady());
    }
    void cleanup()
    {
        w.reset();
        if (h)
            h->waitIdle(5000);
        h.reset();
    }

    void typedQuestionStreamsPinnedToTheBottom()
    {
        QVERIFY(m_standIn->setOptions({{"pieceDelay", 0.004}, {"pieceSize", 40}}));
        focusEditor();
        w->type(QStringLiteral("tell me everything #standin:long=12000"));
        QTest::keyClick(w->window(), Qt::Key_Return);
        QCOMPARE(w->sendCount(), 1);
        QCOMPARE(h->vm().inputFieldText(), QString());
        QTRY_VERIFY(list());
        // While it streams the view keeps following the growing answer.
        QTRY_VERIFY_WITH_TIMEOUT(h->vm().queryAnswer()->at(0).response.value_or(QString()).size() > 3000, 15000);
        QTRY_VERIFY(distanceFromBottom() < 2);
        const QPointer<QQuickItem> streamedView = w->find(QStringLiteral("answerView"));
        QVERIFY(streamedView);
        // The icon glows while its row is answered, and only then.
        QVERIFY(w->find(QStringLiteral("assistantGlow"))->isVisible());
        QVERIFY(h->waitIdle(30000));
        QTRY_VERIFY(!w->find(QStringLiteral("assistantGlow"))->isVisible());
        QTRY_VERIFY(distanceFromBottom() < 2);
        // The end of the turn reloads the rows: the answer keeps its view
        // (nothing is built and laid out again).
        QTest::qWait(100);
        QCOMPARE(w->find(QStringLiteral("answerView")), streamedView.data());
        // The answer's pieces are laid out a moment after the last one arrives.
        QTRY_VERIFY_WITH_TIMEOUT(list()->property("contentHeight").toReal() > list()->height(), 10000);
        QTRY_VERIFY(distanceFromBottom() < 2);
        QVERIFY(!w->find(QStringLiteral("answerView"))->property("text").toString().isNull());
        const auto stored = h->reloadStore();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().first().question, QStringLiteral("tell me everything #standin:long=12000"));
    }

    // Opening a stored conversation shows its last turn: the list pins when
    // it appears, without script errors.
    void openingAStoredChatShowsItsEnd()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("TypeError|ReferenceError")));
        ChatSession *session = SampleConversation::store(h->context(), 30);
        QVERIFY(session);
        h->vm().setCurrentChatSession(session);
        h->vm().loadSessionMessages(session);
        QTRY_VERIFY(list());
        QTRY_VERIFY_WITH_TIMEOUT(list()->property("contentHeight").toReal() > list()->height() * 2, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(distanceFromBottom() < 2, 5000);
        auto *pin = w->home()->findChild<ChatScrollPin *>();
        QVERIFY(pin && pin->isPinnedToBottom());
    }

    // A long answer streamed at a steady pace: once it ends, its last piece
    // is drawn at the bottom of the list and the view holds all of it.
    void longStreamEndsDrawnToItsLastPiece()
    {
        QVERIFY(m_standIn->setOptions({{"pieceDelay", 0.004}, {"pieceSize", 24}}));
        askAndWait(QStringLiteral("everything please #standin:long=30000"));
        const QString answer = h->vm().queryAnswer()->at(0).response.value_or(QString());
        QCOMPARE(answer.size(), 30000);
        QQuickItem *view = w->find(QStringLiteral("answerView"));
        QVERIFY(view);
        auto *stack = stackIn(view);
        QVERIFY(stack);
        // The view's pieces hold the whole text: its last words are in the last piece.
        ploq::formatting::PiecesModel *pieces = stack->model();
        QTRY_VERIFY_WITH_TIMEOUT(pieces->rowCount() > 0 && !stack->isCatchingUp(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(trueEndError()) < 3, 20000);
        // The last piece with content holds the answer's last word (the text
        // ends inside a code block here), and it is drawn in the list's view.
        int last = -1;
        const auto lastShown = [&] {
            for (last = pieces->rowCount() - 1; last >= 0; --last) {
                const QModelIndex index = pieces->index(last);
                const QString shown
                    = QTextDocumentFragment::fromHtml(index.data(ploq::formatting::PiecesModel::HtmlRole).toString())
                          .toPlainText()
                          .remove(QChar(0x200b))
                    + index.data(ploq::formatting::PiecesModel::CodeRole).toString()
                    + index.data(ploq::formatting::PiecesModel::TexRole).toString();
                if (!shown.trimmed().isEmpty())
                    return shown.trimmed();
            }
            return QString();
        };
        const QString lastWord = answer.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).last();
        QTRY_VERIFY2_WITH_TIMEOUT(lastShown().endsWith(lastWord),
                                  qPrintable(lastShown().right(100) + QStringLiteral(" / ") + lastWord), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!stack->isCatchingUp() && std::abs(trueEndError()) < 3, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(stack->itemAt(last) && stack->itemAt(last)->isVisible(), 20000);
        QVERIFY(viewport().contains(sceneRect(stack->itemAt(last)).center()));
        QTRY_VERIFY2_WITH_TIMEOUT(blankAnswers().isEmpty(), qPrintable(blankAnswers()), 10000);
        // The view is as tall as its pieces.
        QVERIFY(view->height() >= stack->rowY(pieces->rowCount() - 1) + stack->rowHeight(pieces->rowCount() - 1) - 1);
    }

    // Once a long answer has streamed and its late work (highlighting,
    // formulas) is done, nothing changes on screen: the window draws no
    // frame at all until something does.
    void nothingIsDrawnAtRestAfterALongStream()
    {
        QVERIFY(m_standIn->setOptions({{"pieceDelay", 0.004}, {"pieceSize", 24}}));
        askAndWait(QStringLiteral("everything please #standin:long=30000"));
        QQuickItem *view = w->find(QStringLiteral("answerView"));
        QVERIFY(view);
        auto *stack = stackIn(view);
        QVERIFY(stack);
        QTRY_VERIFY_WITH_TIMEOUT(!stack->isCatchingUp() && std::abs(trueEndError()) < 3, 20000);
        QTRY_VERIFY(!w->find(QStringLiteral("assistantGlow"))->isVisible());
        // The focus stays in the prompt, as the user left it: its caret
        // stops blinking too once it has rested.
        QVERIFY(editorArea()->hasActiveFocus());
        int frames = -1;
        QVERIFY2(QTest::qWaitFor([&] { return (frames = framesOverASecond()) == 0; }, 40000),
                 qPrintable(QStringLiteral("%1 frames a second at rest").arg(frames)));
        auto *caret = editorArea()->findChild<QQuickItem *>(QStringLiteral("restingCaret"));
        QVERIFY(caret && caret->isVisible());
        // Still at rest a moment later, and still drawn.
        QCOMPARE(framesOverASecond(), 0);
        QVERIFY2(blankAnswers().isEmpty(), qPrintable(blankAnswers()));
    }

    // Right after a send at the end of a long conversation, the very next
    // frame shows the question's row and its answer's waiting state in view.
    void aSendShowsTheQuestionAndItsWaitingStateInTheNextFrame()
    {
        open(storeLongChat());
        QTRY_VERIFY(list());
        QTRY_COMPARE(list()->property("count").toInt(), 4);
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(trueEndError()) < 3, 15000);
        focusEditor();
        w->type(QStringLiteral("one more thing #standin:slowhead=3"));
        const auto shown = [&] {
            QQuickItem *turn = turnAt(4);
            if (!turn)
                return false;
            auto *question = turn->findChild<QQuickItem *>(QStringLiteral("userQueryRow"));
            auto *waiting = turn->findChild<QQuickItem *>(QStringLiteral("answerPlaceholder"));
            return question && waiting && waiting->isVisible()
                && question->property("question").toString().startsWith(QLatin1String("one more thing"))
                && viewport().contains(sceneRect(waiting)) && viewport().intersects(sceneRect(question));
        };
        int frames = 0;
        int shownAt = 0;
        connect(w->window(), &QQuickWindow::frameSwapped, list(), [&] {
            ++frames;
            if (shownAt == 0 && shown())
                shownAt = frames;
        });
        QTest::keyClick(w->window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(frames > 0, 10000);
        QCOMPARE(shownAt, 1);
        QVERIFY(h->waitIdle(30000));
    }

    // A stored chat of long answers, opened after another one, then walked
    // from the top to the bottom and back: every answer shows its text at
    // every stop, and End, Home and the page keys land where they should.
    void longAnswersStayDrawnWhenReopenedAndScrolled()
    {
        reopenLongChatFromAnother();
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(trueEndError()) < 3, 60000);
        QTRY_VERIFY2_WITH_TIMEOUT(blankAnswers().isEmpty(), qPrintable(blankAnswers()), 60000);

        press(Qt::Key_Home);
        QTRY_VERIFY_WITH_TIMEOUT(turnAt(0) && std::abs(sceneRect(turnAt(0)).top() - viewport().top()) < 3, 60000);
        QTRY_VERIFY2_WITH_TIMEOUT(blankAnswers().isEmpty(), qPrintable(blankAnswers()), 60000);
        // Page by page to the end: each page moves what is shown by one page
        // (an item seen before and after the step moved by exactly that).
        const qreal page = list()->height() * 0.9;
        int stops = 0;
        QStringList missed;
        while (std::abs(trueEndError()) > 3 && stops < 400) {
            QQuickItem *seen = nullptr;
            qreal seenY = 0;
            for (QQuickItem *turn :
                 w->findAll(QStringLiteral("userQueryRow")) + w->findAll(QStringLiteral("answerActions"))) {
                const QRectF r = sceneRect(turn);
                if (turn->isVisible() && r.top() > viewport().top() + page && r.bottom() < viewport().bottom()) {
                    seen = turn;
                    seenY = r.top();
                }
            }
            press(Qt::Key_PageDown);
            ++stops;
            QTRY_VERIFY2_WITH_TIMEOUT(blankAnswers().isEmpty(), qPrintable(blankAnswers()), 60000);
            if (seen && std::abs(trueEndError()) > 3 && std::abs(sceneRect(seen).top() - (seenY - page)) >= 3) {
                missed << QStringLiteral("stop %1: moved %2, not %3")
                              .arg(stops)
                              .arg(seenY - sceneRect(seen).top())
                              .arg(page);
            }
        }
        // A formula typeset late (a slow machine) may grow a row above during
        // one step; a wrong page step would show at every stop.
        QVERIFY2(missed.size() <= 2, qPrintable(missed.join(QStringLiteral("; "))));
        QVERIFY2(stops > 10, qPrintable(QString::number(stops)));
        QVERIFY(stops < 400);
        for (int i = 0; i < 8; ++i) {
            press(Qt::Key_PageUp);
            QTRY_VERIFY2_WITH_TIMEOUT(blankAnswers().isEmpty(), qPrintable(blankAnswers()), 60000);
        }
        press(Qt::Key_End);
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(trueEndError()) < 3, 60000);
        QTRY_VERIFY2_WITH_TIMEOUT(blankAnswers().isEmpty(), qPrintable(blankAnswers()), 60000);
    }

    // Home, then End before or after the top is drawn, in a chat of two long
    // answers (streamed in, or stored and reopened): End's last row is made
    // anew at its estimated height and grows when its answer is formatted,
    // and rows above it may grow too; the list still ends at the true end.
    void homeThenEndSettlesAtTheEnd_data()
    {
        QTest::addColumn<bool>("streamed");
        QTest::addColumn<bool>("waitForTheTop");
        QTest::newRow("streamed, End at once") << true << false;
        QTest::newRow("streamed, End once the top is drawn") << true << true;
        QTest::newRow("reopened, End at once") << false << false;
    }
    void homeThenEndSettlesAtTheEnd()
    {
        QFETCH(bool, streamed);
        QFETCH(bool, waitForTheTop);
        if (streamed) {
            QVERIFY(m_standIn->setOptions({{"pieceDelay", 0.002}, {"pieceSize", 40}}));
            askAndWait(QStringLiteral("first #standin:long=30000"));
            askAndWait(QStringLiteral("second #standin:long=20000"));
        } else {
            ChatSession *longChat = SampleConversation::storeAnswers(
                h->context(), {SampleConversation::longAnswer(30000, 1), SampleConversation::longAnswer(20000, 2)});
            open(longChat);
            QTRY_VERIFY(list());
            QTRY_VERIFY_WITH_TIMEOUT(std::abs(trueEndError()) < 3, 60000);
            open(SampleConversation::store(h->context(), 3, QStringLiteral("Short")));
            QTRY_COMPARE(list()->property("count").toInt(), 3);
            open(longChat);
        }
        QTRY_COMPARE(list()->property("count").toInt(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(trueEndError()) < 3, 60000);
        press(Qt::Key_Home);
        if (waitForTheTop) {
            QTRY_VERIFY_WITH_TIMEOUT(turnAt(0) && std::abs(sceneRect(turnAt(0)).top() - viewport().top()) < 3, 60000);
            QTRY_VERIFY2_WITH_TIMEOUT(blankAnswers().isEmpty(), qPrintable(blankAnswers()), 60000);
            // Home stays: a growth at the end just before it does not pull
            // the list back there.
            QVERIFY(turnAt(0) && std::abs(sceneRect(turnAt(0)).top() - viewport().top()) < 3);
        }
        press(Qt::Key_End);
        // Settled: every made answer formatted, its pieces made, and the end
        // in view; and it stays there.
        const auto formatted = [&] {
            for (QQuickItem *row : w->findAll(QStringLiteral("responseRow"))) {
                if (!list()->isAncestorOf(row) || !row->isVisible() || !row->property("hasResponse").toBool())
                    continue;
                auto *stack = stackIn(row);
                if (!stack || !stack->model() || stack->model()->rowCount() == 0 || stack->isCatchingUp())
                    return false;
            }
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(formatted(), 60000);
        QTRY_VERIFY2_WITH_TIMEOUT(std::abs(trueEndError()) < 3, qPrintable(QString::number(trueEndError())), 20000);
        auto *pin = w->home()->findChild<ChatScrollPin *>();
        QVERIFY(pin && pin->isPinnedToBottom());
        QTRY_VERIFY2_WITH_TIMEOUT(blankAnswers().isEmpty(), qPrintable(blankAnswers()), 60000);
        QVERIFY2(std::abs(trueEndError()) < 3, qPrintable(QString::number(trueEndError())));
    }

    // A stored chat of long answers reopened from another chat: its rows are
    // made before their answers are formatted, and each answer then grows by
    // thousands of points, in whatever order its formatting ends. The list
    // settles at the last row's bottom without running past the content.
    void reopenedLongChatSettlesAtItsEnd()
    {
        reopenLongChatFromAnother();
        if (QTest::currentTestFailed())
            return;
        QPointer<QQuickItem> l = list();
        // Watched at every move and every frame: the furthest the list went
        // down, and whether it let go of its last row once it had made it
        // (and so had to guess where the end is again).
        qreal furthest = l->property("contentY").toReal();
        QPointer<QQuickItem> lastRow;
        int lastRowsMade = 0;
        const auto watch = [&] {
            if (!l)
                return;
            furthest = std::max(furthest, l->property("contentY").toReal());
            QQuickItem *last = turnAt(3);
            if (last && last != lastRow) {
                lastRow = last;
                ++lastRowsMade;
            }
        };
        watch();
        connect(w->window(), &QQuickWindow::frameSwapped, l, watch);
        connect(l, SIGNAL(contentYChanged()), this, SLOT(noteListMoved()));
        connect(this, &TestChatWindow::listMoved, l, watch);
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(trueEndError()) < 3, 60000);
        // Settled: every answer of a made row is formatted and has made its
        // pieces, and the end is in view.
        const auto settled = [&] {
            for (QQuickItem *row : w->findAll(QStringLiteral("responseRow"))) {
                if (!l->isAncestorOf(row) || !row->isVisible() || !row->property("hasResponse").toBool())
                    continue;
                auto *stack = stackIn(row);
                if (!stack || !stack->model() || stack->model()->rowCount() == 0 || stack->isCatchingUp())
                    return false;
            }
            return std::abs(trueEndError()) < 3;
        };
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 60000);
        watch();
        QVERIFY2(lastRowsMade == 1, qPrintable(QStringLiteral("the last row was made %1 times").arg(lastRowsMade)));
        const qreal end = l->property("contentY").toReal();
        QVERIFY2(furthest <= end + 2 * l->height(),
                 qPrintable(QStringLiteral("went down to %1, the end is at %2").arg(furthest).arg(end)));
        QTRY_VERIFY2_WITH_TIMEOUT(blankAnswers().isEmpty(), qPrintable(blankAnswers()), 60000);
    }

    void scrollingUpWhileStreamingStaysPut()
    {
        QVERIFY(m_standIn->setOptions({{"pieceDelay", 0.01}, {"pieceSize", 20}}));
        focusEditor();
        w->type(QStringLiteral("long story #standin:long=16000"));
        QTest::keyClick(w->window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(list() && list()->property("contentHeight").toReal() > list()->height() * 2, 15000);
        QVERIFY(h->vm().isGeneratingResponse());
        auto *pin = w->home()->findChild<ChatScrollPin *>();
        QVERIFY(pin);
        wheelUp(6);
        QTRY_VERIFY_WITH_TIMEOUT(!pin->isPinnedToBottom(), 15000);
        // The wheel's flick (and a bounce at the top) ends first; a busy
        // machine draws it out.
        QTRY_VERIFY_WITH_TIMEOUT(!list()->property("moving").toBool(), 10000);
        QTest::qWait(300); // past the settle time
        // What is on screen stays: an answer piece in the upper half keeps
        // its place (the list's own offset may change as rows above it are
        // measured).
        const ShownPiece shown = shownPiece();
        QVERIFY(shown.row >= 0);
        const auto stillShown = [&] {
            auto *stack = stackIn(list());
            QQuickItem *item = stack ? stack->itemAt(shown.row) : nullptr;
            QVERIFY(item && item->isVisible());
            const qreal y = item->mapToScene(QPointF(0, 0)).y();
            QVERIFY2(std::abs(y - shown.sceneY) < 2,
                     qPrintable(QStringLiteral("row %1 at %2, was at %3").arg(shown.row).arg(y).arg(shown.sceneY)));
        };
        const int before = h->vm().queryAnswer()->at(0).response->size();
        QTRY_VERIFY_WITH_TIMEOUT(h->vm().queryAnswer()->at(0).response->size() > before + 2000, 15000);
        QTest::qWait(200);
        stillShown();
        QVERIFY(!pin->isPinnedToBottom());
        // Nor does the end of the turn move it (the rows are reloaded then).
        QVERIFY(h->waitIdle(30000));
        QTest::qWait(1200);
        stillShown();
        QVERIFY(!pin->isPinnedToBottom());
    }

    void stopKeepsThePartialAnswer()
    {
        QVERIFY(m_standIn->setOptions({{"pieceDelay", 0.02}, {"pieceSize", 10}}));
        focusEditor();
        w->type(QStringLiteral("slow answer #standin:long=20000"));
        QTest::keyClick(w->window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(h->vm().queryAnswer()->count() == 1
                                     && h->vm().queryAnswer()->at(0).response.value_or(QString()).size() > 100,
                                 15000);
        QQuickItem *send = w->find(QStringLiteral("sendButton"));
        QVERIFY(send->isEnabled());
        w->click(send);
        QVERIFY(h->waitIdle(5000));
        // Stop leaves the keyboard in the prompt.
        QTRY_VERIFY(editorArea()->hasActiveFocus());
        const QString partial = h->vm().queryAnswer()->at(0).response.value_or(QString());
        QVERIFY(partial.size() > 100);
        QVERIFY(partial.size() < 20000);
        const auto stored = h->reloadStore();
        QCOMPARE(stored.first().first().answer, partial);
    }

    void regenerateAsksTheLastQuestionAgain()
    {
        QVERIFY(m_standIn->setOptions({{"pieceDelay", 0.0}, {"pieceSize", 200}}));
        askAndWait(QStringLiteral("hello there"));
        QTRY_VERIFY(w->find(QStringLiteral("regenerateButton")));
        QQuickItem *regenerate = w->find(QStringLiteral("regenerateButton"));
        QTRY_VERIFY(regenerate->isVisible());
        w->click(regenerate);
        QTRY_COMPARE(h->vm().queryAnswer()->count(), 2);
        QVERIFY(h->waitIdle(30000));
        QCOMPARE(h->vm().queryAnswer()->at(1).question, QStringLiteral("hello there"));
        QCOMPARE(h->chatRequests().size(), 2);
        QCOMPARE(h->chatRequests().last().value("systemPrompt").toString(), QString());
        // Only the last turn offers regenerate.
        QTRY_COMPARE(w->findAll(QStringLiteral("regenerateButton")).size(), 2);
        int shown = 0;
        for (QQuickItem *item : w->findAll(QStringLiteral("regenerateButton")))
            shown += item->isVisible() ? 1 : 0;
        QCOMPARE(shown, 1);
    }

    void editAndResendKeepsTheDraft()
    {
        QVERIFY(m_standIn->setOptions({{"pieceDelay", 0.0}, {"pieceSize", 200}}));
        askAndWait(QStringLiteral("hello first"));
        focusEditor();
        w->type(QStringLiteral("my unsent draft"));
        QCOMPARE(h->vm().inputFieldText(), QStringLiteral("my unsent draft"));

        QQuickItem *edit = w->find(QStringLiteral("editQuestionButton"));
        QVERIFY(edit);
        w->click(edit);
        QQuickItem *sheetEditor = nullptr;
        QTRY_VERIFY((sheetEditor = w->find(QStringLiteral("editPromptView"))) && sheetEditor->isVisible());
        // The sheet's editor takes the keyboard: typing lands there, not in the draft.
        auto *sheetArea = sheetEditor->property("textArea").value<QQuickItem *>();
        QVERIFY(sheetArea);
        QTRY_VERIFY(sheetArea->hasActiveFocus());
        w->type(QStringLiteral("!"));
        QVERIFY(sheetEditor->property("editedText").toString().contains(u'!'));
        QCOMPARE(h->vm().inputFieldText(), QStringLiteral("my unsent draft"));
        sheetEditor->setProperty("editedText", QStringLiteral("  hello edited\n"));
        QQuickItem *confirm = w->find(QStringLiteral("editConfirmButton"));
        QTRY_VERIFY(confirm->isEnabled());
        w->click(confirm);
        // Closed, the sheet hands the keyboard back to the prompt.
        QTRY_VERIFY(editorArea()->hasActiveFocus());
        QTRY_COMPARE(h->vm().queryAnswer()->count(), 2);
        QCOMPARE(h->vm().queryAnswer()->at(1).question, QStringLiteral("hello edited"));
        QCOMPARE(h->vm().inputFieldText(), QStringLiteral("my unsent draft"));
        QTRY_COMPARE(editorArea()->property("text").toString(), QStringLiteral("my unsent draft"));
        QVERIFY(h->waitIdle(30000));
        QCOMPARE(h->vm().inputFieldText(), QStringLiteral("my unsent draft"));
    }

    void editAndResendSendsTheTurnsPdfAndKeepsThePendingImage()
    {
        QVERIFY(m_standIn->setOptions({{"pieceDelay", 0.0}, {"pieceSize", 200}}));
        h->vm().setSelectedPlan(QStringLiteral("Gemini 2.0 Flash Lite"));
        const QString pdf = QString::fromLatin1(QByteArray("%PDF-1.4 a small document").toBase64());
        h->vm().attachments()->setSelectedFileBase64(pdf);
        h->vm().attachments()->setSelectedFileURL(QUrl::fromLocalFile(QStringLiteral("/tmp/report.pdf")));
        askAndWait(QStringLiteral("hello with a file"));
        QCOMPARE(h->chatRequests().last().value("file").toString(), pdf);
        QVERIFY(h->vm().selectedFileURL().isEmpty());

        // The user starts the next question with an image of their own.
        const QString png = QString::fromLatin1(QByteArray("\x89PNG draft").toBase64());
        h->vm().attachments()->setSelectedImageBase64(png);
        h->vm().attachments()->setSelectedFileURL(QUrl::fromLocalFile(QStringLiteral("/tmp/draft.png")));
        h->vm().setInputFieldText(QStringLiteral("draft text"));

        QObject *conversation = nullptr;
        for (QObject *o : w->home()->findChildren<QObject *>()) {
            if (QByteArray(o->metaObject()->className()) == "ConversationActions")
                conversation = o;
        }
        QVERIFY(conversation);
        const QString firstId = h->vm().queryAnswer()->at(0).id.toString(QUuid::WithoutBraces);
        QMetaObject::invokeMethod(conversation, "editAndResend", Q_ARG(QString, firstId),
                                  Q_ARG(QString, QStringLiteral("hello again")));
        QCOMPARE(h->vm().queryAnswer()->count(), 2);
        QCOMPARE(h->vm().queryAnswer()->at(1).pdfBase64.value_or(QString()), pdf);
        QVERIFY(h->waitIdle(30000));
        QCOMPARE(h->chatRequests().last().value("file").toString(), pdf);
        QVERIFY(!h->chatRequests().last().contains("image"));
        QCOMPARE(h->vm().inputFieldText(), QStringLiteral("draft text"));
        QCOMPARE(h->vm().selectedImageBase64(), png);
        QCOMPARE(h->vm().selectedFileURL(), QUrl::fromLocalFile(QStringLiteral("/tmp/draft.png")));
        QVERIFY(h->vm().selectedFileBase64().isEmpty());
    }

    void editAndResendWhileGeneratingDoesNothing()
    {
        QVERIFY(m_standIn->setOptions({{"pieceDelay", 0.0}, {"pieceSize", 200}}));
        askAndWait(QStringLiteral("hello first"));
        QVERIFY(m_standIn->setOptions({{"pieceDelay", 0.02}, {"pieceSize", 10}}));
        h->vm().setInputFieldText(QStringLiteral("second #standin:long=5000"));
        w->click(w->find(QStringLiteral("sendButton")));
        QTRY_VERIFY(h->vm().isGenerating(h->vm().currentChatSession()));
        h->vm().setInputFieldText(QStringLiteral("draft"));
        QObject *conversation = nullptr;
        for (QObject *o : w->home()->findChildren<QObject *>()) {
            if (QByteArray(o->metaObject()->className()) == "ConversationActions")
                conversation = o;
        }
        QVERIFY(conversation);
        const QString firstId = h->vm().queryAnswer()->at(0).id.toString(QUuid::WithoutBraces);
        QMetaObject::invokeMethod(conversation, "editAndResend", Q_ARG(QString, firstId),
                                  Q_ARG(QString, QStringLiteral("x")));
        QCOMPARE(h->vm().inputFieldText(), QStringLiteral("draft"));
        QCOMPARE(h->vm().queryAnswer()->count(), 2);
        h->vm().stopGenerating(h->vm().currentChatSession());
    }

    void copyPutsTheAnswerOnTheClipboard()
    {
        QVERIFY(m_standIn->setOptions({{"pieceDelay", 0.0}, {"pieceSize", 200}}));
        askAndWait(QStringLiteral("hello copy"));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QQuickItem *copy = nullptr;
        QTRY_VERIFY((copy = w->find(QStringLiteral("copyAnswerButton"))) && copy->isVisible());
        w->click(copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), h->vm().queryAnswer()->at(0).response.value());
        QCOMPARE(copy->property("iconName").toString(), QStringLiteral("check"));
        QTRY_COMPARE_WITH_TIMEOUT(copy->property("iconName").toString(), QStringLiteral("copy"), 3000);

        w->click(w->find(QStringLiteral("copyQuestionButton")));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("hello copy"));
    }

    // The speak button follows the engine: "Stop" while its row is read.
    void speakSwitchesToStopAndBack()
    {
        QVERIFY(m_standIn->setOptions({{"pieceDelay", 0.0}, {"pieceSize", 200}}));
        askAndWait(QStringLiteral("hello speak"));
        QQuickItem *speak = nullptr;
        QTRY_VERIFY((speak = w->find(QStringLiteral("speakButton"))) && speak->isVisible());
        QCOMPARE(speak->property("iconName").toString(), QStringLiteral("volume-2"));
        w->click(speak);
        QTRY_COMPARE(speak->property("iconName").toString(), QStringLiteral("volume-x"));
        QCOMPARE(speak->property("tooltip").toString(), QStringLiteral("Stop"));
        w->click(speak);
        QTRY_COMPARE(speak->property("iconName").toString(), QStringLiteral("volume-2"));
        QCOMPARE(speak->property("tooltip").toString(), QStringLiteral("Speak"));
    }

    void deleteRemovesTheWholeTurnAlsoAfterARestart()
    {
        QVERIFY(m_standIn->setOptions({{"pieceDelay", 0.0}, {"pieceSize", 200}}));
        askAndWait(QStringLiteral("hello one"));
        askAndWait(QStringLiteral("hello two"));
        QTRY_COMPARE(w->findAll(QStringLiteral("deleteAnswerButton")).size(), 2);
        QQuickItem *del = nullptr;
        for (QQuickItem *row : w->findAll(QStringLiteral("responseRow"))) {
            if (row->property("rowIndex").toInt() == 0)
                del = row->findChild<QQuickItem *>(QStringLiteral("deleteAnswerButton"));
        }
        QVERIFY(del);
        QTRY_VERIFY(del->isVisible());
        w->click(del);
        QQuickItem *confirm = nullptr;
        QTRY_VERIFY((confirm = visible(QStringLiteral("alertConfirmButton"))));
        w->click(confirm);
        QTRY_COMPARE(h->vm().queryAnswer()->count(), 1);
        QCOMPARE(h->vm().queryAnswer()->at(0).question, QStringLiteral("hello two"));
        const auto stored = h->reloadStore();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().size(), 1);
        QCOMPARE(stored.first().first().question, QStringLiteral("hello two"));
        QVERIFY(!stored.first().first().answer.isEmpty());
    }

    // The answer row's export through the real exporter: the saved alert
    // shows only when the file was written.
    void exportShowsTheSavedAlertOnlyWhenWritten_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("alert");
        QTest::newRow("saved") << "save" << true;
        QTest::newRow("cancelled") << "cancel" << false;
        QTest::newRow("write failed") << "unwritable" << false;
    }
    void exportShowsTheSavedAlertOnlyWhenWritten()
    {
        QFETCH(QString, choice);
        QFETCH(bool, alert);
        QTemporaryDir dir;
        ScriptedSavePanels panels;
        RecordingNotice notice;
        FileExporter exporter(&panels, &notice);
        AnswerExport answerExport(nullptr);
        answerExport.setExporter([&exporter](const QString &q, const QString &a, const QString &name) {
            exporter.exportAsPDF(q, a, name, {});
        });
        AnswerExport *installed = AnswerExport::instance();
        AnswerExport::setInstance(&answerExport);
        const auto restore = qScopeGuard([installed] { AnswerExport::setInstance(installed); });
        // The QML singleton is made on first use: make sure it is ours.
        w.reset();
        w = std::make_unique<ChatWindow>(&h->vm());
        QVERIFY(w->isReady());

        QVERIFY(m_standIn->setOptions({{"pieceDelay", 0.0}, {"pieceSize", 200}}));
        askAndWait(QStringLiteral("hello export"));
        const QString path = choice == u"unwritable" ? dir.filePath(QStringLiteral("missing/folder/a.pdf"))
                                                     : dir.filePath(QStringLiteral("answer.pdf"));
        if (choice != u"cancel")
            panels.answers.append({true, QUrl::fromLocalFile(path)});
        QQuickItem *exportButton = nullptr;
        QTRY_VERIFY((exportButton = w->find(QStringLiteral("exportAnswerButton"))) && exportButton->isVisible());
        QSignalSpy saved(&exporter, &FileExporter::saved);
        w->click(exportButton);

        QCOMPARE(panels.requests.size(), 1);
        QCOMPARE(panels.requests.first().type, FilePanels::SaveType::Pdf);
        QCOMPARE(QFileInfo::exists(path), choice == u"save");
        QCOMPARE(notice.shown.size(), choice == u"unwritable" ? 1 : 0);
        // The window shows its saved alert for what the exporter announces.
        QCOMPARE(saved.size(), alert ? 1 : 0);
        if (alert)
            QCOMPARE(saved.first().first().value<FileExporter::Saved>(), FileExporter::Saved::Chat);
    }

    void composerRules_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("explore");
        QTest::addColumn<bool>("locked");
        using T = NavigationState::SideBarType;
        QTest::newRow("chat") << int(T::None) << false << false;
        QTest::newRow("image generator") << int(T::AIImageGenerator) << false << true;
        QTest::newRow("business name") << int(T::AIBusinessName) << false << true;
        QTest::newRow("password") << int(T::PasswordGenerator) << false << true;
        QTest::newRow("doc generator") << int(T::AIDocGenerator) << false << false;
        QTest::newRow("humanizer") << int(T::AIHumanizer) << false << false;
        QTest::newRow("explore") << int(T::None) << true << true;
    }
    void composerRules()
    {
        QFETCH(int, tab);
        QFETCH(bool, explore);
        QFETCH(bool, locked);
        auto *composer = w->home()->findChild<ChatComposerState *>();
        QVERIFY(composer);
        w->navigation()->setSelectedTab(NavigationState::SideBarType(tab));
        w->navigation()->setOnExplorePloqs(explore);
        QCOMPARE(composer->editorLocked(), locked);
        QCOMPARE(editorArea()->property("readOnly").toBool(), locked);
        QCOMPARE(composer->isChatSurfaceFrontmost(), tab == int(NavigationState::SideBarType::None) && !explore);

        // A model without web search says so.
        w->navigation()->setSelectedTab(NavigationState::SideBarType::None);
        w->navigation()->setOnExplorePloqs(false);
        h->vm().setSelectedPlan(QStringLiteral("Gemini 2.5 Flash"));
        QVERIFY(composer->webSearchDisabled());
        QCOMPARE(composer->webSearchToolTipText(), QStringLiteral("Web search is unavailable for this model"));

        // Web search and attachments exclude each other, and say why.
        h->vm().setSelectedPlan(QStringLiteral("Gemini 2.0 Flash Lite"));
        QCOMPARE(composer->attachmentToolTipText(), QStringLiteral("Add Photos and Files"));
        w->click(w->find(QStringLiteral("webSearchButton")));
        QVERIFY(h->vm().isWebSearchEnabled());
        QVERIFY(composer->attachDisabled());
        QVERIFY(!w->find(QStringLiteral("attachButton"))->isEnabled());
        QCOMPARE(composer->attachmentToolTipText(), QStringLiteral("Remove web search to enable attachment"));
        w->click(w->find(QStringLiteral("webSearchButton")));
        QVERIFY(!h->vm().isWebSearchEnabled());
        h->vm().attachments()->setSelectedFileBase64(QStringLiteral("JVBERi0xLjQK"));
        h->vm().attachments()->setSelectedFileURL(QUrl::fromLocalFile(QStringLiteral("/tmp/a.pdf")));
        QVERIFY(composer->webSearchDisabled());
        QCOMPARE(composer->webSearchToolTipText(), QStringLiteral("Remove attachment to enable web search"));
        QTRY_VERIFY(w->find(QStringLiteral("fileChip"))->isVisible());
        // The bar lays itself out again as the chip appears: click where the
        // button is now until the click lands.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QQuickItem *remove = w->find(QStringLiteral("removeFileButton"));
                if (remove && remove->isVisible() && remove->width() > 0 && !h->vm().selectedFileURL().isEmpty())
                    w->click(remove);
                return h->vm().selectedFileURL().isEmpty();
            }(),
            15000);
        QCOMPARE(composer->webSearchToolTipText(), QStringLiteral("Search the web"));
    }

    // A file name is shown as it is, never read as markup: in the composer's
    // chip and in the sent question.
    void fileNamesAreShownAsPlainText()
    {
        QVERIFY(m_standIn->setOptions({{"pieceDelay", 0.0}, {"pieceSize", 200}}));
        h->vm().setSelectedPlan(QStringLiteral("Gemini 2.0 Flash Lite"));
        const QString name = QStringLiteral("<font color=red size=7>BIG<i>name.pdf");
        h->vm().attachments()->setSelectedFileBase64(
            QString::fromLatin1(QByteArray("%PDF-1.4 a small document").toBase64()));
        h->vm().attachments()->setSelectedFileURL(QUrl::fromLocalFile(QStringLiteral("/tmp/") + name));
        const auto showsPlain = [&](QQuickItem *label) {
            const QFont font = label->property("font").value<QFont>();
            const qreal plain = QFontMetricsF(font).horizontalAdvance(name);
            const qreal shown = label->implicitWidth();
            return label->property("text").toString() == name && std::abs(shown - plain) < 2.0;
        };
        QQuickItem *chipName = w->find(QStringLiteral("fileChipName"));
        QTRY_VERIFY(chipName && chipName->isVisible());
        QVERIFY2(showsPlain(chipName), qPrintable(QString::number(chipName->implicitWidth())));

        askAndWait(QStringLiteral("what is in this file?"));
        QQuickItem *sentName = nullptr;
        QTRY_VERIFY((sentName = w->find(QStringLiteral("pdfName"))) && sentName->isVisible());
        QVERIFY2(showsPlain(sentName), qPrintable(QString::number(sentName->implicitWidth())));
    }

    void blankTextSendsNothing()
    {
        focusEditor();
        w->type(QStringLiteral("   "));
        QVERIFY(w->find(QStringLiteral("clearInputButton"))->isVisible());
        QVERIFY(!w->find(QStringLiteral("sendButton"))->isEnabled());
        QTest::keyClick(w->window(), Qt::Key_Return);
        QCOMPARE(w->sendCount(), 0);
        QCOMPARE(h->vm().queryAnswer()->count(), 0);
        QCOMPARE(h->vm().inputFieldText(), QStringLiteral("   "));
    }
};

PLOQ_TEST_MAIN_WITH_FORMATTING(TestChatWindow)
#include "tst_chatwindow.moc"
