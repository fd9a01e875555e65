#pragma once

// Typed Markdown tree built over cmark-gfm's output.
//
// Every node owns its children (std::unique_ptr) and knows its parent and its
// index in the parent. Nodes are created by the parser (parser.h), by the math
// rewriter (math.h) or directly; rewriters (visitor.h) move nodes between trees.
// Only QtCore is used, so the tree can be built without a GUI.

#include "parseoptions.h"

#include <QString>
#include <QUrl>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ploq::md {

// Every node kind, in visitor order. Used to generate the enum and the visitor operations.
// clang-format off
#define PLOQ_MD_NODE_KINDS(X) \
    X(Document) X(BlockQuote) X(CustomBlock) X(BlockDirective) X(ListItem) X(OrderedList) X(UnorderedList) \
    X(Paragraph) X(Heading) X(ThematicBreak) X(CodeBlock) X(HTMLBlock) X(Table) X(TableHead) X(TableBody) \
    X(TableRow) X(TableCell) X(Text) X(Emphasis) X(Strong) X(Strikethrough) X(InlineCode) X(Link) X(Image) \
    X(SoftBreak) X(LineBreak) X(InlineHTML) X(SymbolLink) X(CustomInline) X(InlineAttributes) \
    X(DoxygenDiscussion) X(DoxygenNote) X(DoxygenAbstract) X(DoxygenParameter) X(DoxygenReturns) \
    X(InlineMath) X(BlockMath)
// clang-format on

enum class NodeKind : std::uint8_t {
#define PLOQ_MD_ENUM_ENTRY(K) K,
    PLOQ_MD_NODE_KINDS(PLOQ_MD_ENUM_ENTRY)
#undef PLOQ_MD_ENUM_ENTRY
};

// The kind's name as written above ("Paragraph", "InlineMath", ...).
const char *kindName(NodeKind kind);
// Inline kinds live inside paragraphs, headings and table cells; the rest are blocks.
bool isInlineKind(NodeKind kind);

// 1-based line and column; columns count UTF-8 bytes, as cmark-gfm does.
struct SourceLocation
{
    int line = 0;
    int column = 0;
    friend bool operator==(const SourceLocation &, const SourceLocation &) = default;
};

// Half-open: upperBound is one past the node's last byte.
struct SourceRange
{
    SourceLocation lowerBound;
    SourceLocation upperBound;
    friend bool operator==(const SourceRange &, const SourceRange &) = default;
};

class Node;
using NodePtr = std::unique_ptr<Node>;

class Node
{
public:
    virtual ~Node() = default;
    Node &operator=(const Node &) = delete;

    NodeKind kind() const { return m_kind; }
    bool isInline() const { return isInlineKind(m_kind); }
    bool isBlock() const { return !isInlineKind(m_kind); }

    // Tree position. A root has no parent and index -1.
    Node *parent() const { return m_parent; }
    int indexInParent() const { return m_index; }

    const std::vector<NodePtr> &children() const { return m_children; }
    int childCount() const { return int(m_children.size()); }
    Node *child(int index) const; // nullptr when out of range

    // Set by the parser when source positions are on; nodes made later carry none.
    const std::optional<SourceRange> &range() const { return m_range; }
    void setRange(std::optional<SourceRange> range) { m_range = range; }

    // Plain text of the subtree: text as is, soft break " ", line break "\n",
    // inline code in backticks, strikethrough in "~", inline math in "$",
    // inline HTML raw; emphasis, strong, links and images by their inner text.
    // Code blocks, HTML blocks, breaks and display math add nothing.
    QString plainText() const;
    void appendPlainText(QString &out) const;

    // Structure editing. Adopted children get this node as parent.
    void appendChild(NodePtr child);
    void insertChild(int index, NodePtr child);
    NodePtr takeChild(int index);
    std::vector<NodePtr> takeChildren();
    void setChildren(std::vector<NodePtr> children);

    // Deep copy of the subtree (the copy is a root).
    NodePtr clone() const;
    // A new root of the same kind, data and source range with the given
    // children; their kinds are not checked.
    NodePtr withUncheckedChildren(std::vector<NodePtr> children) const;

