// The walk from a parsed answer to pieces, their rich text, table copy text and
// what a hostile answer turns into.

#include "testmain.h"

#include "formatting/markdown/markdown.h"
#include "formatting/math/mathtypesetter.h"
#include "formatting/views/answerformatter.h"
#include "formatting/views/codehighlights.h"
#include "formatting/views/formattingfonts.h"
#include "formatting/views/formattingmanager.h"
#include "formatting/views/linkpolicy.h"
#include "formatting/views/runhtml.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextCharFormat>

using namespace ploq::formatting;
using namespace ploq::md;

namespace {

// Uses the parse options that the direct Document::parse calls below also pass, so both ways of
// walking a text see the same document. With the default scale of 1.0 the sizes in the pieces are
// the unscaled ones.
Pieces pieces(const QString &markdown, qreal fontScale = 1.0)
{
    return AnswerFormatter::formatWhole(markdown, false, chatAnswerParseOptions, fontScale).pieces;
}

// The dump has one line per piece. In the expected strings, "text+" is a text piece that continues
// the run before it, "spaced" one with line spacing, and "-" stands where a code block names no
// language.
QString describe(const QString &markdown)
{
    return describePieces(pieces(markdown));
}

QString fixture(const QString &name)
{
    // The macro must expand to a string literal, because it is joined to the path at compile time.
    QFile f(QStringLiteral(PLOQ_SOURCE_DIR "/tests/formatting/views/fixtures/") + name);
    // QVERIFY cannot be used here, since it returns without a value. qFatal ends the whole test
    // program instead of failing one test.
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return QString::fromUtf8(f.readAll());
}

// Returns the first item whose whole text matches, so test texts must be distinct to be found
// reliably. Table cells are not searched. The pointer leads into the pieces, which the caller has
// to keep alive; null means no match.
const RunItem *findItem(const Pieces &ps, const QString &text)
{
    for (const PiecePtr &p : ps) {
        for (const RunItem &item : p->items) {
            if (item.text == text)
                return &item;
        }
    }
    return nullptr;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with the suffix _data supplies the rows for
// the slot it is named after. A new test must be declared here to run.
class TestFormattingWalk : public QObject
{
    Q_OBJECT

private slots:
    void everyKind();
    void runsAndCuts_data();
    void runsAndCuts();
    void styles();
    void fontScale();
    void tableCopyText_data();
    void tableCopyText();
    void segmentsKeepLineBreaks();
    void longParagraphsSplitIntoSegments_data();
    void longParagraphsSplitIntoSegments();
    void hostileAnswerIsInert();
    void linkPolicy_data();
    void linkPolicy();
    void bundledFonts();
    void highlightedCodeHtml();
    void grownRunEqualsRunBuiltWhole();
    void runWaitingForFormulasKeepsWhatComesBefore();
};

void TestFormattingWalk::everyKind()
{
    const Pieces ps = pieces(fixture(QStringLiteral("allkinds.md")));
    QStringList kinds;
    for (const PiecePtr &p : ps) {
        // A run split into several segments counts once, so the expected list does not depend on
        // how many blocks each run holds.
        if (p->kind == Piece::Kind::Text && p->continuesRun)
            continue;
        // The numbers are the enumerator values: text 0, code 1, table 2, math 3. Reordering
        // Piece::Kind breaks the expected string although nothing else has changed.
        kinds << QString::number(int(p->kind));
    }
    // text, math, text, code, text, table, text, code, last text
    QCOMPARE(kinds.join(QLatin1Char(',')), QStringLiteral("0,3,0,1,0,2,0,1,0"));

    // The dump escapes tabs and line feeds, which is why the strings below look for a backslash
    // and a letter rather than the control character.
    const QString d = describePieces(ps);
    QVERIFY2(d.contains(QStringLiteral("text \"Getting started\"")), qPrintable(d));
    QVERIFY(d.contains(QStringLiteral("\\t\u2022 Nested bullet")));
    QVERIFY(d.contains(QStringLiteral("\u2022 \u2705 Done task")));
    QVERIFY(d.contains(QStringLiteral("\u2022 \u274C Open task")));
    QVERIFY(d.contains(QStringLiteral("1. Step one")));
    QVERIFY(d.contains(QStringLiteral("[divider]")));
    QVERIFY(d.contains(QStringLiteral("math \"\\int_0^1 x^2\\,dx = \\frac{1}{3}\"")));
    QVERIFY(d.contains(QStringLiteral("code python \"def greet(name):")));
    QVERIFY(d.contains(QStringLiteral("table \"Name\\tRole\\tScore\\nAda\\tEngineer\\t10\\n")));
    QVERIFY(d.contains(QStringLiteral("$E = mc^2$")));
    // Only the last run (the segments after the last cut) carries the line spacing.
    size_t lastCut = 0;
    // Finds the last piece that is not text. The check after it relies on the fixture having such
    // a piece: otherwise lastCut would stay 0 and piece 0 would be expected without spacing.
    for (size_t i = 0; i < ps.size(); ++i) {
        if (ps[i]->kind != Piece::Kind::Text)
            lastCut = i;
    }
    for (size_t i = 0; i < ps.size(); ++i) {
        if (ps[i]->kind == Piece::Kind::Text)
            QCOMPARE(ps[i]->lineSpacing, i > lastCut);
    }
    // If the pieces ended with a cut, the loop above would pass without having seen a single
    // spaced piece.
    QVERIFY(ps.back()->lineSpacing);
}

void TestFormattingWalk::runsAndCuts_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("expected");

    // Even an empty document gives a text piece, so a view has a last run to show.
    QTest::newRow("empty document: one empty spaced run") << ""
                                                          << "text spaced \"\"\n";
    QTest::newRow("starts with code: empty run first") << "```\nx\n```\n"
                                                       << "text \"\"\ncode - \"x\\n\"\ntext spaced \"\"\n";
    // The empty text between the blocks is a run of its own, not a continuation: each cut ends one
    // run and starts another.
    QTest::newRow("two code blocks: empty run between")
        << "```\na\n```\n```\nb\n```\n"
        << "text \"\"\ncode - \"a\\n\"\ntext \"\"\ncode - \"b\\n\"\ntext spaced \"\"\n";
    // The empty "text+" piece at the end is the segment the walk opens after the last block. It
    // shows up in the following rows too.
    QTest::newRow("heading at start has no leading newline") << "# T"
                                                             << "text spaced \"T\"\ntext+ spaced \"\"\n";
    // The same heading as in the row before, but now the leading line feed is part of its text.
    // Only the very start of the document drops it.
    QTest::newRow("heading after a cut keeps its leading newline")
        << "```\nx\n```\n# T"
        << "text \"\"\ncode - \"x\\n\"\ntext spaced \"\\nT\"\ntext+ spaced \"\"\n";
    // The source numbers 3 and 4 become 1 and 2. The line feed kept in the first segment is the
    // extra break between items, while the item's own break becomes the segment boundary.
    QTest::newRow("ordered list numbers by position")
        << "3. a\n4. b"
        << "text spaced \"1. a\\n\"\ntext+ spaced \"2. b\"\ntext+ spaced \"\"\n";
    QTest::newRow("paragraph ends the run with a newline") << "Hi"
                                                           << "text spaced \"Hi\"\ntext+ spaced \"\"\n";
    QTest::newRow("block quote shows a newline first") << "> q"
                                                       << "text spaced \"\\nq\"\ntext+ spaced \"\"\n";
    // None of the markup or the text inside it reaches the pieces. The line feed is visible only
    // as the boundary between the two empty segments.
    QTest::newRow("HTML block shows as a newline only") << "<div onclick=\"x()\">raw</div>"
                                                        << "text spaced \"\"\ntext+ spaced \"\"\n";
    QTest::newRow("strong keeps inline code backticks") << "**a `b` c**"
                                                        << "text spaced \"a `b` c\"\ntext+ spaced \"\"\n";
    // Math inside a paragraph cuts it: "a " and an empty continuation form one run, and " b"
    // starts a new one, hence "text" and not "text+".
    QTest::newRow("display math cuts the run")
        << "a $$x$$ b"
        << "text \"a \"\ntext+ \"\"\nmath \"x\"\ntext spaced \" b\"\ntext+ spaced \"\"\n";
}

void TestFormattingWalk::runsAndCuts()
{
    QFETCH(QString, markdown);
    QFETCH(QString, expected);
    // The whole dump is compared, so a piece too many, a lost flag or a moved line feed fails the
    // row.
    QCOMPARE(describe(markdown), expected);
}

void TestFormattingWalk::styles()
{
    // Each inline style appears once and with its own text, so findItem cannot return an item of
    // another style.
    const Pieces ps
        = pieces(QStringLiteral("# Head\n\nBody **bold** *em* `code` [l](https://x.org) $m$\n\n- [x] done"));
    const RunItem *head = findItem(ps, QStringLiteral("Head"));
    QVERIFY(head);
    QCOMPARE(head->style.size, 20.0);
    QCOMPARE(head->style.weight, 600);
    const RunItem *body = findItem(ps, QStringLiteral("Body "));
    QVERIFY(body);
    QCOMPARE(body->style.size, 16.0);
    const RunItem *bold = findItem(ps, QStringLiteral("bold"));
    QCOMPARE(bold->style.weight, 600);
    QCOMPARE(bold->style.size, 16.0);
    const RunItem *em = findItem(ps, QStringLiteral("em"));
    // Emphasis is semibold as well as italic, so weight alone does not tell it from strong text.
    QVERIFY(em->style.italic && em->style.weight == 600);
    const RunItem *code = findItem(ps, QStringLiteral("code"));
    QCOMPARE(code->style.color, TextStyle::Color::Red);
    const RunItem *link = findItem(ps, QStringLiteral("l"));
    QCOMPARE(link->style.color, TextStyle::Color::Link);
    QVERIFY(link->style.underline && link->style.italic);
    QCOMPARE(link->style.href, QStringLiteral("https://x.org"));
    // The item holds the formula source without its dollar signs.
    const RunItem *math = findItem(ps, QStringLiteral("m"));
    QCOMPARE(math->kind, RunItem::Kind::Math);
    // The "[x]" of the task item is replaced by a check mark and a space, held in one item with a
    // style of its own.
    const RunItem *glyph = findItem(ps, QStringLiteral("\u2705 "));
    QVERIFY(glyph);
    QCOMPARE(glyph->style.size, 12.0);
    QCOMPARE(glyph->style.weight, 600);
    // The mark names the emoji font: finding it among the fallbacks took a
    // search through every installed font the first time one was shown.
    QVERIFY(glyph->style.emoji);
    QString html;
    // Looks for the piece by comparing whole items, style included, and then renders its full run,
    // because the rich text is made per run and not per item.
    for (const PiecePtr &p : ps) {
        if (std::find(p->items.begin(), p->items.end(), *glyph) != p->items.end())
            html = runToHtml(p->items, false, {}).html;
    }
    // The complete opening tag is compared, so the order of the CSS properties matters as well as
    // their values.
    QVERIFY(html.contains(
        QStringLiteral("<span style=\"font-family:'Noto Color Emoji';font-size:12px;font-weight:600;\">\u2705 ")));
    QCOMPARE(linkColor().name(), QStringLiteral("#0088ff"));
}

void TestFormattingWalk::fontScale()
{
    const Pieces ps = pieces(QStringLiteral("## H\n\ntext $x$"), 1.5);
    // A second-level heading is 19 unscaled, so 28.5 here, and body text goes from 16 to 24. The
    // scale is already applied in the item sizes.
    QCOMPARE(findItem(ps, QStringLiteral("H"))->style.size, 19 * 1.5);
    QCOMPARE(findItem(ps, QStringLiteral("text "))->style.size, 16 * 1.5);
    // Every piece also carries the scale itself, besides the sizes already multiplied by it.
    for (const PiecePtr &p : ps)
        QCOMPARE(p->fontScale, 1.5);
}

void TestFormattingWalk::tableCopyText_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("copy");
    QTest::addColumn<int>("bodyRows");

