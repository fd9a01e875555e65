// The exports' Markdown-like formatter and the RTF writer's escapes.
#include "history/export/fileexporter.h"
#include "history/export/rtfwriter.h"
#include "history/export/styledtext.h"

#include "testmain.h"

namespace {
// One run as "[<size><B|M>?<g>?|text]", "-" for a run without style;
// neighbours of one look read as one run.
QString describe(const StyledText &text)
{
    QList<std::pair<QString, QString>> pieces;
    // Merging by tag keeps the expected strings independent of how the formatter splits its runs.
    // The price is that run boundaries between equal looks are not tested.
    for (const ExportRun &run : text.runs()) {
        QString tag = QStringLiteral("-");
        if (run.style) {
            tag = QString::number(run.style->pointSize);
            if (run.style->weight == ExportTextStyle::Weight::Bold)
                tag += u'B';
            else if (run.style->weight == ExportTextStyle::Weight::Medium)
                tag += u'M';
            if (run.style->gray)
                tag += u'g';
        }
        if (!pieces.isEmpty() && pieces.last().first == tag)
            pieces.last().second += run.text;
        else
            pieces.append({tag, run.text});
    }
    QString out;
    for (const auto &[tag, piece] : pieces)
        out += u'[' + tag + u'|' + piece + u']';
    return out;
}
} // namespace

