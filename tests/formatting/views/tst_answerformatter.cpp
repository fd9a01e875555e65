// Streaming an answer through the incremental formatter gives, after every
// chunk, exactly the pieces of formatting that text whole; and it does reuse
// the blocks that are final.

#include "testmain.h"

#include "formatting/markdown/markdown.h"
#include "formatting/views/answerformatter.h"

#include <QFile>
#include <QTest>

using namespace ploq::formatting;
using namespace ploq::md;

// Feeds growing prefixes of Markdown to a stateful AnswerFormatter and compares each result with
// the static formatWhole on the same prefix, which serves as the oracle. The data functions supply
// texts and chunk sizes, and firstMismatch does the streaming for the tests that run over them.
// The remaining tests drive a formatter directly, because they look at state kept between calls:
// how much text is frozen, how much was parsed, and what happens when the text, font scale or
// preview flag changes.
Q_DECLARE_METATYPE(ploq::md::ParseOptions)

namespace {

QString fixture(const QString &name)
{
    // PLOQ_SOURCE_DIR is joined at compile time as a string literal, so fixtures are found
    // whatever the working directory is.
    QFile f(QStringLiteral(PLOQ_SOURCE_DIR "/tests/formatting/views/fixtures/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return QString::fromUtf8(f.readAll());
}

// Streams `text` in chunks; at every step the incremental result must equal
// the whole-text result. Returns the first differing prefix length, or -1.
qsizetype firstMismatch(const QString &text, int chunk, ParseOptions options, QString *detail,
                        AnswerFormatter *formatter = nullptr)
{
    AnswerFormatter own;
    // One formatter has to serve the whole loop: a fresh one per prefix would have no earlier
    // state to reuse, and the comparison would prove nothing about streaming.
    AnswerFormatter &f = formatter ? *formatter : own;
    // Clamping makes the last step land exactly on the full length: 25 characters by 10 give 10,
    // 20, 25. An empty text is formatted once at length 0. The chunk must be positive, or n would
    // never advance and the loop would not end.
    for (qsizetype n = std::min<qsizetype>(chunk, text.size());; n = std::min<qsizetype>(n + chunk, text.size())) {
        const QString prefix = text.left(n);
        const FormattedContent streamed = f.format(prefix, false, options, 1.0);
        const FormattedContent whole = AnswerFormatter::formatWhole(prefix, false, options, 1.0);
        if (!samePieces(streamed.pieces, whole.pieces) || streamed.urls != whole.urls) {
            *detail = QStringLiteral("streamed:\n%1\nwhole:\n%2")
                          .arg(describePieces(streamed.pieces), describePieces(whole.pieces));
            return n;
        }
        // Tested after the comparison, so the complete text is checked too before -1 is returned.
        if (n == text.size())
            return -1;
    }
}

} // namespace

// Qt Test runs the private slots as tests, and calls a slot once per row of the function with the
// same name plus _data.
class TestAnswerFormatter : public QObject
{
    Q_OBJECT

private slots:
    void everyPrefixEqualsWhole_data();
    void everyPrefixEqualsWhole();
    void fixturesStreamed_data();
    void fixturesStreamed();
    void longParagraphStreamed_data();
    void longParagraphStreamed();
    void reusesFinalBlocks();
    void restartsWhenTextIsNotAnExtension();
    void optionsAndPreviews();
};

void TestAnswerFormatter::everyPrefixEqualsWhole_data()
{
    QTest::addColumn<QString>("markdown");

    QTest::newRow("loose list going on after text-like lines") << "1. a\n\n2. b\n\nText\n\n3. c\n\n4. d\n";
    QTest::newRow("bullet list with blank lines") << "- a\n\n- b\n\n* c\n\n- d\n\nEnd\n";
    QTest::newRow("fence holding blank and column-0 lines")
        << "Intro\n\n```\ncode\n\nnot a block\n\n# nor heading\n```\n\nAfter\n";
    // The three-tilde line is shorter than the four-tilde opener and so stays code; the five-tilde
    // line closes the fence.
    QTest::newRow("tilde fence and a longer closer") << "~~~~md\n\nx\n\n~~~\n\ny\n~~~~~\n\nDone\n";
    QTest::newRow("unclosed fence to the end") << "Start\n\n```py\n\nx = 1\n\ny = 2\n";
    // The unindented "text" ends the list item and its fence with it, so the next backtick line
    // opens a new fence around "more" instead of closing the old one.
    QTest::newRow("fence in a list item, closed by column-0 text")
        << "- item\n  ```\n  code\ntext\n```\n\nmore\n\n```\n\nlast\n";
    QTest::newRow("HTML comment across blank lines")
        << "<!--\n\nhidden\n\n-->\n\nVisible\n\n<pre>\n\na\n\n</pre>\n\nB\n";
    // The definition comes last, so [foo] in the first paragraph turns into a link only once it
    // arrives: late text changes the result for an early block.
    QTest::newRow("reference link defined later") << "[foo] and [bar]\n\nText\n\n[foo]: https://x.org\n\nMore\n";
    QTest::newRow("directive with a body") << "A\n\n@Note {\n\nInside\n\n# Head\n\n}\n\nAfter\n\n@Solo\n\nEnd\n";
    QTest::newRow("display math across lines") << "$$\na\n$$\n\nNext $x$ and \\[y\\]\n\n\\[\nz\n\\]\n";
    QTest::newRow("table then paragraph") << "| a | b |\n|---|---|\n| 1 | 2 |\n\nText\n\n| c |\n|---|\n";
    // "Sub" reads as a paragraph until its underline arrives, so a block's kind can change after
    // its own line is complete.
    QTest::newRow("setext heading and rule") << "Title\n\nSub\n===\n\nPara\n---\n\n---\n\nEnd\n";
    QTest::newRow("indented code across blank lines") << "Text\n\n    code\n\n    more\n\nText\n";
    QTest::newRow("block quote and lazy line") << "> a\nb\n\nc\n\n> d\n\n> e\n";
    QTest::newRow("carriage returns") << "a\r\n\r\nb\r\n\r\n- c\r\n\r\nd\r\n";
    QTest::newRow("headings after content") << "# A\n\nx\n\n## B\n\n```\nc\n```\n\n### C\n";
    QTest::newRow("escaped math delimiters") << "\\$5 and \\(x\\)\n\n`\\(code\\)`\n\n$$a\\\\b$$\n\nend\n";
}

void TestAnswerFormatter::everyPrefixEqualsWhole()
{
    QFETCH(QString, markdown);
    // QVERIFY2 returns from the test on failure, so the option sets after a failing one are not
    // tried for that row.
    for (const ParseOptions options : {chatAnswerParseOptions, ParseOptions {}, ParseOptions::disableSourcePosOpts}) {
        QString detail;
        const qsizetype at = firstMismatch(markdown, 1, options, &detail);
        QVERIFY2(
            at < 0,
            qPrintable(QStringLiteral("options %1, prefix %2 chars:\n%3").arg(options.rawValue).arg(at).arg(detail)));
    }
}

void TestAnswerFormatter::fixturesStreamed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("chunk");
    for (const char *name : {"allkinds.md", "mixed.md"}) {
        for (int chunk : {3, 10, 57}) {
            QTest::addRow("%s by %d", name, chunk) << QString::fromLatin1(name) << chunk;
        }
    }
}

void TestAnswerFormatter::fixturesStreamed()
{
    QFETCH(QString, name);
    QFETCH(int, chunk);
    QString detail;
    const qsizetype at = firstMismatch(fixture(name), chunk, chatAnswerParseOptions, &detail);
    QVERIFY2(at < 0, qPrintable(QStringLiteral("prefix %1:\n%2").arg(at).arg(detail)));
}

void TestAnswerFormatter::longParagraphStreamed_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<int>("chunk");
    QString sentences;
    // Every third sentence, from i = 0, ends in a full stop and the others in a comma, so sentence
    // ends are spaced out.
    for (int i = 0; sentences.size() < 9000; ++i)
        sentences += QStringLiteral("Sentence *%1* goes on `for` a while%2 ")
                         .arg(i)
                         .arg(i % 3 ? QStringLiteral(",") : QStringLiteral("."));
    const QString around = QStringLiteral("# Head\n\n%1\n\n- item\n\nEnd\n");
    QTest::newRow("sentences by 23") << around.arg(sentences) << 23;
    QTest::newRow("sentences by 61") << around.arg(sentences) << 61;
    // Six characters repeated 1500 times make 9000, with emphasis openers that are never closed.
    QTest::newRow("unmatched emphasis by 13") << around.arg(QStringLiteral("*a _b ").repeated(1500)) << 13;
    QTest::newRow("no spaces by 101") << around.arg(QString(8000, QLatin1Char('x'))) << 101;
    QTest::newRow("list item by 17") << QStringLiteral("- %1\n- next\n").arg(sentences) << 17;
}