    // A tab separates cells and a line feed ends each row, the last one included.
    QTest::newRow("2x2") << "| a | b |\n|---|---|\n| c | d |"
                         << "a\tb\nc\td\n"
                         << 1;
    // Only the code item is dropped. The space before it and the space after it both stay, which
    // gives two in a row.
    QTest::newRow("code left out, spaces kept") << "| h |\n|---|\n| one `x` two |"
                                                << "h\none  two\n"
                                                << 1;
    QTest::newRow("link text, not destination") << "| h |\n|---|\n| [site](https://e.org) |"
                                                << "h\nsite\n"
                                                << 1;
    // A table without body rows still has copy text, made of its header row alone.
    QTest::newRow("header only") << "| a | b |\n|---|---|"
                                 << "a\tb\n"
                                 << 0;
    QTest::newRow("formula copied as its source") << "| h |\n|---|\n| a $\\Delta$ b |"
                                                  << "h\na $\\Delta$ b\n"
                                                  << 1;
    QTest::newRow("three body rows") << "|h|\n|-|\n|1|\n|2|\n|3|"
                                     << "h\n1\n2\n3\n"
                                     << 3;
}

void TestFormattingWalk::tableCopyText()
{
    QFETCH(QString, markdown);
    QFETCH(QString, copy);
    QFETCH(int, bodyRows);
    const Pieces ps = pieces(markdown);
    // The table stands between two text pieces, both present even though the markdown holds
    // nothing but the table. This is what makes index 1 right below.
    QCOMPARE(ps.size(), size_t(3));
    QCOMPARE(ps[1]->kind, Piece::Kind::Table);
    QCOMPARE(ps[1]->table->copyText, copy);
    QCOMPARE(int(ps[1]->table->body.size()), bodyRows);
    // Header cells semibold at 14, body cells at 14 with no weight.
    QCOMPARE(ps[1]->table->head.front().front().style.weight, 600);
    QCOMPARE(ps[1]->table->head.front().front().style.size, 14.0);
    // The header-only row has an empty body, and calling front() on it would be undefined
    // behaviour. The three calls in a row go to the first row, its first cell and that cell's
    // first item.
    if (bodyRows > 0) {
        QCOMPARE(ps[1]->table->body.front().front().front().style.size, 14.0);
        QCOMPARE(ps[1]->table->body.front().front().front().style.weight, 0);
    }
}

