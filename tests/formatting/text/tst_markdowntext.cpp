// The regex formatter: its eleven rules in order, the math simplification,
// and rich text output that keeps hostile input inert.

#include "testmain.h"

#include "formatting/text/markdowntext.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

using namespace ploq;

namespace {

// Runs as "plain{b20:bold}{m:math}"; a font without weight or size shows as "{f:..}".
QString describe(const StyledText &text)
{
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

}  // namespace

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
};

void TestMarkdownText::rules_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("h1") << "# Title" << "{b20:Title}";
    QTest::newRow("h2") << "## Title" << "{b18:Title}";
    QTest::newRow("h3") << "### Title" << "{b16:Title}";
    QTest::newRow("h4 stays") << "#### Title" << "#### Title";
    QTest::newRow("no blank after mark") << "#Title" << "#Title";
    QTest::newRow("lone mark takes the next line") << "#\nword" << "{b20:word}";
    QTest::newRow("heading among lines") << "a\n## b\nc" << "a\n{b18:b}\nc";
    QTest::newRow("bold") << "a **word** b" << "a {b16:word} b";
    QTest::newRow("four asterisks vanish") << "x****y" << "xy";
    QTest::newRow("emphasis markers go") << "a *word* b" << "a word b";
    QTest::newRow("lone asterisk stays") << "a * b" << "a * b";
    QTest::newRow("emphasis drops the heading font") << "# *word*" << "word";
    QTest::newRow("hyphen bullet") << "  - item" << "• item";
    QTest::newRow("asterisk bullet") << "* item" << "• item";
    QTest::newRow("blank line above a list is absorbed") << "para\n\n- item" << "para\n• item";
    QTest::newRow("table separator row goes")
        << "| a | b |\n|---|:---:|\n| 1 | 2 |" << "| a | b |\n\n| 1 | 2 |";
    QTest::newRow("inline math with fraction") << "so $\\frac{a}{b}$ ok" << "so {m:a/b} ok";
    QTest::newRow("sqrt in escaped parens") << "\\(\\sqrt{x}\\)" << "{m:√(x)}";
    QTest::newRow("display on one line taken by single dollars") << "$$x$$" << "{m:$x}$";
    QTest::newRow("display over three lines") << "$$\nx\n$$" << "{m:\nx\n}";
    QTest::newRow("brackets over lines") << "\\[\na\n\\]" << "{m:\na\n}";
    QTest::newRow("two prices") << "costs $5 and $6 today" << "costs {m:5 and }6 today";
    QTest::newRow("left right and pm") << "$\\left( a \\pm 1 \\right)$" << "{m:( a ± 1 )}";
    QTest::newRow("greek stays") << "$\\alpha^2$" << "{m:\\alpha^2}";
    QTest::newRow("empty") << "" << "";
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
    QTest::newRow("text") << "5\\text{ km}" << "5 km";
    QTest::newRow("two fractions") << "\\frac{1}{2}+\\frac{3}{4}" << "1/2+3/4";
    QTest::newRow("sqrt") << "\\sqrt{2}" << "√(2)";
    QTest::newRow("unclosed stays") << "\\frac{1}{" << "\\frac{1}{";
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
    QTest::newRow("entities") << "&lt;b&gt; &amp; \"quotes\" 'single'";
    QTest::newRow("html in math") << "$<b>x</b>$";
}

void TestMarkdownText::richTextIsInert()
{
    QFETCH(QString, input);
    const StyledText styled = parseMarkdown(input);
    QTextDocument doc;
    doc.setHtml(styled.toHtml());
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
    QCOMPARE(doc.toPlainText(), QStringLiteral("Big\n  two  spaces\t tab\nx"));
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

PLOQ_TEST_MAIN(TestMarkdownText)
#include "tst_markdowntext.moc"
