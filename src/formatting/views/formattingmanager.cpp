/*
 * Turns a parsed markdown tree into the flat list of pieces a view shows: styled text, display
 * formulas, tables and code blocks. inlineFormatting() recurses over the nodes and feeds a Walk,
 * which gathers text in the open run of a State. Formulas, tables and code blocks close that run
 * through cut(), and finish() must come last to emit what is still open. For a whole answer the
 * run is also split at block ends and when it grows long, so that one run may span several text
 * pieces; formatText(), used for table cells too, leaves runs whole.
 */
#include "formattingmanager.h"

#include "linkpolicy.h"

#include "formatting/markdown/node.h"

namespace ploq::formatting {

using namespace ploq::md;

namespace {

constexpr int kSemibold = 600;

RunItem newline(const TextStyle &style)
{
    return {RunItem::Kind::Newline, {}, style};
}

} // namespace

// One walk: the state of FormattingManager::State plus what the recursion needs.
struct FormattingManager::Walk
{
    // A reference, so the State must outlive the Walk and is changed by every step of it.
    State &s;
    // The node whose direct children are the blocks to split after. finish() leaves it null
    // because it does not recurse.
    const Node *root = nullptr;
    // When false, split() and the length rule of addText() do nothing, and a run stays one piece
    // until something cuts it.
    bool segmenting = false;
    qreal fontScale = 1.0;

    std::shared_ptr<Piece> makePiece(Piece::Kind kind) const
    {
        auto piece = std::make_shared<Piece>();
        piece->kind = kind;
        piece->fontScale = fontScale;
        return piece;
    }

    // To add a piece: the formatter (when given) fills what the piece leaves
    // unset, then the text joins the run; its line feeds become breaks.
    void add(const QString &text, TextStyle style, const PieceFormat *format)
    {
        // Applied once here, so the text and its breaks share one completed style; the calls below
        // therefore pass no format on.
        if (format)
            format->applyTo(style);
        qsizetype start = 0;
        // "a\n\nb" gives text, break, break, text: empty stretches add no item. A text ending in a
        // line feed leaves start at the size, where the search finds nothing and the loop ends.
        while (start <= text.size()) {
            qsizetype nl = text.indexOf(QLatin1Char('\n'), start);
            const qsizetype end = nl < 0 ? text.size() : nl;
            if (end > start)
                addText(text.mid(start, end - start), style);
            if (nl < 0)
                break;
            addItem(newline(style), nullptr);
            start = nl + 1;
        }
    }

    void addItem(RunItem item, const PieceFormat *format)
    {
        if (format)
            format->applyTo(item.style);
        const bool lineBreak = item.kind == RunItem::Kind::Newline;
        s.run.push_back(std::move(item));
        // Any item counts as one character, a formula included, however long its source. Only a
        // break can trigger the split here, since split() needs a run that ends in one.
        ++s.segmentChars;
        if (lineBreak && s.segmentChars >= FormattingManager::kLongSegment)
            split();
    }

