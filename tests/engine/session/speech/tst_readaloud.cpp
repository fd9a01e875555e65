/*
 * Drives ReadAloud through toggles, stops and utterance ends, checks which row then counts as
 * speaking, and checks how QtSpeechEngine converts rates, pitches and locales. With a
 * FakeSpeechEngine behind ReadAloud, a test reads the recorded utterances and decides through
 * end() when one finishes. The utterance number ties both sides together: ReadAloud hands it to
 * speak(), and an end that carries an older number must change nothing. The last two cases run
 * QtSpeechEngine itself, so they wait on the event loop with timeouts.
 */
#include "engine/session/readaloud.h"
#include "fakespeechengine.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QTextToSpeech>

class TestReadAloud : public QObject
{
    Q_OBJECT

private:
    struct Rig
    {
        // Must stay declared before readAloud: members are initialised in declaration order, and
        // the initialiser of readAloud reads this pointer.
        FakeSpeechEngine *fake = new FakeSpeechEngine;
        ReadAloud readAloud {fake};
    };

    // The row id is set exactly while speech is in progress.
    static void checkInvariant(const ReadAloud &r)
    {
        // Compares two booleans, so idle passes as true/true and speaking as false/false. By
        // default a failed QCOMPARE returns from this helper only; the calling test is marked as
        // failed but runs on.
        QCOMPARE(r.speechActiveRowID().isNull(), !r.isSpeakingResponse());
    }

private slots:
    void blankTextDoesNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("spaces and line breaks") << QStringLiteral("  \n\t \r\n ");
    }
    void blankTextDoesNothing()
    {
        QFETCH(QString, text);
        Rig rig;
        const QUuid a = QUuid::createUuid();
        const QUuid b = QUuid::createUuid();
        rig.readAloud.toggleSpeech(a, text, QStringLiteral("en-US"));
        QVERIFY(!rig.readAloud.isSpeakingResponse());
        QVERIFY(rig.fake->said.isEmpty());

        // A row that is speaking keeps speaking when a blank row is toggled.
        rig.readAloud.toggleSpeech(b, QStringLiteral("Answer"), QStringLiteral("en-US"));
        // Row a is idle and row b is speaking, so these two calls cover switching rows and
        // toggling off. With blank text neither happens: the text has to be checked before the
        // row, or the second call would stop b and stops would be 1.
        rig.readAloud.toggleSpeech(a, text, QStringLiteral("en-US"));
        rig.readAloud.toggleSpeech(b, text, QStringLiteral("en-US"));
        QVERIFY(rig.readAloud.isSpeaking(b));
        QCOMPARE(rig.fake->said.size(), 1);
        QCOMPARE(rig.fake->stops, 0);
    }

    void utteranceSettings()
    {
        Rig rig;
        const QUuid a = QUuid::createUuid();
        rig.readAloud.toggleSpeech(a, QStringLiteral("  # Title\n**bold** answer \n"), QStringLiteral("fr-FR"));
        QCOMPARE(rig.fake->said.size(), 1);
        // A reference into the recorded list. It holds only while nothing more is spoken, because
        // another append may move the elements.
        const SpeechUtterance &u = rig.fake->said.first().what;
        // Trimmed at both ends only; markup is read as it stands.
        QCOMPARE(u.text, QStringLiteral("# Title\n**bold** answer"));
        QCOMPARE(u.languageCode, QStringLiteral("fr-FR"));
        // On this scale 0.5 is normal speed, so 0.48 is slightly slower; qtScales() checks that it
        // becomes -0.04 for Qt.
        QCOMPARE(u.rate, 0.48f);
        QCOMPARE(u.pitchMultiplier, 1.0f);
        QVERIFY(rig.readAloud.isSpeaking(a));
        checkInvariant(rig.readAloud);
    }

    void toggleTransitions()
    {
        Rig rig;
        ReadAloud &r = rig.readAloud;
        // Both spies are attached before the first toggle, so their counts start from the idle
        // state.
        QSignalSpy rowSpy(&r, &ReadAloud::speechActiveRowIDChanged);
        QSignalSpy speakingSpy(&r, &ReadAloud::isSpeakingResponseChanged);
        const QUuid a = QUuid::createUuid();
        const QUuid b = QUuid::createUuid();

        r.toggleSpeech(a, QStringLiteral("First answer"), QStringLiteral("en-US"));
        QCOMPARE(r.speechActiveRowID(), a);
        QVERIFY(r.isSpeaking(a));
        QVERIFY(!r.isSpeaking(b));
        QCOMPARE(speakingSpy.size(), 1);

        // Another row: the first stops, the second speaks.
        r.toggleSpeech(b, QStringLiteral("Second answer"), QStringLiteral("en-US"));
        // Switching rows costs one stop() and one further speak(), from a single toggle.
        QCOMPARE(rig.fake->stops, 1);
        QVERIFY(!r.isSpeaking(a));
        QVERIFY(r.isSpeaking(b));
        QCOMPARE(rig.fake->said.size(), 2);
        checkInvariant(r);

        // The same row again: speech stops, both fields clear.
        r.toggleSpeech(b, QStringLiteral("Second answer"), QStringLiteral("en-US"));
        QCOMPARE(rig.fake->stops, 2);
        QVERIFY(!r.isSpeakingResponse());
        QVERIFY(r.speechActiveRowID().isNull());
        QVERIFY(!r.isSpeaking(b));
        QCOMPARE(rig.fake->said.size(), 2);
        // The row id takes three values in turn: a, b, null. The check is a lower bound because a
        // null between a and b, with its own signal, is allowed as well.
        QVERIFY(rowSpy.size() >= 3);
        checkInvariant(r);
    }

    void endOfSpeechReturnsToIdle()
    {
        Rig rig;
        const QUuid a = QUuid::createUuid();
        rig.readAloud.toggleSpeech(a, QStringLiteral("Answer"), QStringLiteral("en-US"));
        // end() emits the signal directly and the checks follow without a turn of the event loop,
        // so ReadAloud has to clear its state within that emit.
        rig.fake->end(rig.fake->said.last().utterance);
        QVERIFY(!rig.readAloud.isSpeakingResponse());
        QVERIFY(rig.readAloud.speechActiveRowID().isNull());
        // Nothing left to stop.
        QCOMPARE(rig.fake->stops, 0);
    }

    void lateEndOfReplacedUtteranceIsIgnored()
    {
        Rig rig;
        ReadAloud &r = rig.readAloud;
        const QUuid a = QUuid::createUuid();
        const QUuid b = QUuid::createUuid();
        r.toggleSpeech(a, QStringLiteral("First"), QStringLiteral("en-US"));
        // Taken before the next toggle, after which last() is the second utterance.
        const quint64 first = rig.fake->said.last().utterance;
        r.toggleSpeech(b, QStringLiteral("Second"), QStringLiteral("en-US"));
        const quint64 second = rig.fake->said.last().utterance;
        QVERIFY(first != second);

        // The stopped first utterance reports "ready" only now.
        rig.fake->end(first);
        // The fake already holds the second number as current, so end(first) leaves it busy and
        // merely emits the old number. ReadAloud must compare numbers to keep b speaking.
        QVERIFY(r.isSpeaking(b));

        // Same row spoken twice in a row: the first run's late end keeps the second.
        r.toggleSpeech(b, QStringLiteral("Second"), QStringLiteral("en-US"));
        // The first of these toggles stops b and this one starts it again. The row id is the same
        // as before, so only the utterance number can tell the second run's late end from the
        // third's.
        r.toggleSpeech(b, QStringLiteral("Second"), QStringLiteral("en-US"));
        const quint64 third = rig.fake->said.last().utterance;
        rig.fake->end(second);
        QVERIFY(r.isSpeaking(b));
        // The counterpart: the end of the current utterance does clear the state.
        rig.fake->end(third);
        QVERIFY(!r.isSpeakingResponse());
    }

    void stopSpeechIfNeeded()
    {
        Rig rig;
        const QUuid a = QUuid::createUuid();
        const QUuid other = QUuid::createUuid();
        rig.readAloud.toggleSpeech(a, QStringLiteral("Answer"), QStringLiteral("en-US"));
        rig.readAloud.stopSpeechIfNeeded(other);
        QVERIFY(rig.readAloud.isSpeaking(a));
        rig.readAloud.stopSpeechIfNeeded(a);
        QVERIFY(!rig.readAloud.isSpeakingResponse());
        QCOMPARE(rig.fake->stops, 1);
        // Stopping when idle is harmless.
        rig.readAloud.stopSpeaking();
        // Still 1: stopping while idle is not passed on to the engine.
        QCOMPARE(rig.fake->stops, 1);
    }

    // The rows fit 2 * rate - 1, limited to the range -1 to 1: 0.48 gives -0.04, and 3.0 would
    // give 5 but ends at 1.
    void qtScales_data()
    {
        QTest::addColumn<float>("rate");
        QTest::addColumn<double>("qtRate");
        QTest::newRow("read-aloud rate") << 0.48f << -0.04;
        QTest::newRow("normal") << 0.5f << 0.0;
        QTest::newRow("slowest") << 0.0f << -1.0;
        QTest::newRow("fastest") << 1.0f << 1.0;
        QTest::newRow("beyond") << 3.0f << 1.0;
    }
    void qtScales()
    {
        QFETCH(float, rate);
        QFETCH(double, qtRate);
        // A tolerance is needed because 0.48f widened to double is not exactly 0.48.
        QVERIFY(qAbs(QtSpeechEngine::toQtRate(rate) - qtRate) < 1e-6);
        // Pitch follows octaves rather than a straight line: doubling gives 1, halving gives -1,
        // unchanged gives 0.
        QCOMPARE(QtSpeechEngine::toQtPitch(1.0f), 0.0);
        QCOMPARE(QtSpeechEngine::toQtPitch(2.0f), 1.0);
        QCOMPARE(QtSpeechEngine::toQtPitch(0.5f), -1.0);
    }

    void voiceLocale_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QList<QLocale>>("available");
        QTest::addColumn<QString>("chosen"); // empty: none

        // fr_CA stands before fr_FR, so simply taking the first French entry would fail the bare
        // "fr" row.
        const QList<QLocale> several {QLocale(QStringLiteral("de_DE")), QLocale(QStringLiteral("fr_CA")),
                                      QLocale(QStringLiteral("en_US")), QLocale(QStringLiteral("fr_FR"))};
        QTest::newRow("exact") << QStringLiteral("fr-FR") << several << QStringLiteral("fr_FR");
        QTest::newRow("bare language, its usual country") << QStringLiteral("fr") << several << QStringLiteral("fr_FR");
        QTest::newRow("bare language, another country")
            << QStringLiteral("fr")
            << QList<QLocale> {QLocale(QStringLiteral("en_US")), QLocale(QStringLiteral("fr_CA"))}
            << QStringLiteral("fr_CA");
        QTest::newRow("missing falls back to en-US") << QStringLiteral("ja-JP") << several << QStringLiteral("en_US");
        QTest::newRow("garbage falls back to en-US") << QStringLiteral("zz-??") << several << QStringLiteral("en_US");
        QTest::newRow("no en-US either") << QStringLiteral("ja-JP") << QList<QLocale> {QLocale(QStringLiteral("de_DE"))}
                                         << QString();
        QTest::newRow("no voices") << QStringLiteral("en-US") << QList<QLocale> {} << QString();
    }
    void voiceLocale()
    {
        QFETCH(QString, code);
        QFETCH(QList<QLocale>, available);
        QFETCH(QString, chosen);
        const auto locale = QtSpeechEngine::chooseLocale(code, available);
        // Checked first, so that the name is read only from a locale that exists. QLocale::name()
        // joins with an underscore, which is why "fr-FR" is expected as "fr_FR".
        QCOMPARE(locale.has_value(), !chosen.isEmpty());
        if (locale)
            QCOMPARE(locale->name(), chosen);
    }

    // The real Qt engine: with an audio device the short text is spoken to its
    // end, without one flite fails at say(); either way speech returns to idle.
    void realEngineReturnsToIdle()
    {
        if (!QTextToSpeech::availableEngines().contains(QStringLiteral("flite")))
            QSKIP("the flite speech plugin is not installed");
        auto *engine = new QtSpeechEngine(QStringLiteral("flite"));
        ReadAloud r(engine);
        const QUuid a = QUuid::createUuid();
        const QUuid b = QUuid::createUuid();

        r.toggleSpeech(a, QStringLiteral("Hi."), QStringLiteral("en-US"));
        // Even when say() fails, the row must still count as speaking right after the toggle; the
        // timed wait below sees it end.
        QVERIFY(r.isSpeaking(a));
        QTRY_VERIFY_WITH_TIMEOUT(!r.isSpeakingResponse(), 20000);
        checkInvariant(r);
        const bool audible = engine->lastFailure().isEmpty();
        qInfo() << (audible ? "spoken to an audio device" : "no audio device:") << engine->lastFailure();

        // Replace a running utterance: the stopped one's late "ready" must not
        // end the new one.
        r.toggleSpeech(a, QStringLiteral("This is a longer sentence that is still being read."),
                       QStringLiteral("xx-YY"));
        QTest::qWait(150);
        r.toggleSpeech(b, QStringLiteral("Two, three, four, five, six."), QStringLiteral("en-US"));
        QVERIFY(r.isSpeaking(b));
        // Without a device the new utterance fails soon and may rightly be over after the wait, so
        // this check makes sense only when speech is audible.
        if (audible) {
            QTest::qWait(150);
            QVERIFY(r.isSpeaking(b));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!r.isSpeakingResponse(), 20000);
        checkInvariant(r);

        // A stop silences at once; nothing late revives it.
        r.toggleSpeech(a, QStringLiteral("One more sentence to stop."), QStringLiteral("en-US"));
        r.stopSpeaking();
        // Checked before the event loop runs again, so the engine must report idle as soon as
        // stopSpeaking() returns.
        QVERIFY(!engine->isBusy());
        QTest::qWait(300);
        QVERIFY(!r.isSpeakingResponse());
        checkInvariant(r);
    }

    // Without a usable engine the speech ends and the user is told once per
    // run, not at every further try.
    void missingEngineIsToldOnce()
    {
        ReadAloud r(new QtSpeechEngine(QStringLiteral("no-such-engine")));
        const QUuid a = QUuid::createUuid();
        QVERIFY(!r.speechEngineMissingAlert());
        r.toggleSpeech(a, QStringLiteral("Hello"), QStringLiteral("en-US"));
        QTRY_VERIFY_WITH_TIMEOUT(!r.isSpeakingResponse(), 5000);
        QVERIFY(r.speechActiveRowID().isNull());
        // Waited for separately, since the alert may be raised after the speaking state has
        // cleared.
        QTRY_VERIFY(r.speechEngineMissingAlert());

        r.setSpeechEngineMissingAlert(false); // the user closed the alert
        // Created after the alert is closed, so that change is not counted.
        QSignalSpy raised(&r, &ReadAloud::speechEngineMissingAlertChanged);
        r.toggleSpeech(a, QStringLiteral("Again"), QStringLiteral("en-US"));
        QTRY_VERIFY_WITH_TIMEOUT(!r.isSpeakingResponse(), 5000);
        // A new row id, because the alert is limited per run and not per row.
        r.toggleSpeech(QUuid::createUuid(), QStringLiteral("And again"), QStringLiteral("en-US"));
        QTRY_VERIFY_WITH_TIMEOUT(!r.isSpeakingResponse(), 5000);
        QVERIFY(!r.speechEngineMissingAlert());
        // Also catches an alert that was raised and lowered again in between, which the flag alone
        // would miss.
        QCOMPARE(raised.size(), 0);
    }
};

PLOQ_TEST_MAIN(TestReadAloud)
#include "tst_readaloud.moc"
