/*
 * Turns a Markdown tree into a single string by recursion, so that a test can compare a whole
 * parse with one literal. The children are shaped first, then the node's kind name and its own
 * data go in front of them; a document adds no name. A second check walks the parent and index
 * links, which the string can't show.
 */
#pragma once

// One-line shape of a Markdown tree for table-driven tests:
//   Paragraph[Text "a ", InlineMath "x"]; BlockMath "y"
// A document prints its top-level blocks separated by "; ".

#include "formatting/markdown/markdown.h"

#include <QStringList>

namespace shape {

// Each cast relies on kind() naming the concrete class. A kind without a case here prints its name
// only, so tests can't see its data.
inline QString payload(const ploq::md::Node &n)
{
    using namespace ploq::md;
    const auto q = [](const QString &s) { return QLatin1Char(' ') + quotedForDump(s); };
    switch (n.kind()) {
    case NodeKind::Text:
        return q(static_cast<const Text &>(n).string);
    case NodeKind::InlineMath:
        return q(static_cast<const InlineMath &>(n).math);
    case NodeKind::BlockMath:
        return q(static_cast<const BlockMath &>(n).math);
    case NodeKind::InlineCode:
        return q(static_cast<const InlineCode &>(n).code);
    case NodeKind::CodeBlock: {
        const auto &c = static_cast<const CodeBlock &>(n);
        return (c.language ? QStringLiteral("(%1)").arg(*c.language) : QString()) + q(c.code);
    }
    case NodeKind::HTMLBlock:
        return q(static_cast<const HTMLBlock &>(n).rawHTML);
    case NodeKind::InlineHTML:
        return q(static_cast<const InlineHTML &>(n).rawHTML);
    case NodeKind::Heading:
        // The number follows the name directly, so level 2 gives Heading2.
        return QString::number(static_cast<const Heading &>(n).level);
    case NodeKind::OrderedList:
        return QString::number(static_cast<const OrderedList &>(n).startIndex);
    case NodeKind::ListItem: {
        const auto &i = static_cast<const ListItem &>(n);
        // No checkbox prints nothing, which keeps a plain item apart from an unchecked one, "( )".
        if (!i.checkbox)
            return {};
        return *i.checkbox == Checkbox::Checked ? QStringLiteral("(x)") : QStringLiteral("( )");
    }
    case NodeKind::Link: {
        const auto &l = static_cast<const Link &>(n);
        // Both values go in through one arg() call, so a "%2" inside a destination isn't taken for
        // a placeholder.
        return QStringLiteral("(%1%2)").arg(l.destination.value_or(QStringLiteral("nil")),
                                            l.title ? QLatin1Char(' ') + *l.title : QString());
    }
    case NodeKind::Image: {
        const auto &i = static_cast<const Image &>(n);
        return QStringLiteral("(%1)").arg(i.source.value_or(QStringLiteral("nil")));
    }
    case NodeKind::BlockDirective: {
        const auto &d = static_cast<const BlockDirective &>(n);
        return QStringLiteral("(%1%2)").arg(d.name,
                                            d.argumentText.isEmpty() ? QString() : QLatin1Char(':') + d.argumentText);
    }
    case NodeKind::DoxygenParameter:
        return QStringLiteral("(%1)").arg(static_cast<const DoxygenParameter &>(n).name);
    default:
        return {};
    }
}

inline QString of(const ploq::md::Node &n)
{
    // An empty document yields an empty string, as there are no kids to join.
    QStringList kids;
    for (const auto &c : n.children())
        kids << of(*c);
    if (n.kind() == ploq::md::NodeKind::Document)
        return kids.join(QStringLiteral("; "));
    QString s = QLatin1String(ploq::md::kindName(n.kind())) + payload(n);
    if (!kids.isEmpty())
        s += QLatin1Char('[') + kids.join(QStringLiteral(", ")) + QLatin1Char(']');
    return s;
}

inline QString parse(const QString &markdown, ploq::md::ParseOptions options)
{
    // The temporary document lives until of() has returned, and the string owns its text.
    return of(*ploq::md::Document::parse(markdown, {}, options));
}

// Checks that parent and index links agree with the child lists, everywhere.
inline bool linksConsistent(const ploq::md::Node &n)
{
    // The root's own parent is not checked, only the links below it.
    for (int i = 0; i < n.childCount(); ++i) {
        const ploq::md::Node *c = n.child(i);
        if (c->parent() != &n || c->indexInParent() != i || !linksConsistent(*c))
            return false;
    }
    return true;
}

} // namespace shape
