// The regex formatter: its eleven rules in order, the math simplification,
// and rich text output that keeps hostile input inert.

#include "testmain.h"

#include "formatting/text/linearrules.h"
#include "formatting/text/markdowntext.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <functional>

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

using namespace ploq;

namespace {

// Runs as "plain{b20:bold}{m:math}"; a font without weight or size shows as "{f:..}".
QString describe(const StyledText &text)
{
    // The tag is built in a fixed order, monospaced, bold, size, so the expected strings must keep
    // it: a bold run of size 20 reads "{b20:Title}", a math run "{m:a/b}".
    QString out;
    for (const TextRun &r : text.runs()) {
        if (!r.font) {
            out += r.text;
            continue;
        }
        QString tag;
        if (r.font->design == TextFont::Design::Monospaced)
            tag += QLatin1Char('m');
        if (r.font->bold)
            tag += QLatin1Char('b');
        if (r.font->size)
            tag += QString::number(*r.font->size);
        out += QStringLiteral("{%1:%2}").arg(tag.isEmpty() ? QStringLiteral("f") : tag, r.text);
    }
    return out;
}

// The matches of a global match of `pattern` as the formatter compiles it.
QString regexMatches(const QString &pattern, bool dotAll, const QString &text)
{
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (dotAll)
        options |= QRegularExpression::DotMatchesEverythingOption;
    // (*ANY) must come first in the pattern. It makes every Unicode line break, "\r\n" and U+2028
    // among them, count for `^`, `$` and the dot, and the Unicode option lets `\s` match a
    // no-break space. The hand-written matchers have to agree on both.
    const QRegularExpression re(QStringLiteral("(*ANY)") + pattern, options);
    QString out;
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        // Offsets count UTF-16 units and the end is exclusive: "*a*" under the emphasis rule gives
        // "[0,3)g1[1,2) ".
        out += QStringLiteral("[%1,%2)").arg(m.capturedStart()).arg(m.capturedEnd());
        for (int g = 1; g <= re.captureCount(); ++g)
            out += QStringLiteral("g%1[%2,%3)").arg(g).arg(m.capturedStart(g)).arg(m.capturedEnd(g));
        out += QLatin1Char(' ');
    }
    return out;
}

QString linearMatches(const std::vector<linearrules::Match> &matches, int groups)
{
    // Must spell matches exactly as regexMatches does, down to the trailing blank, because the two
    // strings are compared whole.
    QString out;
    for (const auto &m : matches) {
        out += QStringLiteral("[%1,%2)").arg(m.start).arg(m.end);
        if (groups >= 1)
            out += QStringLiteral("g1[%1,%2)").arg(m.groupStart).arg(m.groupEnd);
        if (groups >= 2)
            out += QStringLiteral("g2[%1,%2)").arg(m.group2Start).arg(m.group2End);
        out += QLatin1Char(' ');
    }
    return out;
}

// Pairs an expression, which serves as the reference, with the matcher that must find the same
// matches and groups.
struct Rule
{
    const char *name;
    QString pattern;
    bool dotAll;
    // Has to equal the number of capture groups in `pattern`; otherwise the two descriptions
    // differ as soon as something matches.
    int groups;
    std::function<std::vector<linearrules::Match>(QStringView)> linear;
};

std::vector<Rule> linearRules()
{
    using namespace linearrules;
    // A change to a matcher's behaviour needs the same change in its expression here. The table
    // separator's group repeats, so it holds the last repetition: in "|---|:---:|" the match is
    // [0,11) and the group [4,10). Display brackets are the one rule whose body may cross line
    // breaks, hence `true` both for the expression and for the matcher.
    return {
        {"emphasis", QStringLiteral(R"((?<!\*)\*(?!\s)(.*?)(?<!\s)\*(?!\*))"), false, 1, emphasis},
        {"bullets", QStringLiteral(R"((?m)^\s*[-*]\s+)"), false, 0, bullets},
        {"table separator", QStringLiteral(R"((?m)^\|\s*:?-{3,}:?\s*(\|\s*:?-{3,}:?\s*)+\|$)"), false, 1,
         tableSeparators},
        {"inline paren math", QStringLiteral(R"(\\\((.+?)\\\))"), false, 1,
         [](QStringView s) { return delimited(s, u"\\(", u"\\)", false); }},
        {"display bracket math", QStringLiteral(R"(\\\[(.+?)\\\])"), true, 1,
         [](QStringView s) { return delimited(s, u"\\[", u"\\]", true); }},
        {"text command", QStringLiteral(R"(\\text\{(.+?)\})"), false, 1,
         [](QStringView s) { return delimited(s, u"\\text{", u"}", false); }},
        {"sqrt command", QStringLiteral(R"(\\sqrt\{(.+?)\})"), false, 1,
         [](QStringView s) { return delimited(s, u"\\sqrt{", u"}", false); }},
        {"frac command", QStringLiteral(R"(\\frac\{(.+?)\}\{(.+?)\})"), false, 2, fractions},
    };
}

} // namespace

