/*
 * Prints a node tree as indented text, parents before their children. dumpTree starts dumpNode at
 * the root, and dumpNode writes the branch, the kind name, the range if wanted and the fields from
 * describe(), then calls itself for each child with a longer prefix. Text taken from nodes passes
 * through quotedForDump, so a newline inside it cannot break the line layout.
 */
#include "treedump.h"

#include <QStringList>

namespace ploq::md {

QString quotedForDump(const QString &s)
{
    QString out;
    // Room for the text and its two quotes; escapes make the string grow beyond that.
    out.reserve(s.size() + 2);
    out += QLatin1Char('"');
    for (QChar c : s) {
        switch (c.unicode()) {
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        case '"':
            out += QLatin1String("\\\"");
            break;
        // The backslash is escaped as well, so that a real newline, shown as \n, differs from a
        // backslash followed by the letter n, shown as \\n.
        case '\\':
            out += QLatin1String("\\\\");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u{%1}").arg(c.unicode(), 0, 16);
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

namespace {

QString optionalField(const char *name, const std::optional<QString> &value)
{
    // An absent value prints nothing, while a present but empty one prints its name and a pair of
    // quotes. The leading space lets calls be joined without separators.
    if (!value)
        return {};
    return QStringLiteral(" %1: %2").arg(QLatin1String(name), quotedForDump(*value));
}

QString alignmentName(const std::optional<ColumnAlignment> &a)
{
    if (!a)
        return QStringLiteral("-");
    switch (*a) {
    case ColumnAlignment::Left:
        return QStringLiteral("left");
    case ColumnAlignment::Center:
        return QStringLiteral("center");
    case ColumnAlignment::Right:
        return QStringLiteral("right");
    }
    // Reached only by a value outside the enumerators, as each of those returns above.
    return QStringLiteral("-");
}

// The result is empty or starts with a space, because dumpNode appends it directly to the kind
// name or range. The casts are unchecked and rely on kind() matching the node's class.
QString describe(const Node &node)
{
    switch (node.kind()) {
    case NodeKind::Heading:
        return QStringLiteral(" level: %1").arg(static_cast<const Heading &>(node).level);
    case NodeKind::OrderedList:
        return QStringLiteral(" startIndex: %1").arg(static_cast<const OrderedList &>(node).startIndex);
    case NodeKind::ListItem: {
        const auto &item = static_cast<const ListItem &>(node);
        if (!item.checkbox)
            return {};
        return *item.checkbox == Checkbox::Checked ? QStringLiteral(" checkbox: [x]")
                                                   : QStringLiteral(" checkbox: [ ]");
    }
    case NodeKind::CodeBlock: {
        const auto &code = static_cast<const CodeBlock &>(node);
        return optionalField("language", code.language) + QLatin1Char(' ') + quotedForDump(code.code);
    }
    case NodeKind::HTMLBlock:
        return QLatin1Char(' ') + quotedForDump(static_cast<const HTMLBlock &>(node).rawHTML);
    case NodeKind::Table: {
        QStringList names;
        for (const auto &a : static_cast<const Table &>(node).columnAlignments)
            names << alignmentName(a);
        // A left column followed by an unaligned one prints |left|-|, and a table without columns
        // prints ||.
        return QStringLiteral(" alignments: |%1|").arg(names.join(QLatin1Char('|')));
    }
    case NodeKind::TableCell: {
        const auto &cell = static_cast<const TableCell &>(node);
        // Spans are printed only when one of them differs from 1, and then both are shown.
        if (cell.colspan == 1 && cell.rowspan == 1)
            return {};
        return QStringLiteral(" colspan: %1 rowspan: %2").arg(cell.colspan).arg(cell.rowspan);
    }
    case NodeKind::BlockDirective: {
        const auto &d = static_cast<const BlockDirective &>(node);
        QString s = QStringLiteral(" name: %1").arg(quotedForDump(d.name));
        if (!d.argumentText.isEmpty())
            s += QStringLiteral(" arguments: %1").arg(quotedForDump(d.argumentText));
        return s;
    }
    case NodeKind::DoxygenParameter:
        return QStringLiteral(" name: %1").arg(quotedForDump(static_cast<const DoxygenParameter &>(node).name));
    case NodeKind::BlockMath:
        return QLatin1Char(' ') + quotedForDump(static_cast<const BlockMath &>(node).math);
    case NodeKind::InlineMath:
        return QLatin1Char(' ') + quotedForDump(static_cast<const InlineMath &>(node).math);
    case NodeKind::Text:
        return QLatin1Char(' ') + quotedForDump(static_cast<const Text &>(node).string);
    case NodeKind::InlineCode:
        return QLatin1Char(' ') + quotedForDump(static_cast<const InlineCode &>(node).code);
    case NodeKind::InlineHTML:
        return QLatin1Char(' ') + quotedForDump(static_cast<const InlineHTML &>(node).rawHTML);
    case NodeKind::Link: {
        const auto &l = static_cast<const Link &>(node);
        return optionalField("destination", l.destination) + optionalField("title", l.title);
    }
    case NodeKind::Image: {
        const auto &i = static_cast<const Image &>(node);
        return optionalField("source", i.source) + optionalField("title", i.title);
    }
    case NodeKind::SymbolLink:
        return optionalField("destination", static_cast<const SymbolLink &>(node).destination);
    case NodeKind::CustomInline:
        return QLatin1Char(' ') + quotedForDump(static_cast<const CustomInline &>(node).text);
    case NodeKind::InlineAttributes:
        return QStringLiteral(" attributes: %1")
            .arg(quotedForDump(static_cast<const InlineAttributes &>(node).attributes));
    // Other kinds have nothing printed beyond their name and range.
    default:
        return {};
    }
}

// Recurses once per tree level, so stack use follows the depth of the tree. The last flag picks
// the connector and is ignored for the root, which gets neither prefix nor branch.
void dumpNode(const Node &node, const QString &prefix, bool last, bool root, DumpOptions options, QString &out)
{
    if (!root) {
        out += prefix;
        out += last ? QStringLiteral("└─ ") : QStringLiteral("├─ ");
    }
    out += QLatin1String(kindName(node.kind()));
    // A node without a known range prints none even when ranges are asked for.
    if (options.sourceRanges && node.range()) {
        const SourceRange &r = *node.range();
        out += QStringLiteral(" @%1:%2-%3:%4")
                   .arg(r.lowerBound.line)
                   .arg(r.lowerBound.column)
                   .arg(r.upperBound.line)
                   .arg(r.upperBound.column);
    }
    out += describe(node);
    out += QLatin1Char('\n');
    // Both pieces are three characters wide, like the connectors, so columns line up. The bar goes
    // on only while siblings follow below; the root adds nothing, so its children start at the
    // left edge.
    const QString childPrefix = root ? QString() : prefix + (last ? QStringLiteral("   ") : QStringLiteral("│  "));
    const int n = node.childCount();
    for (int i = 0; i < n; ++i)
        dumpNode(*node.child(i), childPrefix, i == n - 1, false, options, out);
}

} // namespace

QString dumpTree(const Node &root, DumpOptions options)
{
    QString out;
    dumpNode(root, QString(), true, true, options, out);
    return out;
}

} // namespace ploq::md