// A run split at a block boundary: the break becomes the boundary, an empty
// last line is kept by a zero-width character in the break's style.
void TestFormattingWalk::segmentsKeepLineBreaks()
{
    const Pieces ps = pieces(QStringLiteral("- a\n- b\n\nPara"));
    // One segment for each list item, one for the paragraph and the empty last one.
    QCOMPARE(ps.size(), size_t(4));
    // Item a: its paragraph's break, then the small break between items.
    QCOMPARE(runPlainText(ps[0]->items), QStringLiteral("\u2022 a\n"));
    // A spacer reads as a line feed in plain text but has its own small size, which makes the gap
    // between items narrower than a line.
    QCOMPARE(ps[0]->items.back().kind, RunItem::Kind::Spacer);
    QCOMPARE(ps[0]->items.back().style.size, 4.0);
    QCOMPARE(runPlainText(ps[1]->items), QStringLiteral("\u2022 b"));
    QVERIFY(ps[1]->continuesRun);
    QCOMPARE(runPlainText(ps[2]->items), QStringLiteral("Para"));

    // The same run unsplit, as a table cell walk does it.
    const auto doc = Document::parse(QStringLiteral("- a\n- b\n\nPara"), {}, chatAnswerParseOptions);
    const Pieces whole = FormattingManager(1.0).formatText(*doc);
    QCOMPARE(whole.size(), size_t(1));
    // Joining the four segments above with a line feed at each boundary gives this same text: "•
    // a\n", "• b", "Para" and the empty one. A break is therefore neither lost nor doubled by the
    // split.
    QCOMPARE(runPlainText(whole[0]->items), QStringLiteral("\u2022 a\n\n\u2022 b\nPara\n"));
}

