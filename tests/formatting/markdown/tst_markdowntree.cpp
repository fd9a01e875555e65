// The typed Markdown tree: node kinds and their data, tree links, plain text,
// parse options, visitors, block directives and robustness on odd input.

#include "testmain.h"
#include "treeshape.h"

#include <QTest>

using namespace ploq::md;

namespace {
// The value-initialised set has raw value 0. Smart punctuation and source positions are switched
// off by flags, so both are on here, while directives and math stay off.
const ParseOptions kNone {};
// Raw value 33, the directive bit 1 and the math bit 32, as optionSet() checks.
const ParseOptions kChat = chatAnswerParseOptions;
}

// Most cases parse a short text and compare the tree with a one-line description from shape::of().
// Links, ranges and column alignments do not show in that description, so separate checks cover
// them.
class TestMarkdownTree : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in this order and does not run a slot ending in _data as a
    // test. It calls that slot first to fill the table for the slot it is named after.
    void nodeKinds_data();
    void nodeKinds();
    void treeLinksAndPlainText();
    void sourceRanges();
    void cmarkOptionWord_data();
    void cmarkOptionWord();
    void smartPunctuation_data();
    void smartPunctuation();
    void optionSet();
    void rewriterDefaultVisitAndRebuild();
    void walkerVisitsInDocumentOrder();
    void blockDirectives_data();
    void blockDirectives();
    void blockDirectiveRanges();
    void hostileNestingStaysBounded_data();
    void hostileNestingStaysBounded();
};

// In the expected strings top-level blocks are joined by semicolons and children stand in
// brackets, joined by commas. The Document itself is not written, which is why empty input gives
// an empty string.
void TestMarkdownTree::nodeKinds_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("paragraph") << "hello"
                               << R"(Paragraph[Text "hello"])";
    QTest::newRow("headings") << "# one\n###### six"
                              << R"(Heading1[Text "one"]; Heading6[Text "six"])";
    // Dashes directly under a paragraph line make it a level 2 heading. The thematic break row
    // below therefore uses asterisks between blank lines.
    QTest::newRow("setext heading") << "two\n---"
                                    << R"(Heading2[Text "two"])";
    QTest::newRow("block quote") << "> quoted"
                                 << R"(BlockQuote[Paragraph[Text "quoted"]])";
    // The start number is written straight after the kind name, so a list starting at 3 shows as
    // OrderedList3.
    QTest::newRow("ordered list keeps its start")
        << "3. a\n4. b"
        << R"(OrderedList3[ListItem[Paragraph[Text "a"]], ListItem[Paragraph[Text "b"]]])";
    QTest::newRow("unordered list") << "- a\n- b"
                                    << R"(UnorderedList[ListItem[Paragraph[Text "a"]], ListItem[Paragraph[Text "b"]]])";
    // A checkbox has three states: ticked prints as (x), open as ( ), and a plain item prints no
    // parentheses.
    QTest::newRow("task items")
        << "- [x] done\n- [ ] open\n- plain"
        << R"(UnorderedList[ListItem(x)[Paragraph[Text "done"]], ListItem( )[Paragraph[Text "open"]], ListItem[Paragraph[Text "plain"]]])";
    // The expected text is a raw string, so its \n is a backslash and an n: shape::of() escapes
    // line breaks, while the Markdown on the left holds real ones.
    QTest::newRow("fenced code with language") << "```swift\nlet x = 1\n```"
                                               << R"(CodeBlock(swift) "let x = 1\n")";
    QTest::newRow("fenced code without language") << "~~~\nraw\n~~~"
                                                  << R"(CodeBlock "raw\n")";
    // The four columns of indentation are removed and a final newline is added, though the input
    // has none.
    QTest::newRow("indented code") << "    code"
                                   << R"(CodeBlock "code\n")";
    QTest::newRow("html block") << "<div>\nx\n</div>"
                                << R"(HTMLBlock "<div>\nx\n</div>\n")";
    QTest::newRow("thematic break") << "a\n\n***\n\nb"
                                    << R"(Paragraph[Text "a"]; ThematicBreak; Paragraph[Text "b"])";
    QTest::newRow("emphasis strong strikethrough")
        << "*e* **s** ~~d~~"
        << R"(Paragraph[Emphasis[Text "e"], Text " ", Strong[Text "s"], Text " ", Strikethrough[Text "d"]])";
    QTest::newRow("inline code") << "`a*b`"
                                 << R"(Paragraph[InlineCode "a*b"])";
    QTest::newRow("link with title") << "[t](https://x.org \"T\")"
                                     << R"(Paragraph[Link(https://x.org T)[Text "t"]])";
    // An empty destination is reported as nil, not as an empty string.
    QTest::newRow("link without destination") << "[t]()"
                                              << R"(Paragraph[Link(nil)[Text "t"]])";
    QTest::newRow("image") << "![alt](pic.png)"
                           << R"(Paragraph[Image(pic.png)[Text "alt"]])";
    // A plain newline gives a SoftBreak. Two spaces before the newline turn it into a LineBreak
    // and do not stay in the text.
    QTest::newRow("soft and hard breaks") << "a\nb  \nc"
                                          << R"(Paragraph[Text "a", SoftBreak, Text "b", LineBreak, Text "c"])";
    // Opening and closing tags are separate leaf nodes, so the x between them is their sibling and
    // not a child.
    QTest::newRow("inline html") << "a <b>x</b>"
                                 << R"(Paragraph[Text "a ", InlineHTML "<b>", Text "x", InlineHTML "</b>"])";
    // Header cells hang directly under TableHead with no TableRow between. The centred second
    // column leaves no trace in this string; alignments are checked in treeLinksAndPlainText().
    QTest::newRow("table")
        << "| a | b |\n|---|:-:|\n| 1 | 2 |\n| 3 | 4 |"
        << R"(Table[TableHead[TableCell[Text "a"], TableCell[Text "b"]], TableBody[TableRow[TableCell[Text "1"], TableCell[Text "2"]], TableRow[TableCell[Text "3"], TableCell[Text "4"]]]])";
    // TableBody exists even when the table has no body rows, so code may expect it after the head.
    QTest::newRow("table without body rows") << "| a |\n|---|"
                                             << R"(Table[TableHead[TableCell[Text "a"]], TableBody])";
}