    template<class T> T *as() { return m_kind == T::staticKind ? static_cast<T *>(this) : nullptr; }
    template<class T> const T *as() const { return m_kind == T::staticKind ? static_cast<const T *>(this) : nullptr; }

protected:
    explicit Node(NodeKind kind)
        : m_kind(kind)
    {
    }
    // Copies kind and range only: the data of the subclass is copied by its own
    // copy constructor, children never are.
    Node(const Node &other)
        : m_kind(other.m_kind)
        , m_range(other.m_range)
    {
    }
    // Same kind, data and range, no children.
    virtual NodePtr cloneData() const = 0;

private:
    void adopt(Node *child, int index);
    void reindexFrom(int index);

    NodeKind m_kind;
    int m_index = -1;
    Node *m_parent = nullptr;
    std::vector<NodePtr> m_children;
    std::optional<SourceRange> m_range;
};

// Common base of the concrete kinds: gives staticKind and the data copy.
template<class Derived, NodeKind K> class NodeOf : public Node
{
public:
    static constexpr NodeKind staticKind = K;

protected:
    NodeOf()
        : Node(K)
    {
    }
    NodePtr cloneData() const override { return NodePtr(new Derived(static_cast<const Derived &>(*this))); }
};

// Kinds that carry no data of their own.
template<NodeKind K> class PlainNode final : public NodeOf<PlainNode<K>, K>
{
public:
    PlainNode() = default;
};

using BlockQuote = PlainNode<NodeKind::BlockQuote>;
using CustomBlock = PlainNode<NodeKind::CustomBlock>;
using UnorderedList = PlainNode<NodeKind::UnorderedList>;
using Paragraph = PlainNode<NodeKind::Paragraph>;
using ThematicBreak = PlainNode<NodeKind::ThematicBreak>;
using TableHead = PlainNode<NodeKind::TableHead>; // one row of cells
using TableBody = PlainNode<NodeKind::TableBody>; // rows
using TableRow = PlainNode<NodeKind::TableRow>; // cells
using Emphasis = PlainNode<NodeKind::Emphasis>;
using Strong = PlainNode<NodeKind::Strong>;
using Strikethrough = PlainNode<NodeKind::Strikethrough>;
using SoftBreak = PlainNode<NodeKind::SoftBreak>;
using LineBreak = PlainNode<NodeKind::LineBreak>;
using DoxygenDiscussion = PlainNode<NodeKind::DoxygenDiscussion>;
using DoxygenNote = PlainNode<NodeKind::DoxygenNote>;
using DoxygenAbstract = PlainNode<NodeKind::DoxygenAbstract>;
using DoxygenReturns = PlainNode<NodeKind::DoxygenReturns>;

class Document final : public NodeOf<Document, NodeKind::Document>
{
public:
    Document() = default;

    // The entry point of the parse: block directives first when the options ask
    // for them, else one run through MarkupParser::parseString. Never fails.
    static std::unique_ptr<Document> parse(const QString &text, const QUrl &source = {}, ParseOptions options = {});

    // Where the text came from, when the caller named it.
    QUrl source;
};

class Heading final : public NodeOf<Heading, NodeKind::Heading>
{
public:
    explicit Heading(int level = 1)
        : level(level)
    {
    }
    int level; // 1 to 6
};

class OrderedList final : public NodeOf<OrderedList, NodeKind::OrderedList>
{
public:
    explicit OrderedList(unsigned startIndex = 1)
        : startIndex(startIndex)
    {
    }
    unsigned startIndex;
};

enum class Checkbox : std::uint8_t { Unchecked, Checked };

class ListItem final : public NodeOf<ListItem, NodeKind::ListItem>
{
public:
    explicit ListItem(std::optional<Checkbox> checkbox = std::nullopt)
        : checkbox(checkbox)
    {
    }
    std::optional<Checkbox> checkbox; // set for task list items
};

class CodeBlock final : public NodeOf<CodeBlock, NodeKind::CodeBlock>
{
public:
    CodeBlock(QString code = {}, std::optional<QString> language = std::nullopt)
        : code(std::move(code))
        , language(std::move(language))
    {
    }
    QString code; // ends with the block's last line feed
    std::optional<QString> language; // the fence's info string, when not empty
};