void TestFormattingWalk::longParagraphsSplitIntoSegments_data()
{
    constexpr qsizetype kLong = FormattingManager::kLongSegment;
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("segmentEnd"); // what every segment but the last ends with
    QTest::addColumn<qsizetype>("longest"); // the longest a segment may be
    QTest::addColumn<QString>("boundary"); // what the view shows between two segments

    QString sentences;
    // The running number makes each sentence different, so a sentence that is lost, repeated or
    // moved shows up when the joined text is compared.
    for (int i = 0; sentences.size() < 5 * kLong; ++i)
        sentences += QStringLiteral("Sentence %1 goes on for a while. ").arg(i);
    // A sentence has 31 characters plus the digits of its number, so an allowance of 40 has room
    // for one whole sentence past kLong.
    QTest::newRow("sentences") << sentences << QStringLiteral(". ") << kLong + 40 << QString();
    // "word " has five characters, so the text is 5 * kLong long. Without sentence ends a segment
    // may run a third further than kLong, plus a little over one word, and must still end at a
    // space.
    QTest::newRow("words, no sentence ends")
        << QStringLiteral("word ").repeated(5 * kLong / 5) << QStringLiteral(" ") << kLong + kLong / 3 + 6 << QString();
    // There is no good place to cut, so just the length is bounded. An empty segmentEnd turns the
    // ending check off, because every string ends with the empty string.
    QTest::newRow("no spaces") << QString(5 * kLong, QLatin1Char('x')) << QString() << 2 * kLong << QString();
    // Each character takes two UTF-16 units, so the text is 6 * kLong units long. The extra 1 in
    // the limit lets a cut move past the second half of a pair.
    QTest::newRow("surrogate pairs") << QStringLiteral("\U0001F600").repeated(3 * kLong) << QString() << 2 * kLong + 1
                                     << QString();
    // The sentence is seven characters long with its full stop and has no space after it, so the
    // cut must recognise the full stop itself.
    QTest::newRow("Chinese sentences")
        << QStringLiteral("\u8FD9\u662F\u4E00\u4E2A\u53E5\u5B50\u3002").repeated(3 * kLong / 7)
        << QStringLiteral("\u3002") << kLong + 7 << QString();
    // Each marker follows a space or starts the text, so none can close an emphasis and they all
    // stay as plain text.
    QTest::newRow("unmatched emphasis") << QStringLiteral("*a _b ").repeated(5 * kLong / 6) << QStringLiteral(" ")
                                        << kLong + kLong / 3 + 6 << QString();
    // The break at a cut turns into the segment boundary and is in neither segment, so the
    // comparison has to put a line feed back between them.
    QTest::newRow("hard line breaks") << QStringLiteral("line of text\\\n").repeated(5 * kLong / 14) << QString()
                                      << kLong + 14 << QStringLiteral("\n");
}