// Parses each row twice, first without options and then with directives on. Both trees must match
// the same string, so turning directives on cannot disturb ordinary Markdown.
void TestMarkdownTree::nodeKinds()
{
    QFETCH(QString, markdown);
    QFETCH(QString, expected);
    const auto doc = Document::parse(markdown, {}, kNone);
    QCOMPARE(shape::of(*doc), expected);
    QVERIFY(shape::linksConsistent(*doc));
    // Block directives change nothing for ordinary text.
    QCOMPARE(shape::parse(markdown, ParseOptions::parseBlockDirectives), expected);
}

void TestMarkdownTree::treeLinksAndPlainText()
{
    const auto doc = Document::parse(QStringLiteral("| l | c | r | n |\n|:--|:-:|--:|---|\n| x |"), {}, kNone);
    const auto *table = doc->child(0)->as<Table>();
    // QVERIFY returns from the slot when it fails, so the dereferences below are reached only with
    // a real Table.
    QVERIFY(table);
    // The colons of the delimiter row decide: left, both sides, right. A column without colons
    // holds nullopt, which is distinct from an explicit left.
    QCOMPARE(table->columnAlignments,
             (std::vector<std::optional<ColumnAlignment>> {ColumnAlignment::Left, ColumnAlignment::Center,
                                                           ColumnAlignment::Right, std::nullopt}));
    QCOMPARE(table->head()->childCount(), 4);
    const auto *cell = table->head()->child(0)->as<TableCell>();
    QVERIFY(cell);
    QCOMPARE(cell->colspan, 1u);
    QCOMPARE(cell->rowspan, 1u);

    const auto para = Document::parse(QStringLiteral("a *b* `c` ~~d~~ [e](u) ![f](g) <i>\nh  \nj"), {}, kNone);
    const Node *p = para->child(0);
    // Plain text drops emphasis marks and link targets but keeps backticks around code, one tilde
    // on either side of struck text, and raw tags. A soft break becomes a space and a hard break a
    // newline.
    QCOMPARE(p->plainText(), QStringLiteral("a b `c` ~d~ e f <i> h\nj"));
    QCOMPARE(p->parent(), para.get());
    QCOMPARE(p->indexInParent(), 0);
    QCOMPARE(para->parent(), nullptr);
    // A root has no parent, and its index is then -1.
    QCOMPARE(para->indexInParent(), -1);
    // Spaces between the inline nodes are Text nodes of their own: a, Emphasis, space, InlineCode,
    // space, Strikethrough, space, and then the link at index 7.
    const Node *link = p->child(7);
    QVERIFY(link && link->as<Link>());
    QCOMPARE(link->parent(), p);
    QCOMPARE(link->indexInParent(), 7);
    // An index past the end returns null instead of failing.
    QCOMPARE(p->child(99), nullptr);

    InlineMath math(QStringLiteral("x^2"));
    QCOMPARE(math.plainText(), QStringLiteral("$x^2$"));
    // Inline math gives its source between dollar signs, but block math contributes nothing to
    // plain text.
    QCOMPARE(BlockMath(QStringLiteral("y")).plainText(), QString());
    QVERIFY(math.isInline());
    QVERIFY(BlockMath().isBlock());

    // Editing keeps parent and index links right.
    Paragraph edited;
    edited.appendChild(std::make_unique<Text>(QStringLiteral("b")));
    // Inserting at the front moves b from index 0 to 1. After c is appended, taking index 1
    // removes b and c must move from 2 to 1.
    edited.insertChild(0, std::make_unique<Text>(QStringLiteral("a")));
    edited.appendChild(std::make_unique<Text>(QStringLiteral("c")));
    // The caller owns the taken node. Its parent link is cleared, so it does not point back at the
    // paragraph it left.
    NodePtr taken = edited.takeChild(1);
    QCOMPARE(static_cast<Text &>(*taken).string, QStringLiteral("b"));
    QCOMPARE(taken->parent(), nullptr);
    QVERIFY(shape::linksConsistent(edited));
    QCOMPARE(edited.plainText(), QStringLiteral("ac"));
}

