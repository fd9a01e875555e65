/*
 * Turns Markdown text into the typed node tree by running cmark-gfm and converting the tree it
 * returns. Document::parse picks the route: with parseBlockDirectives the text goes to
 * BlockDirectiveParser, otherwise through parseString to parseUtf8. There the text is escaped for
 * math if asked, parsed by cmarkParse, walked once by Converter and handed to MathRewriter last.
 * The cmark tree has to live until the conversion ends and is freed right after it, since the new
 * nodes hold copies of its strings.
 */
#include "parser.h"

#include "blockdirectives.h"
#include "math.h"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm-extension_api.h>
#include <cmark-gfm.h>

#include <algorithm>
#include <climits>

// Node types that the extensions register at run time; their header is not installed.
extern "C" {
// These are variables that registration fills in, not constants, so they cannot be case labels.
// That is why make() compares them with plain ifs after its switch.
CMARK_GFM_EXTENSIONS_EXPORT extern cmark_node_type CMARK_NODE_TABLE;
CMARK_GFM_EXTENSIONS_EXPORT extern cmark_node_type CMARK_NODE_TABLE_ROW;
CMARK_GFM_EXTENSIONS_EXPORT extern cmark_node_type CMARK_NODE_TABLE_CELL;
CMARK_GFM_EXTENSIONS_EXPORT extern cmark_node_type CMARK_NODE_STRIKETHROUGH;
}

