// The screens' own logic: heading emoji, card widths, the category tracking
// of the prompt list and the styled paragraphs of a growing result.
#include "testmain.h"
#include "writing/documents/docpromptcatalogmodel.h"
#include "writing/screens/doccategorytracker.h"
#include "writing/screens/headingtext.h"
#include "writing/screens/styledblocksmodel.h"

#include <QAbstractItemModelTester>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <limits>

using namespace ploq::writing;

namespace {
// Headings depend only on the position while ids are new on each call, so two catalogues of equal
// size differ by their ids alone. Prompts stay empty, as the tracker tests need only the rows.
QList<AIDocPromptsModel> catalogue(int count)
{
    QList<AIDocPromptsModel> result;
    for (int i = 0; i < count; ++i) {
        AIDocPromptsModel category;
        category.id = QUuid::createUuid();
        category.heading = QStringLiteral("Group %1").arg(i);
        result.append(category);
    }
    return result;
}
constexpr qreal None = std::numeric_limits<qreal>::quiet_NaN();
}

class TestScreenText : public QObject
{
    Q_OBJECT

private slots:
    void headingSplit_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("icon"); // "-" for none
        QTest::addColumn<QString>("title");
        QTest::newRow("emoji and word") << QStringLiteral("📄 Reports") << QStringLiteral("📄")
                                        << QStringLiteral("Reports");
        QTest::newRow("extra spaces trimmed")
            << QStringLiteral("📄   Reports  ") << QStringLiteral("📄") << QStringLiteral("Reports");
        // The prefix ends at the first space, so a second emoji belongs to the title.
        QTest::newRow("only first emoji word")
            << QStringLiteral("📄 📊 Charts") << QStringLiteral("📄") << QStringLiteral("📊 Charts");
        QTest::newRow("no space") << QStringLiteral("📄") << QStringLiteral("-") << QStringLiteral("📄");
        // The leading space makes the first word empty; with no prefix found, the heading comes
        // back untouched, spaces included.
        QTest::newRow("leading space") << QStringLiteral(" 📄 Reports") << QStringLiteral("-")
                                       << QStringLiteral(" 📄 Reports");
        QTest::newRow("plain word untrimmed")
            << QStringLiteral("Plain words ") << QStringLiteral("-") << QStringLiteral("Plain words ");
        // Unicode gives both digits and # the Emoji property, yet a number counts as a prefix and
        // # does not, so that property alone does not describe the rule.
        QTest::newRow("year counts") << QStringLiteral("2024 Plans") << QStringLiteral("2024")
                                     << QStringLiteral("Plans");
        QTest::newRow("hash never") << QStringLiteral("# Notes") << QStringLiteral("-") << QStringLiteral("# Notes");
        QTest::newRow("letters then emoji")
            << QStringLiteral("ab🚀 Launch") << QStringLiteral("ab🚀") << QStringLiteral("Launch");
        QTest::newRow("copyright sign") << QStringLiteral("© Legal") << QStringLiteral("©") << QStringLiteral("Legal");
        // Trimming the title removes spaces but leaves a line break, unlike a general whitespace
        // trim.
        QTest::newRow("line break kept") << QStringLiteral("📄 Reports\n") << QStringLiteral("📄")
                                         << QStringLiteral("Reports\n");
        // Several code points linked by a joiner must stay together as one prefix.
        QTest::newRow("flag with joiners")
            << QStringLiteral("👩‍💻 Code") << QStringLiteral("👩‍💻") << QStringLiteral("Code");
    }
    void headingSplit()
    {
        QFETCH(QString, heading);
        QFETCH(QString, icon);
        QFETCH(QString, title);
        const auto prefix = emojiPrefix(heading);
        QCOMPARE(prefix.value_or(QStringLiteral("-")), icon);
        QCOMPARE(strippedOfLeadingEmoji(heading), title);
    }

    void cardWidthStaysWithinBounds()
    {
        // The system font differs between machines, so only the bounds are fixed numbers here; the
        // width in between is measured with the same font.
        QFont font(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
        font.setPixelSize(13);
        QCOMPARE(cardTextWidth(QStringLiteral("Hi"), font), 200.0);
        // A single word without break points, far wider than the upper bound, so wrapping cannot
        // narrow it.
        QCOMPARE(cardTextWidth(QString(400, u'w'), font), 350.0);
        QCOMPARE(cardTextWidth(QString(), font), 200.0);
        // Between the bounds: the measured width rounded up, plus one.
        QString title = QStringLiteral("A");
        const QFontMetricsF metrics(font);
        while (metrics.horizontalAdvance(title) < 260)
            title += u'n';
        // Uses the upper bound as the wrapping width and a height that is unlimited in practice.
        const qreal measured = metrics.boundingRect(QRectF(0, 0, 350, 1e6), Qt::TextWordWrap, title).width();
        // Guards the next comparison: outside this range a bound would replace the measured width.
        // The limit is 349 because of the rounding: 348.2 becomes 349 plus one, 350, which still
        // fits, while 349.1 would give 351.
        QVERIFY(measured > 200 && measured < 349);
        QCOMPARE(cardTextWidth(title, font), std::ceil(measured) + 1);
    }

    void scrollPositionsPickTheLastReachedSection_data()
    {
        QTest::addColumn<QList<qreal>>("tops");
        QTest::addColumn<int>("selected");
        QTest::newRow("at rest") << QList<qreal> {12, 300, 600} << 0;
        // All three tops are at or above 40, so the last one wins although the section at 10 lies
        // closer to the start of the view.
        QTest::newRow("last reached, not nearest") << QList<qreal> {-500, 10, 40} << 2;
        QTest::newRow("exactly 40 counts") << QList<qreal> {-200, 40, 300} << 1;
        // No top is at or below 40, so the first section with a number is taken: index 1 at 80.
        QTest::newRow("none reached: first reporting") << QList<qreal> {None, 80, 300} << 1;
        QTest::newRow("missing sections skipped") << QList<qreal> {-300, None, 20} << 2;
        QTest::newRow("nothing reported keeps it") << QList<qreal> {None, None, None} << 0;
    }
    void scrollPositionsPickTheLastReachedSection()
    {
        QFETCH(QList<qreal>, tops);
        QFETCH(int, selected);
        DocPromptCatalogModel model;
        model.setCategories(catalogue(3));
        DocCategoryTracker tracker;
        tracker.setCatalog(&model);
        // Setting the catalogue already selects 0, so the rows that expect 1 or 2 are the ones
        // proving that positions move the selection.
        QCOMPARE(tracker.selectedIndex(), 0);
        tracker.updateSelection(tops);
        QCOMPARE(tracker.selectedIndex(), selected);
    }

    void chipTapHoldsTheSelectionWhileTheListGlides()
    {
        DocPromptCatalogModel model;
        model.setCategories(catalogue(4));
        DocCategoryTracker tracker;
        tracker.setCatalog(&model);
        QSignalSpy scrolls(&tracker, &DocCategoryTracker::scrollToSection);

        // A tap selects at once, asks the view to scroll and starts a period in which reported
        // positions are ignored.
        tracker.selectByChip(3);
        QCOMPARE(tracker.selectedIndex(), 3);
        QCOMPARE(scrolls.count(), 1);
        QCOMPARE(scrolls.first().first().toInt(), 3);
        QVERIFY(tracker.isScrollingToCategory());
        // Passing sections on the way do not take the selection.
        tracker.updateSelection({-400, 0, 200, 500});
        // By position alone the section at 0 would be chosen, which is index 1; the running scroll
        // keeps 3.
        QCOMPARE(tracker.selectedIndex(), 3);
        // The same chip again still scrolls.
        tracker.selectByChip(3);
        QCOMPARE(scrolls.count(), 2);

        // The hold ends by itself, with no call from the view; the macro keeps the event loop
        // running while it waits.
        QTRY_VERIFY_WITH_TIMEOUT(!tracker.isScrollingToCategory(), 2000);
        tracker.updateSelection({-400, -100, 20, 500});
        // Positions count again: 20 is the last top within 40, hence index 2.
        QCOMPARE(tracker.selectedIndex(), 2);
        // Out-of-range chips do nothing.
        tracker.selectByChip(9);
        QCOMPARE(tracker.selectedIndex(), 2);
    }

    void reloadedCatalogueStartsAtItsFirstCategory()
    {
        DocPromptCatalogModel model;
        DocCategoryTracker tracker;
        tracker.setCatalog(&model);
        // With no categories the selection is -1, and an empty list of positions leaves it there.
        QCOMPARE(tracker.selectedIndex(), -1);
        tracker.updateSelection({});
        QCOMPARE(tracker.selectedIndex(), -1);

        model.setCategories(catalogue(3));
        // The tracker follows the model it was given; setCatalog() is not called again after the
        // rows change.
        QCOMPARE(tracker.selectedIndex(), 0);
        tracker.updateSelection({-300, -100, 10});
        QCOMPARE(tracker.selectedIndex(), 2);
        model.setCategories(catalogue(3)); // new ids
        // Same size and headings as before, so keeping the old index would go unnoticed without
        // this check; a reload must go back to the start.
        QCOMPARE(tracker.selectedIndex(), 0);
        model.setCategories({});
        QCOMPARE(tracker.selectedIndex(), -1);
    }

    void paragraphsJoinBackToTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << QString() << 0;
        // A single line break does not split; a paragraph ends only at a blank line.
        QTest::newRow("one") << QStringLiteral("# Title\nline") << 1;
        QTest::newRow("three") << QStringLiteral("a\n\nb\n\n\nc") << 3;
        // Blank lines at the end do not open an empty paragraph.
        QTest::newRow("trailing blank") << QStringLiteral("a\n\n") << 1;
    }
    void paragraphsJoinBackToTheText()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        const QStringList parts = StyledBlocksModel::splitParagraphs(text);
        QCOMPARE(parts.size(), count);
        // Joining with nothing in between must restore the text, so the blank lines have to stay
        // inside the parts, even a run of three line breaks.
        QCOMPARE(parts.join(QString()), text);
    }

    void growingTextTouchesOnlyItsLastParagraph()
    {
        StyledBlocksModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

        QString text = QStringLiteral("## Plan\n\n**Bold** start");
        model.setText(text);
        QCOMPARE(model.rowCount(), 2);
        const QString firstHtml = model.data(model.index(0), StyledBlocksModel::HtmlRole).toString();
        // Looks for any # in the HTML, so besides a leftover heading mark a hex colour would fail
        // it too.
        QVERIFY(!firstHtml.contains(u'#'));
        QVERIFY(!model.data(model.index(1), StyledBlocksModel::HtmlRole).toString().contains(QLatin1String("**")));

        // A streamed piece extends the last paragraph only.
        changed.clear();
        inserted.clear();
        text += QStringLiteral(" and more");
        model.setText(text);
        // Exactly one change, on row 1, and no insertion: the finished first paragraph is not
        // announced again while text streams in.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).value<QModelIndex>().row(), 1);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(model.data(model.index(0), StyledBlocksModel::HtmlRole).toString(), firstHtml);

        // A new paragraph is a new row; the earlier rows stay untouched.
        changed.clear();
        text += QStringLiteral("\n\n- item");
        model.setText(text);
        QCOMPARE(model.rowCount(), 3);
        // The spy was not cleared for this step because the one before ended at zero, so this
        // single insertion belongs to the new paragraph.
        QCOMPARE(inserted.count(), 1);
        // Row 1 is now followed by a blank line, yet that must not be announced as a change to it.
        QVERIFY(changed.isEmpty());

        // Emptied (a reset): no rows.
        model.setText(QString());
        QCOMPARE(model.rowCount(), 0);
    }
};

PLOQ_TEST_MAIN(TestScreenText)
#include "tst_screentext.moc"