void TestMarkdownTree::sourceRanges()
{
    const QString text = QStringLiteral("# Title\n\nsome *text*\n");
    const auto doc = Document::parse(text, {}, kNone);
    const Node *heading = doc->child(0);
    QVERIFY(heading->range());
    QCOMPARE(heading->range()->lowerBound, (SourceLocation {1, 1}));
    // Lines and columns count from 1 and the upper bound is one past the end: the heading has 7
    // characters, so it ends at column 8.
    QCOMPARE(heading->range()->upperBound, (SourceLocation {1, 8}));
    const Node *para = doc->child(1);
    QCOMPARE(para->range()->lowerBound, (SourceLocation {3, 1}));
    // The word some and its space fill columns 1 to 5, so the emphasis starts at its asterisk in
    // column 6.
    QCOMPARE(para->child(1)->range()->lowerBound, (SourceLocation {3, 6}));

    // With positions switched off, range() is empty for blocks and for inline nodes alike, so
    // callers must test it before use.
    const auto bare = Document::parse(text, {}, ParseOptions::disableSourcePosOpts);
    QVERIFY(!bare->child(0)->range());
    QVERIFY(!bare->child(1)->child(1)->range());

    // Runs after a directive keep their place in the whole text.
    const auto split = Document::parse(QStringLiteral("one\n\n@Note\n\ntwo"), {}, ParseOptions::parseBlockDirectives);
    QCOMPARE(split->childCount(), 3);
    QCOMPARE(split->child(2)->range()->lowerBound, (SourceLocation {5, 1}));

    // The second argument is kept on the document as its source.
    const auto sourced = Document::parse(text, QUrl(QStringLiteral("file:///a.md")), kNone);
    QCOMPARE(sourced->source, QUrl(QStringLiteral("file:///a.md")));
}