// Three kinds of checks: exact results of parsing and of the math simplification, a round trip of
// the HTML through QTextDocument, and a comparison of the linear matchers with regular expressions
// on chosen and on random text.
class TestMarkdownText : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void formatMathCommands_data();
    void formatMathCommands();
    void richTextIsInert_data();
    void richTextIsInert();
    void richTextKeepsStyles();
    void linearMatchersEqualExpressions_data();
    void linearMatchersEqualExpressions();
    void linearMatchersEqualExpressionsOnRandomText();
};

void TestMarkdownText::rules_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("h1") << "# Title"
                        << "{b20:Title}";
    QTest::newRow("h2") << "## Title"
                        << "{b18:Title}";
    QTest::newRow("h3") << "### Title"
                        << "{b16:Title}";
    QTest::newRow("h4 stays") << "#### Title"
                              << "#### Title";
    QTest::newRow("no blank after mark") << "#Title"
                                         << "#Title";
    // The white space after the mark may be a line break, so the heading text comes from the
    // following line.
    QTest::newRow("lone mark takes the next line") << "#\nword"
                                                   << "{b20:word}";
    QTest::newRow("heading among lines") << "a\n## b\nc"
                                         << "a\n{b18:b}\nc";
    QTest::newRow("bold") << "a **word** b"
                          << "a {b16:word} b";
    QTest::newRow("four asterisks vanish") << "x****y"
                                           << "xy";
    QTest::newRow("emphasis markers go") << "a *word* b"
                                         << "a word b";
    QTest::newRow("lone asterisk stays") << "a * b"
                                         << "a * b";
    // Emphasis runs after the headings and puts back text without a font, so the bold 20 set by
    // the heading is lost along with the asterisks.
    QTest::newRow("emphasis drops the heading font") << "# *word*"
                                                     << "word";
    QTest::newRow("hyphen bullet") << "  - item"
                                   << "• item";
    QTest::newRow("asterisk bullet") << "* item"
                                     << "• item";
    // The bullet rule's leading white space crosses line breaks: the match starts at the empty
    // line and takes its "\n" together with "- ", leaving a single break after "para".
    QTest::newRow("blank line above a list is absorbed") << "para\n\n- item"
                                                         << "para\n• item";
    // Only the row's characters are removed, not its line break, so an empty line remains.
    QTest::newRow("table separator row goes") << "| a | b |\n|---|:---:|\n| 1 | 2 |"
                                              << "| a | b |\n\n| 1 | 2 |";
    QTest::newRow("inline math with fraction") << "so $\\frac{a}{b}$ ok"
                                               << "so {m:a/b} ok";
    QTest::newRow("sqrt in escaped parens") << "\\(\\sqrt{x}\\)"
                                            << "{m:√(x)}";
    // Single dollars are tried first and need at least one character between them: the match runs
    // from the first to the third dollar with "$x" as its body, and the fourth dollar is left as
    // plain text.
    QTest::newRow("display on one line taken by single dollars") << "$$x$$"
                                                                 << "{m:$x}$";
    // Here the single-dollar rule finds nothing, since it does not cross a line break, and the
    // display rule gets its turn. The breaks stay in the math run.
    QTest::newRow("display over three lines") << "$$\nx\n$$"
                                              << "{m:\nx\n}";
    QTest::newRow("brackets over lines") << "\\[\na\n\\]"
                                         << "{m:\na\n}";
    // Two dollars on a line are read as math even around prose; this row pins that down.
    QTest::newRow("two prices") << "costs $5 and $6 today"
                                << "costs {m:5 and }6 today";
    QTest::newRow("left right and pm") << "$\\left( a \\pm 1 \\right)$"
                                       << "{m:( a ± 1 )}";
    // Commands without a replacement stay as typed, backslash included.
    QTest::newRow("greek stays") << "$\\alpha^2$"
                                 << "{m:\\alpha^2}";
    QTest::newRow("empty") << ""
                           << "";
}