// A paragraph of many thousand characters becomes several stacked segments of
// a few thousand each, cut at sentence ends where it has them, that together
// show exactly the paragraph.
void TestFormattingWalk::longParagraphsSplitIntoSegments()
{
    QFETCH(QString, markdown);
    QFETCH(QString, segmentEnd);
    QFETCH(qsizetype, longest);
    QFETCH(QString, boundary);
    // Blocks before and after the long paragraph show that splitting it leaves its neighbours
    // alone.
    const QString text = QStringLiteral("# Title\n\n") + markdown + QStringLiteral("\n\nAfter\n");
    const Pieces ps = pieces(text);
    // The title's segment, the paragraph's, the last paragraph's and the
    // walk's empty last one.
    QVERIFY2(ps.size() >= 6, qPrintable(QString::number(ps.size())));
    QCOMPARE(runPlainText(ps.front()->items), QStringLiteral("Title"));
    QCOMPARE(runPlainText(ps[ps.size() - 2]->items), QStringLiteral("After"));
    QString joined;
    // Skips the title at the front and the last two pieces, which leaves the segments of the long
    // paragraph.
    for (size_t i = 1; i + 2 < ps.size(); ++i) {
        const Piece &p = *ps[i];
        QCOMPARE(p.kind, Piece::Kind::Text);
        QVERIFY(p.continuesRun);
        const QString segment = runPlainText(p.items);
        QVERIFY2(segment.size() <= longest, qPrintable(QStringLiteral("segment %1: %2").arg(i).arg(segment.size())));
        // A segment that starts with a low surrogate would mean a cut through the middle of a
        // character.
        QVERIFY(!segment.isEmpty() && !segment.front().isLowSurrogate());
        // The paragraph's last segment, at index size - 3, is exempt: it ends where the text ends.
        if (i + 3 < ps.size())
            QVERIFY2(segment.endsWith(segmentEnd), qPrintable(segment.right(20)));
        if (i > 1)
            joined += boundary;
        joined += segment;
    }
    // The paragraph's text as one unsplit walk shows it.
    const auto doc = Document::parse(markdown, {}, chatAnswerParseOptions);
    const Pieces whole = FormattingManager(1.0).formatText(*doc);
    QCOMPARE(whole.size(), size_t(1));
    // Less the paragraph's own break, which the top-level split takes.
    QCOMPARE(joined + QLatin1Char('\n'), runPlainText(whole[0]->items));
}