// Comparing the rows shows the mapping: the no smart row lacks 0x400, the no sourcepos row lacks
// 0x2, and 0x100000 is set in all of them.
void TestMarkdownTree::cmarkOptionWord_data()
{
    QTest::addColumn<quint64>("raw");
    QTest::addColumn<int>("word");
    QTest::newRow("default") << quint64(0) << 0x100402;
    // Raw 33 gives the same word as 0, so the directive and math bits do not reach cmark.
    QTest::newRow("chat view") << quint64(33) << 0x100402;
    QTest::newRow("no smart") << quint64(4) << 0x100002;
    QTest::newRow("no sourcepos") << quint64(16) << 0x100400;
    // 20 is 4 | 16, which clears both bits at once.
    QTest::newRow("neither") << quint64(20) << 0x100000;
}

void TestMarkdownTree::cmarkOptionWord()
{
    QFETCH(quint64, raw);
    QFETCH(int, word);
    QCOMPARE(MarkupParser::cmarkOptions(ParseOptions {raw}), word);
}

void TestMarkdownTree::smartPunctuation_data()
{
    QTest::addColumn<quint64>("options");
    QTest::addColumn<QString>("expected");
    // Quotes curl, two hyphens become an en dash, three an em dash, and three dots an ellipsis.
    QTest::newRow("on") << quint64(0) << QStringLiteral("“q” a–b c—d e…");
    QTest::newRow("off") << quint64(4) << QStringLiteral("\"q\" a--b c---d e...");
}

void TestMarkdownTree::smartPunctuation()
{
    QFETCH(quint64, options);
    QFETCH(QString, expected);
    const auto doc = Document::parse(QStringLiteral("\"q\" a--b c---d e..."), {}, ParseOptions {options});
    QCOMPARE(doc->child(0)->plainText(), expected);
}

void TestMarkdownTree::optionSet()
{
    const ParseOptions chat = ParseOptions::parseBlockDirectives | ParseOptions::parseMath;
    // 1 | 32 is 33. The data tables here pass raw numbers, so the bit values must stay as they
    // are.
    QCOMPARE(chat.rawValue, quint64(33));
    QCOMPARE(chat, chatAnswerParseOptions);
    QVERIFY(chat.contains(ParseOptions::parseMath));
    QVERIFY(!chat.contains(ParseOptions::disableSmartOpts));
    QVERIFY(ParseOptions {}.isEmpty());
    QCOMPARE(ParseOptions::parseSymbolLinks.rawValue | ParseOptions::disableSmartOpts.rawValue
                 | ParseOptions::parseMinimalDoxygen.rawValue | ParseOptions::disableSourcePosOpts.rawValue,
             quint64(2 | 4 | 8 | 16));
}

namespace {

// Upper-cases text and drops inline code, through the default visit elsewhere.
class ShoutingRewriter : public Rewriter
{
public:
    // Changes the text in place and hands the same node back, which keeps it in the tree. The cast
    // relies on this method being called for Text nodes only.
    NodePtr visitText(NodePtr node) override
    {
        auto &t = static_cast<Text &>(*node);
        t.string = t.string.toUpper();
        return node;
    }
    // Returning null removes the node from its parent.
    NodePtr visitInlineCode(NodePtr) override { return nullptr; }
};

// Notes a node's kind before going into its children, so the list comes out in document order,
// parents first.
class KindRecorder : public Walker
{
public:
    QStringList seen;
    void defaultVisit(const Node &node) override
    {
        seen << QLatin1String(kindName(node.kind()));
        // An overriding defaultVisit() has to descend itself; without this call the walk would end
        // at the Document.
        descendInto(node);
    }
    // A kind with its own method bypasses defaultVisit(), so inline math is logged with its
    // content. BlockMath has no override here and is logged by kind name.
    void visitInlineMath(const InlineMath &m) override { seen << QStringLiteral("math:") + m.math; }
};

} // namespace

