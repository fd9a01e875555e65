// TeX math in the Markdown parse: delimiter escaping, the two expressions and
// the rewriting into InlineMath and BlockMath, through the real cmark-gfm parse.

#include "testmain.h"
#include "treeshape.h"

#include <QRandomGenerator>
#include <QTest>

using namespace ploq::md;

// The tests go from bytes to trees: the escaping done before the parse, the formula search held
// against the expressions, whole parses with and without math, and last the rewriter and the nodes
// on trees built by hand.
class TestMarkdownMath : public QObject
{
    Q_OBJECT

private slots:
    void escaping_data();
    void escaping();
    void escapingKeepsFormulas_data();
    void escapingKeepsFormulas();
    void expressions();
    void findFormulasMatchesGlobalMatch_data();
    void findFormulasMatchesGlobalMatch();
    void unclosedOpenersStayCheap();
    void mathInParse_data();
    void mathInParse();
    void withoutParseMath_data();
    void withoutParseMath();
    void rewriterOnBuiltTrees();
    void mathNodes();
};

// CommonMark drops the backslash of an escaped punctuation character, so a delimiter needs one
// more to reach the math pass: \( becomes \\( and parses back to \(.
void TestMarkdownMath::escaping_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("paren open") << QByteArray(R"(\()") << QByteArray(R"(\\()");
    QTest::newRow("paren close") << QByteArray(R"(\))") << QByteArray(R"(\\))");
    QTest::newRow("bracket open") << QByteArray(R"(\[)") << QByteArray(R"(\\[)");
    // With two backslashes the bracket would be bare after the parse of the pair and could close a
    // link. The third escapes the bracket itself, and the parsed text is still \].
    QTest::newRow("bracket close gets three") << QByteArray(R"(\])") << QByteArray(R"(\\\])");
    QTest::newRow("dollar") << QByteArray(R"(\$5)") << QByteArray(R"(\\$5)");
    // The match starts at the second backslash, which gets one more in front: \\( becomes \\\(,
    // and that parses to \( again.
    QTest::newRow("escaped backslash before paren") << QByteArray(R"(\\()") << QByteArray(R"(\\\()");
    QTest::newRow("other escapes untouched") << QByteArray(R"(\* \_ \\ \{)") << QByteArray(R"(\* \_ \\ \{)");
    QTest::newRow("trailing backslash") << QByteArray("a\\") << QByteArray("a\\");
    QTest::newRow("mixed") << QByteArray(R"(\[a\](b) \(x\))") << QByteArray(R"(\\[a\\\](b) \\(x\\))");
    QTest::newRow("utf8 untouched") << QByteArray("é\\(ü") << QByteArray("é\\\\(ü");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestMarkdownMath::escaping()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QCOMPARE(escapeMathDelimiters(input), expected);

    // Same as the five replacements applied one after the other.
    QByteArray chained = input;
    // The order of these five doesn't matter. Each pattern ends in a different character, and no
    // replacement creates a match for another one.
    chained.replace(R"(\()", R"(\\()");
    chained.replace(R"(\))", R"(\\))");
    chained.replace(R"(\[)", R"(\\[)");
    chained.replace(R"(\])", R"(\\\])");
    chained.replace(R"(\$)", R"(\\$)");
    QCOMPARE(escapeMathDelimiters(input), chained);
}

void TestMarkdownMath::escapingKeepsFormulas_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("row separator") << QByteArray(R"($$a \\ b$$)") << QByteArray(R"($$a \\\\ b$$)");
    QTest::newRow("braces and spacing") << QByteArray(R"($\{x\,y\}$)") << QByteArray(R"($\\{x\\,y\\}$)");
    QTest::newRow("brackets display") << QByteArray(R"(\[a \\ b\])") << QByteArray(R"(\\[a \\\\ b\\\])");
    // The two backslashes are taken together, so the paren after them is an ordinary character.
    // Read as a delimiter \( it would have got one backslash more, not two.
    QTest::newRow("escaped paren inside math consumed as a pair")
        << QByteArray(R"($\\(x$)") << QByteArray(R"($\\\\(x$)");
    QTest::newRow("outside math unchanged") << QByteArray(R"(a \{ b \\ c)") << QByteArray(R"(a \{ b \\ c)");
    // Code shows its backslashes literally, so any that were added here would be visible to the
    // reader.
    QTest::newRow("code span is not math") << QByteArray(R"(`$\{$`)") << QByteArray(R"(`$\{$`)");
    QTest::newRow("fence is not math") << QByteArray("```\n$\\{x\\}$\n```") << QByteArray("```\n$\\{x\\}$\n```");
    // A blank line ends the paragraph, so the later $$ can't close this display, and \{ stays an
    // ordinary escape.
    QTest::newRow("blank line ends a display") << QByteArray("$$a\n\nb \\{ $$") << QByteArray("$$a\n\nb \\{ $$");
    QTest::newRow("inline stops at the line end") << QByteArray("$a \\{\nb$") << QByteArray("$a \\{\nb$");
    // The first dollar is escaped and the last has no partner, so \{ lies outside math and is left
    // alone.
    QTest::newRow("escaped dollar opens nothing") << QByteArray(R"(\$ \{ $)") << QByteArray(R"(\\$ \{ $)");
}