class TestStyledText : public QObject
{
    Q_OBJECT
private slots:
    // In the expected strings a line's text carries a style while the newline ending it has none,
    // which is why "[-|\n]" follows the text. Plain text is size 15 and headings are 18 bold.
    void lines_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("runs");
        // Even empty input yields one line, so a lone terminator comes out.
        QTest::newRow("empty") << ""
                               << "[-|\n]";
        QTest::newRow("heading") << "# Title"
                                 << "[18B|Title][-|\n]";
        // Hashes are dropped throughout a heading, not just at its start. Removing the middle one
        // leaves its two neighbouring spaces, while the outer spaces are trimmed.
        QTest::newRow("hash inside heading removed") << "  ## Sub # part #"
                                                     << "[18B|Sub  part][-|\n]";
        QTest::newRow("hash then word") << "#Word"
                                        << "[18B|Word][-|\n]";
        QTest::newRow("hash after text is plain") << "Issue #4"
                                                  << "[15|Issue #4][-|\n]";
        QTest::newRow("dash bullet") << "- item"
                                     << "[15|\u2022 item][-|\n]";
        // Indentation and extra spaces after the marker collapse to a bullet and one space.
        QTest::newRow("star bullet indented") << "   *  star"
                                              << "[15|\u2022 star][-|\n]";
        QTest::newRow("dash before letter is plain") << "-dash"
                                                     << "[15|-dash][-|\n]";
        QTest::newRow("numbered list is plain") << "1. one"
                                                << "[15|1. one][-|\n]";
        QTest::newRow("two lines") << "a\nb"
                                   << "[15|a][-|\n][15|b][-|\n]";
        // Carriage return and line feed each end a line, so "a\r\nb" is read as "a", an empty line
        // and "b". The two terminators that meet are merged by describe into "\n\n".
        QTest::newRow("crlf gives an empty line") << "a\r\nb"
                                                  << "[15|a][-|\n\n][15|b][-|\n]";
        QTest::newRow("final newline gives an empty last line") << "a\n"
                                                                << "[15|a][-|\n\n]";
        // U+2028 and U+0085 split lines as well, and come out as ordinary newlines.
        QTest::newRow("line separators") << QString::fromUtf16(u"a\u2028b\u0085c")
                                         << "[15|a][-|\n][15|b][-|\n][15|c][-|\n]";
    }
    void lines()
    {
        QFETCH(QString, input);
        QFETCH(QString, runs);
        QCOMPARE(describe(FileExporter::parseMarkdownPDF(input)), runs);
    }

    // Spans replace the look of the text around them: bold is 16 bold, single stars give 16 at
    // normal weight, and code is 15 medium gray.
    void inlineSpans_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("runs");
        QTest::newRow("bold") << "say **hi** now"
                              << "[15|say ][16B|hi][15| now][-|\n]";
        QTest::newRow("identical bold spans") << "**a** and **a**"
                                              << "[16B|a][15| and ][16B|a][-|\n]";
        QTest::newRow("emphasis is not italic") << "an *aside* here"
                                                << "[15|an ][16|aside][15| here][-|\n]";
        QTest::newRow("inline code") << "use `ls -l` now"
                                     << "[15|use ][15Mg|ls -l][15| now][-|\n]";
        // The span's size 16 wins over the heading's 18, so the bold word is smaller than the rest
        // of its heading.
        QTest::newRow("bold inside heading") << "# Big **deal**"
                                             << "[18B|Big ][16B|deal][-|\n]";
        QTest::newRow("bold in bullet") << "- **Key**: value"
                                        << "[15|\u2022 ][16B|Key][15|: value][-|\n]";
        QTest::newRow("lone double star removed") << "** lone"
                                                  << "[15| lone][-|\n]";
        // Neither line holds a complete pair, so both markers are removed as lone ones and the
        // text stays plain.
        QTest::newRow("bold stays on its line") << "**a\nb**"
                                                << "[15|a][-|\n][15|b][-|\n]";
        // Unlike bold, a code span crosses the line break, and the newline inside it takes the
        // code style instead of being an unstyled terminator.
        QTest::newRow("code may span lines") << "x `a\nb` y"
                                             << "[15|x ][15Mg|a\nb][15| y][-|\n]";
        QTest::newRow("unclosed backtick stays") << "a `b"
                                                 << "[15|a `b][-|\n]";
        QTest::newRow("labels of the PDFs") << "**User:** hi\n"
                                            << "[16B|User:][15| hi][-|\n\n]";
        // A space before the closing stars does not prevent the match and is kept inside the bold
        // run.
        QTest::newRow("odd label spacing") << "**System: **answer"
                                           << "[16B|System: ][15|answer][-|\n]";
        QTest::newRow("emoji and CJK untouched") << QString::fromUtf16(u"**\u65e5\u672c** \U0001F600")
                                                 << QString::fromUtf16(u"[16B|\u65e5\u672c][15| \U0001F600][-|\n]");
    }
    void inlineSpans()
    {
        QFETCH(QString, input);
        QFETCH(QString, runs);
        QCOMPARE(describe(FileExporter::parseMarkdownPDF(input)), runs);
    }

    // Runs keep their place when spans are replaced from the back and found
    // again from the front.
    void replacementKeepsPlainTextInStep()
    {
        // The same bold span occurs three times, once in a heading, so a search that matched the
        // wrong occurrence would be likely to shift or lose text.
        const StyledText text = FileExporter::parseMarkdownPDF(QStringLiteral("**x** *y* `z` **x**\n# **x**"));
        QString joined;
        for (const ExportRun &run : text.runs())
            joined += run.text;
        QCOMPARE(joined, text.plainText());
        // The two input lines become "x y z x" and "x", each with its own newline, and no markers
        // survive.
        QCOMPARE(text.plainText(), QStringLiteral("x y z x\nx\n"));
    }

    void rtfEscapes()
    {
        StyledText text;
        text.append(QStringLiteral("a{b}\\c\t"));
        // The style is size, weight and gray. RTF counts font size in half points, so 14 is
        // written as fs28 and the 15 below as fs30.
        text.append(QString::fromUtf16(u"\u00e9\U0001F916\n"),
                    ExportTextStyle {14, ExportTextStyle::Weight::Bold, false});
        text.append(QStringLiteral("code"), ExportTextStyle {15, ExportTextStyle::Weight::Medium, true});
        const QByteArray rtf = rtfwriter::write(text, QStringLiteral("Noto Sans"));
        QVERIFY(rtf.startsWith("{\\rtf1"));
        QVERIFY(rtf.endsWith("}\n"));
        // Braces and backslashes are RTF syntax and need a backslash of their own. The space after
        // the tab control word ends it, so that following text is not read as part of its name.
        QVERIFY(rtf.contains("a\\{b\\}\\\\c\\tab "));
        // é, then the robot face as a surrogate pair.
        QVERIFY(rtf.contains("{\\fs28\\b\\cf0 \\u233?\\u-10178?\\u-8938?\\par\n}"));
        // Medium weight is written as not bold, and gray selects colour 1 where the run above has
        // colour 0.
        QVERIFY(rtf.contains("{\\fs30\\b0\\cf1 code}"));
        // Non-ASCII text must leave the writer as escapes. The cast matters because char may be
        // signed, and bytes from 0x80 up would then be negative and pass the comparison.
        for (const char c : rtf)
            QVERIFY(uchar(c) < 0x80);
    }
};

PLOQ_TEST_MAIN(TestStyledText)
#include "tst_styledtext.moc"