void TestMarkdownTree::rewriterDefaultVisitAndRebuild()
{
    auto doc = Document::parse(QStringLiteral("> ## a `b` *c*\n\n1. d"), {}, kNone);
    const Node *heading = doc->child(0)->child(0);
    // The range is copied before the tree is handed to the rewriter, because the heading pointer
    // belongs to the old tree and should not be used after that.
    const auto headingRange = heading->range();
    QVERIFY(headingRange);

    ShoutingRewriter shout;
    // visit() takes ownership of the tree, and from here on only the returned root may be used.
    NodePtr rewritten = shout.visit(std::move(doc));
    // Dropping the inline code leaves the text before and after it as two neighbouring Text nodes;
    // they are not merged. The C and D show that the default visit reached into the emphasis and
    // the list.
    QCOMPARE(
        shape::of(*rewritten),
        R"(BlockQuote[Heading2[Text "A ", Text " ", Emphasis[Text "C"]]]; OrderedList1[ListItem[Paragraph[Text "D"]]])");
    QVERIFY(shape::linksConsistent(*rewritten));
    // Rebuilt in place: the heading keeps its kind, level and range.
    const Node *newHeading = rewritten->child(0)->child(0);
    QCOMPARE(newHeading->as<Heading>()->level, 2);
    QCOMPARE(newHeading->range(), headingRange);

    // withUncheckedChildren: same kind, data and range with the new children.
    std::vector<NodePtr> kids;
    kids.push_back(std::make_unique<Text>(QStringLiteral("new")));
    // The new node is a detached root: it takes over the given children and has no parent until
    // someone inserts it.
    NodePtr rebuilt = newHeading->withUncheckedChildren(std::move(kids));
    QCOMPARE(rebuilt->as<Heading>()->level, 2);
    QCOMPARE(rebuilt->range(), headingRange);
    QCOMPARE(rebuilt->parent(), nullptr);
    QCOMPARE(shape::of(*rebuilt), R"(Heading2[Text "new"])");
    // The three are the two Text nodes and the Emphasis.
    QCOMPARE(newHeading->childCount(), 3); // the original is untouched

    // A clone is deep and independent.
    NodePtr copy = rewritten->clone();
    QCOMPARE(shape::of(*copy), shape::of(*rewritten));
    // The path leads through the block quote and the heading to its first Text. A shallow copy
    // would change the original here too.
    static_cast<Text &>(*copy->child(0)->child(0)->child(0)).string = QStringLiteral("changed");
    QCOMPARE(static_cast<Text &>(*rewritten->child(0)->child(0)->child(0)).string, QStringLiteral("A "));

    // Math nodes go through the default visit unchanged.
    NodePtr math = std::make_unique<InlineMath>(QStringLiteral("x"));
    NodePtr same = shout.visit(std::move(math));
    QCOMPARE(static_cast<InlineMath &>(*same).math, QStringLiteral("x"));
    // Null is accepted and comes back as null.
    QCOMPARE(shout.visit(nullptr), nullptr);
}

void TestMarkdownTree::walkerVisitsInDocumentOrder()
{
    // The math option is needed, since without it the dollar signs would not yield math nodes.
    const auto doc = Document::parse(QStringLiteral("# h\n\np $x$ q\n\n$$y$$"), {}, kChat);
    KindRecorder rec;
    rec.visit(*doc);
    QCOMPARE(rec.seen,
             (QStringList {QStringLiteral("Document"), QStringLiteral("Heading"), QStringLiteral("Text"),
                           QStringLiteral("Paragraph"), QStringLiteral("Text"), QStringLiteral("math:x"),
                           QStringLiteral("Text"), QStringLiteral("BlockMath")}));
}