void TestMarkdownMath::escapingKeepsFormulas()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QCOMPARE(escapeMathDelimiters(input), expected);
}

void TestMarkdownMath::expressions()
{
    // Pins the length of the pattern text, so that a lost or added character, such as a miscounted
    // backslash, shows up here.
    QCOMPARE(inlineMathPattern().size(), 48);
    QCOMPARE(displayMathPattern().size(), 52);
    // An invalid expression matches nothing, which would otherwise look like text without
    // formulas.
    QVERIFY(inlineMathExpression().isValid());
    QVERIFY(displayMathExpression().isValid());

    // "." stops at every Unicode line terminator, as ICU's does.
    for (QChar sep : {QChar(0x2028), QChar(0x2029), QChar(0x85), QChar('\r'), QChar('\n'), QChar(0x0b), QChar(0x0c)}) {
        const QString text = QStringLiteral("$a") + sep + QStringLiteral("b$");
        // The message gives the separator in hex, for example 2028, as the character itself can't
        // be seen.
        QVERIFY2(!inlineMathExpression().match(text).hasMatch(), qPrintable(QString::number(sep.unicode(), 16)));
        // A display formula, unlike an inline one, may span each of these separators.
        QVERIFY(displayMathExpression().match(QStringLiteral("$$a") + sep + QStringLiteral("b$$")).hasMatch());
    }
    // A formula of one astral character is one character.
    const auto m = inlineMathExpression().match(QStringLiteral("$\U0001D465$"));
    QVERIFY(m.hasMatch());
    // U+1D465 takes two UTF-16 units, and the capture has to hold both halves.
    QCOMPARE(m.captured(1), QStringLiteral("\U0001D465"));
}

// The search must return the same matches as the regular expressions, in the same order. The fixed
// rows aim at escapes, line ends, runs of dollars and openers that never close.
void TestMarkdownMath::findFormulasMatchesGlobalMatch_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("prices") << "Costs $5 and $6 or $7";
    QTest::newRow("escapes") << "\\$a$ $a\\$b$ \\\\(x\\) \\(y\\\\) \\(z\\)";
    QTest::newRow("line ends") << "$a\nb$ $c$\n\\(d\n\\) \\(e\\)";
    QTest::newRow("display") << "$$a$$ $$$$ \\[b\\] $$c\nd$$ \\[e";
    QTest::newRow("runs of dollars") << "$$$ $$$$$ $ $$ $";
    // 200 dollars replaced pair by pair make 100 openers \( with no closer on their line, followed
    // by a formula that does close on the next line.
    QTest::newRow("unclosed openers")
        << QString(200, QLatin1Char('$')).replace(QStringLiteral("$$"), QStringLiteral("\\("))
            + QStringLiteral("\n$x$ \\[ \\( $$ y");
    QTest::newRow("separators") << QStringLiteral("$a\u2028b$ $c$ $$d\u2029e$$");
    QTest::newRow("astral") << QStringLiteral("$\U0001D465$ \\(\U0001D466\\) $$\U0001D467$$");
    // Half a surrogate pair is not valid UTF-16. The search has to treat such text just as the
    // expression engine does.
    QTest::newRow("lone surrogate") << QStringLiteral("$a$ ") + QChar(0xD800) + QStringLiteral(" $b$");
    // Short texts over the characters that matter, drawn at random but the
    // same in every run.
    QRandomGenerator random(7);
    // Repeated characters raise their odds: a dollar is 3 of the 13 entries and a backslash 2, so
    // delimiters turn up often even in short texts.
    const QString alphabet = QStringLiteral("$$$\\\\()[]a \n\u2028");
    for (int row = 0; row < 300; ++row) {
        QString text;
        // The upper bound is exclusive, so lengths run from 1 to 23.
        const int length = random.bounded(1, 24);
        for (int k = 0; k < length; ++k)
            text += alphabet[random.bounded(alphabet.size())];
        QTest::addRow("random %d", row) << text;
    }
}

