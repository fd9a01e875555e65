// The math tutor's prompts, how a chosen one reaches the chat's editor, its
// web search rule and the rows' reveal.
#include "chat/mathtutor/mathtutor.h"
#include "chat/mathtutor/mathtutorprompts.h"
#include "chatharness.h"
#include "design/l10n/localizer.h"
#include "engine/chat/modelcapabilities.h"
#include "engine/session/attachments.h"
#include "testmain.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

class TestMathTutor : public ChatTestCase
{
    Q_OBJECT

private slots:
    void mathPromptsAreTheTwelveInOrder()
    {
        MathTutorPromptModel model;
        // Checks the model against the rules of QAbstractItemModel, and QtTest mode turns a breach
        // into a failure of this test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 12);
        QCOMPARE(model.index(0, 0).data(MathTutorPromptModel::ShortTextRole).toString(),
                 QStringLiteral("Master solving quadratic equations."));
        QCOMPARE(model.index(11, 0).data(MathTutorPromptModel::ShortTextRole).toString(),
                 QStringLiteral("Understand ratios and proportions clearly."));
        QVERIFY(model.index(4, 0)
                    .data(MathTutorPromptModel::LongTextRole)
                    .toString()
                    .startsWith(QStringLiteral("Calculate the area of a circle using the provided radius.")));
        // Delegates in QML reach the role by this name, so renaming it would break them without a
        // compile error.
        QCOMPARE(model.roleNames().value(MathTutorPromptModel::LongTextRole), QByteArray("longText"));
    }

    // A chosen prompt replaces the editor's text with the long prompt in the
    // chosen language; nothing is sent, attachments and web search stay.
    void mathPromptLandsInTheEditorInTheChosenLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("start");
        QTest::newRow("en") << "en" << 0 << "Explain how to solve quadratic equations step by step.";
        QTest::newRow("ja") << "ja" << 0 << QStringLiteral("二次方程式の解き方をステップごとに説明してください。");
        QTest::newRow("de, row 5") << "de" << 4 << "";
        QTest::newRow("ar, last") << "ar" << 11 << "";
    }
    void mathPromptLandsInTheEditorInTheChosenLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, row);
        QFETCH(QString, start);
        // Works on the harness's settings and serves to compute the expected text with the same
        // lookup by English key that translations use.
        Localizer localizer(&h->settings());
        HomeScreenViewModel &vm = h->vm();
        // A draft and web search are set first, so that replacing the one and keeping the other
        // can both be seen.
        vm.setInputFieldText(QStringLiteral("my own draft"));
        vm.setWebSearchEnabled(true);
        // Compared with the count after the choice instead of with zero, so earlier requests do
        // not matter.
        const int before = h->chatRequests().size();

        MathTutor tutor;
        tutor.setHomeScreenVM(&vm);
        tutor.setLanguage(language);
        tutor.choose(row);
        // The English long prompt is the key of the translation table, so the expected text
        // follows any change to the prompt list.
        const QString english = QString::fromUtf8(MathTutorPromptModel::prompts().at(row).longText);
        const QString expected = localizer.lookup(english, language);
        QCOMPARE(vm.inputFieldText(), expected);
        QVERIFY(vm.inputFieldText().startsWith(start));
        // Both sides of the comparison above come from the same table, so a missing translation
        // could pass there as English on both sides. For other languages the text must therefore
        // differ from its key.
        if (language != u"en")
            QVERIFY2(expected != english, "the table lacks this prompt");
        QVERIFY(vm.isWebSearchEnabled());
        QTest::qWait(100);
        QCOMPARE(h->chatRequests().size(), before);

        // Rows outside the list change nothing.
        tutor.choose(12);
        tutor.choose(-1);
        QCOMPARE(vm.inputFieldText(), expected);
    }

    // Unlike the chat bar, a pending plant photo alone leaves the tutor's web
    // search enabled; a file attached disables it.
    void mathWebSearchIgnoresAPlantPhoto()
    {
        HomeScreenViewModel &vm = h->vm();
        MathTutor tutor;
        // Without a view model there is no selected model to ask, and web search counts as
        // disabled.
        QVERIFY(tutor.webSearchDisabled());
        tutor.setHomeScreenVM(&vm);
        QString withSearch, withoutSearch;
        // Sorts each model's name into one of the two strings by its capability; later models
        // overwrite earlier ones, so the last of each kind is used. The check below needs the
        // catalogue to have both kinds.
        for (const RemoteModelItem &m : h->catalog().models())
            (ModelCapabilities::forModelId(m.modelId).webSearch ? withSearch : withoutSearch) = m.displayName;
        QVERIFY(!withSearch.isEmpty() && !withoutSearch.isEmpty());
        vm.setSelectedPlanText(withoutSearch);
        QVERIFY(tutor.webSearchDisabled());
        vm.setSelectedPlanText(withSearch);
        // Confirms that the pick took effect, so the next check is about the tutor's own rule and
        // not about a failed selection.
        QVERIFY(vm.selectedCapabilities().webSearch);
        QVERIFY(!tutor.webSearchDisabled());
        vm.attachments()->setSelectedPlantFileURL(QUrl::fromLocalFile(QStringLiteral("/tmp/plant.png")));
        QVERIFY(!tutor.webSearchDisabled());
        // Created after the plant photo was set, so it counts only the signals that the file
        // causes.
        QSignalSpy changed(&tutor, &MathTutor::webSearchDisabledChanged);
        vm.attachments()->setSelectedFileURL(QUrl::fromLocalFile(QStringLiteral("/tmp/file.pdf")));
        QVERIFY(changed.size() >= 1);
        QVERIFY(tutor.webSearchDisabled());
    }

    // Row i is revealed i x 0.1 s after the list shows; showing it again
    // hides every row and starts over.
    void mathRowsAreRevealedOneAfterTheOther()
    {
        MathTutor tutor;
        QElapsedTimer clock;
        // -1 marks a row not yet seen revealed; the slot below writes a time only over a negative
        // value, so each row keeps its first one.
        QList<qint64> revealedAt(12, -1);
        // One signal may cover several rows, so all twelve are looked at each time.
        connect(&tutor, &MathTutor::revealRevisionChanged, this, [&] {
            for (int i = 0; i < 12; ++i) {
                if (revealedAt[i] < 0 && tutor.isRevealed(i))
                    revealedAt[i] = clock.elapsed();
            }
        });
        // Started before the reveal, so the measured times can only err on the late side and the
        // lower bound below stays valid.
        clock.start();
        tutor.startReveal();
        // The last row is due after 11 x 0.1 s = 1.1 s; the rest of the 3 s is room for a slow
        // machine.
        QTRY_VERIFY_WITH_TIMEOUT(tutor.isRevealed(11), 3000);
        for (int i = 1; i < 12; ++i) {
            QVERIFY2(revealedAt[i] >= revealedAt[i - 1], qPrintable(QString::number(i)));
            // Allows 5 ms for timer rounding: row 11 may appear at 1095 ms at the earliest. There
            // is no upper bound per row, as a busy machine may be late.
            QVERIFY2(revealedAt[i] >= i * 100 - 5, qPrintable(QString::number(revealedAt[i])));
        }
        tutor.startReveal();
        // Checked straight after the call, before the event loop can run a timer, so the rows must
        // be hidden by startReveal itself.
        QVERIFY(!tutor.isRevealed(11));
        QVERIFY(!tutor.isRevealed(5));
        QTRY_VERIFY_WITH_TIMEOUT(tutor.isRevealed(11), 3000);
    }
};

PLOQ_TEST_MAIN(TestMathTutor)
#include "tst_mathtutor.moc"