void TestMarkdownTree::blockDirectives_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<quint64>("options");
    QTest::addColumn<QString>("expected");
    // Bit 1 turns on directives, 32 math and 8 Doxygen commands, so bdMath is 33 and bdDoxy is 9.
    const quint64 bd = 1, bdMath = 33, bdDoxy = 1 | 8;

    // A directive line needs no blank lines around it. It ends the paragraph above, and the text
    // below starts a new one.
    QTest::newRow("bare directive") << "a\n@Comment\nb" << bd
                                    << R"(Paragraph[Text "a"]; BlockDirective(Comment); Paragraph[Text "b"])";
    // The arguments are kept as written, here after the colon in Row:columns: 2. The body's
    // three-space indentation is removed before its blocks are parsed.
    QTest::newRow("arguments and body")
        << "@Row(columns: 2) {\n   Hello *there*\n\n   - item\n}\nafter" << bd
        << R"(BlockDirective(Row:columns: 2)[Paragraph[Text "Hello ", Emphasis[Text "there"]], UnorderedList[ListItem[Paragraph[Text "item"]]]]; Paragraph[Text "after"])";
    // A closing brace ends the innermost open directive, so y still belongs to A.
    QTest::newRow("nested") << "@A {\n  @B {\n    x\n  }\n  y\n}" << bd
                            << R"(BlockDirective(A)[BlockDirective(B)[Paragraph[Text "x"]], Paragraph[Text "y"]])";
    // Without a closing brace the directive takes the remaining text, including what follows a
    // blank line.
    QTest::newRow("unclosed runs to the end")
        << "@A {\nx\n\ny" << bd << R"(BlockDirective(A)[Paragraph[Text "x"], Paragraph[Text "y"]])";
    QTest::newRow("text after the name is prose") << "@John thanks!" << bd << R"(Paragraph[Text "@John thanks!"])";
    QTest::newRow("email is prose") << "mail me@x.org" << bd << R"(Paragraph[Text "mail me@x.org"])";
    // Outside the fence the @Override line would count as a bare directive, so code fences must be
    // recognised while looking for directives.
    QTest::newRow("inside a fence stays code")
        << "```java\n@Override\nvoid f() {}\n```" << bd << R"(CodeBlock(java) "@Override\nvoid f() {}\n")";
    QTest::newRow("indented four is code") << "    @Override" << bd << R"(CodeBlock "@Override\n")";
    // A closing brace has a meaning only while a directive is open.
    QTest::newRow("stray closing brace is text") << "}" << bd << R"(Paragraph[Text "}"])";
    // The text on either side of a directive is parsed as a run of its own, so the two dollar
    // signs never meet and stay literal.
    QTest::newRow("math does not pair across a directive")
        << "a $x\n@Cut\ny$ b" << bdMath << R"(Paragraph[Text "a $x"]; BlockDirective(Cut); Paragraph[Text "y$ b"])";
    QTest::newRow("math inside a directive body")
        << "@M {\n$$z$$\n}" << bdMath << R"(BlockDirective(M)[BlockMath "z"])";
    QTest::newRow("without the option a directive is text")
        << "@Comment" << quint64(0) << R"(Paragraph[Text "@Comment"])";
    // A command's text runs over the next line until another command or a blank line. So value
    // joins the parameter through a soft break, while more is an ordinary paragraph.
    QTest::newRow("doxygen commands")
        << "Adds.\n\n\\param x the first\nvalue\n\\returns the sum\n\nmore" << bdDoxy
        << R"(Paragraph[Text "Adds."]; DoxygenParameter(x)[Paragraph[Text "the first", SoftBreak, Text "value"]]; DoxygenReturns[Paragraph[Text "the sum"]]; Paragraph[Text "more"])";
    // The input holds one backslash; the expected string has two because shape::of() escapes it.
    QTest::newRow("doxygen needs its option") << "\\note hi" << bd << R"(Paragraph[Text "\\note hi"])";
}

void TestMarkdownTree::blockDirectives()
{
    QFETCH(QString, markdown);
    QFETCH(quint64, options);
    QFETCH(QString, expected);
    const auto doc = Document::parse(markdown, {}, ParseOptions {options});
    QCOMPARE(shape::of(*doc), expected);
    QVERIFY(shape::linksConsistent(*doc));
}

