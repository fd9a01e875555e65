/*
 * Checks the logic behind the chat screen's extras by calling their C++ objects directly: the
 * empty state's scale and typed greeting, the export format choice, the math tutor and the model
 * picker. Each test builds the object it needs, drives it through setters or calls such as
 * lineShown(), choose() and pick(), then compares its state and the signals it sent. The tutor and
 * picker tests also hand over the HomeScreenViewModel from the base class, because a prompt or a
 * pick has to land there. Spies are created just before the step they measure, so moving one
 * changes what it counts.
 */
#include "chat/emptystate/emptystatescale.h"
#include "chat/emptystate/typinggreeting.h"
#include "chat/exportpopover/downloadformatchoice.h"
#include "chat/mathtutor/mathtutor.h"
#include "chat/mathtutor/mathtutorprompts.h"
#include "chat/modelpicker/modelpicker.h"
#include "chatharness.h"
#include "design/l10n/localizer.h"
#include "engine/session/attachments.h"
#include "testmain.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name without the suffix, which then runs once per row, so the two names must change
// together.
class TestChatExtras : public ChatTestCase
{
    Q_OBJECT

private:
    // Every text the line shows, in order, until it stops typing.
    static QStringList typedSequence(TypingGreeting &greeting)
    {
        // The handler is connected before lineShown() so that the first character cannot be
        // missed. It writes to this local list by reference, so it must be disconnected before
        // returning: callers go on typing with the same greeting, and a later tick would write to
        // a list that is gone.
        QStringList seen;
        const auto connection = QObject::connect(&greeting, &TypingGreeting::displayedTextChanged, &greeting,
                                                 [&] { seen << greeting.displayedText(); });
        greeting.lineShown();
        // A line that starts no typing ends the wait at once and gives an empty list. On a timeout
        // the extra entry makes the caller's comparison fail with a readable reason.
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
        // The base room is 1010 x 430. Here both ratios are 2, which is cut to the upper bound of
        // 1.3.
        QTest::newRow("double, upper bound") << QSizeF(2020, 860) << 1.3;
        // The width ratio is 505 / 1010 = 0.5 and the height ratio is 1. The smaller one wins and
        // is then raised to 0.75.
        QTest::newRow("half width, lower bound") << QSizeF(505, 430) << 0.75;
        QTest::newRow("wide: the smaller ratio wins") << QSizeF(1515, 430) << 1.0;
        QTest::newRow("tall: the smaller ratio wins") << QSizeF(1010, 900) << 1.0;
        // 1111 / 1010 is 1.1 and 516 / 430 is 1.2, so the width decides and neither bound applies.
        QTest::newRow("between the bounds") << QSizeF(1111, 516) << 1.1;
        // A room with a zero or negative side counts as not measured yet and gives 1, not the
        // lower bound of 0.75. Otherwise the block would start small and jump once its size is
        // known.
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
        // After this call only the width is known, so the scale must still be 1. The height then
        // brings it to its final value in one step, which is why at most one change is expected
        // below, and none where the result is 1.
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
        // The waving hand and its skin tone are two code points, and so are the e and its accent,
        // yet each pair must appear in one tick. The text has 8 UTF-16 units but takes only 4
        // steps; cutting by unit would show broken halves.
        QTest::newRow("emoji and marks") << QStringLiteral("a\U0001F44B\U0001F3FDe\u0301!")
                                         << QStringList {"a", "a\U0001F44B\U0001F3FD", "a\U0001F44B\U0001F3FDe\u0301",
                                                         "a\U0001F44B\U0001F3FDe\u0301!"};
        // With nothing to type the displayed text never changes, so no signal is recorded, but the
        // start animation still counts as done afterwards.
        QTest::newRow("empty") << QString() << QStringList {};
    }
    void typedLineGrowsOneCharacterPerTick()
    {
        QFETCH(QString, fullText);
        QFETCH(QStringList, sequence);
        TypingGreeting greeting;
        QCOMPARE(greeting.typingSpeedMs(), 50);
        greeting.setFullText(fullText);
        // The empty text at the start is not in the sequence, because the greeting already shows
        // nothing and so reports no change.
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
        // Entry i holds i + 1 characters, so entry 13 holds the first 14. Only a lower limit is
        // set on the time, since a busy machine may type more slowly.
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
        // At 50 ms a character this covers about four ticks, long enough for an unwanted restart
        // to show up in the spy.
        QTest::qWait(200);
        QCOMPARE(texts.size(), 0);
        QCOMPARE(greeting.displayedText(), QStringLiteral("Hi you"));

        // Shown again while it is still typing: it carries on, no restart.
        // Slower typing, so a busy machine still sees it mid-line.
        greeting.setTypingSpeedMs(200);
        // reset() clears the text and the start flag but does not type by itself; the next
        // lineShown() does that.
        greeting.reset();
        QVERIFY(!greeting.hasStartAnimation());
        QCOMPARE(greeting.displayedText(), QString());
        greeting.lineShown();
        QTRY_VERIFY(!greeting.displayedText().isEmpty());
        const QString typed = greeting.displayedText();
        greeting.lineShown();
        // No events are processed between reading the text and this check, so no tick can come in
        // between. A difference could only come from lineShown() itself.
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
        // The speed is still 200 ms, so six characters need about 1.2 s, well within the helper's
        // 5 s limit.
        QCOMPARE(typedSequence(greeting).size(), 6);
    }

