// The chat screen's extras in a real window (offscreen): the empty state's
// greeting, scale and cards, the math tutor, and the export-format popover.
#include "chat/emptystate/typinggreeting.h"
#include "chatwindow.h"
#include "design/l10n/localizer.h"
#include "installedservices.h"
#include "navigation/navigationstate.h"
#include "testmain.h"

#include <QQmlListReference>
#include <QSignalSpy>
#include <QTest>

class TestExtrasWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<StandIn> m_standIn;
    std::unique_ptr<ChatHarness> h;
    std::unique_ptr<ChatWindow> w;

    QQuickItem *visible(const QString &name) const
    {
        for (QQuickItem *item : w->findAll(name)) {
            if (item->isVisible())
                return item;
        }
        return nullptr;
    }
    static QString shownText(QQuickItem *label)
    {
        auto *text = label ? label->findChild<QQuickItem *>(QStringLiteral("emptyStateLabelText")) : nullptr;
        return text ? text->property("text").toString() : QStringLiteral("<none>");
    }
    TypingGreeting *greeting() const { return w->home()->findChild<TypingGreeting *>(); }
    void setLanguage(const QString &code) { Localizer::instance()->setLanguage(code); }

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
        setLanguage(QStringLiteral("en"));
    }
    void cleanup()
    {
        w.reset();
        if (h)
            h->waitIdle(5000);
        h.reset();
        if (Localizer::instance())
            Localizer::instance()->setLanguage(QStringLiteral("en"));
    }

    // The typed line shows each partial text through the table: the English
    // partial texts, then the translation once the whole line is typed.
    void typedLineShowsEachPartialTextLocalised()
    {
        w.reset();
        setLanguage(QStringLiteral("ja"));
        w = std::make_unique<ChatWindow>(&h->vm());
        QVERIFY(w->isReady());
        QTRY_VERIFY(visible(QStringLiteral("typedLine")));
        QQuickItem *line = visible(QStringLiteral("typedLine"));
        TypingGreeting *typing = greeting();
        QVERIFY(typing);
        QStringList shown;
        QObject probe;
        connect(typing, &TypingGreeting::displayedTextChanged, &probe, [&] { shown << shownText(line); });
        QTRY_VERIFY_WITH_TIMEOUT(typing->hasStartAnimation() && !typing->typing(), 5000);
        QCOMPARE(shownText(line), QStringLiteral("今日はどんなお手伝いをしましょうか？"));
        QVERIFY2(shown.size() >= 10, qPrintable(shown.join(u'|')));
        QCOMPARE(shown.last(), QStringLiteral("今日はどんなお手伝いをしましょうか？"));
        // Before the end, the partial texts have no translation of their own.
        for (int i = 0; i + 1 < shown.size(); ++i) {
            QVERIFY2(QStringLiteral("How can I help you today?").startsWith(shown.at(i)), qPrintable(shown.at(i)));
            if (i > 0)
                QCOMPARE(shown.at(i).size(), shown.at(i - 1).size() + 1);
        }
    }

    // The line types once per life of the chat view: back from a
    // conversation it shows at once; after the settings panel replaced the
    // view it types again.
    void typedLineRestartsOnlyWhenTheViewIsRebuilt()
    {
        TypingGreeting *typing = greeting();
        QTRY_VERIFY_WITH_TIMEOUT(typing->hasStartAnimation() && !typing->typing(), 5000);
        QVERIFY(m_standIn->setOptions({{"pieceDelay", 0.0}, {"pieceSize", 200}}));
        h->vm().setInputFieldText(QStringLiteral("hello"));
        h->vm().sendPromptAPIGemini(QStringLiteral("hello"), QString());
        QVERIFY(h->waitIdle());
        QTRY_VERIFY(!visible(QStringLiteral("typedLine")));
        h->vm().resetForNewChat();
        QTRY_VERIFY(visible(QStringLiteral("typedLine")));
        QVERIFY(!typing->typing());
        QCOMPARE(shownText(visible(QStringLiteral("typedLine"))), QStringLiteral("How can I help you today?"));

        w->navigation()->setIsShownPopOver(true);
        QVERIFY(!typing->hasStartAnimation());
        w->navigation()->setIsShownPopOver(false);
        QTRY_VERIFY(typing->typing());
        QTRY_VERIFY_WITH_TIMEOUT(!typing->typing(), 5000);
        QCOMPARE(shownText(visible(QStringLiteral("typedLine"))), QStringLiteral("How can I help you today?"));
    }

    // The block keeps its natural size at the base room and shrinks or grows
    // with the window between the bounds.
    void blockScalesWithTheWindow_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("small") << QSize(700, 520) << 0.75;
        QTest::newRow("large") << QSize(2400, 1300) << 1.3;
    }
    void blockScalesWithTheWindow()
    {
        QFETCH(QSize, window);
        QFETCH(qreal, scale);
        QTRY_VERIFY(visible(QStringLiteral("emptyStateView")));
        QQuickItem *view = visible(QStringLiteral("emptyStateView"));
        QQuickItem *card = visible(QStringLiteral("mathTutorCard"));
        QVERIFY(card);
        w->window()->resize(window);
        QTRY_COMPARE(view->property("factor").toReal(), scale);
        // The card's picture frame is 194 x scale wide, plus its text and padding.
        QTRY_VERIFY(qAbs(card->width() - (120 + 6 + 194 + 36) * scale) < 2);
        // The block stays inside the room it was given.
        QQuickItem *block = visible(QStringLiteral("emptyStateBlock"));
        const QRectF inView = block->mapRectToItem(view, QRectF(0, 0, block->width(), block->height()));
        if (scale < 1.3) {
            QVERIFY(inView.left() >= -1);
            QVERIFY(inView.right() <= view->width() + 1);
        }
    }

    // The cards change the navigation: the math tutor, the image generator,
    // and explore (its flag first, then the scroll to its end).
    void cardsChangeTheNavigation()
    {
        NavigationState *nav = w->navigation();
        QTRY_VERIFY(visible(QStringLiteral("socialMediaCard")));
        QStringList order;
        connect(nav, &NavigationState::onExplorePloqsChanged, this, [&] { order << "explore"; });
        connect(nav, &NavigationState::shouldScrollToBottomExploreChanged, this, [&] { order << "scroll"; });
        w->click(visible(QStringLiteral("socialMediaCard")));
        QCOMPARE(order, (QStringList {"explore", "scroll"}));
        QVERIFY(nav->onExplorePloqs() && nav->shouldScrollToBottomExplore());
        nav->setOnExplorePloqs(false);

        w->click(visible(QStringLiteral("imageGeneratorCard")));
        QCOMPARE(nav->selectedTab(), NavigationState::SideBarType::AIImageGenerator);
        nav->setSelectedTab(NavigationState::SideBarType::None);

        w->click(visible(QStringLiteral("mathTutorCard")));
        QVERIFY(nav->isShownMathTutor());
        QTRY_VERIFY(visible(QStringLiteral("mathTutorView")));
        QVERIFY(!visible(QStringLiteral("chatInputBar")));
    }

    // A tapped row puts its long prompt into the tutor's own editor in the
    // chosen language, replacing the draft; send goes down the chat's road.
    void mathPromptLandsInTheEditorAndSends()
    {
        setLanguage(QStringLiteral("ja"));
        h->vm().setInputFieldText(QStringLiteral("draft"));
        w->navigation()->setIsShownMathTutor(true);
        QTRY_VERIFY(visible(QStringLiteral("mathTutorView")));
        QTRY_VERIFY(visible(QStringLiteral("mathTutorRow_4")));
        QQuickItem *row = visible(QStringLiteral("mathTutorRow_4"));
        QTRY_COMPARE_WITH_TIMEOUT(row->opacity(), 1.0, 3000);
        QQuickItem *bubble = row->findChild<QQuickItem *>(QStringLiteral("mathTutorRowBubble"));
        QVERIFY(bubble);
        w->click(bubble);
        QCOMPARE(h->vm().inputFieldText(),
                 Localizer::instance()->lookup(QStringLiteral("Calculate the area of a circle using the provided "
                                                              "radius. Show the complete formula, explain each "
                                                              "calculation step, substitute the values correctly, "
                                                              "and provide the final answer with the appropriate "
                                                              "units."),
                                               QStringLiteral("ja")));
        QVERIFY(h->vm().inputFieldText().contains(QStringLiteral("円")));
        QCOMPARE(w->sendCount(), 0);

        QQuickItem *bar = visible(QStringLiteral("mathTutorInputBar"));
        QVERIFY(bar);
        QQuickItem *send = nullptr;
        for (QQuickItem *item : w->findAll(QStringLiteral("sendButton"))) {
            if (item->isVisible())
                send = item;
        }
        QVERIFY(send && send->isEnabled());
        w->click(send);
        QCOMPARE(w->sendCount(), 1);
        QVERIFY(h->waitIdle());
        QVERIFY(h->chatRequests().last().value("prompt").toString().contains(QStringLiteral("円")));
    }

    // The "Export Chat" button carries its icon in the colour outline; while
    // the chat answers it is disabled and plainly looks it.
    void exportButtonShowsWhenItIsDisabled()
    {
        QVERIFY(m_standIn->setOptions({{"pieceDelay", 0.0}, {"pieceSize", 200}}));
        h->vm().sendPromptAPIGemini(QStringLiteral("hello"), QString());
        QVERIFY(h->waitIdle());
        QTRY_VERIFY(visible(QStringLiteral("exportChatButton")));
        QQuickItem *button = visible(QStringLiteral("exportChatButton"));
        QVERIFY(visible(QStringLiteral("exportChatIcon")));
        QObject *gradient = button->findChild<QObject *>(QStringLiteral("exportChatGradient"));
        QVERIFY(gradient);
        QCOMPARE(QQmlListReference(gradient, "stops").count(), 5);
        QVERIFY(button->isEnabled());
        QTRY_COMPARE(button->opacity(), 1.0);

        QVERIFY(m_standIn->setOptions({{"pieceDelay", 0.2}, {"pieceSize", 2}}));
        h->vm().sendPromptAPIGemini(QStringLiteral("and again"), QString());
        QTRY_VERIFY(!button->isEnabled());
        QTRY_COMPARE(button->opacity(), 0.5);
        w->click(button);
        QVERIFY(!visible(QStringLiteral("saveAsButton")));
        h->vm().stopGenerating(h->vm().currentChatSession());
        QTRY_VERIFY(button->isEnabled());
        QTRY_COMPARE(button->opacity(), 1.0);
    }

    // "Export Chat" opens the popover at PDF; the button names the choice;
    // confirm hands it on once and closes; an outside click exports nothing.
    void exportPopoverDefaultAndButtonTexts()
    {
        QVERIFY(m_standIn->setOptions({{"pieceDelay", 0.0}, {"pieceSize", 200}}));
        h->vm().setInputFieldText(QStringLiteral("hello"));
        h->vm().sendPromptAPIGemini(QStringLiteral("hello"), QString());
        QVERIFY(h->waitIdle());
        QSignalSpy exports(w->home(), SIGNAL(exportRequested(QString)));

        QTRY_VERIFY(visible(QStringLiteral("exportChatButton")));
        w->click(visible(QStringLiteral("exportChatButton")));
        QTRY_VERIFY(visible(QStringLiteral("saveAsButton")));
        QQuickItem *save = visible(QStringLiteral("saveAsButton"));
        QCOMPARE(save->property("text").toString(), QStringLiteral("Save as .PDF"));
        QVERIFY(
            visible(QStringLiteral("pdfCard"))->findChild<QQuickItem *>(QStringLiteral("cardOutline"))->isVisible());

        w->click(visible(QStringLiteral("docCard")));
        QCOMPARE(save->property("text").toString(), QStringLiteral("Save as .DOCX"));
        QVERIFY(
            !visible(QStringLiteral("pdfCard"))->findChild<QQuickItem *>(QStringLiteral("cardOutline"))->isVisible());
        w->click(visible(QStringLiteral("txtCard")));
        QCOMPARE(save->property("text").toString(), QStringLiteral("Save as .TXT"));
        w->click(visible(QStringLiteral("docCard")));
        w->click(save);
        QCOMPARE(exports.size(), 1);
        QCOMPARE(exports.first().first().toString(), QStringLiteral("doc"));
        QTRY_VERIFY(!visible(QStringLiteral("saveAsButton")));

        // Opened anew it starts at PDF again; in another language the prefix
        // is translated and the extension is not.
        setLanguage(QStringLiteral("de"));
        w->click(visible(QStringLiteral("exportChatButton")));
        QTRY_VERIFY(visible(QStringLiteral("saveAsButton")));
        QCOMPARE(visible(QStringLiteral("saveAsButton"))->property("text").toString(),
                 QStringLiteral("Speichern als .PDF"));
        // A click outside closes it and exports nothing.
        QTest::mouseClick(w->window(), Qt::LeftButton, {}, QPoint(60, w->window()->height() / 2));
        QTRY_VERIFY(!visible(QStringLiteral("saveAsButton")));
        QCOMPARE(exports.size(), 1);
    }
};

PLOQ_TEST_MAIN_WITH_FORMATTING(TestExtrasWindow)
#include "tst_extraswindow.moc"