namespace ploq::md {

namespace {

// Row and column spans in tables. The cmark-gfm build in use may not know the
// bit; it is set anyway and then has no effect.
constexpr int kCmarkTableSpans = 1 << 20;

struct Extensions
{
    // Each pointer stays null when the lookup finds no extension of that name, so test it before
    // use.
    cmark_syntax_extension *table = nullptr;
    cmark_syntax_extension *strikethrough = nullptr;
    cmark_syntax_extension *tasklist = nullptr;
};

const Extensions &extensions()
{
    // Built once, on the first call; the language makes this initialisation thread-safe.
    // Registration has to come before the lookups, which would otherwise find nothing.
    static const Extensions ext = [] {
        cmark_gfm_core_extensions_ensure_registered();
        Extensions e;
        e.table = cmark_find_syntax_extension("table");
        e.strikethrough = cmark_find_syntax_extension("strikethrough");
        e.tasklist = cmark_find_syntax_extension("tasklist");
        return e;
    }();
    return ext;
}

std::optional<QString> optionalText(const char *s)
{
    // Null and empty both become nullopt, so a link written as [a]() ends up with no destination
    // rather than an empty one.
    if (!s || !*s)
        return std::nullopt;
    return QString::fromUtf8(s);
}

QString literalOf(cmark_node *n)
{
    const char *s = cmark_node_get_literal(n);
    return s ? QString::fromUtf8(s) : QString();
}

// Kinds that place() may drop beyond the depth limit, handing their children to the parent.
// Paragraphs, headings, table parts and nodes with text of their own are not among them, so
// flattening loses structure but no text.
bool isFlattenable(NodeKind kind)
{
    switch (kind) {
    case NodeKind::BlockQuote:
    case NodeKind::OrderedList:
    case NodeKind::UnorderedList:
    case NodeKind::ListItem:
    case NodeKind::CustomBlock:
    case NodeKind::Emphasis:
    case NodeKind::Strong:
    case NodeKind::Strikethrough:
    case NodeKind::Link:
    case NodeKind::Image:
        return true;
    default:
        return false;
    }
}

// The literals of the code spans and code blocks of a parse, in document order.
struct CodeLiteral
{
    cmark_node_type type;
    QString text;
};

std::vector<CodeLiteral> codeLiterals(cmark_node *root)
{
    std::vector<CodeLiteral> out;
    cmark_iter *iter = cmark_iter_new(root);
    for (cmark_event_type ev = cmark_iter_next(iter); ev != CMARK_EVENT_DONE; ev = cmark_iter_next(iter)) {
        // Containers are reported on entry and on exit; taking only the entry counts each node
        // once and keeps document order.
        if (ev != CMARK_EVENT_ENTER)
            continue;
        cmark_node *n = cmark_iter_get_node(iter);
        const cmark_node_type type = cmark_node_get_type(n);
        if (type == CMARK_NODE_CODE || type == CMARK_NODE_CODE_BLOCK)
            out.push_back({type, literalOf(n)});
    }
    cmark_iter_free(iter);
    return out;
}

// The caller owns the returned root and must release it with cmark_node_free. Empty input feeds
// nothing and gives a document without children.
cmark_node *cmarkParse(QByteArrayView input, int options)
{
    const Extensions &ext = extensions();
    cmark_parser *parser = cmark_parser_new(options);
    // Extensions have to be attached before the first feed, because block parsing starts as the
    // text comes in.
    for (cmark_syntax_extension *e : {ext.table, ext.strikethrough, ext.tasklist}) {
        if (e)
            cmark_parser_attach_syntax_extension(parser, e);
    }
    // cmark-gfm takes a size_t; feed in slices so any length is safe.
    constexpr qsizetype kSlice = qsizetype(INT_MAX / 2);
    // A slice is at most 1073741823 bytes, so 3000000000 bytes go in as two full slices and one of
    // 852516354. A slice may end in the middle of a line; the parser keeps the partial line for
    // the next call.
    for (qsizetype pos = 0; pos < input.size(); pos += kSlice)
        cmark_parser_feed(parser, input.data() + pos, size_t(std::min(kSlice, input.size() - pos)));
    cmark_node *root = cmark_parser_finish(parser);
    cmark_parser_free(parser);
    return root;
}

// Whether the text may hold a code span or a fenced or indented code block.
bool mayHoldCode(QByteArrayView utf8)
{
    // A cheap scan of the bytes before the costlier comparison of code literals. A hit without
    // real code, such as a lone tilde, costs time but does not change the result.
    return utf8.contains('`') || utf8.contains('~') || utf8.contains('\t') || utf8.startsWith("    ")
        || utf8.contains("\n    ");
}

// Code resolves no escapes, so the backslashes that the math escaping added
// would show inside it. When the escaped text holds code, the code of a parse
// of the untouched text is taken instead: that is the code as the answer had
// it. Escaping never changes where code begins or ends; should the two parses
// still disagree on the code they found, the escaped parse's code stays.
std::vector<QString> originalCode(QByteArrayView original, cmark_node *escapedRoot, int options)
{
    std::vector<CodeLiteral> escapedCode = codeLiterals(escapedRoot);
    // The escaping only ever puts a backslash before a backslash that stands
    // before a delimiter: code without such a pair came through untouched.
    const auto touched = [](const QString &code) {
        // The search moves on by one character, not two, so overlapping pairs in a run of
        // backslashes are all looked at. A code text \\( counts as touched, C:\\dir does not, and
        // a pair at the very end compares a null character, which matches nothing.
        for (qsizetype i = code.indexOf(QLatin1String("\\\\")); i >= 0;
             i = code.indexOf(QLatin1String("\\\\"), i + 1)) {
            const QChar next = i + 2 < code.size() ? code[i + 2] : QChar();
            if (next == u'(' || next == u')' || next == u'[' || next == u']' || next == u'$' || next == u'\\')
                return true;
        }
        return false;
    };
    // An empty result tells the Converter to use the literals of the tree it walks. Most of the
    // cost is saved here, as the second parse below is a full one.
    if (std::none_of(escapedCode.begin(), escapedCode.end(), [&](const CodeLiteral &c) { return touched(c.text); }))
        return {};
    // Only literals are read from this tree, so source positions are switched off for it.
    cmark_node *raw = cmarkParse(original, options & ~CMARK_OPT_SOURCEPOS);
    std::vector<CodeLiteral> rawCode = codeLiterals(raw);
    cmark_node_free(raw);
    // The two lists are paired by index, so a difference in count or type would put code into the
    // wrong node. Either one discards the whole list.
    if (rawCode.size() != escapedCode.size())
        return {};
    std::vector<QString> out;
    out.reserve(rawCode.size());
    for (size_t i = 0; i < rawCode.size(); ++i) {
        if (rawCode[i].type != escapedCode[i].type)
            return {};
        out.push_back(std::move(rawCode[i].text));
    }
    return out;
}

// Converts one cmark tree. It hands out the replacement code by a running index that is not reset,
// so an instance serves a single convert() call.
class Converter
{
public:
    Converter(bool withRanges, int lineOffset, int columnOffset, std::vector<QString> code = {})
        : m_withRanges(withRanges)
        , m_lineOffset(lineOffset)
        , m_columnOffset(columnOffset)
        , m_code(std::move(code))
    {
    }