void TestMarkdownText::rules()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(describe(parseMarkdown(input)), expected);
}

void TestMarkdownText::formatMathCommands_data()
{
    QTest::addColumn<QString>("tex");
    QTest::addColumn<QString>("expected");
    QTest::newRow("symbols") << "a \\neq b \\Rightarrow c \\implies \\Delta x"
                             << "a ≠ b ⇒ c ⇒ Δ x";
    QTest::newRow("text") << "5\\text{ km}"
                          << "5 km";
    // Each argument ends at the first brace that fits. A greedy match would take "1}{2}+\frac{3"
    // as the first numerator.
    QTest::newRow("two fractions") << "\\frac{1}{2}+\\frac{3}{4}"
                                   << "1/2+3/4";
    QTest::newRow("sqrt") << "\\sqrt{2}"
                          << "√(2)";
    QTest::newRow("unclosed stays") << "\\frac{1}{"
                                    << "\\frac{1}{";
}

void TestMarkdownText::formatMathCommands()
{
    QFETCH(QString, tex);
    QFETCH(QString, expected);
    QCOMPARE(formatMath(tex), expected);
}

void TestMarkdownText::richTextIsInert_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("img") << "<img src=\"file:///etc/passwd\" onerror=alert(1)>";
    QTest::newRow("script") << "# <script>alert(1)</script>";
    QTest::newRow("javascript link") << "**[click](javascript:alert(1))** <a href=\"javascript:x\">y</a>";
    // The entities are literal input and must be shown as typed; unescaped output would turn
    // "&lt;b&gt;" into "<b>" and fail the plain text comparison.
    QTest::newRow("entities") << "&lt;b&gt; &amp; \"quotes\" 'single'";
    QTest::newRow("html in math") << "$<b>x</b>$";
}

void TestMarkdownText::richTextIsInert()
{
    QFETCH(QString, input);
    const StyledText styled = parseMarkdown(input);
    QTextDocument doc;
    doc.setHtml(styled.toHtml());
    // Markup taken as HTML would vanish from the plain text, so equality shows that it arrived as
    // characters. The loop below also looks for link and image formats on every fragment.
    QCOMPARE(doc.toPlainText(), styled.plainText());
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            QVERIFY(!f.isAnchor());
            QVERIFY(!f.isImageFormat());
        }
    }
}

void TestMarkdownText::richTextKeepsStyles()
{
    const StyledText styled = parseMarkdown(QStringLiteral("# Big\n  two  spaces\t tab\n$x$"));
    QTextDocument doc;
    doc.setHtml(styled.toHtml());
    // HTML normally collapses runs of blanks, so this holds only if the output preserves them.
    // toPlainText() turns no-break spaces into ordinary ones, so the check does not tell which
    // kind was used.
    QCOMPARE(doc.toPlainText(), QStringLiteral("Big\n  two  spaces\t tab\nx"));
    // The style checks run only when a fragment has exactly the expected text. Without these flags
    // a lost style that merges the text into its neighbour would pass unnoticed.
    bool sawBig = false, sawMono = false;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (frag.text() == QLatin1String("Big")) {
                QCOMPARE(frag.charFormat().fontWeight(), 700);
                QCOMPARE(frag.charFormat().intProperty(QTextFormat::FontPixelSize), 20);
                sawBig = true;
            }
            if (frag.text() == QLatin1String("x")) {
                QVERIFY(frag.charFormat().fontFamilies().toStringList().contains(QStringLiteral("monospace")));
                sawMono = true;
            }
        }
    }
    QVERIFY(sawBig);
    QVERIFY(sawMono);
}