    // Text without line feeds. A long segment ends at the first sentence end
    // past its length (after ". ", "? ", "。" and the like), or at a space a
    // third further on, or at any character at twice its length.
    void addText(QString text, const TextStyle &style)
    {
        constexpr qsizetype kLong = FormattingManager::kLongSegment;
        const auto endsSentence = [](QChar c) {
            return c == u'.' || c == u'!' || c == u'?' || c == u':' || c == u';' || c == u'\u3002' || c == u'\uff01'
                || c == u'\uff1f';
        };
        // If kLong were 300, with 100 characters in the segment and 350 coming, the search would
        // start at i = 200. A sentence's space at i = 249 gives at = 250, so the space stays in
        // the first segment and 100 characters remain, too few to cut again. A plain space would
        // count from position 400, any character from 600.
        while (segmenting && s.segmentChars + text.size() > kLong) {
            qsizetype at = -1;
            for (qsizetype i = std::max<qsizetype>(0, kLong - s.segmentChars); i < text.size() && at < 0; ++i) {
                const qsizetype pos = s.segmentChars + i;
                const QChar c = text[i];
                const bool space = c == u' ' || c == u'\t';
                // At the start of this text the character before it is in the previous item, so a
                // full stop that ends a bold word still counts. An empty run or an item other than
                // text gives a null character, which matches nothing.
                const QChar before = i > 0 ? text[i - 1] : (s.run.empty() ? QChar() : lastChar());
                // Full-width punctuation is cut right after the mark, since no space usually
                // follows it.
                if ((space && endsSentence(before)) || (c.unicode() >= 0x3000 && endsSentence(c))
                    || (space && pos >= kLong + kLong / 3))
                    at = i + 1;
                else if (pos >= 2 * kLong && !c.isLowSurrogate())
                    at = i;
            }
            // With no place to cut, the whole text joins the segment, and the next text searches
            // again from its first character.
            if (at < 0)
                break;
            // A forced cut can fall at 0 when the segment is already at twice its length; then
            // only the earlier items are emitted. Emitting resets the count, so each later pass
            // takes more than kLong characters and the loop ends.
            if (at > 0)
                s.run.push_back({RunItem::Kind::Text, text.first(at), style});
            if (!s.run.empty())
                emitSegment(true);
            text.remove(0, at);
            if (text.isEmpty())
                return;
        }
        // Counted before the move below, which may leave the text empty.
        s.segmentChars += text.size();
        s.run.push_back({RunItem::Kind::Text, std::move(text), style});
    }

    QChar lastChar() const
    {
        // The run must not be empty; the caller checks that.
        const RunItem &last = s.run.back();
        return last.kind == RunItem::Kind::Text && !last.text.isEmpty() ? last.text.back() : QChar();
    }

    // Makes the current run a segment. An empty last line keeps its height
    // through a zero-width character in the style of the break that made it.
    void emitSegment(bool lineSpacing)
    {
        auto piece = makePiece(Piece::Kind::Text);
        piece->items = std::move(s.run);
        s.run.clear();
        // An empty run with a pending break means that split() took the break off the previous
        // segment and nothing followed. The spacer stands for the line that break had opened.
        if (piece->items.empty() && s.pendingBreak)
            piece->items.push_back({RunItem::Kind::Spacer, {}, *s.pendingBreak});
        else if (!piece->items.empty() && piece->items.back().kind == RunItem::Kind::Newline)
            piece->items.push_back({RunItem::Kind::Spacer, {}, piece->items.back().style});
        // Compared before the piece is pushed: with runStart 3, the piece at index 3 begins the
        // run and the one at index 4 continues it.
        piece->continuesRun = int(s.pieces.size()) > s.runStart;
        piece->lineSpacing = lineSpacing;
        s.pendingBreak.reset();
        s.segmentChars = 0;
        s.pieces.push_back(std::move(piece));
    }

    // At a block boundary of the answer: when the run ends in a line break,
    // everything before it becomes a segment and the break the boundary.
    void split()
    {
        if (!segmenting || s.run.empty() || s.run.back().kind != RunItem::Kind::Newline)
            return;
        const TextStyle breakStyle = s.run.back().style;
        s.run.pop_back();
        // Text and one break leave just the text. Text and two breaks still end in a break after
        // the pop, so a spacer keeps the empty line; a lone break becomes a spacer on its own. As
        // the run then no longer ends in a break, emitSegment() adds no second spacer.
        if (s.run.empty() || s.run.back().kind == RunItem::Kind::Newline)
            s.run.push_back({RunItem::Kind::Spacer, {}, breakStyle});
        s.pendingBreak.reset();
        // Until a cut shows otherwise the run may be the last one, which
        // carries the line spacing.
        emitSegment(true);
        // Set only after emitSegment(), which clears it.
        s.pendingBreak = breakStyle;
    }