    // Walks cmark-gfm's tree without recursion (its depth is unbounded).
    std::unique_ptr<Document> convert(cmark_node *root)
    {
        auto doc = std::make_unique<Document>();
        doc->setRange(rangeOf(root));
        struct Frame
        {
            Node *node; // where the children of the cmark node go
            int depth; // depth of that node in our tree
        };
        // Holds one frame for each cmark level that is open, even when its node was flattened, so
        // that pops match the steps up. The document's frame at the bottom is never popped, which
        // keeps stack.back() valid.
        std::vector<Frame> stack;
        stack.push_back({doc.get(), 0});
        cmark_node *cur = cmark_node_first_child(root);
        while (cur) {
            const Frame &top = stack.back();
            Node *placed = place(cur, top.node, top.depth);
            if (cmark_node *first = cmark_node_first_child(cur)) {
                // Has to be worked out before the push, which may reallocate the stack and leave
                // top dangling. A flattened node adds no depth, as its children join the parent's.
                const int depth = placed == top.node ? top.depth : top.depth + 1;
                stack.push_back({placed, depth});
                cur = first;
                continue;
            }
            // A childless node is complete at once. If it was flattened, placed is the parent,
            // which may still receive children and must not be finished yet.
            if (placed != top.node)
                finish(placed);
            // Next sibling, or climb until one exists.
            while (cur && cur != root && !cmark_node_next(cur)) {
                cur = cmark_node_parent(cur);
                if (cur == root || !cur)
                    return doc;
                // The level just left is complete. For a quote holding one paragraph with one
                // text, the climb from the text finishes the paragraph, then the quote, then
                // reaches the root and returns. Two equal frames mean a flattened level, whose
                // node is finished only when its own frame goes.
                Node *done = stack.back().node;
                stack.pop_back();
                if (done != stack.back().node)
                    finish(done);
            }
            if (!cur || cur == root)
                break;
            cur = cmark_node_next(cur);
        }
        return doc;
    }

private:
    std::optional<SourceRange> rangeOf(cmark_node *n) const
    {
        if (!m_withRanges)
            return std::nullopt;
        // cmark counts lines from 1, so 0 marks a node without a position. The test comes before
        // the offset is added, which would hide that.
        const int startLine = cmark_node_get_start_line(n);
        if (startLine <= 0)
            return std::nullopt;
        SourceRange r;
        r.lowerBound = {startLine + m_lineOffset, cmark_node_get_start_column(n) + m_columnOffset};
        r.upperBound = {cmark_node_get_end_line(n) + m_lineOffset, cmark_node_get_end_column(n) + 1 + m_columnOffset};
        return r;
    }

    // Has to be called exactly once for each code span or block, in document order. A skipped or
    // repeated call would shift every later literal, and the string is moved out, so it cannot be
    // read twice.
    QString codeOf(cmark_node *n)
    {
        if (m_nextCode < m_code.size())
            return std::move(m_code[m_nextCode++]);
        return literalOf(n);
    }