// A paragraph long enough to be split into several segments streams into the
// same segments as it is formatted whole, after every chunk.
void TestAnswerFormatter::longParagraphStreamed()
{
    QFETCH(QString, markdown);
    QFETCH(int, chunk);
    QString detail;
    const qsizetype at = firstMismatch(markdown, chunk, chatAnswerParseOptions, &detail);
    // The detail ends with the whole-text pieces, so cutting to the last 2000 characters can drop
    // the streamed side.
    QVERIFY2(at < 0, qPrintable(QStringLiteral("prefix %1:\n%2").arg(at).arg(detail.right(2000))));
}

void TestAnswerFormatter::reusesFinalBlocks()
{
    QString text;
    for (int i = 0; i < 40; ++i)
        text += fixture(QStringLiteral("mixed.md")) + QStringLiteral("\n\n");
    AnswerFormatter f;
    const int chunk = 10;
    // The bound lets n pass the end by less than one chunk, and left() clamps it, so the last
    // update holds the full text.
    for (qsizetype n = chunk; n < text.size() + chunk; n += chunk)
        f.format(text.left(n), false, chatAnswerParseOptions, 1.0);
    // Most of the answer is kept; each update parsed about the last blocks only.
    QVERIFY2(f.frozenLength() > text.size() - 2000, qPrintable(QString::number(f.frozenLength())));
    // Reparsing everything at each update would average about half the text; the limit below is a
    // fixed size that does not grow with the answer.
    const qint64 updates = text.size() / chunk;
    QVERIFY2(f.parsedChars() / updates < 1500, qPrintable(QString::number(f.parsedChars() / updates)));
    // Formats a text the formatter has already seen in full: a call that adds nothing must still
    // return all the pieces. It comes after the counters are read, so it does not affect them.
    const FormattedContent last = f.format(text, false, chatAnswerParseOptions, 1.0);
    QVERIFY(samePieces(last.pieces, AnswerFormatter::formatWhole(text, false, chatAnswerParseOptions, 1.0).pieces));
}