    // To cut: the run so far becomes a piece (even when empty), then `piece`;
    // a new run starts.
    void cut(std::shared_ptr<Piece> piece)
    {
        // This run turns out not to be the last, so its segments lose the line spacing split()
        // gave them. Pieces are shared, so a changed copy takes the slot and whoever holds the old
        // piece sees no change.
        for (size_t i = size_t(s.runStart); i < s.pieces.size(); ++i) {
            if (s.pieces[i]->lineSpacing) {
                auto copy = std::make_shared<Piece>(*s.pieces[i]);
                copy->lineSpacing = false;
                s.pieces[i] = std::move(copy);
            }
        }
        // A paragraph followed by a code block gives the paragraph, a text piece with only a
        // spacer for the paragraph's break, and then the code. An answer that starts with a code
        // block gets an empty text piece before it.
        emitSegment(false);
        s.pieces.push_back(std::move(piece));
        // Taken after the push, so the next text piece starts a run of its own.
        s.runStart = int(s.pieces.size());
        s.hasRenderedContent = true;
    }
};

// Sizes are before scaling; the caller multiplies by the font scale, so level 3 at 1.5 gives 27. A
// level outside 1 to 6 is treated as level 1.
qreal FormattingManager::headingSize(int level)
{
    switch (level) {
    case 1:
        return 20;
    case 2:
        return 19;
    case 3:
        return 18;
    case 4:
        return 17;
    case 5:
        return 16;
    case 6:
        return 14;
    default:
        return 20;
    }
}

Pieces FormattingManager::formatText(const Node &node, std::optional<PieceFormat> continueFormatting) const
{
    State state;
    Walk w {state, &node, false, m_fontScale};
    // Depth starts at -1 because each list adds one before its items are formatted, which puts an
    // outermost list at 0, without a tab.
    inlineFormatting(node, w, -1, continueFormatting.value_or(topLevelFormat()));
    return finish(std::move(state));
}

// Leaves the last run open in the state, so the pieces are not complete until finish() has run.
void FormattingManager::walkBlocks(const Node &document, State &state) const
{
    Walk w {state, &document, true, m_fontScale};
    inlineFormatting(document, w, -1, topLevelFormat());
}

// Takes the state by value: a caller that passes a copy keeps its own with the run still open. The
// closing segment is emitted even when empty, so the result ends in a text piece even for an empty
// document.
Pieces FormattingManager::finish(State state) const
{
    Walk w {state, nullptr, false, m_fontScale};
    w.emitSegment(true);
    return std::move(state.pieces);
}

Pieces FormattingManager::formatAnswer(const Node &document) const
{
    State state;
    walkBlocks(document, state);
    return finish(std::move(state));
}

void FormattingManager::inlineFormatting(const Node &node, Walk &w, int depth, const PieceFormat &format) const
{
    const qreal fs = m_fontScale;
    // Compares addresses, so only the very node the walk was started with counts as the root.
    const bool atRoot = &node == w.root;
    for (const NodePtr &childPtr : node.children()) {
        const Node &child = *childPtr;
        bool setsContent = true;
        switch (child.kind()) {
        case NodeKind::Heading: {
            // A heading starts on a new line, except when nothing has been shown before it.
            QString s = w.s.hasRenderedContent ? QStringLiteral("\n") : QString();
            TextStyle style;
            style.size = headingSize(child.as<Heading>()->level) * fs;
            style.weight = kSemibold;
            // Formulas of the heading are drawn in its size; the rest is its plain text.
            for (const NodePtr &part : child.children()) {
                if (const InlineMath *math = part->as<InlineMath>()) {
                    // The text so far goes out before the formula, and the exchange empties it for
                    // what follows. After earlier content, "A $x$ b" becomes "\nA ", the formula,
                    // then " b\n".
                    w.add(std::exchange(s, QString()), style, nullptr);
                    w.addItem({RunItem::Kind::Math, math->math, style}, nullptr);
                } else {
                    s += part->plainText();
                }
            }
            s += QLatin1Char('\n');
            w.add(s, style, nullptr);
            break;
        }
        case NodeKind::LineBreak:
            w.addItem(newline({}), nullptr);
            break;
        // A soft break starts a new line here too; it is not turned into a space.
        case NodeKind::SoftBreak: {
            TextStyle style;
            style.size = 14 * fs;
            w.addItem(newline(style), nullptr);
            break;
        }
        case NodeKind::ThematicBreak: {
            w.addItem({RunItem::Kind::Divider, {}, {}}, nullptr);
            TextStyle style;
            style.size = 14 * fs;
            // The break after the divider also gives split() its boundary at the root.
            w.addItem(newline(style), nullptr);
            break;
        }
        case NodeKind::InlineCode: {
            TextStyle style;
            style.color = TextStyle::Color::Red;
            w.add(child.as<InlineCode>()->code, style, &format);
            break;
        }
        case NodeKind::Strong: {
            TextStyle style;
            style.weight = kSemibold;
            // The content is flattened to one string in one style, so code or a link inside bold
            // text comes out as plain bold. Emphasis and strikethrough do the same.
            w.add(child.plainText(), style, &format);
            break;
        }
        case NodeKind::Strikethrough: {
            TextStyle style;
            style.strike = true;
            w.add(child.plainText(), style, &format);
            break;
        }
        case NodeKind::Emphasis: {
            TextStyle style;
            style.weight = kSemibold;
            style.italic = true;
            w.add(child.plainText(), style, &format);
            break;
        }
        case NodeKind::InlineMath: {
            const QString &tex = child.as<InlineMath>()->math;
            // An empty formula has nothing to typeset: its dollars stay text.
            if (tex.trimmed().isEmpty()) {
                w.add(QLatin1Char('$') + tex + QLatin1Char('$'), {}, &format);
                break;
            }
            TextStyle style;
            style.weight = kSemibold;
            style.italic = true;
            w.addItem({RunItem::Kind::Math, tex, style}, &format);
            break;
        }
        case NodeKind::BlockMath: {
            const QString &tex = child.as<BlockMath>()->math;
            // The same for an empty display formula: no blank block for it.
            if (tex.trimmed().isEmpty()) {
                w.add(QStringLiteral("$$") + tex + QStringLiteral("$$"), {}, &format);
                break;
            }
            auto piece = w.makePiece(Piece::Kind::Math);
            piece->tex = tex;
            w.cut(std::move(piece));
            break;
        }
        case NodeKind::Text:
            w.add(child.as<Text>()->string, {}, &format);
            break;
        case NodeKind::Link: {
            // A link that will not be opened is shown as plain text, not as a dead link.
            TextStyle style;
            style.href = LinkPolicy::openableHref(child.as<Link>()->destination.value_or(QString()));
            if (!style.href.isEmpty()) {
                style.color = TextStyle::Color::Link;
                style.italic = true;
                style.underline = true;
            }
            w.add(child.plainText(), style, &format);
            break;
        }
        case NodeKind::Image: {
            TextStyle style;
            style.href = LinkPolicy::openableHref(child.as<Image>()->source.value_or(QString()));
            style.underline = !style.href.isEmpty();
            w.add(child.plainText(), style, &format);
            break;
        }
        case NodeKind::ListItem:
            listItem(node, *child.as<ListItem>(), w, depth, format);
            // Items of a top-level list become segments of their own, so a long list does not form
            // one large piece. Items of nested lists stay inside the segment of their outer item.
            if (w.segmenting && node.parent() == w.root)
                w.split();
            break;
        case NodeKind::Paragraph:
            // Text in a paragraph takes the body format whatever format was passed in. The break
            // that follows is the one split() uses as the boundary when the paragraph is at the
            // root.
            inlineFormatting(child, w, depth, bodyFormat());
            w.addItem(newline({}), nullptr);
            break;
        case NodeKind::UnorderedList:
        case NodeKind::OrderedList:
            inlineFormatting(child, w, depth + 1, bodyFormat());
            // The items set the flag themselves, so a list without items does not make a following
            // heading start with a blank line.
            setsContent = false;
            break;
        case NodeKind::Table: {
            auto piece = w.makePiece(Piece::Kind::Table);
            piece->table = tableData(*child.as<Table>());
            w.cut(std::move(piece));
            break;
        }
        case NodeKind::CodeBlock: {
            auto piece = w.makePiece(Piece::Kind::Code);
            piece->language = child.as<CodeBlock>()->language;
            piece->code = child.as<CodeBlock>()->code;
            w.cut(std::move(piece));
            break;
        }
        default:
            // Block quotes, HTML, directives and the rest: a line break, then
            // their children. Raw HTML thus shows as nothing but the break.
            w.addItem(newline({}), nullptr);
            // The root stays the same, so blocks inside a quote do not split the run; only the
            // length rules can.
            inlineFormatting(child, w, depth, format);
            break;
        }
        if (setsContent)
            w.s.hasRenderedContent = true;
        // Does nothing after a cut, which leaves the run empty.
        if (atRoot)
            w.split();
    }
}

void FormattingManager::listItem(const Node &list, const ListItem &item, Walk &w, int depth,
                                 const PieceFormat &format) const
{
    const qreal fs = m_fontScale;
    // The depth is still -1 when the list itself is the root, hence the lower bound.
    QString prefix(std::max(depth, 0), QLatin1Char('\t'));
    // Numbers follow the position, not the number written in the source: the third item at depth 1
    // gets "\t3. ".
    if (list.kind() == NodeKind::OrderedList)
        prefix += QString::number(item.indexInParent() + 1) + QLatin1Char('.');
    else
        prefix += QChar(0x2022);
    prefix += QLatin1Char(' ');
    w.add(prefix, {}, &format);
    // Set before the content, so a heading inside the item starts on a line below its marker.
    w.s.hasRenderedContent = true;

    if (item.checkbox) {
        TextStyle style;
        style.size = 12 * fs;
        style.weight = kSemibold;
        style.emoji = true;
        const QString glyph
            = *item.checkbox == Checkbox::Checked ? QStringLiteral("\u2705 ") : QStringLiteral("\u274C ");
        w.add(glyph, style, &format);
        w.s.hasRenderedContent = true;
    }

    inlineFormatting(item, w, depth, format);

    const Node *parent = item.parent();
    // The last item gets no gap. When the item ends in a paragraph, that has already closed the
    // line, and this small break adds a thin empty line between items.
    if (item.indexInParent() + 1 < (parent ? parent->childCount() : 0)) {
        TextStyle style;
        style.size = 4 * fs;
        w.addItem(newline(style), nullptr);
    }
}

std::shared_ptr<const TableData> FormattingManager::tableData(const Table &table) const
{
    auto data = std::make_shared<TableData>();
    const auto cellItems = [&](const Node &cell, bool header) {
        RunItems items;
        for (const PiecePtr &p : formatText(cell, cellFormat(header))) {
            // A cell holds only run items: inline formulas stay as items of the run, while pieces
            // of other kinds, such as a display formula, are dropped.
            if (p->kind == Piece::Kind::Text)
                items.insert(items.end(), p->items.begin(), p->items.end());
        }
        return items;
    };
    const auto copyLine = [](const Node &row) {
        QString line;
        for (const NodePtr &cell : row.children()) {
            line += extractPlainText(*cell);
            line += QLatin1Char('\t');
        }
        // One tab goes, the one after the last cell: "a" and "b" give "a\tb\n". An empty last cell
        // keeps the tab before it, so the columns still line up when pasted.
        if (line.endsWith(QLatin1Char('\t')))
            line.chop(1);
        line += QLatin1Char('\n');
        return line;
    };
    // A missing head or body leaves its part empty. The head comes first so that its line leads
    // the copied text.
    if (const Node *head = table.head()) {
        for (const NodePtr &cell : head->children())
            data->head.push_back(cellItems(*cell, true));
        data->copyText += copyLine(*head);
    }
    if (const Node *body = table.body()) {
        for (const NodePtr &row : body->children()) {
            std::vector<RunItems> cells;
            for (const NodePtr &cell : row->children())
                cells.push_back(cellItems(*cell, false));
            data->body.push_back(std::move(cells));
            data->copyText += copyLine(*row);
        }
    }
    return data;
}

// Collects text in document order by descending through marks, so a bold "a" followed by " b"
// gives "a b" without asterisks.
QString FormattingManager::extractPlainText(const Node &node)
{
    QString out;
    for (const NodePtr &child : node.children()) {
        if (const Text *text = child->as<Text>())
            out += text->string;
        else if (child->kind() == NodeKind::InlineMath)
            out += child->plainText(); // a cell's formula is copied as its source
        else
            out += extractPlainText(*child);
    }
    return out;
}

} // namespace ploq::formatting
