/*
 * Implements the tree operations that the Markdown node kinds share: naming and classifying kinds,
 * flattening a subtree to plain text, editing child lists and copying. Each parent owns its
 * children through m_children, while every child holds a plain back pointer and its own position.
 * The editing methods keep these three in step, and no null ever enters a child list, so the loops
 * here dereference children without checking. Copies start from cloneData, which brings no
 * children, and are then filled through the same editing methods.
 */
#include "node.h"

#include <algorithm>

namespace ploq::md {

const char *kindName(NodeKind kind)
{
    switch (kind) {
// Expands to one case per entry of the kind list, so a kind added there gets its name without an
// edit here.
#define PLOQ_MD_NAME_CASE(K)                                                                                           \
    case NodeKind::K:                                                                                                  \
        return #K;
        PLOQ_MD_NODE_KINDS(PLOQ_MD_NAME_CASE)
#undef PLOQ_MD_NAME_CASE
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return "Unknown";
}

bool isInlineKind(NodeKind kind)
{
    switch (kind) {
    case NodeKind::Text:
    case NodeKind::Emphasis:
    case NodeKind::Strong:
    case NodeKind::Strikethrough:
    case NodeKind::InlineCode:
    case NodeKind::Link:
    case NodeKind::Image:
    case NodeKind::SoftBreak:
    case NodeKind::LineBreak:
    case NodeKind::InlineHTML:
    case NodeKind::SymbolLink:
    case NodeKind::CustomInline:
    case NodeKind::InlineAttributes:
    case NodeKind::InlineMath:
        return true;
    // A kind missing from the cases above counts as a block, so a new inline kind must be added by
    // hand.
    default:
        return false;
    }
}

Node *Node::child(int index) const
{
    if (index < 0 || index >= int(m_children.size()))
        return nullptr;
    return m_children[size_t(index)].get();
}

QString Node::plainText() const
{
    QString out;
    appendPlainText(out);
    return out;
}

// Appends to one shared buffer through the whole recursion. A Strikethrough holding Text "a" and
// InlineCode "b" yields "~a`b`~".
void Node::appendPlainText(QString &out) const
{
    const auto appendChildren = [&] {
        for (const NodePtr &c : m_children)
            c->appendPlainText(out);
    };
    switch (m_kind) {
    case NodeKind::Text:
        out += static_cast<const Text *>(this)->string;
        return;
    case NodeKind::SoftBreak:
        out += QLatin1Char(' ');
        return;
    case NodeKind::LineBreak:
        out += QLatin1Char('\n');
        return;
    case NodeKind::InlineCode:
        out += QLatin1Char('`');
        out += static_cast<const InlineCode *>(this)->code;
        out += QLatin1Char('`');
        return;
    case NodeKind::Strikethrough:
        out += QLatin1Char('~');
        appendChildren();
        out += QLatin1Char('~');
        return;
    case NodeKind::InlineMath:
        out += QLatin1Char('$');
        out += static_cast<const InlineMath *>(this)->math;
        out += QLatin1Char('$');
        return;
    case NodeKind::InlineHTML:
        out += static_cast<const InlineHTML *>(this)->rawHTML;
        return;
    case NodeKind::SymbolLink:
        out += QLatin1String("``");
        out += static_cast<const SymbolLink *>(this)->destination.value_or(QString());
        out += QLatin1String("``");
        return;
    case NodeKind::CustomInline:
        out += static_cast<const CustomInline *>(this)->text;
        return;
    case NodeKind::BlockMath:
    case NodeKind::CodeBlock:
    case NodeKind::HTMLBlock:
    case NodeKind::ThematicBreak:
        return;
    // Containers add no separator of their own: two paragraphs "a" and "b" in a document give
    // "ab".
    default:
        appendChildren();
        return;
    }
}

// Sets the back links only; the caller must store the child at that same index.
void Node::adopt(Node *child, int index)
{
    child->m_parent = this;
    child->m_index = index;
}

void Node::reindexFrom(int index)
{
    for (int i = index; i < int(m_children.size()); ++i)
        m_children[size_t(i)]->m_index = i;
}

void Node::appendChild(NodePtr child)
{
    if (!child)
        return;
    // The size before the push is the index the child is about to get.
    adopt(child.get(), int(m_children.size()));
    m_children.push_back(std::move(child));
}

void Node::insertChild(int index, NodePtr child)
{
    if (!child)
        return;
    // With three children, -2 becomes 0 and 9 becomes 3, which appends.
    index = std::clamp(index, 0, int(m_children.size()));
    m_children.insert(m_children.begin() + index, std::move(child));
    // The argument is empty after the move, so the node is reached through its slot; reindexFrom
    // then numbers it and its shifted followers.
    m_children[size_t(index)]->m_parent = this;
    reindexFrom(index);
}

NodePtr Node::takeChild(int index)
{
    if (index < 0 || index >= int(m_children.size()))
        return nullptr;
    NodePtr taken = std::move(m_children[size_t(index)]);
    m_children.erase(m_children.begin() + index);
    taken->m_parent = nullptr;
    taken->m_index = -1;
    // Later siblings moved down one slot: taking index 1 of three turns index 2 into 1.
    reindexFrom(index);
    return taken;
}

std::vector<NodePtr> Node::takeChildren()
{
    std::vector<NodePtr> taken;
    taken.swap(m_children);
    for (NodePtr &c : taken) {
        c->m_parent = nullptr;
        c->m_index = -1;
    }
    return taken;
}

void Node::setChildren(std::vector<NodePtr> children)
{
    for (NodePtr &c : m_children) {
        c->m_parent = nullptr;
        c->m_index = -1;
    }
    m_children.clear();
    m_children.reserve(children.size());
    for (NodePtr &c : children) {
        // Skipping nulls keeps indices contiguous: {a, null, b} gives a index 0 and b index 1.
        if (c)
            appendChild(std::move(c));
    }
}

NodePtr Node::clone() const
{
    NodePtr copy = cloneData();
    copy->m_children.reserve(m_children.size());
    for (const NodePtr &c : m_children)
        copy->appendChild(c->clone());
    return copy;
}

NodePtr Node::withUncheckedChildren(std::vector<NodePtr> children) const
{
    NodePtr copy = cloneData();
    copy->setChildren(std::move(children));
    return copy;
}

const Node *Table::head() const
{
    for (const NodePtr &c : children()) {
        if (c->kind() == NodeKind::TableHead)
            return c.get();
    }
    return nullptr;
}

const Node *Table::body() const
{
    for (const NodePtr &c : children()) {
        if (c->kind() == NodeKind::TableBody)
            return c.get();
    }
    return nullptr;
}

} // namespace ploq::md