void TestMarkdownMath::findFormulasMatchesGlobalMatch()
{
    QFETCH(QString, text);
    for (FormulaKind kind : {FormulaKind::Inline, FormulaKind::Display}) {
        const QRegularExpression &re = kind == FormulaKind::Inline ? inlineMathExpression() : displayMathExpression();
        QStringList expected;
        auto it = re.globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            // Each match is written as start-end:source with the end one past the last unit, so
            // $c$ at the start of a text gives "0-3:c". A group that took no part reports start
            // -1, while one that matched an empty formula does not. Testing the start rather than
            // the text therefore picks the right group for an empty source too.
            expected << QStringLiteral("%1-%2:%3")
                            .arg(m.capturedStart())
                            .arg(m.capturedEnd())
                            .arg(m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(2));
        }
        QStringList actual;
        for (const FormulaMatch &m : findFormulas(text, kind))
            actual << QStringLiteral("%1-%2:%3").arg(m.start).arg(m.end).arg(m.source);
        QCOMPARE(actual, expected);
    }
}

void TestMarkdownMath::unclosedOpenersStayCheap()
{
    // Each of these used to cost a scan to the end per opener.
    for (const QString &unit :
         {QStringLiteral("\\("), QStringLiteral("\\[ "), QStringLiteral("$$ \\$"), QStringLiteral("\\(a ")}) {
        QString text;
        // Nothing is timed here. With 30000 openers, a scan to the end for each one would grow
        // with the square of the length and show as a test that takes far too long.
        for (int i = 0; i < 30000; ++i)
            text += unit;
        const auto doc = Document::parse(text, {}, chatAnswerParseOptions);
        QVERIFY(doc->childCount() >= 1);
    }
}