    // PDF first; each card sets its own format; the button names it with the
    // export's four-letter extension for DOC; confirm hands on one format
    // and then asks to close.
    void exportChoiceDefaultsToPdfAndNamesItsExtension()
    {
        DownloadFormatChoice choice;
        QCOMPARE(choice.selectedFormat(), DownloadFormatChoice::FileFormat::Pdf);
        QCOMPARE(choice.extension(), QStringLiteral("PDF"));
        QSignalSpy downloads(&choice, &DownloadFormatChoice::download);
        // Both signals write to one list, because two separate spies would give the counts but not
        // which signal came first.
        QStringList order;
        connect(&choice, &DownloadFormatChoice::download, this, [&] { order << "download"; });
        connect(&choice, &DownloadFormatChoice::closeRequested, this, [&] { order << "close"; });

        // PDF comes last on purpose. The choice starts at PDF, so each row is a real change, and
        // the loop ends on PDF, which the check after it relies on. The label and the key differ
        // for the first row: the button says DOCX while the download signal carries "doc".
        const struct
        {
            DownloadFormatChoice::FileFormat format;
            const char *extension;
            const char *key;
        } rows[] = {{DownloadFormatChoice::FileFormat::Doc, "DOCX", "doc"},
                    {DownloadFormatChoice::FileFormat::Txt, "TXT", "txt"},
                    {DownloadFormatChoice::FileFormat::Pdf, "PDF", "pdf"}};
        for (const auto &row : rows) {
            choice.setSelectedFormat(row.format);
            QCOMPARE(choice.extension(), QLatin1String(row.extension));
            downloads.clear();
            order.clear();
            choice.confirm();
            QCOMPARE(downloads.size(), 1);
            QCOMPARE(downloads.first().first().toString(), QLatin1String(row.key));
            QCOMPARE(order, (QStringList {"download", "close"}));
        }
        // Choosing the chosen card again changes nothing.
        QSignalSpy changed(&choice, &DownloadFormatChoice::selectedFormatChanged);
        choice.setSelectedFormat(DownloadFormatChoice::FileFormat::Pdf);
        QCOMPARE(changed.size(), 0);
        // Another format is chosen first so that reset() has something to undo.
        choice.setSelectedFormat(DownloadFormatChoice::FileFormat::Txt);
        choice.reset();
        QCOMPARE(choice.extension(), QStringLiteral("PDF"));
    }