    NodePtr make(cmark_node *n)
    {
        const cmark_node_type type = cmark_node_get_type(n);
        switch (type) {
        case CMARK_NODE_BLOCK_QUOTE:
            return std::make_unique<BlockQuote>();
        case CMARK_NODE_LIST:
            // The clamp keeps a negative start from wrapping to a huge unsigned number.
            if (cmark_node_get_list_type(n) == CMARK_ORDERED_LIST)
                return std::make_unique<OrderedList>(unsigned(std::max(0, cmark_node_get_list_start(n))));
            return std::make_unique<UnorderedList>();
        case CMARK_NODE_ITEM: {
            auto item = std::make_unique<ListItem>();
            // An ordinary item has no extension, so without the null test a missing tasklist
            // extension would compare equal and turn every item into an unchecked task. Ordinary
            // items leave checkbox unset.
            if (extensions().tasklist && cmark_node_get_syntax_extension(n) == extensions().tasklist)
                item->checkbox
                    = cmark_gfm_extensions_get_tasklist_item_checked(n) ? Checkbox::Checked : Checkbox::Unchecked;
            return item;
        }
        case CMARK_NODE_CODE_BLOCK:
            // The fence info is kept whole as the language; an indented block or a bare fence has
            // none and gives nullopt.
            return std::make_unique<CodeBlock>(codeOf(n), optionalText(cmark_node_get_fence_info(n)));
        case CMARK_NODE_HTML_BLOCK:
            return std::make_unique<HTMLBlock>(literalOf(n));
        case CMARK_NODE_PARAGRAPH:
            return std::make_unique<Paragraph>();
        case CMARK_NODE_HEADING:
            return std::make_unique<Heading>(cmark_node_get_heading_level(n));
        case CMARK_NODE_THEMATIC_BREAK:
            return std::make_unique<ThematicBreak>();
        case CMARK_NODE_TEXT:
            return std::make_unique<Text>(literalOf(n));
        case CMARK_NODE_SOFTBREAK:
            return std::make_unique<SoftBreak>();
        case CMARK_NODE_LINEBREAK:
            return std::make_unique<LineBreak>();
        case CMARK_NODE_CODE:
            return std::make_unique<InlineCode>(codeOf(n));
        case CMARK_NODE_HTML_INLINE:
            return std::make_unique<InlineHTML>(literalOf(n));
        case CMARK_NODE_CUSTOM_INLINE:
            return std::make_unique<CustomInline>(QString::fromUtf8(cmark_node_get_on_enter(n)));
        case CMARK_NODE_EMPH:
            return std::make_unique<Emphasis>();
        case CMARK_NODE_STRONG:
            return std::make_unique<Strong>();
        case CMARK_NODE_LINK:
            return std::make_unique<Link>(optionalText(cmark_node_get_url(n)), optionalText(cmark_node_get_title(n)));
        case CMARK_NODE_IMAGE:
            return std::make_unique<Image>(optionalText(cmark_node_get_url(n)), optionalText(cmark_node_get_title(n)));
        default:
            break;
        }
        if (type == CMARK_NODE_TABLE) {
            auto table = std::make_unique<Table>();
            const uint16_t columns = cmark_gfm_extensions_get_table_columns(n);
            const uint8_t *align = cmark_gfm_extensions_get_table_alignments(n);
            table->columnAlignments.reserve(columns);
            for (uint16_t i = 0; i < columns; ++i) {
                std::optional<ColumnAlignment> a;
                // A missing array reads as 0, which like any other value leaves the alignment
                // unset. An entry is added even then, so that indexes keep matching columns.
                switch (align ? align[i] : 0) {
                case 'l':
                    a = ColumnAlignment::Left;
                    break;
                case 'c':
                    a = ColumnAlignment::Center;
                    break;
                case 'r':
                    a = ColumnAlignment::Right;
                    break;
                default:
                    break;
                }
                table->columnAlignments.push_back(a);
            }
            return table;
        }
        // The header row itself becomes the TableHead and holds the cells directly; other rows
        // become TableRow and are moved under a body by place().
        if (type == CMARK_NODE_TABLE_ROW) {
            if (cmark_gfm_extensions_get_table_row_is_header(n))
                return std::make_unique<TableHead>();
            return std::make_unique<TableRow>();
        }
        if (type == CMARK_NODE_TABLE_CELL)
            return std::make_unique<TableCell>();
        if (type == CMARK_NODE_STRIKETHROUGH)
            return std::make_unique<Strikethrough>();
        // Kinds that this parse never enables (footnotes, custom blocks).
        if ((type & CMARK_NODE_TYPE_INLINE) == CMARK_NODE_TYPE_INLINE)
            return std::make_unique<CustomInline>(literalOf(n));
        // Block types share a bit with the inline mask, which is why the test above compares
        // against the whole mask instead of nonzero.
        return std::make_unique<CustomBlock>();
    }

