#pragma once

// Visitors over the Markdown tree: walkers read a tree, rewriters replace nodes.
// Each has one operation per node kind (visitParagraph, visitInlineMath, ...);
// an operation a subclass does not override calls defaultVisit.

#include "node.h"

namespace ploq::md {

// Depth-first reading visitor. defaultVisit descends into the children in order.
class Walker
{
public:
    virtual ~Walker() = default;

    // Calls the operation for the node's kind.
    void visit(const Node &node);
    // Visits every child in order.
    void descendInto(const Node &node);
    virtual void defaultVisit(const Node &node) { descendInto(node); }

#define PLOQ_MD_WALKER_OP(K)                                                                                           \
    virtual void visit##K(const K &node)                                                                               \
    {                                                                                                                  \
        defaultVisit(node);                                                                                            \
    }
    PLOQ_MD_NODE_KINDS(PLOQ_MD_WALKER_OP)
#undef PLOQ_MD_WALKER_OP
};

// Visitor that consumes a node and returns its replacement (or nullptr to drop
// it). defaultVisit rebuilds the node from its rewritten children, keeping the
// node itself (kind, data, source range) and every child returned unchanged.
// Each operation receives a node of its kind; downcast with node->as<T>().
class Rewriter
{
public:
    virtual ~Rewriter() = default;

    // Calls the operation for the node's kind. A null node gives null.
    NodePtr visit(NodePtr node);
    virtual NodePtr defaultVisit(NodePtr node);

#define PLOQ_MD_REWRITER_OP(K)                                                                                         \
    virtual NodePtr visit##K(NodePtr node)                                                                             \
    {                                                                                                                  \
        return defaultVisit(std::move(node));                                                                          \
    }
    PLOQ_MD_NODE_KINDS(PLOQ_MD_REWRITER_OP)
#undef PLOQ_MD_REWRITER_OP
};

} // namespace ploq::md