    void mathPromptsAreTheTwelveInOrder()
    {
        MathTutorPromptModel model;
        // The tester checks the model's structure now and again on each change it signals, and
        // reports a broken rule as a test failure.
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
        // A QML delegate reads a role by this name, so a rename would not show up when compiling.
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
        // Rows count from 0, so 4 is the fifth prompt and 11 the last of the twelve.
        QTest::newRow("de, row 5") << "de" << 4 << "";
        QTest::newRow("ar, last") << "ar" << 11 << "";
    }
    void mathPromptLandsInTheEditorInTheChosenLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, row);
        QFETCH(QString, start);
        Localizer localizer(&h->settings());
        HomeScreenViewModel &vm = h->vm();
        vm.setInputFieldText(QStringLiteral("my own draft"));
        vm.setWebSearchEnabled(true);
        // Counted before the choice, so requests already made do not matter; only a new one would
        // break the comparison below.
        const int before = h->chatRequests().size();

        MathTutor tutor;
        tutor.setHomeScreenVM(&vm);
        tutor.setLanguage(language);
        tutor.choose(row);
        const QString english = QString::fromUtf8(MathTutorPromptModel::prompts().at(row).longText);
        const QString expected = localizer.lookup(english, language);
        QCOMPARE(vm.inputFieldText(), expected);
        QVERIFY(vm.inputFieldText().startsWith(start));
        // If the lookup handed back the English text, the comparison above would pass with nothing
        // translated. This check rules that out.
        if (language != u"en")
            QVERIFY2(expected != english, "the table lacks this prompt");
        QVERIFY(vm.isWebSearchEnabled());
        // Gives a request sent by mistake time to arrive before the count is compared.
        QTest::qWait(100);
        QCOMPARE(h->chatRequests().size(), before);

        // Rows outside the list change nothing.
        tutor.choose(12);
        // With twelve prompts the valid rows are 0 to 11, so 12 and -1 are the nearest values
        // outside on either side.
        tutor.choose(-1);
        QCOMPARE(vm.inputFieldText(), expected);
    }

    // Unlike the chat bar, a pending plant photo alone leaves the tutor's web
    // search enabled; a file attached disables it.
    void mathWebSearchIgnoresAPlantPhoto()
    {
        HomeScreenViewModel &vm = h->vm();
        MathTutor tutor;
        // Without a view model there is no model to ask about, so web search starts out disabled.
        QVERIFY(tutor.webSearchDisabled());
        tutor.setHomeScreenVM(&vm);
        QString withSearch, withoutSearch;
        // The condition picks which of the two strings receives the name, so each ends up with the
        // last model of its kind. The test needs both kinds in the catalogue, which the next check
        // makes sure of.
        for (const RemoteModelItem &m : h->catalog().models())
            (ModelCapabilities::forModelId(m.modelId).webSearch ? withSearch : withoutSearch) = m.displayName;
        QVERIFY(!withSearch.isEmpty() && !withoutSearch.isEmpty());
        vm.setSelectedPlanText(withoutSearch);
        QVERIFY(tutor.webSearchDisabled());
        vm.setSelectedPlanText(withSearch);
        QVERIFY(vm.selectedCapabilities().webSearch);
        QVERIFY(!tutor.webSearchDisabled());
        vm.attachments()->setSelectedPlantFileURL(QUrl::fromLocalFile(QStringLiteral("/tmp/plant.png")));
        QVERIFY(!tutor.webSearchDisabled());
        // Created after the plant photo is set, so it counts only what the attached file causes.
        // The signal matters as much as the value, because a QML binding reads the property again
        // only when told.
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
        QList<qint64> revealedAt(12, -1);
        // One signal serves all the rows, so the handler looks through the list and notes the time
        // for those newly revealed. The -1 marks a row not seen yet, which keeps the first time
        // and ignores later signals.
        connect(&tutor, &MathTutor::revealRevisionChanged, this, [&] {
            for (int i = 0; i < 12; ++i) {
                if (revealedAt[i] < 0 && tutor.isRevealed(i))
                    revealedAt[i] = clock.elapsed();
            }
        });
        // Started before the reveal, so a measured time cannot come out shorter than the real
        // delay.
        clock.start();
        tutor.startReveal();
        QTRY_VERIFY_WITH_TIMEOUT(tutor.isRevealed(11), 3000);
        for (int i = 1; i < 12; ++i) {
            QVERIFY2(revealedAt[i] >= revealedAt[i - 1], qPrintable(QString::number(i)));
            // Allows 5 ms of slack: row 3 is due at 300 ms and must not appear before 295 ms. Late
            // rows are accepted, as two of them may share one signal on a slow machine.
            QVERIFY2(revealedAt[i] >= i * 100 - 5, qPrintable(QString::number(revealedAt[i])));
        }
        tutor.startReveal();
        QVERIFY(!tutor.isRevealed(11));
        QVERIFY(!tutor.isRevealed(5));
        QTRY_VERIFY_WITH_TIMEOUT(tutor.isRevealed(11), 3000);
    }

    // Before any list or choice the button names nothing; with a list but no
    // stored choice the first model is shown and its row is chosen.
    void shownNameFollowsChoiceThenCatalogue()
    {
        HomeScreenViewModel &vm = h->vm();
        ModelPicker picker;
        QCOMPARE(picker.shownName(), QString());
        // The shown name is empty here too, but an empty name must not count as a chosen row.
        QVERIFY(!picker.isSelected(QString()));

        picker.setCatalog(&h->catalog());
        picker.setHomeScreenVM(&vm);
        // Clears the stored choice, which makes the picker fall back to the first model in the
        // catalogue.
        vm.setSelectedPlan(std::nullopt);
        const QString first = h->catalog().models().first().displayName;
        QCOMPARE(picker.shownName(), first);
        QVERIFY(picker.isSelected(first));

        // A stored choice no longer in the list is still shown; no row is chosen
        // unless the document generator's choice names one.
        QSignalSpy changed(&picker, &ModelPicker::choiceChanged);
        vm.setSelectedPlanText(QStringLiteral("Retired Model"));
        QVERIFY(changed.size() >= 1);
        QCOMPARE(picker.shownName(), QStringLiteral("Retired Model"));
        for (const RemoteModelItem &m : h->catalog().models())
            QVERIFY2(!picker.isSelected(m.displayName), qPrintable(m.displayName));
        const QString last = h->catalog().models().last().displayName;
        picker.setDocumentPlan(last);
        QVERIFY(picker.isSelected(last));
        // The fallback to the first row applies only when no choice is stored, so a retired name
        // must not bring it back.
        QVERIFY(!picker.isSelected(first));
    }

    // The popover's rows follow the catalogue and report which rows are
    // chosen; a pick changes `isSelected` on the rows.
    void pickerRowsFollowCatalogueAndChoice()
    {
        HomeScreenViewModel &vm = h->vm();
        ModelPicker picker;
        ModelPickerRows *rows = picker.rows();
        // Attached while the list is still empty, so the change to a filled list is checked as
        // well.
        QAbstractItemModelTester tester(rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(rows->rowCount(), 0);
        picker.setHomeScreenVM(&vm);
        picker.setCatalog(&h->catalog());
        const QList<RemoteModelItem> models = h->catalog().models();
        QCOMPARE(rows->rowCount(), models.size());
        // The test picks the second row and expects the first to be unchosen, so it needs at least
        // two models.
        QVERIFY(models.size() >= 2);
        for (int i = 0; i < models.size(); ++i) {
            const QModelIndex index = rows->index(i);
            QCOMPARE(index.data(ModelPickerRows::HeadingTitleRole).toString(), models.at(i).displayName);
            QCOMPARE(index.data(ModelPickerRows::SubTitleRole).toString(), models.at(i).subTitle);
            QCOMPARE(index.data(ModelPickerRows::IsNewRole).toBool(), models.at(i).isNew);
            QCOMPARE(index.data(ModelPickerRows::PickerRole).value<ModelPicker *>(), &picker);
        }
        QSignalSpy changed(rows, &QAbstractItemModel::dataChanged);
        picker.pick(models.at(1).displayName);
        QVERIFY(changed.size() >= 1);
        // The third argument of dataChanged is the list of changed roles. A view may refresh only
        // the roles listed there, so leaving out the selected role would keep the old mark on
        // screen.
        QVERIFY(changed.last().at(2).value<QList<int>>().contains(ModelPickerRows::IsSelectedRole));
        QVERIFY(rows->index(1).data(ModelPickerRows::IsSelectedRole).toBool());
        QVERIFY(!rows->index(0).data(ModelPickerRows::IsSelectedRole).toBool());
        // Taking the catalogue away must empty the rows, not leave entries from the old one
        // behind.
        picker.setCatalog(nullptr);
        QCOMPARE(rows->rowCount(), 0);
    }

    // A pick sets both choices, closes the popover, and the next request
    // carries the picked model.
    void pickChangesWhatTheNextRequestCarries()
    {
        HomeScreenViewModel &vm = h->vm();
        ModelPicker picker;
        picker.setHomeScreenVM(&vm);
        picker.setCatalog(&h->catalog());
        picker.toggle();
        QVERIFY(picker.popoverOpen());
        QSignalSpy docPicked(&picker, &ModelPicker::documentPlanPicked);

        picker.pick(QStringLiteral("Gemini 2.5 Pro"));
        QCOMPARE(vm.selectedPlanText(), QStringLiteral("Gemini 2.5 Pro"));
        QCOMPARE(picker.documentPlan(), QStringLiteral("Gemini 2.5 Pro"));
        QCOMPARE(docPicked.size(), 1);
        QCOMPARE(docPicked.first().first().toString(), QStringLiteral("Gemini 2.5 Pro"));
        QVERIFY(!picker.popoverOpen());

        QVERIFY(m_standIn->pushFault({{"answer", "Fine."}}));
        vm.sendPromptAPIGemini(QStringLiteral("Which model?"), QString());
        // The request must have finished before the last recorded one is read, or the check could
        // look at an earlier request.
        QVERIFY(h->waitIdle());
        // The pick is made by display name, while the request carries the model's id.
        QCOMPARE(h->chatRequests().last().value("model").toString(), QStringLiteral("gemini-2.5-pro"));

        // Picking the chosen row again changes nothing but still closes.
        picker.toggle();
        // Created after the first pick, so it counts only the repeated one. Closing must not
        // depend on a change, or a second click on the chosen row would leave the popover open.
        QSignalSpy planSpy(&vm, &HomeScreenViewModel::selectedPlanChanged);
        picker.pick(QStringLiteral("Gemini 2.5 Pro"));
        QCOMPARE(planSpy.size(), 0);
        QVERIFY(!picker.popoverOpen());
    }
};

// The class is declared in a .cpp file, so the code moc generates for it has to be included after
// it; without that include its signals and slots machinery would be missing at link time.
PLOQ_TEST_MAIN(TestChatExtras)
#include "tst_chatextras.moc"