    // Adds the converted node under parent and returns where its children go.
    Node *place(cmark_node *n, Node *parent, int parentDepth)
    {
        NodePtr node = make(n);
        // With the limit at 96, a parent at depth 95 still gets a quote at 96, while under a
        // parent at 96 the quote is discarded and its children go to that parent. The node is made
        // first because the decision needs its kind.
        if (parentDepth + 1 > kMaxTreeDepth && isFlattenable(node->kind()))
            return parent;
        node->setRange(rangeOf(n));
        // The pointer stays valid after the move, which hands over ownership but leaves the node
        // where it is.
        Node *raw = node.get();
        if (node->kind() == NodeKind::TableRow && parent->kind() == NodeKind::Table) {
            bodyOf(parent)->appendChild(std::move(node));
            return raw;
        }
        parent->appendChild(std::move(node));
        return raw;
    }

    // Finds the table's body or appends one. Only the last child is checked, which works because
    // rows are added after the head; without children the index is -1 and the null test applies.
    static Node *bodyOf(Node *table)
    {
        Node *last = table->child(table->childCount() - 1);
        if (last && last->kind() == NodeKind::TableBody)
            return last;
        auto body = std::make_unique<TableBody>();
        Node *raw = body.get();
        table->appendChild(std::move(body));
        return raw;
    }

    // A table always has a head and a body, in that order.
    static void finish(Node *node)
    {
        if (node->kind() != NodeKind::Table)
            return;
        // The head goes in before the body is ensured, so the order holds even for a table with
        // neither. A table with just a header row ends up with an empty body.
        if (!node->child(0) || node->child(0)->kind() != NodeKind::TableHead)
            node->insertChild(0, std::make_unique<TableHead>());
        bodyOf(node);
    }

    bool m_withRanges;
    int m_lineOffset;
    int m_columnOffset;
    std::vector<QString> m_code; // code literals to use in place of the parse's, in order
    size_t m_nextCode = 0;
};

} // namespace

// The disable bits are inverted here. For the raw value 33 neither 4 nor 16 is set, so smart
// punctuation and source positions are both on.
int MarkupParser::cmarkOptions(ParseOptions options)
{
    int word = kCmarkTableSpans;
    if (!options.contains(ParseOptions::disableSmartOpts))
        word |= CMARK_OPT_SMART;
    if (!options.contains(ParseOptions::disableSourcePosOpts))
        word |= CMARK_OPT_SOURCEPOS;
    return word;
}

std::unique_ptr<Document> MarkupParser::parseString(const QString &text, const QUrl &source, ParseOptions options)
{
    // The temporary byte array lives until the full call returns, so the view into it stays valid
    // during the parse.
    return parseUtf8(text.toUtf8(), source, options);
}

std::unique_ptr<Document> MarkupParser::parseUtf8(QByteArrayView utf8, const QUrl &source, ParseOptions options,
                                                  int lineOffset, int columnOffset)
{
    // Declared outside the if because input views it and is still read by the parse below.
    QByteArray escaped;
    QByteArrayView input = utf8;
    if (options.contains(ParseOptions::parseMath)) {
        // Markdown would resolve \( to a bare parenthesis. Escaped to \\( it leaves the parse as
        // \( and the math pass can still see the delimiter.
        escaped = escapeMathDelimiters(utf8);
        input = escaped;
    }

    const int cmarkWord = cmarkOptions(options);
    cmark_node *root = cmarkParse(input, cmarkWord);
    std::vector<QString> code;
    // With math on, equal sizes mean that no backslash was added, so the code literals need no
    // repair.
    if (escaped.size() != utf8.size() && mayHoldCode(utf8))
        code = originalCode(utf8, root, cmarkWord);

    Converter converter(!options.contains(ParseOptions::disableSourcePosOpts), lineOffset, columnOffset,
                        std::move(code));
    std::unique_ptr<Document> doc = converter.convert(root);
    cmark_node_free(root);

    doc->source = source;
    if (options.contains(ParseOptions::parseMath)) {
        MathRewriter rewriter;
        // The children are taken out, rewritten and put back, so the document itself stays the
        // same object and keeps its source and range.
        doc->setChildren(rewriter.processBlocks(doc->takeChildren()));
    }
    return doc;
}

std::unique_ptr<Document> Document::parse(const QString &text, const QUrl &source, ParseOptions options)
{
    // Raw value 33 contains 1 and takes the directive route; 32, math alone, goes straight to
    // cmark-gfm.
    if (options.contains(ParseOptions::parseBlockDirectives))
        return BlockDirectiveParser::parse(text.toUtf8(), source, options);
    return MarkupParser::parseString(text, source, options);
}

} // namespace ploq::md