void TestMarkdownTree::blockDirectiveRanges()
{
    const auto doc
        = Document::parse(QStringLiteral("intro\n\n@Box(x) {\n  inner\n}\n"), {}, ParseOptions::parseBlockDirectives);
    const Node *box = doc->child(1);
    QVERIFY(box->as<BlockDirective>());
    QCOMPARE(box->range()->lowerBound, (SourceLocation {3, 1}));
    QCOMPARE(box->range()->upperBound, (SourceLocation {5, 2}));
    // The body's text is de-indented; its range still points into the whole text.
    QCOMPARE(box->child(0)->range()->lowerBound, (SourceLocation {4, 3}));
}

// Each row nests one construct very deeply around a single word. The parser may flatten the excess
// levels but must not lose that word.
void TestMarkdownTree::hostileNestingStaysBounded_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("mustKeep");
    QTest::newRow("quotes") << QString(20000, QLatin1Char('>')) + QStringLiteral(" deep") << "deep";
    // Item i is indented by 2 * i spaces and so lies inside the one before it: 400 levels, then
    // the bottom item at 800 spaces.
    QTest::newRow("lists") << [] {
        QString s;
        for (int i = 0; i < 400; ++i)
            s += QString(i * 2, QLatin1Char(' ')) + QStringLiteral("- level\n");
        return s + QString(800, QLatin1Char(' ')) + QStringLiteral("- bottom\n");
    }() << "bottom";
    QTest::newRow("emphasis") << QString(3000, QLatin1Char('*')) + QStringLiteral("core")
            + QString(3000, QLatin1Char('*'))
                              << "core";
    // No destinations or definitions follow, so these brackets form no links, yet the parser still
    // has to work through all the pairs.
    QTest::newRow("links") << QString(3000, QLatin1Char('[')) + QStringLiteral("core") + QString(3000, QLatin1Char(']'))
                           << "core";
    // None of the 500 directives is closed, so the word sits inside the innermost one.
    QTest::newRow("directives") << [] {
        QString s;
        for (int i = 0; i < 500; ++i)
            s += QStringLiteral("@D {\n");
        return s + QStringLiteral("core\n");
    }() << "core";
}

void TestMarkdownTree::hostileNestingStaysBounded()
{
    QFETCH(QString, markdown);
    QFETCH(QString, mustKeep);
    const auto doc = Document::parse(markdown, {}, kChat);
    int maxDepth = 0;
    // An explicit stack instead of recursion, so measuring the depth does not itself depend on the
    // call stack. The document counts as depth 0.
    std::vector<std::pair<const Node *, int>> todo {{doc.get(), 0}};
    QString text;
    while (!todo.empty()) {
        // Copies the pair out, because pop_back() destroys the element.
        auto [n, d] = todo.back();
        todo.pop_back();
        maxDepth = std::max(maxDepth, d);
        if (const auto *t = n->as<Text>())
            text += t->string;
        // Children are popped last first, so the collected text is not in reading order. The
        // search below works because the word lies whole within one Text node.
        for (const auto &c : n->children())
            todo.push_back({c.get(), d + 1});
    }
    // Directive levels come on top of the ordinary tree depth, so both limits are added, with 8
    // levels to spare.
    QVERIFY2(maxDepth <= kMaxTreeDepth + BlockDirectiveParser::kMaxNesting + 8, qPrintable(QString::number(maxDepth)));
    QVERIFY(text.contains(mustKeep));
    QVERIFY(shape::linksConsistent(*doc));
    // Every recursive pass must survive the tree.
    QVERIFY(!dumpTree(*doc).isEmpty());
    // The copy is dropped at once, so tearing down a deep tree is exercised as well.
    QVERIFY(doc->clone());
}

// The moc include that follows is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
PLOQ_TEST_MAIN(TestMarkdownTree)
#include "tst_markdowntree.moc"
