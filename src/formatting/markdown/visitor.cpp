/*
 * Sends each node to the visit method for its kind. Walker reads nodes by const reference, while
 * Rewriter takes ownership of a node and returns what replaces it. Both switches are generated
 * from PLOQ_MD_NODE_KINDS, so a kind added there needs a visit method in both classes.
 */
#include "visitor.h"

namespace ploq::md {

void Walker::visit(const Node &node)
{
    switch (node.kind()) {
#define PLOQ_MD_WALKER_CASE(K)                                                                                         \
    case NodeKind::K:                                                                                                  \
        visit##K(static_cast<const K &>(node));                                                                        \
        return;
        PLOQ_MD_NODE_KINDS(PLOQ_MD_WALKER_CASE)
#undef PLOQ_MD_WALKER_CASE
    }
}

void Walker::descendInto(const Node &node)
{
    // Visits the children only, in order; the node itself is not visited again.
    for (const NodePtr &c : node.children())
        visit(*c);
}

NodePtr Rewriter::visit(NodePtr node)
{
    if (!node)
        return nullptr;
    switch (node->kind()) {
#define PLOQ_MD_REWRITER_CASE(K)                                                                                       \
    case NodeKind::K:                                                                                                  \
        return visit##K(std::move(node));
        PLOQ_MD_NODE_KINDS(PLOQ_MD_REWRITER_CASE)
#undef PLOQ_MD_REWRITER_CASE
    }
    return node;
}

// Rewrites the children in order and returns the same node. A visit that returns null removes that
// child. The children are taken out first, so while they are visited the node has none.
NodePtr Rewriter::defaultVisit(NodePtr node)
{
    if (!node || node->childCount() == 0)
        return node;
    std::vector<NodePtr> children = node->takeChildren();
    std::vector<NodePtr> rewritten;
    rewritten.reserve(children.size());
    for (NodePtr &c : children) {
        if (NodePtr r = visit(std::move(c)))
            rewritten.push_back(std::move(r));
    }
    node->setChildren(std::move(rewritten));
    return node;
}

} // namespace ploq::md