void TestFormattingWalk::hostileAnswerIsInert()
{
    const QString answer
        = QStringLiteral("<img src=\"file:///etc/passwd\">\n\n"
                         "Hi <img src=\"file:///etc/passwd\" onerror=\"alert(1)\"> <script>alert(1)</script>\n\n"
                         "[click](javascript:alert(1)) [file](file:///etc/passwd) [data](data:text/html,<b>x</b>)\n\n"
                         "![pic](file:///etc/passwd) <a href=\"javascript:alert(2)\">a</a> &lt;b&gt; <b>bold</b>\n\n"
                         "| <img src=x> | [j](javascript:x) |\n|---|---|\n| <i>i</i> | ok |\n");
    const Pieces ps = pieces(answer);
    RunHtmlContext context;
    QString html;
    // Collects the rich text of runs and table cells in one string, so the checks below cover both
    // ways an answer's text is turned into HTML.
    for (const PiecePtr &p : ps) {
        if (p->kind == Piece::Kind::Text)
            html += runToHtml(p->items, p->lineSpacing, context).html;
        if (p->kind == Piece::Kind::Table) {
            for (const RunItems &cell : p->table->head)
                html += runToHtml(cell, true, context).html;
            for (const auto &row : p->table->body)
                for (const RunItems &cell : row)
                    html += runToHtml(cell, true, context).html;
        }
    }
    // The writer does use image tags for typeset formulas, but this answer has none, so any found
    // here would come from the answer.
    QVERIFY(!html.contains(QStringLiteral("<img"), Qt::CaseInsensitive));
    QVERIFY(!html.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    QVERIFY(!html.contains(QStringLiteral("<b>"), Qt::CaseInsensitive));
    QVERIFY(!html.contains(QStringLiteral("<i>"), Qt::CaseInsensitive));
    QVERIFY(!html.contains(QStringLiteral("href=\"javascript"), Qt::CaseInsensitive));
    QVERIFY(!html.contains(QStringLiteral("href=\"file"), Qt::CaseInsensitive));
    QVERIFY(!html.contains(QStringLiteral("href=\"data"), Qt::CaseInsensitive));
    // Escaped markup would still contain this word, so its absence shows that inline HTML is
    // dropped and not displayed as text.
    QVERIFY(!html.contains(QStringLiteral("onerror"), Qt::CaseInsensitive));
    // The visible text of refused links and the escaped entity stay, as plain text.
    QVERIFY(html.contains(QStringLiteral("click")));
    QVERIFY(!html.contains(QStringLiteral("<a "), Qt::CaseInsensitive));
    // The parser turns the entity into a plain "<b>", and the writer must escape it again, or it
    // would come back as a tag.
    QVERIFY(html.contains(QStringLiteral("&lt;b&gt;")));
    // Every tag is one the writer makes.
    static const QRegularExpression tag(QStringLiteral("<(/?)([a-zA-Z]+)"));
    // Checks against a list of permitted names, for opening and closing tags alike, and so also
    // catches tags that the checks above do not name.
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QString name = it.next().captured(2).toLower();
        QVERIFY2(QStringList({"p", "span", "br", "a"}).contains(name), qPrintable(name));
    }
}

void TestFormattingWalk::linkPolicy_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<bool>("openable");

    QTest::newRow("https") << "https://example.org/a?b=c" << true;
    QTest::newRow("http") << "http://example.org" << true;
    QTest::newRow("mailto") << "mailto:a@example.org" << true;
    QTest::newRow("upper-case scheme") << "HTTPS://example.org" << true;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("data") << "data:text/html,x" << false;
    QTest::newRow("relative") << "notes.html" << false;
    QTest::newRow("custom scheme") << "ploq://open" << false;
    // A permitted scheme is not enough: a web address must name a host too.
    QTest::newRow("http without host") << "http:///path" << false;
    QTest::newRow("empty") << "" << false;
}

void TestFormattingWalk::linkPolicy()
{
    QFETCH(QString, destination);
    QFETCH(bool, openable);
    // An empty result is how openableHref reports a refusal.
    QCOMPARE(!LinkPolicy::openableHref(destination).isEmpty(), openable);
    // Only refused destinations are passed to open, since an accepted one would be launched for
    // real during the test.
    if (!openable)
        QVERIFY(!LinkPolicy::open(destination));

    // In an answer: a link only when it opens; otherwise its text, plain.
    const Pieces ps = pieces(QStringLiteral("see [the page](<%1>) here").arg(destination));
    RunHtmlContext context;
    QString html;
    for (const PiecePtr &p : ps) {
        if (p->kind == Piece::Kind::Text)
            html += runToHtml(p->items, p->lineSpacing, context).html;
    }
    QVERIFY2(html.contains(QStringLiteral("the page")), qPrintable(html));
    // The tag and both link styles must come or go together. A refused link that stayed underlined
    // would look clickable.
    QCOMPARE(html.contains(QStringLiteral("<a ")), openable);
    QCOMPARE(html.contains(QStringLiteral("underline")), openable);
    QCOMPARE(html.contains(QStringLiteral("italic")), openable);
}