void TestMarkdownText::linearMatchersEqualExpressions_data()
{
    QTest::addColumn<QString>("text");
    // Covers empty bodies as well: in "**b**" each pair of asterisks is a match of its own with an
    // empty group, [4,6) and [7,9). U+2028 ends a line, so emphasis must not reach across it.
    QTest::newRow("emphasis") << "*a* **b** * c * *d *e* x*y* *\n*  *f*\u2028g*";
    // Every asterisk can open, but each later one follows a blank and cannot close, so the right
    // answer is no match at all.
    QTest::newRow("emphasis hostile") << QStringLiteral("*a ").repeated(50);
    QTest::newRow("bullets") << "- a\n\n  * b\r\n-c\n \n\t- \n- \u00a0x\n*\n";
    // One match has to take all 40 breaks, the blank, the hyphen and the blank after it: [0,43).
    QTest::newRow("blank lines") << QStringLiteral("\n").repeated(40) + QStringLiteral(" - x");
    QTest::newRow("table") << "| a | b |\n|---|:---:|\n| c | d |\n|---|---|x\n| --- |---|\n|---\n|---|\n";
    // The white space inside the pattern may be a line break, so the 20 lines and the last bar
    // form a single match, [0,101), whose group is the last repetition, [95,100).
    QTest::newRow("table chain") << QStringLiteral("|---\n").repeated(20) + QStringLiteral("|");
    QTest::newRow("table crlf") << "|---|---|\r\n|---|---|\r\n";
    // A body needs at least one character. So "\(\)" does not match as empty math, and in "\[\]\]"
    // the first closing mark becomes the body and the second one closes.
    QTest::newRow("math") << "\\(a\\) \\(\\) \\(b\n\\) \\[x\ny\\] \\[\\]\\]";
    // "\text{}" cannot close on its own brace, as the body would be empty: the match runs on to
    // the brace after "\sqrt{x", across the next command.
    QTest::newRow("commands") << "\\text{a} \\text{} \\sqrt{x}} \\frac{a}{b} \\frac{a}{b \\frac{a}b}{c}{d} \\frac{}{}}";
    // The emoji takes two UTF-16 units, so the first match is [0,4) with the group [1,3); a
    // matcher counting characters would differ.
    QTest::newRow("surrogates") << QStringLiteral("*\U0001F600* \\(\U0001F600\\) - \U0001F600");
}

void TestMarkdownText::linearMatchersEqualExpressions()
{
    QFETCH(QString, text);
    for (const Rule &rule : linearRules())
        QVERIFY2(regexMatches(rule.pattern, rule.dotAll, text) == linearMatches(rule.linear(text), rule.groups),
                 rule.name);
}

// Random text over the characters the rules care about: the matchers and the
// expressions must find the very same matches and groups.
void TestMarkdownText::linearMatchersEqualExpressionsOnRandomText()
{
    const QString alphabet = QStringLiteral("*-|:\\(){}[]$ \t\n\raxtfrcsqt\u2028\u00a0");
    const QStringList words = {QStringLiteral("\\text{"), QStringLiteral("\\frac{"), QStringLiteral("\\sqrt{"),
                               QStringLiteral("}{"),      QStringLiteral("---"),     QStringLiteral("\\("),
                               QStringLiteral("\\)"),     QStringLiteral("\\["),     QStringLiteral("\\]")};
    // The fixed seed repeats the same texts on every run, so a failure can be reproduced. Changing
    // the alphabet, the word list or the order of the draws changes the texts.
    QRandomGenerator random(20240611);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        const int length = int(random.bounded(40));
        for (int i = 0; i < length; ++i) {
            // About one piece in five is a whole token, because single characters would rarely
            // spell out something like "\frac{". A text has 0 to 39 pieces, so empty input occurs
            // too.
            if (random.bounded(5) == 0)
                text += words[int(random.bounded(qsizetype(words.size())))];
            else
                text += alphabet[int(random.bounded(qsizetype(alphabet.size())))];
        }
        for (const Rule &rule : linearRules()) {
            const QString expected = regexMatches(rule.pattern, rule.dotAll, text);
            const QString actual = linearMatches(rule.linear(text), rule.groups);
            // The message carries the text and both descriptions, enough to turn the case into a
            // row of the table above; QFAIL ends the test at the first difference.
            if (expected != actual)
                QFAIL(qPrintable(QStringLiteral("%1 on \"%2\": expected %3, got %4")
                                     .arg(QLatin1String(rule.name), text, expected, actual)));
        }
    }
}

PLOQ_TEST_MAIN(TestMarkdownText)
#include "tst_markdowntext.moc"
