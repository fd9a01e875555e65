#include "engine/chat/requestsizeguard.h"
#include "testmain.h"

#include <QTest>

using namespace RequestSizeGuard;

namespace {
QList<GeminiChatHistoryItem> historyOf(int count)
{
    QList<GeminiChatHistoryItem> items;
    for (int i = 0; i < count; ++i)
        items.append({i % 2 ? QStringLiteral("model") : QStringLiteral("user"),
                      {GeminiChatHistoryPart{QStringLiteral("item %1").arg(i)}}});
    return items;
}
}

class TestSizeGuard : public QObject
{
    Q_OBJECT

private slots:
    void estimateFollowsTheFormula()
    {
        PostRequestGemini r;
        r.prompt = QStringLiteral("h\u00e9llo");       // 6 bytes
        r.systemPrompt = QStringLiteral("sys");      // 3
        r.model = QStringLiteral("m\u20ac");          // 4
        r.image = QStringLiteral("\U0001F600");       // 4
        r.isWebSearchEnabled = true;                 // adds nothing
        r.chatHistory = {{QStringLiteral("user"), {{QStringLiteral("ab")}, {QString()}}}};
        // B = 6 + 256 + 3 + 4 + 4 + (4 + 48) + (2 + 16) + (0 + 16) = 359
        QCOMPARE(estimatedWireBytes(r), 4 * ((359 + 2) / 3) + 256);
        r.file = QString();
        QCOMPARE(estimatedWireBytes(r), 4 * ((359 + 2) / 3) + 256);
    }

    // B = 23,592,768 estimates exactly 31,457,280 and passes; one byte more shrinks.
    void limitIsInclusive()
    {
        const QString summary = QStringLiteral("a summary");
        const QList<GeminiChatHistoryItem> history = historyOf(2);
        qint64 b0 = 256;
        for (const GeminiChatHistoryItem &it : summaryHistoryItems(summary) + history)
            b0 += utf8Length(it.role) + 48 + utf8Length(it.parts[0].text) + 16;

        PostRequestGemini r;
        r.image = QString(23592768 - b0, u'A');
        Outcome out = apply(r, summary, history);
        QCOMPARE(estimatedWireBytes(r), MaxWireBytes);
        QVERIFY(out.historySizesPerPass.isEmpty());
        QCOMPARE(r.chatHistory.size(), 4);

        r.image->append(u'A');
        out = apply(r, summary, history);
        QCOMPARE(out.historySizesPerPass.size(), 1);
        QCOMPARE(r.chatHistory.size(), 3); // shorter summary's two items + the newer item
    }

    void dropsAQuarterOfTheOldestItems_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<QList<qsizetype>>("firstPasses");
        QTest::newRow("40 items") << 40 << QList<qsizetype>{30, 23, 18};
        QTest::newRow("3 items") << 3 << QList<qsizetype>{2, 1, 0};
        QTest::newRow("8 items") << 8 << QList<qsizetype>{6, 5, 4};
    }

    void dropsAQuarterOfTheOldestItems()
    {
        QFETCH(int, items);
        QFETCH(QList<qsizetype>, firstPasses);
        PostRequestGemini r;
        const QList<GeminiChatHistoryItem> history = historyOf(items);
        const Outcome out = apply(r, QString(), history, /*limit*/ 0);
        QCOMPARE(out.historySizesPerPass.mid(0, firstPasses.size()), firstPasses);
        QCOMPARE(out.historySizesPerPass.last(), 0);
        QVERIFY(r.chatHistory.isEmpty());
    }

    void keepsTheNewestItems()
    {
        PostRequestGemini r;
        const QList<GeminiChatHistoryItem> history = historyOf(8);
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
        const QString accented = QStringLiteral("e\u0301");
        QString summary;
        for (int i = 0; i < 9; ++i)
            summary += accented;
        QCOMPARE(graphemeCount(summary), 9);

        PostRequestGemini r;
        r.image = QString(4000, u'A');
        PostRequestGemini fits = r;
        fits.chatHistory = summaryHistoryItems(accented.repeated(4));
        const Outcome out = apply(r, summary, {}, estimatedWireBytes(fits));
        QCOMPARE(out.historySizesPerPass.size(), 1);
        QCOMPARE(out.summary, accented.repeated(4));
        QCOMPARE(r.chatHistory, summaryHistoryItems(accented.repeated(4)));
        QCOMPARE(lastGraphemes(QStringLiteral("ab\U0001F600"), 1), QStringLiteral("\U0001F600"));
    }

    // Too large by its attachment alone: everything else goes, then it is sent anyway.
    void oversizeAttachmentIsSentUnchanged()
    {
        PostRequestGemini r;
        r.prompt = QStringLiteral("What is in the picture?");
        r.systemPrompt = QStringLiteral("sys");
        r.model = QStringLiteral("gemini-2.5-flash");
        r.image = QString(24'000'000, u'A');
        r.isWebSearchEnabled = true;
        const Outcome out = apply(r, QStringLiteral("summary text of some length"), historyOf(5));
        QVERIFY(graphemeCount(out.summary) < 2);
        QCOMPARE(r.chatHistory, summaryHistoryItems(out.summary));
        QCOMPARE(r.prompt, QStringLiteral("What is in the picture?"));
        QCOMPARE(r.image->size(), 24'000'000);
        QVERIFY(r.isWebSearchEnabled);
        QCOMPARE(r.model, QStringLiteral("gemini-2.5-flash"));
    }

    void summaryItems()
    {
        QVERIFY(summaryHistoryItems(QStringLiteral(" \n\t ")).isEmpty());
        const QList<GeminiChatHistoryItem> items = summaryHistoryItems(QStringLiteral("\n x \n"));
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0].role, QStringLiteral("user"));
        QCOMPARE(items[1].role, QStringLiteral("model"));
        QCOMPARE(items[0].parts.size(), 1);
        const QString text = items[0].parts[0].text;
        QVERIFY(text.startsWith(QStringLiteral("[CONVERSATION CONTEXT \u2014 NOT A MESSAGE FROM THE USER]\n\n")));
        QVERIFY(text.endsWith(QStringLiteral("--- SUMMARY START ---\nx\n--- SUMMARY END ---")));
        const QString preface = text.left(text.size() - QStringLiteral("x\n--- SUMMARY END ---").size());
        QCOMPARE(preface.toUtf8().size(), 467);
        QCOMPARE(utf8Length(preface), 467);
        QCOMPARE(items[1].parts[0].text,
                 QStringLiteral("Understood. I have the earlier context and will continue the conversation normally."));
    }
};

PLOQ_TEST_MAIN(TestSizeGuard)
#include "tst_sizeguard.moc"