void TestFormattingWalk::bundledFonts()
{
    // The families are found in the font database only once the bundled files have been
    // registered, so this has to come first.
    FormattingFonts::ensureLoaded();
    const QStringList families = QFontDatabase::families();
    QVERIFY(families.contains(FormattingFonts::textFamily()));
    QVERIFY(families.contains(FormattingFonts::codeFamily()));
    // Pairs a face name with the weight it must give. The last row shows that an unknown name gets
    // the text family at weight 400.
    for (const auto &[name, weight] : std::initializer_list<std::pair<QString, int>> {{"ProductSans-Light", 300},
                                                                                      {"ProductSans-Regular", 400},
                                                                                      {"ProductSans-Medium", 500},
                                                                                      {"ProductSans-Bold", 700},
                                                                                      {"Unknown", 400}}) {
        const QFont font = FormattingFonts::productSans(name, 14);
        QCOMPARE(QFontInfo(font).family(), FormattingFonts::textFamily());
        QCOMPARE(font.weight(), QFont::Weight(weight));
        // QFont holds what was asked for, QFontInfo what was found. Comparing both catches a
        // missing face that another weight stands in for.
        QCOMPARE(QFontInfo(font).weight(), weight);
    }
}

void TestFormattingWalk::highlightedCodeHtml()
{
    HighlightedCode code;
    code.text = QStringLiteral("x <b>\n");
    QTextCharFormat ink, keyword;
    ink.setForeground(QColor(Qt::black));
    keyword.setForeground(QColor(0x9b, 0x23, 0x93));
    // The text has six characters, so the runs from 0 to 1 and from 1 to 6 cover all of it, the
    // line feed included.
    code.runs = {{0, 1, keyword}, {1, 6, ink}};
    const QString light = CodeHighlights::toHtml(code, false);
    QVERIFY2(light.contains(QStringLiteral("color:#9b2393")), qPrintable(light));
    QVERIFY(light.contains(QStringLiteral("color:#000000")));
    QVERIFY(light.contains(QStringLiteral("&lt;b&gt;")));
    // The final line feed is not shown, so highlighting does not add a line.
    QVERIFY(!light.contains(QLatin1Char('\n')));
    // Dark: plain ink takes the view's colour, dark colours are lightened.
    const QString dark = CodeHighlights::toHtml(code, true);
    QVERIFY(!dark.contains(QStringLiteral("#000000")));
    QVERIFY(!dark.contains(QStringLiteral("#9b2393")));
    // With the ink left uncoloured in dark mode, a colour found here belongs to the keyword, so it
    // was changed and not dropped.
    QVERIFY(dark.contains(QStringLiteral("color:#")));
}

// A run's rich text built again from a kept prefix of its items (a segment
// that grows while the answer streams) is the rich text of the new items built
// whole: same-style text merging across the cut, empty lines, spacers.
void TestFormattingWalk::grownRunEqualsRunBuiltWhole()
{
    // The fixed seed makes a failing round repeat. Adding or removing a draw below changes all the
    // cases that follow it.
    QRandomGenerator random(11);
    TextStyle plain, bold, link;
    bold.weight = 600;
    link.href = QStringLiteral("https://example.com/?a=1&b=2");
    link.color = TextStyle::Color::Link;
    // With just three styles, neighbouring items often share one, which is what makes text merge
    // across the cut.
    const TextStyle styles[] = {plain, bold, link};
    const auto randomItems = [&](int count) {
        RunItems items;
        for (int k = 0; k < count; ++k) {
            RunItem item;
            const int what = random.bounded(10);
            // Six draws in ten give text, two a line break and two a spacer, so empty lines and
            // breaks at either end are common.
            item.kind = what < 6 ? RunItem::Kind::Text : what < 8 ? RunItem::Kind::Newline : RunItem::Kind::Spacer;
            item.style = styles[random.bounded(3)];
            // The angle brackets and the ampersand need escaping, so a piece of text escaped twice
            // or not at all shows up in the comparison.
            if (item.kind == RunItem::Kind::Text)
                item.text = QStringLiteral("w<%1>&").arg(random.bounded(100));
            items.push_back(item);
        }
        return items;
    };
    const RunHtmlContext context;
    for (int round = 0; round < 500; ++round) {
        const RunItems before = randomItems(random.bounded(0, 12));
        // The result lies between 0 and the full size, so both a complete rewrite and a pure
        // addition occur.
        const int kept = random.bounded(int(before.size()) + 1);
        RunItems after(before.begin(), before.begin() + kept);
        // The item at the cut often grows, as the last word of a paragraph does.
        if (kept < int(before.size()) && before[size_t(kept)].kind == RunItem::Kind::Text && random.bounded(2)) {
            after.push_back(before[size_t(kept)]);
            after.back().text += QStringLiteral(" more");
        }
        const RunItems tail = randomItems(random.bounded(0, 6));
        after.insert(after.end(), tail.begin(), tail.end());
        // Counted from the items and not taken from kept, because the random tail may happen to
        // match the old items. With kept at 3 and a first tail item equal to old item 3, at least
        // 4 are the same.
        size_t same = 0;
        while (same < std::min(before.size(), after.size()) && before[same] == after[same])
            ++same;

        RunBody grown;
        appendRunBody(grown, before, 0, context);
        // Cuts the body back to a point where building can go on and returns the index of the
        // first item to add again. This can be less than same, because text merged into one group
        // cannot be divided.
        const size_t from = keepRunBody(grown, same);
        QVERIFY(from <= same);
        // Must start at exactly the returned index: a higher one would lose items, a lower one
        // would show some twice.
        appendRunBody(grown, after, from, context);
        QCOMPARE(grown.html, runBodyHtml(after, context).html);
    }
}

