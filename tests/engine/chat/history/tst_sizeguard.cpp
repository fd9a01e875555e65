/*
 * These tests pin down how a request's size is estimated and how apply() makes it fit a limit.
 * apply() fills chatHistory with the summary's items followed by the history. While the estimate
 * is above the limit, it drops the oldest items and halves the summary, pass by pass, until the
 * request fits or nothing is left to cut. Outcome reports the history size after each pass and the
 * summary that was kept. The prompt, the model and the attachments are never cut.
 */
#include "engine/chat/requestsizeguard.h"
#include "testmain.h"

#include <QTest>

using namespace RequestSizeGuard;

namespace {
// Roles alternate starting with "user", and "item 0" is the oldest, so the texts show which end
// was cut.
QList<GeminiChatHistoryItem> historyOf(int count)
{
    QList<GeminiChatHistoryItem> items;
    for (int i = 0; i < count; ++i)
        items.append({i % 2 ? QStringLiteral("model") : QStringLiteral("user"),
                      {GeminiChatHistoryPart {QStringLiteral("item %1").arg(i)}}});
    return items;
}
}

class TestSizeGuard : public QObject
{
    Q_OBJECT

private slots:
    // Expected sizes worked out by hand: B = UTF-8 bytes of prompt, system
    // prompt, model, image and file, plus 256, plus per history item its role
    // + 48 and per part its text + 16; the estimate is 4 * ceil(B / 3) + 256.
    void estimate_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("systemPrompt");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("attachments"); // image, then file; "<none>" for absent
        QTest::addColumn<QList<QStringList>>("history"); // role, then its parts
        QTest::addColumn<qint64>("expected");
        // A marker string is needed because the column holds plain strings, while an absent
        // attachment and an empty one have to stay distinct.
        const QStringList none {"<none>", "<none>"};
        // B = 256 makes 86 groups of three, so 4 * 86 + 256 = 600. One or two more bytes still fit
        // into 86 groups; 259 bytes need 87, which gives 604.
        QTest::newRow("empty request") << ""
                                       << ""
                                       << "" << none << QList<QStringList> {} << qint64(600);
        QTest::newRow("one byte rounds up") << "a"
                                            << ""
                                            << "" << none << QList<QStringList> {} << qint64(600);
        QTest::newRow("two bytes") << "ab"
                                   << ""
                                   << "" << none << QList<QStringList> {} << qint64(600);
        QTest::newRow("three bytes start a new group") << "abc"
                                                       << ""
                                                       << "" << none << QList<QStringList> {} << qint64(604);
        // Prompt 6, system prompt 3, model 4 and image 4 bytes plus 256 make 273. The item adds 4
        // + 48, then 2 + 16 and 0 + 16 for its parts, so B = 359 and 4 * 120 + 256 = 736. The
        // empty part still costs its 16.
        QTest::newRow("multi-byte texts, image, empty part")
            << QStringLiteral("h\u00e9llo") << "sys" << QStringLiteral("m\u20ac")
            << QStringList {QStringLiteral("\U0001F600"), "<none>"} << QList<QStringList> {{"user", "ab", ""}}
            << qint64(736);
        QTest::newRow("present but empty file adds nothing")
            << QStringLiteral("h\u00e9llo") << "sys" << QStringLiteral("m\u20ac")
            << QStringList {QStringLiteral("\U0001F600"), ""} << QList<QStringList> {{"user", "ab", ""}} << qint64(736);
        // 256 + (5 + 48) + (1 + 16) + (2 + 16) = 344 bytes, which is 115 groups, so 4 * 115 + 256
        // = 716.
        QTest::newRow("one item, two parts") << ""
                                             << ""
                                             << "" << none << QList<QStringList> {{"model", "x", "yz"}} << qint64(716);
    }

    void estimate()
    {
        QFETCH(QString, prompt);
        QFETCH(QString, systemPrompt);
        QFETCH(QString, model);
        QFETCH(QStringList, attachments);
        QFETCH(QList<QStringList>, history);
        QFETCH(qint64, expected);
        PostRequestGemini r;
        r.prompt = prompt;
        r.systemPrompt = systemPrompt;
        r.model = model;
        if (attachments.at(0) != QLatin1String("<none>"))
            r.image = attachments.at(0);
        if (attachments.at(1) != QLatin1String("<none>"))
            r.file = attachments.at(1);
        for (const QStringList &item : history) {
            GeminiChatHistoryItem it {item.first(), {}};
            for (const QString &text : item.mid(1))
                it.parts.append(GeminiChatHistoryPart {text});
            r.chatHistory.append(it);
        }
        QCOMPARE(estimatedWireBytes(r), expected);
        r.isWebSearchEnabled = !r.isWebSearchEnabled; // the flag adds nothing
        QCOMPARE(estimatedWireBytes(r), expected);
    }

    // B = 23,592,768 estimates exactly 31,457,280 and passes; one byte more shrinks.
    void limitIsInclusive()
    {
        const QString summary = QStringLiteral("a summary");
        const QList<GeminiChatHistoryItem> history = historyOf(2);
        // Adds up everything but the image, so that the image can fill B to the exact byte.
        // Counting parts[0] is enough because these items have one part each.
        qint64 b0 = 256;
        for (const GeminiChatHistoryItem &it : summaryHistoryItems(summary) + history)
            b0 += utf8Length(it.role) + 48 + utf8Length(it.parts[0].text) + 16;

        PostRequestGemini r;
        // 'A' is one byte in UTF-8, so the character count equals the byte count.
        r.image = QString(23592768 - b0, u'A');
        Outcome out = apply(r, summary, history);
        QCOMPARE(estimatedWireBytes(r), MaxWireBytes);
        QVERIFY(out.historySizesPerPass.isEmpty());
        // Two items for the summary and two from the history: nothing was cut.
        QCOMPARE(r.chatHistory.size(), 4);

        // The extra byte opens a new group of three, which lifts the estimate by 4 to 31,457,284.
        r.image->append(u'A');
        // The full summary and history are passed again, and chatHistory is rebuilt from them
        // instead of being added to.
        out = apply(r, summary, history);
        QCOMPARE(out.historySizesPerPass.size(), 1);
        QCOMPARE(r.chatHistory.size(), 3); // shorter summary's two items + the newer item
    }

    void dropsAQuarterOfTheOldestItems_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<QList<qsizetype>>("firstPasses");
        // Each pass drops a quarter rounded down, but at least one item: 40 loses 10, 30 loses 7
        // and 23 loses 5. With 3 items a quarter rounds down to 0, so the minimum of one applies
        // and the loop still ends.
        QTest::newRow("40 items") << 40 << QList<qsizetype> {30, 23, 18};
        QTest::newRow("3 items") << 3 << QList<qsizetype> {2, 1, 0};
        QTest::newRow("8 items") << 8 << QList<qsizetype> {6, 5, 4};
    }

    void dropsAQuarterOfTheOldestItems()
    {
        QFETCH(int, items);
        QFETCH(QList<qsizetype>, firstPasses);
        PostRequestGemini r;
        const QList<GeminiChatHistoryItem> history = historyOf(items);
        // No request can meet a limit of 0, since even an empty one is estimated at 600, so the
        // passes run until the history is gone.
        const Outcome out = apply(r, QString(), history, /*limit*/ 0);
        QCOMPARE(out.historySizesPerPass.mid(0, firstPasses.size()), firstPasses);
        QCOMPARE(out.historySizesPerPass.last(), 0);
        QVERIFY(r.chatHistory.isEmpty());
    }

    void keepsTheNewestItems()
    {
        PostRequestGemini r;
        const QList<GeminiChatHistoryItem> history = historyOf(8);
        // The limit is the exact size of a request with the six newest items, so the first pass,
        // from 8 to 6, has to be enough.
        const qint64 sizeWithSix = [&] {
            PostRequestGemini probe;
            probe.chatHistory = history.mid(2);
            return estimatedWireBytes(probe);
        }();
        apply(r, QString(), history, sizeWithSix);
        QCOMPARE(r.chatHistory, history.mid(2));
    }

    // Halving counts user-perceived characters, never splitting one.
    void halvesTheSummaryByCharacters()
    {
        // One visible character made of two UTF-16 units. Nine of them are 18 units, so halving by
        // units would cut the fifth from its accent.
        const QString accented = QStringLiteral("e\u0301");
        QString summary;
        for (int i = 0; i < 9; ++i)
            summary += accented;
        QCOMPARE(graphemeCount(summary), 9);

        PostRequestGemini r;
        r.image = QString(4000, u'A');
        PostRequestGemini fits = r;
        fits.chatHistory = summaryHistoryItems(accented.repeated(4));
        // The limit fits exactly four characters. A fifth would add three bytes, a whole group,
        // and go over it, so the one pass has to turn 9 into 4.
        const Outcome out = apply(r, summary, {}, estimatedWireBytes(fits));
        QCOMPARE(out.historySizesPerPass.size(), 1);
        QCOMPARE(out.summary, accented.repeated(4));
        QCOMPARE(r.chatHistory, summaryHistoryItems(accented.repeated(4)));
        // The emoji is a surrogate pair and has to come back whole when one character is asked
        // for.
        QCOMPARE(lastGraphemes(QStringLiteral("ab\U0001F600"), 1), QStringLiteral("\U0001F600"));
    }

    // Too large by its attachment alone: everything else goes, then it is sent anyway.
    void oversizeAttachmentIsSentUnchanged()
    {
        PostRequestGemini r;
        r.prompt = QStringLiteral("What is in the picture?");
        r.systemPrompt = QStringLiteral("sys");
        r.model = QStringLiteral("gemini-2.5-flash");
        // With 24,000,000 bytes the image alone is above the 23,592,768 that still pass, so no
        // amount of trimming can help.
        r.image = QString(24'000'000, u'A');
        r.isWebSearchEnabled = true;
        const Outcome out = apply(r, QStringLiteral("summary text of some length"), historyOf(5));
        // The loop stops once the summary is too short to halve further, so one leftover character
        // is accepted as well as none.
        QVERIFY(graphemeCount(out.summary) < 2);
        // The history is gone; what remains are the items for the leftover summary, or no items if
        // that is empty.
        QCOMPARE(r.chatHistory, summaryHistoryItems(out.summary));
        QCOMPARE(r.prompt, QStringLiteral("What is in the picture?"));
        QCOMPARE(r.image->size(), 24'000'000);
        QVERIFY(r.isWebSearchEnabled);
        QCOMPARE(r.model, QStringLiteral("gemini-2.5-flash"));
    }

    void summaryItems()
    {
        // A blank summary adds no items at all, so no empty context message is sent.
        QVERIFY(summaryHistoryItems(QStringLiteral(" \n\t ")).isEmpty());
        const QList<GeminiChatHistoryItem> items = summaryHistoryItems(QStringLiteral("\n x \n"));
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0].role, QStringLiteral("user"));
        QCOMPARE(items[1].role, QStringLiteral("model"));
        QCOMPARE(items[0].parts.size(), 1);
        const QString text = items[0].parts[0].text;
        QVERIFY(text.startsWith(QStringLiteral("[CONVERSATION CONTEXT \u2014 NOT A MESSAGE FROM THE USER]\n\n")));
        QVERIFY(text.endsWith(QStringLiteral("--- SUMMARY START ---\nx\n--- SUMMARY END ---")));
        // Cuts off the trimmed summary and the closing marker, leaving the fixed text in front of
        // it.
        const QString preface = text.left(text.size() - QStringLiteral("x\n--- SUMMARY END ---").size());
        QCOMPARE(preface.toUtf8().size(), 467);
        // The dash in the heading takes three bytes in UTF-8, so utf8Length() has to count encoded
        // bytes, not characters, to agree with toUtf8().
        QCOMPARE(utf8Length(preface), 467);
        QCOMPARE(items[1].parts[0].text,
                 QStringLiteral("Understood. I have the earlier context and will continue the conversation normally."));
    }
};

PLOQ_TEST_MAIN(TestSizeGuard)
#include "tst_sizeguard.moc"