void TestAnswerFormatter::restartsWhenTextIsNotAnExtension()
{
    AnswerFormatter f;
    const QString a = QStringLiteral("# One\n\nfirst\n\nsecond\n\nthird\n");
    f.format(a, false, chatAnswerParseOptions, 1.0);
    // Without frozen blocks from the first text, the switch to the second would have nothing stale
    // to discard.
    QVERIFY(f.frozenLength() > 0);
    const QString b = QStringLiteral("# Two\n\nother\n\nthird\n");
    QVERIFY(samePieces(f.format(b, false, chatAnswerParseOptions, 1.0).pieces,
                       AnswerFormatter::formatWhole(b, false, chatAnswerParseOptions, 1.0).pieces));
    // A new font scale formats anew too.
    QVERIFY(samePieces(f.format(b, false, chatAnswerParseOptions, 2.0).pieces,
                       AnswerFormatter::formatWhole(b, false, chatAnswerParseOptions, 2.0).pieces));
}

void TestAnswerFormatter::optionsAndPreviews()
{
    const QString text = QStringLiteral("See [a](https://a.org).\n\n- [b](https://b.org)\n- [c](https://c.org)\n");
    AnswerFormatter f;
    const FormattedContent plain = f.format(text, false, chatAnswerParseOptions, 1.0);
    QVERIFY(plain.previews.empty());
    QCOMPARE(plain.urls.size(), size_t(3));
    // Same formatter and same text, only the preview flag differs, so pieces kept from the plain
    // call must not leak into this result.
    const FormattedContent withPreviews = f.format(text, true, chatAnswerParseOptions, 1.0);
    // The two list links become previews while the link inside the sentence does not; the URL
    // count stays at three either way.
    QCOMPARE(withPreviews.previews.size(), size_t(2));
    QCOMPARE(withPreviews.urls.size(), size_t(3));
    // The list taken out is not shown.
    QVERIFY(!describePieces(withPreviews.pieces).contains(QStringLiteral("\u2022")));
    // Shows that the bullet does appear without previews, so its absence above means something.
    QVERIFY(describePieces(plain.pieces).contains(QStringLiteral("\u2022")));
}

PLOQ_TEST_MAIN(TestAnswerFormatter)
#include "tst_answerformatter.moc"