// A run whose formulas are still being typeset keeps the rich text of the
// items before the first of them, while it grows and when they arrive; what
// it builds on that equals the run built whole.
void TestFormattingWalk::runWaitingForFormulasKeepsWhatComesBefore()
{
    MathTypesetter math;
    RunHtmlContext context;
    // The context keeps a plain pointer, so the typesetter is declared first and outlives it.
    context.math = &math;
    TextStyle plain, bold;
    bold.weight = 600;
    const auto text = [](const QString &t, const TextStyle &style) {
        RunItem item;
        item.text = t;
        item.style = style;
        return item;
    };
    const auto formula = [](const QString &tex) {
        RunItem item;
        item.kind = RunItem::Kind::Math;
        item.text = tex;
        return item;
    };
    // The formulas are at index 2 and 4, with items 0 and 1 before them in different styles, so
    // those two form separate groups.
    RunItems items {text(QStringLiteral("Before <it> "), plain),
                    text(QStringLiteral("strong"), bold),
                    formula(QStringLiteral("x^2")),
                    text(QStringLiteral(" and "), plain),
                    formula(QStringLiteral("y_1")),
                    text(QStringLiteral(" after"), plain)};

    // Connected before the first append asks for the formulas, so that no finished signal can be
    // missed.
    QSignalSpy typeset(&math, &MathTypesetter::finished);
    RunBody body;
    PlacedFormulas placed;
    appendRunBody(body, items, 0, context, &placed);
    QCOMPARE(body.waitingMath.size(), 2);

    // The answer goes on while both wait.
    items.push_back(text(QStringLiteral(" more"), bold));
    // The list now has seven items and the first six are unchanged, so 6 is passed as the number
    // that still match.
    size_t from = keepRunBody(body, items.size() - 1);
    QCOMPARE(from, size_t(1)); // the group before the formula may take in what follows it
    // Both formulas lie in the part that was cut away. The append below lists them again, and an
    // entry left over here would be counted twice.
    QVERIFY(body.waitingMath.isEmpty());
    appendRunBody(body, items, from, context, &placed);
    RunHtml whole = runBodyHtml(items, context);
    QCOMPARE(body.html, whole.html);
    QCOMPARE(body.waitingMath, whole.waitingMath);

    // They arrive: the row is built again from before the first.
    QTRY_COMPARE_WITH_TIMEOUT(typeset.count(), 2, 30000);
    // No item has changed, yet the body still goes back to 1: a formula that was waiting has to be
    // written again, now as an image.
    from = keepRunBody(body, items.size());
    QCOMPARE(from, size_t(1));
    appendRunBody(body, items, from, context, &placed);
    whole = runBodyHtml(items, context);
    QVERIFY(whole.waitingMath.isEmpty());
    // Without this count, the comparison below could pass with both sides lacking their formulas.
    QCOMPARE(whole.html.count(QStringLiteral("<img")), 2);
    QCOMPARE(body.html, whole.html);
    QVERIFY(body.waitingMath.isEmpty());
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included after it.
PLOQ_TEST_MAIN(TestFormattingWalk)
#include "tst_formattingwalk.moc"