// Expected shapes show node text in its dumped form, where one backslash prints as two and a line
// break as \n. So "\\$5" in a raw string below stands for a node holding \$5.
void TestMarkdownMath::mathInParse_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("expected");

    // Paragraph-level cases.
    QTest::newRow("inline only child") << "$x$"
                                       << R"(Paragraph[InlineMath "x"])";
    // The first two dollars pair up whatever stands between them: "5 and " becomes the formula,
    // and the 6 is left over as text.
    QTest::newRow("dollar amounts pair up") << "Costs $5 and $6"
                                            << R"(Paragraph[Text "Costs ", InlineMath "5 and ", Text "6"])";
    QTest::newRow("escaped dollar keeps its backslash") << "\\$5"
                                                        << R"(Paragraph[Text "\\$5"])";
    QTest::newRow("escaped dollar inside math") << "$a\\$b$"
                                                << R"(Paragraph[InlineMath "a\\$b"])";
    QTest::newRow("escaped dollars around a price") << "from \\$5 to \\$6"
                                                    << R"(Paragraph[Text "from \\$5 to \\$6"])";
    QTest::newRow("parens") << "\\(x\\)"
                            << R"(Paragraph[InlineMath "x"])";
    QTest::newRow("empty parens") << "\\(\\)"
                                  << R"(Paragraph[InlineMath ""])";
    QTest::newRow("lone double dollar") << "a $$ b"
                                        << R"(Paragraph[Text "a $$ b"])";
    // The paragraph held nothing but the formula, so no empty paragraph is left beside the block.
    QTest::newRow("empty display") << "$$$$"
                                   << R"(BlockMath "")";
    // The line breaks inside the display come out as spaces, hence the blank at each end.
    QTest::newRow("display over three lines") << "$$\nx = 1\n$$"
                                              << R"(BlockMath " x = 1 ")";
    // A display formula becomes a block of its own, so the paragraph is cut into siblings. The
    // pieces keep the spaces at their cut edges.
    QTest::newRow("double dollar inline splits paragraph")
        << "a $$x$$ b"
        << R"(Paragraph[Text "a "]; BlockMath "x"; Paragraph[Text " b"])";
    // The single space between the two formulas does not become a paragraph.
    QTest::newRow("two displays, nothing between") << "$$a$$ $$b$$"
                                                   << R"(BlockMath "a"; BlockMath "b")";
    QTest::newRow("brackets") << "\\[x\\]"
                              << R"(BlockMath "x")";
    // This is where the third backslash of the escaped \] counts: without it the brackets would
    // form a link to b.
    QTest::newRow("brackets then parens never link") << "\\[a\\](b)"
                                                     << R"~(BlockMath "a"; Paragraph[Text "(b)"])~";
    // A paragraph with display math is rebuilt from its text, so the Strong around "Note:" is gone
    // and only its words remain.
    QTest::newRow("bold lost before display") << "**Note:** $$x$$"
                                              << R"(Paragraph[Text "Note: "]; BlockMath "x")";
    // The display pass has to come first. The inline pass would read the dollars of $$y$$ one by
    // one; it runs afterwards, on the paragraphs that are left.
    QTest::newRow("display pass first, then inline")
        << "Let $x$ be $$y$$"
        << R"(Paragraph[Text "Let ", InlineMath "x", Text " be "]; BlockMath "y")";
    // The display pass doesn't spare code spans: the span is dissolved, and its backticks return
    // as text on both sides.
    QTest::newRow("code span with display math splits") << "`$$x$$`"
                                                        << R"(Paragraph[Text "`"]; BlockMath "x"; Paragraph[Text "`"])";
    // The split happens inside the list item, so the block becomes a sibling of the paragraph
    // there and not of the list.
    QTest::newRow("list item") << "1. Step $$x$$"
                               << R"(OrderedList1[ListItem[Paragraph[Text "Step "], BlockMath "x"]])";
    QTest::newRow("block quote") << "> $a$ and $$b$$"
                                 << R"(BlockQuote[Paragraph[InlineMath "a", Text " and "], BlockMath "b"])";
    QTest::newRow("nested list")
        << "- a\n  - $x$"
        << R"(UnorderedList[ListItem[Paragraph[Text "a"], UnorderedList[ListItem[Paragraph[InlineMath "x"]]]]])";
    QTest::newRow("inline math cannot cross a line") << "$a\nb$"
                                                     << R"(Paragraph[Text "$a\nb$"])";
    QTest::newRow("display broken by blank line") << "$$a\n\nb$$"
                                                  << R"(Paragraph[Text "$$a"]; Paragraph[Text "b$$"])";
    // With math on, line breaks are folded into the text, so that neighbouring lines form one run.
    // Without it they stay nodes, as the table for plain parsing shows.
    QTest::newRow("breaks become newlines") << "one\ntwo"
                                            << R"(Paragraph[Text "one\ntwo"])";
    QTest::newRow("hard break too") << "one  \ntwo $x$"
                                    << R"(Paragraph[Text "one\ntwo ", InlineMath "x"])";
    QTest::newRow("heading math") << "# Title $x$"
                                  << R"(Heading1[Text "Title ", InlineMath "x"])";
    // A heading isn't split, so both display forms become InlineMath inside it. Table cells below
    // do the same.
    QTest::newRow("heading display math stays in the line")
        << "## $$a$$ or \\(b\\)"
        << R"(Heading2[InlineMath "a", Text " or ", InlineMath "b"])";
    QTest::newRow("heading escaped dollar") << "# Price \\$5 and $x$"
                                            << R"(Heading1[Text "Price \\$5 and ", InlineMath "x"])";
    QTest::newRow("table cell math")
        << "| $x$ |\n|---|\n| $$y$$ |"
        << R"(Table[TableHead[TableCell[InlineMath "x"]], TableBody[TableRow[TableCell[InlineMath "y"]]]])";
    QTest::newRow("table cells: text around math, code kept")
        << "| a | b |\n|---|---|\n| $\\Delta$ of x | `$> 0$` and $> 0$ |"
        << R"(Table[TableHead[TableCell[Text "a"], TableCell[Text "b"]], TableBody[TableRow[TableCell[InlineMath "\\Delta", Text " of x"], TableCell[InlineCode "$> 0$", Text " and ", InlineMath "> 0"]]]])";
    // Only the direct text of a cell is searched, not text nested in emphasis.
    QTest::newRow("math inside emphasis in a cell untouched")
        << "| *$x$* |\n|---|"
        << R"(Table[TableHead[TableCell[Emphasis[Text "$x$"]]], TableBody])";
    // The emphasis puts the two dollars into different text runs, and a formula can't reach across
    // them.
    QTest::newRow("emphasis splits runs") << "$a*b*c$"
                                          << R"(Paragraph[Text "$a", Emphasis[Text "b"], Text "c$"])";
    QTest::newRow("math inside emphasis untouched") << "*see $x$*"
                                                    << R"(Paragraph[Emphasis[Text "see $x$"]])";
    QTest::newRow("inline code keeps math") << "`$x$` and $y$"
                                            << R"(Paragraph[InlineCode "$x$", Text " and ", InlineMath "y"])";
    QTest::newRow("code span as written") << "`\\(`"
                                          << R"(Paragraph[InlineCode "\\("])";
    QTest::newRow("code span with delimiters as written")
        << "`\\( \\] \\$ \\\\( \\\\]` and more"
        << R"(Paragraph[InlineCode "\\( \\] \\$ \\\\( \\\\]", Text " and more"])";
    QTest::newRow("fence as written and no math") << "```\n\\( $x$ $$y$$ \\]\n```"
                                                  << R"(CodeBlock "\\( $x$ $$y$$ \\]\n")";
    QTest::newRow("tilde fence as written") << "~~~sh\necho \\$HOME \\[x\\]\n~~~"
                                            << R"(CodeBlock(sh) "echo \\$HOME \\[x\\]\n")";
    // Indented code has no fence to go by. The \\t between $HOME and $USER would be doubled if the
    // two dollars were taken for a formula.
    QTest::newRow("indented code as written")
        << "Run:\n\n    printf \"\\\\n $HOME \\\\t $USER \\(\"\n\nafter \\(y\\)"
        << R"(Paragraph[Text "Run:"]; CodeBlock "printf \"\\\\n $HOME \\\\t $USER \\(\"\n"; Paragraph[Text "after ", InlineMath "y"])";
    QTest::newRow("code in a list item as written")
        << "- `\\$5` costs \\$5"
        << R"(UnorderedList[ListItem[Paragraph[InlineCode "\\$5", Text " costs \\$5"]]])";
    QTest::newRow("escaped backslash before paren") << "\\\\("
                                                    << R"(Paragraph[Text "\\("])";
    // The separator is sent as four backslashes and the parse halves them, so the two that TeX
    // needs arrive.
    QTest::newRow("row separator survives in display")
        << "$$\n\\begin{matrix} a & b \\\\ c & d \\end{matrix}\n$$"
        << R"(BlockMath " \\begin{matrix} a & b \\\\ c & d \\end{matrix} ")";
    QTest::newRow("braces and spacing survive")
        << "$\\{1,\\,2\\}$ and \\(\\!a\\;b\\|c\\)"
        << R"(Paragraph[InlineMath "\\{1,\\,2\\}", Text " and ", InlineMath "\\!a\\;b\\|c"])";
    // Outside math the normal rule holds, and the escape turns into a bare brace.
    QTest::newRow("braces outside math stay escapes") << "a \\{ b"
                                                      << R"(Paragraph[Text "a { b"])";
    QTest::newRow("display in a list item keeps rows") << "- $$\n  a \\\\ b\n  $$"
                                                       << R"(UnorderedList[ListItem[BlockMath " a \\\\ b "]])";
    // Typographic replacement happens in the parse, before the math pass, so the formula holds a
    // curly apostrophe. The raw string needs the ~ delimiter because its text contains a paren
    // followed by a quote.
    QTest::newRow("smart quotes reach math") << "$f'(x)$"
                                             << R"~(Paragraph[InlineMath "f’(x)"])~";
    QTest::newRow("smart dashes reach math") << "$a--b$"
                                             << R"(Paragraph[InlineMath "a–b"])";
    QTest::newRow("unpaired stays text") << "a $ b \\( c"
                                         << R"(Paragraph[Text "a $ b \\( c"])";
    QTest::newRow("math next to a link") << "[l](u) $x$"
                                         << R"(Paragraph[Link(u)[Text "l"], Text " ", InlineMath "x"])";
    // An underscore between letters and digits can't open emphasis in CommonMark, so the formula
    // stays in one run.
    QTest::newRow("underscores in math") << "$a_1 + b_2$"
                                         << R"(Paragraph[InlineMath "a_1 + b_2"])";
}

void TestMarkdownMath::mathInParse()
{
    QFETCH(QString, markdown);
    QFETCH(QString, expected);
    const auto doc = Document::parse(markdown, {}, chatAnswerParseOptions);
    QCOMPARE(shape::of(*doc), expected);
    // Splitting paragraphs shifts the siblings after them, so parents and indexes are checked on
    // every row.
    QVERIFY(shape::linksConsistent(*doc));
    // Math alone (no block directives) gives the same tree.
    QCOMPARE(shape::parse(markdown, ParseOptions::parseMath), expected);
}

// With no options set, CommonMark's own escapes apply and dollars mean nothing.
void TestMarkdownMath::withoutParseMath_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("expected");
    QTest::newRow("parens lose their backslash") << "\\(x\\)"
                                                 << R"~(Paragraph[Text "(x)"])~";
    QTest::newRow("dollars stay text") << "$x$"
                                       << R"(Paragraph[Text "$x$"])";
    QTest::newRow("escaped backslash") << "\\\\("
                                       << R"(Paragraph[Text "\\("])";
    // Both brackets are escaped here, so the result is plain text and no Link node.
    QTest::newRow("brackets make a link") << "\\[a\\](b)"
                                          << R"~(Paragraph[Text "[a](b)"])~";
    QTest::newRow("breaks stay nodes") << "one\ntwo"
                                       << R"(Paragraph[Text "one", SoftBreak, Text "two"])";
}

void TestMarkdownMath::withoutParseMath()
{
    QFETCH(QString, markdown);
    QFETCH(QString, expected);
    QCOMPARE(shape::parse(markdown, ParseOptions {}), expected);
}

void TestMarkdownMath::rewriterOnBuiltTrees()
{
    MathRewriter rewriter;
    // Empty text nodes with nothing else in the run stay as they were.
    std::vector<NodePtr> inlines;
    // The Strong separates two runs: the empty text alone, and the text with the formula. Only the
    // second changes, so three nodes go in and three come out.
    inlines.push_back(std::make_unique<Text>());
    inlines.push_back(std::make_unique<Strong>());
    inlines.push_back(std::make_unique<Text>(QStringLiteral("$x$")));
    const auto out = rewriter.processInlines(std::move(inlines));
    QCOMPARE(out.size(), size_t(3));
    QCOMPARE(shape::of(*out[0]), R"(Text "")");
    QCOMPARE(shape::of(*out[1]), QStringLiteral("Strong"));
    QCOMPARE(shape::of(*out[2]), R"(InlineMath "x")");

    // A paragraph without display math comes back as the same node.
    auto para = std::make_unique<Paragraph>();
    para->appendChild(std::make_unique<Text>(QStringLiteral("$a$")));
    // The pointer is kept for its address only, as the paragraph is moved into the call below.
    const Node *before = para.get();
    auto pieces = rewriter.processParagraphForBlockMath(std::move(para));
    QCOMPARE(pieces.size(), size_t(1));
    QCOMPARE(pieces[0].get(), before);

    // A paragraph met only through another container gets the inline pass only.
    auto directive = std::make_unique<BlockDirective>(QStringLiteral("X"));
    auto inner = std::make_unique<Paragraph>();
    inner->appendChild(std::make_unique<Text>(QStringLiteral("$$a$$ $b$")));
    directive->appendChild(std::move(inner));
    NodePtr rewritten = rewriter.visit(std::move(directive));
    // The inline pass reads $$a$$ $b$ from the left. The first dollar pairs with the one after the
    // a, giving "$a"; the next dollar pairs with the one after the space, giving " "; and "b$" is
    // left without a partner.
    QCOMPARE(shape::of(*rewritten), R"(BlockDirective(X)[Paragraph[InlineMath "$a", InlineMath " ", Text "b$"]])");
}

void TestMarkdownMath::mathNodes()
{
    InlineMath inl(QStringLiteral("a"));
    QCOMPARE(inl.plainText(), QStringLiteral("$a$"));
    // The plain text is built from the current source on each call, so a changed formula shows at
    // once.
    inl.math = QStringLiteral("b");
    QCOMPARE(inl.plainText(), QStringLiteral("$b$"));
    // A node made by hand has no place in a source text, hence no range.
    QVERIFY(!inl.range());
    QCOMPARE(inl.childCount(), 0);
    BlockMath block(QStringLiteral("c"));
    QCOMPARE(block.math, QStringLiteral("c"));
    // Unlike inline math, a display formula adds nothing to the plain text.
    QVERIFY(block.plainText().isEmpty());
    NodePtr copy = block.clone();
    // The clone owns its source, so changing it must not reach the original.
    static_cast<BlockMath &>(*copy).math = QStringLiteral("d");
    QCOMPARE(block.math, QStringLiteral("c"));

    // The dump names math nodes with their source.
    auto doc = Document::parse(QStringLiteral("$x$"), {}, ParseOptions::parseMath);
    QVERIFY(dumpTree(*doc).contains(QStringLiteral("InlineMath \"x\"")));
}

PLOQ_TEST_MAIN(TestMarkdownMath)
#include "tst_markdownmath.moc"