class HTMLBlock final : public NodeOf<HTMLBlock, NodeKind::HTMLBlock>
{
public:
    explicit HTMLBlock(QString rawHTML = {})
        : rawHTML(std::move(rawHTML))
    {
    }
    QString rawHTML;
};

enum class ColumnAlignment : std::uint8_t { Left, Center, Right };

// Children: one TableHead, then one TableBody.
class Table final : public NodeOf<Table, NodeKind::Table>
{
public:
    Table() = default;
    std::vector<std::optional<ColumnAlignment>> columnAlignments;

    const Node *head() const; // nullptr only in a hand-built table
    const Node *body() const;
};

class TableCell final : public NodeOf<TableCell, NodeKind::TableCell>
{
public:
    TableCell() = default;
    unsigned colspan = 1;
    unsigned rowspan = 1;
};

// "@Name(arguments) { blocks }", see blockdirectives.h.
class BlockDirective final : public NodeOf<BlockDirective, NodeKind::BlockDirective>
{
public:
    BlockDirective(QString name = {}, QString argumentText = {})
        : name(std::move(name))
        , argumentText(std::move(argumentText))
    {
    }
    QString name;
    QString argumentText; // raw text between the parentheses
};

class DoxygenParameter final : public NodeOf<DoxygenParameter, NodeKind::DoxygenParameter>
{
public:
    explicit DoxygenParameter(QString name = {})
        : name(std::move(name))
    {
    }
    QString name;
};

class BlockMath final : public NodeOf<BlockMath, NodeKind::BlockMath>
{
public:
    explicit BlockMath(QString math = {})
        : math(std::move(math))
    {
    }
    QString math; // TeX source without delimiters
};

class Text final : public NodeOf<Text, NodeKind::Text>
{
public:
    explicit Text(QString string = {})
        : string(std::move(string))
    {
    }
    QString string;
};

class InlineCode final : public NodeOf<InlineCode, NodeKind::InlineCode>
{
public:
    explicit InlineCode(QString code = {})
        : code(std::move(code))
    {
    }
    QString code;
};

class Link final : public NodeOf<Link, NodeKind::Link>
{
public:
    explicit Link(std::optional<QString> destination = std::nullopt, std::optional<QString> title = std::nullopt)
        : destination(std::move(destination))
        , title(std::move(title))
    {
    }
    std::optional<QString> destination;
    std::optional<QString> title;
};

class Image final : public NodeOf<Image, NodeKind::Image>
{
public:
    explicit Image(std::optional<QString> source = std::nullopt, std::optional<QString> title = std::nullopt)
        : source(std::move(source))
        , title(std::move(title))
    {
    }
    std::optional<QString> source;
    std::optional<QString> title;
};

class InlineHTML final : public NodeOf<InlineHTML, NodeKind::InlineHTML>
{
public:
    explicit InlineHTML(QString rawHTML = {})
        : rawHTML(std::move(rawHTML))
    {
    }
    QString rawHTML;
};

class SymbolLink final : public NodeOf<SymbolLink, NodeKind::SymbolLink>
{
public:
    explicit SymbolLink(std::optional<QString> destination = std::nullopt)
        : destination(std::move(destination))
    {
    }
    std::optional<QString> destination;
};

class CustomInline final : public NodeOf<CustomInline, NodeKind::CustomInline>
{
public:
    explicit CustomInline(QString text = {})
        : text(std::move(text))
    {
    }
    QString text;
};

class InlineAttributes final : public NodeOf<InlineAttributes, NodeKind::InlineAttributes>
{
public:
    explicit InlineAttributes(QString attributes = {})
        : attributes(std::move(attributes))
    {
    }
    QString attributes;
};

class InlineMath final : public NodeOf<InlineMath, NodeKind::InlineMath>
{
public:
    explicit InlineMath(QString math = {})
        : math(std::move(math))
    {
    }
    QString math; // TeX source without delimiters
};

} // namespace ploq::md
