// The empty chat in a real window (offscreen): the greeting, the block's
// scale and the cards.
#include "chat/emptystate/typinggreeting.h"
#include "chatwindowcase.h"
#include "design/l10n/localizer.h"
#include "installedservices.h"
#include "navigation/navigationstate.h"
#include "testmain.h"

#include <QTest>

class TestEmptyStateWindow : public ChatWindowCase
{
    Q_OBJECT

private:
    static QString shownText(QQuickItem *label)
    {
        auto *text = label ? label->findChild<QQuickItem *>(QStringLiteral("emptyStateLabelText")) : nullptr;
        return text ? text->property("text").toString() : QStringLiteral("<none>");
    }
    TypingGreeting *greeting() const { return w->home()->findChild<TypingGreeting *>(); }

private slots:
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
};

PLOQ_TEST_MAIN_WITH_FORMATTING(TestEmptyStateWindow)
#include "tst_emptystatewindow.moc"
