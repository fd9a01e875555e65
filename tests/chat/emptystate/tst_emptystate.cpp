// The empty chat's rules: how the block scales with its room and how the
// greeting types itself.
#include "chat/emptystate/emptystatescale.h"
#include "chat/emptystate/typinggreeting.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

class TestEmptyState : public QObject
{
    Q_OBJECT

private:
    // Every text the line shows, in order, until it stops typing.
    static QStringList typedSequence(TypingGreeting &greeting)
    {
        QStringList seen;
        const auto connection = QObject::connect(&greeting, &TypingGreeting::displayedTextChanged, &greeting,
                                                 [&] { seen << greeting.displayedText(); });
        greeting.lineShown();
        if (!QTest::qWaitFor([&] { return !greeting.typing(); }, 5000))
            seen << QStringLiteral("<still typing>");
        QObject::disconnect(connection);
        return seen;
    }

private slots:
    void scaleFollowsTheRoomBetweenItsBounds_data()
    {
        QTest::addColumn<QSizeF>("room");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("base size") << QSizeF(1010, 430) << 1.0;
        QTest::newRow("double, upper bound") << QSizeF(2020, 860) << 1.3;
        QTest::newRow("half width, lower bound") << QSizeF(505, 430) << 0.75;
        QTest::newRow("wide: the smaller ratio wins") << QSizeF(1515, 430) << 1.0;
        QTest::newRow("tall: the smaller ratio wins") << QSizeF(1010, 900) << 1.0;
        QTest::newRow("between the bounds") << QSizeF(1111, 516) << 1.1;
        QTest::newRow("unmeasured") << QSizeF(0, 0) << 1.0;
        QTest::newRow("no width") << QSizeF(0, 430) << 1.0;
        QTest::newRow("no height") << QSizeF(1010, 0) << 1.0;
        QTest::newRow("negative") << QSizeF(-5, 900) << 1.0;
    }
    void scaleFollowsTheRoomBetweenItsBounds()
    {
        QFETCH(QSizeF, room);
        QFETCH(qreal, scale);
        QCOMPARE(EmptyStateScale::scaleFor(room), scale);

        // The bound object follows its room, and starts unmeasured at 1.
        EmptyStateScale rule;
        QCOMPARE(rule.scale(), 1.0);
        QSignalSpy changed(&rule, &EmptyStateScale::scaleChanged);
        rule.setAvailableWidth(room.width());
        rule.setAvailableHeight(room.height());
        QCOMPARE(rule.scale(), scale);
        QCOMPARE(changed.size(), scale == 1.0 ? 0 : 1);
    }

    // 0.05 s a character: "", then one more character per tick, then the
    // timer stops. Characters are what a reader counts, not UTF-16 units.
    void typedLineGrowsOneCharacterPerTick_data()
    {
        QTest::addColumn<QString>("fullText");
        QTest::addColumn<QStringList>("sequence");
        QTest::newRow("greeting head") << QStringLiteral("How?") << QStringList {"H", "Ho", "How", "How?"};
        QTest::newRow("emoji and marks") << QStringLiteral("a\U0001F44B\U0001F3FDe\u0301!")
                                         << QStringList {"a", "a\U0001F44B\U0001F3FD", "a\U0001F44B\U0001F3FDe\u0301",
                                                         "a\U0001F44B\U0001F3FDe\u0301!"};
        QTest::newRow("empty") << QString() << QStringList {};
    }
    void typedLineGrowsOneCharacterPerTick()
    {
        QFETCH(QString, fullText);
        QFETCH(QStringList, sequence);
        TypingGreeting greeting;
        QCOMPARE(greeting.typingSpeedMs(), 50);
        greeting.setFullText(fullText);
        QCOMPARE(typedSequence(greeting), sequence);
        QCOMPARE(greeting.displayedText(), fullText);
        QVERIFY(greeting.hasStartAnimation());
    }

    void typedGreetingTakesAboutOneAndAQuarterSeconds()
    {
        TypingGreeting greeting;
        QCOMPARE(greeting.fullText(), QStringLiteral("How can I help you today?"));
        QElapsedTimer clock;
        clock.start();
        const QStringList seen = typedSequence(greeting);
        QCOMPARE(seen.size(), 25);
        QCOMPARE(seen.first(), QStringLiteral("H"));
        QCOMPARE(seen.at(13), QStringLiteral("How can I help"));
        QCOMPARE(seen.last(), QStringLiteral("How can I help you today?"));
        // 25 ticks plus the one that stops; never faster than the speed.
        QVERIFY2(clock.elapsed() >= 25 * 50, qPrintable(QString::number(clock.elapsed())));
    }

    // It types once per life of the chat view: showing the line again shows
    // it whole; only a rebuilt view (reset) types it again.
    void typedLineRestartsOnlyForANewView()
    {
        TypingGreeting greeting;
        greeting.setFullText(QStringLiteral("Hi you"));
        QCOMPARE(typedSequence(greeting).size(), 6);

        QSignalSpy texts(&greeting, &TypingGreeting::displayedTextChanged);
        greeting.lineShown();
        QVERIFY(!greeting.typing());
        QTest::qWait(200);
        QCOMPARE(texts.size(), 0);
        QCOMPARE(greeting.displayedText(), QStringLiteral("Hi you"));

        // Shown again while it is still typing: it carries on, no restart.
        // Slower typing, so a busy machine still sees it mid-line.
        greeting.setTypingSpeedMs(200);
        greeting.reset();
        QVERIFY(!greeting.hasStartAnimation());
        QCOMPARE(greeting.displayedText(), QString());
        greeting.lineShown();
        QTRY_VERIFY(!greeting.displayedText().isEmpty());
        const QString typed = greeting.displayedText();
        greeting.lineShown();
        QCOMPARE(greeting.displayedText(), typed);
        QTRY_VERIFY(!greeting.typing());
        QCOMPARE(greeting.displayedText(), QStringLiteral("Hi you"));

        // A view discarded mid-typing: the new one starts from nothing.
        greeting.reset();
        greeting.lineShown();
        QTRY_VERIFY(!greeting.displayedText().isEmpty());
        greeting.reset();
        QVERIFY(!greeting.typing());
        QTest::qWait(150);
        QCOMPARE(greeting.displayedText(), QString());
        QCOMPARE(typedSequence(greeting).size(), 6);
    }
};

PLOQ_TEST_MAIN(TestEmptyState)
#include "tst_emptystate.moc"
