#include "math.h"

#include <cstring>

namespace ploq::md {

namespace {

struct Span
{
    qsizetype begin;
    qsizetype end; // one past the last byte
};

bool isAsciiPunctuation(char c)
{
    return (c >= 0x21 && c <= 0x2f) || (c >= 0x3a && c <= 0x40) || (c >= 0x5b && c <= 0x60) || (c >= 0x7b && c <= 0x7e);
}

bool isBlankLine(QByteArrayView line)
{
    for (char c : line) {
        if (c != ' ' && c != '\t' && c != '\r')
            return false;
    }
    return true;
}

// Opening or closing line of a fenced code block; `length` 0 while none is open.
bool isFenceLine(QByteArrayView line, char &fenceChar, qsizetype &length)
{
    qsizetype i = 0;
    while (i < line.size() && i < 4 && line[i] == ' ')
        ++i;
    if (i > 3 || i >= line.size() || (line[i] != '`' && line[i] != '~'))
        return false;
    const char c = line[i];
    qsizetype run = 0;
    while (i + run < line.size() && line[i + run] == c)
        ++run;
    if (run < 3)
        return false;
    const QByteArrayView rest = line.sliced(i + run);
    if (length == 0) {
        if (c == '`' && rest.contains('`'))
            return false;
        fenceChar = c;
        length = run;
        return true;
    }
    if (c == fenceChar && run >= length && isBlankLine(rest)) {
        length = 0;
        return true;
    }
    return false;
}

// Finds the TeX spans of raw Markdown the way the math expressions will find
// them after the parse, so that their backslashes can be kept. Text is cut into
// blocks of non-blank lines outside fenced code; code spans are skipped.
class MathSpanFinder
{
public:
    explicit MathSpanFinder(QByteArrayView s)
        : m_s(s)
    {
    }

    std::vector<Span> find()
    {
        char fenceChar = 0;
        qsizetype fenceLength = 0;
        qsizetype blockStart = -1;
        qsizetype pos = 0;
        const qsizetype n = m_s.size();
        while (pos < n) {
            qsizetype lineEnd = m_s.sliced(pos).indexOf('\n');
            lineEnd = lineEnd < 0 ? n : pos + lineEnd;
            const QByteArrayView line = m_s.sliced(pos, lineEnd - pos);
            const bool inFence = fenceLength > 0;
            const bool fenceLine = isFenceLine(line, fenceChar, fenceLength);
            if (inFence || fenceLine || isBlankLine(line)) {
                if (blockStart >= 0)
                    scanBlock(blockStart, pos);
                blockStart = -1;
            } else if (blockStart < 0) {
                blockStart = pos;
            }
            pos = lineEnd + 1;
        }
        if (blockStart >= 0)
            scanBlock(blockStart, n);
        return std::move(m_spans);
    }

private:
    bool escapedAt(qsizetype i) const { return i > 0 && m_s[i - 1] == '\\'; }

    // A line terminator for ".": LF, CR, NEL, LS and PS (VT and FF as well).
    qsizetype lineTerminatorLength(qsizetype i) const
    {
        const auto u = [&](qsizetype k) { return uchar(m_s[k]); };
        const char c = m_s[i];
        if (c == '\n' || c == '\r' || c == '\v' || c == '\f')
            return 1;
        if (u(i) == 0xC2 && i + 1 < m_s.size() && u(i + 1) == 0x85)
            return 2;
        if (u(i) == 0xE2 && i + 2 < m_s.size() && u(i + 1) == 0x80 && (u(i + 2) == 0xA8 || u(i + 2) == 0xA9))
            return 3;
        return 0;
    }

    // First unescaped occurrence of `closer` in [from, end), or -1.
    qsizetype findCloser(qsizetype from, qsizetype end, QByteArrayView closer, bool singleLine) const
    {
        for (qsizetype j = from; j + closer.size() <= end; ++j) {
            if (singleLine && lineTerminatorLength(j))
                return -1;
            if (m_s.sliced(j, closer.size()) == closer && !escapedAt(j))
                return j;
        }
        return -1;
    }

    qsizetype lineEndFrom(qsizetype i, qsizetype end) const
    {
        for (; i < end; ++i) {
            if (lineTerminatorLength(i))
                return i;
        }
        return end;
    }

    void scanBlock(qsizetype begin, qsizetype end)
    {
        // A failed search proves every later opener of the same kind fails too,
        // up to the same limit; remembering it keeps the scan linear.
        bool displayDollarFails = false, displayBracketFails = false;
        qsizetype inlineDollarFailsUntil = -1, inlineParenFailsUntil = -1;
        std::vector<bool> codeRunFails;
        qsizetype i = begin;
        while (i < end) {
            const char c = m_s[i];
            if (c == '`') {
                qsizetype run = 1;
                while (i + run < end && m_s[i + run] == '`')
                    ++run;
                if (size_t(run) >= codeRunFails.size())
                    codeRunFails.resize(size_t(run) + 1, false);
                qsizetype close = -1;
                if (!codeRunFails[size_t(run)]) {
                    for (qsizetype j = i + run; j < end;) {
                        if (m_s[j] != '`') {
                            ++j;
                            continue;
                        }
                        qsizetype r = 1;
                        while (j + r < end && m_s[j + r] == '`')
                            ++r;
                        if (r == run) {
                            close = j;
                            break;
                        }
                        j += r;
                    }
                    if (close < 0)
                        codeRunFails[size_t(run)] = true;
                }
                i = close < 0 ? i + run : close + run;
                continue;
            }
            if (c == '$' && !escapedAt(i)) {
                if (i + 1 < end && m_s[i + 1] == '$' && !displayDollarFails) {
                    const qsizetype j = findCloser(i + 2, end, "$$", false);
                    if (j >= 0) {
                        m_spans.push_back({i, j + 2});
                        i = j + 2;
                        continue;
                    }
                    displayDollarFails = true;
                }
                if (i >= inlineDollarFailsUntil && i + 1 < end && !lineTerminatorLength(i + 1)) {
                    const qsizetype j = findCloser(i + 2, end, "$", true);
                    if (j >= 0) {
                        m_spans.push_back({i, j + 1});
                        i = j + 1;
                        continue;
                    }
                    inlineDollarFailsUntil = lineEndFrom(i, end);
                }
            } else if (c == '\\' && !escapedAt(i) && i + 1 < end) {
                if (m_s[i + 1] == '[' && !displayBracketFails) {
                    const qsizetype j = findCloser(i + 2, end, "\\]", false);
                    if (j >= 0) {
                        m_spans.push_back({i, j + 2});
                        i = j + 2;
                        continue;
                    }
                    displayBracketFails = true;
                } else if (m_s[i + 1] == '(' && i >= inlineParenFailsUntil) {
                    const qsizetype j = findCloser(i + 2, end, "\\)", true);
                    if (j >= 0) {
                        m_spans.push_back({i, j + 2});
                        i = j + 2;
                        continue;
                    }
                    inlineParenFailsUntil = lineEndFrom(i, end);
                }
            }
            ++i;
        }
    }

    QByteArrayView m_s;
    std::vector<Span> m_spans;
};

} // namespace

QByteArray escapeMathDelimiters(QByteArrayView utf8)
{
    const std::vector<Span> spans = MathSpanFinder(utf8).find();
    QByteArray out;
    out.reserve(utf8.size() + utf8.size() / 16 + 8);
    const qsizetype n = utf8.size();
    const char *s = utf8.data();
    qsizetype copied = 0;
    size_t span = 0;
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (s[i] != '\\') {
            const void *next = std::memchr(s + i, '\\', size_t(n - i));
            if (!next)
                break;
            i = static_cast<const char *>(next) - s;
            if (i + 1 >= n)
                break;
        }
        while (span < spans.size() && spans[span].end <= i)
            ++span;
        const bool inMath = span < spans.size() && spans[span].begin <= i && i + 1 < spans[span].end;
        const char next = s[i + 1];
        int extra = 0;
        if (inMath) {
            // Inside a formula every escape pair reaches the text as written:
            // "\\" row separators, "\{", "\," and the like included.
            if (next == '\\' || next == ']')
                extra = 2;
            else if (isAsciiPunctuation(next))
                extra = 1;
        } else if (next == '(' || next == ')' || next == '[' || next == '$') {
            extra = 1;
        } else if (next == ']') {
            extra = 2;
        }
        if (extra) {
            out.append(s + copied, i - copied);
            out.append(extra, '\\');
            copied = i; // the original backslash and its character follow
        }
        if (inMath && isAsciiPunctuation(next))
            ++i; // the pair is consumed: its second character opens nothing
    }
    out.append(s + copied, n - copied);
    return out;
}

QString inlineMathPattern()
{
    return QStringLiteral(R"((?<!\\)(?:\$(.+?)(?<!\\)\$|\\\((.*?)(?<!\\)\\\)))");
}

QString displayMathPattern()
{
    return QStringLiteral(R"((?<!\\)(?:\$\$(.*?)(?<!\\)\$\$|\\\[(.*?)(?<!\\)\\\]))");
}

const QRegularExpression &inlineMathExpression()
{
    thread_local const QRegularExpression re = [] {
        QRegularExpression r(QStringLiteral("(*ANY)") + inlineMathPattern());
        r.optimize();
        return r;
    }();
    return re;
}

const QRegularExpression &displayMathExpression()
{
    thread_local const QRegularExpression re = [] {
        QRegularExpression r(QStringLiteral("(*ANY)") + displayMathPattern(),
                             QRegularExpression::DotMatchesEverythingOption);
        r.optimize();
        return r;
    }();
    return re;
}

namespace {

// True when `first` is directly followed by `second` somewhere in the text.
bool containsPair(QStringView text, QChar first, QChar second)
{
    for (qsizetype i = text.indexOf(first); i >= 0 && i + 1 < text.size(); i = text.indexOf(first, i + 1)) {
        if (text[i + 1] == second)
            return true;
    }
    return false;
}

bool mayHoldDisplayMath(QStringView text)
{
    return containsPair(text, QLatin1Char('$'), QLatin1Char('$'))
        || containsPair(text, QLatin1Char('\\'), QLatin1Char('['));
}

bool mayHoldInlineMath(QStringView text)
{
    return text.contains(QLatin1Char('$')) || containsPair(text, QLatin1Char('\\'), QLatin1Char('('));
}

// Whether the plain text of a subtree can hold a delimiter at all: most
// paragraphs have neither "$" nor a backslash and need no plain text.
bool mayHoldDelimiters(const Node &node)
{
    const auto has = [](QStringView s) { return s.contains(QLatin1Char('$')) || s.contains(QLatin1Char('\\')); };
    switch (node.kind()) {
    case NodeKind::Text:
        return has(static_cast<const Text &>(node).string);
    case NodeKind::InlineCode:
        return has(static_cast<const InlineCode &>(node).code);
    case NodeKind::InlineHTML:
        return has(static_cast<const InlineHTML &>(node).rawHTML);
    case NodeKind::CustomInline:
        return has(static_cast<const CustomInline &>(node).text);
    case NodeKind::InlineMath:
    case NodeKind::SymbolLink:
        return true;
    default:
        for (const NodePtr &c : node.children()) {
            if (mayHoldDelimiters(*c))
                return true;
        }
        return false;
    }
}

bool hasNonSpace(QStringView text)
{
    for (QChar c : text) {
        if (!c.isSpace())
            return true;
    }
    return false;
}

bool isLineTerminator(QChar c)
{
    const char16_t u = c.unicode();
    return u == '\n' || u == '\r' || u == 0x0b || u == 0x0c || u == 0x85 || u == 0x2028 || u == 0x2029;
}

// What the expression matches when tried anchored at `i`, where an unescaped
// opener of `kind` stands: the formula's end and its source, or end -1. The
// source is the shortest run (one character or more after a lone "$") up to a
// closer not preceded by a backslash, never across a line end for an inline
// formula. Closers are ASCII, so they never split a surrogate pair.
FormulaMatch matchAt(QStringView text, qsizetype i, FormulaKind kind)
{
    const qsizetype n = text.size();
    const bool dollar = text[i] == u'$';
    const bool display = kind == FormulaKind::Display;
    const QChar closer = dollar ? u'$' : u'\\';
    const QChar second = dollar ? (display ? u'$' : QChar()) : (display ? u']' : u')');
    // A lone "$" needs a character before its closer; "$$", "\(" and "\["
    // take two characters and allow an empty formula.
    for (qsizetype j = i + 1; j < n; ++j) {
        const QChar c = text[j];
        if (!display && isLineTerminator(c))
            break;
        if (j < i + 2 || c != closer || text[j - 1] == u'\\')
            continue;
        if (second.isNull())
            return {i, j + 1, text.sliced(i + 1, j - i - 1).toString()};
        if (j + 1 < n && text[j + 1] == second)
            return {i, j + 2, text.sliced(i + 2, j - i - 2).toString()};
    }
    return {i, -1, {}};
}

} // namespace

std::vector<FormulaMatch> findFormulas(const QString &text, FormulaKind kind)
{
    // The same matches as the expression's global match. Each opener is tried
    // once, and a failed try proves that every later opener of the same kind
    // fails too, up to the line end for inline formulas and to the end for
    // display ones, so those are never tried: the search stays linear where a
    // plain global match is quadratic ("\(\(\(..."). The expression matches
    // nothing in a text that is not valid UTF-16, and neither does this.
    std::vector<FormulaMatch> matches;
    if (!QStringView(text).isValidUtf16())
        return matches;
    const qsizetype n = text.size();
    const auto lineEndFrom = [&](qsizetype i) {
        while (i < n && !isLineTerminator(text[i]))
            ++i;
        return i;
    };
    // Per opener kind ("$" or "$$", "\(" or "\["): no try before this offset can succeed.
    qsizetype dollarFailsUntil = -1;
    qsizetype backslashFailsUntil = -1;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        const bool escaped = i > 0 && text[i - 1] == QLatin1Char('\\');
        bool candidate = false;
        qsizetype *failsUntil = nullptr;
        if (!escaped && c == QLatin1Char('$')) {
            candidate = kind == FormulaKind::Inline || (i + 1 < n && text[i + 1] == QLatin1Char('$'));
            failsUntil = &dollarFailsUntil;
        } else if (!escaped && c == QLatin1Char('\\') && i + 1 < n) {
            const QChar opener = kind == FormulaKind::Display ? QLatin1Char('[') : QLatin1Char('(');
            candidate = text[i + 1] == opener;
            failsUntil = &backslashFailsUntil;
        }
        if (!candidate || i < *failsUntil) {
            ++i;
            continue;
        }
        FormulaMatch m = matchAt(text, i, kind);
        if (m.end < 0) {
            *failsUntil = kind == FormulaKind::Display ? n : lineEndFrom(i);
            ++i;
            continue;
        }
        i = m.end;
        matches.push_back(std::move(m));
    }
    return matches;
}

NodePtr MathRewriter::rewriteBlocks(NodePtr node)
{
    node->setChildren(processBlocks(node->takeChildren()));
    return node;
}

std::vector<NodePtr> MathRewriter::processBlocks(std::vector<NodePtr> children)
{
    std::vector<NodePtr> result;
    result.reserve(children.size());
    for (NodePtr &child : children) {
        if (child->kind() == NodeKind::Paragraph) {
            for (NodePtr &piece : processParagraphForBlockMath(std::move(child))) {
                if (NodePtr r = visit(std::move(piece)))
                    result.push_back(std::move(r));
            }
        } else if (NodePtr r = visit(std::move(child))) {
            result.push_back(std::move(r));
        }
    }
    return result;
}

std::vector<NodePtr> MathRewriter::processParagraphForBlockMath(NodePtr paragraph)
{
    std::vector<NodePtr> result;
    if (!mayHoldDelimiters(*paragraph)) {
        result.push_back(std::move(paragraph));
        return result;
    }
    const QString text = paragraph->plainText();
    if (!mayHoldDisplayMath(text)) {
        result.push_back(std::move(paragraph));
        return result;
    }
    const std::vector<FormulaMatch> matches = findFormulas(text, FormulaKind::Display);
    if (matches.empty()) {
        result.push_back(std::move(paragraph));
        return result;
    }
    const auto appendTextParagraph = [&](qsizetype from, qsizetype to) {
        const QStringView piece = QStringView(text).mid(from, to - from);
        if (!hasNonSpace(piece))
            return;
        auto p = std::make_unique<Paragraph>();
        p->appendChild(std::make_unique<Text>(piece.toString()));
        result.push_back(std::move(p));
    };
    qsizetype lastEnd = 0;
    for (const FormulaMatch &m : matches) {
        if (lastEnd < m.start)
            appendTextParagraph(lastEnd, m.start);
        result.push_back(std::make_unique<BlockMath>(m.source));
        lastEnd = m.end;
    }
    if (lastEnd < text.size())
        appendTextParagraph(lastEnd, text.size());
    return result;
}

NodePtr MathRewriter::visitParagraph(NodePtr node)
{
    node->setChildren(processInlines(node->takeChildren()));
    return node;
}

NodePtr MathRewriter::rewriteLine(NodePtr node)
{
    node->setChildren(processInlines(node->takeChildren(), true));
    return node;
}

std::vector<NodePtr> MathRewriter::processInlines(std::vector<NodePtr> children, bool displayInline)
{
    std::vector<NodePtr> result;
    result.reserve(children.size());
    QString buffer;
    std::vector<NodePtr> remembered;
    for (NodePtr &child : children) {
        switch (child->kind()) {
        case NodeKind::Text:
        case NodeKind::SoftBreak:
        case NodeKind::LineBreak:
            remembered.push_back(std::move(child));
            break;
        default:
            flushBuffer(buffer, remembered, result, displayInline);
            if (NodePtr r = visit(std::move(child)))
                result.push_back(std::move(r));
            break;
        }
    }
    flushBuffer(buffer, remembered, result, displayInline);
    return result;
}

void MathRewriter::flushBuffer(QString &buffer, std::vector<NodePtr> &remembered, std::vector<NodePtr> &out,
                               bool displayInline)
{
    if (remembered.empty())
        return;
    // The run's text, breaks as "\n". A lone text node keeps its string as is.
    NodePtr lone;
    if (remembered.size() == 1 && remembered.front()->kind() == NodeKind::Text) {
        buffer = std::move(static_cast<Text &>(*remembered.front()).string);
        lone = std::move(remembered.front());
    } else {
        qsizetype length = 0;
        for (const NodePtr &n : remembered)
            length += n->kind() == NodeKind::Text ? static_cast<const Text &>(*n).string.size() : 1;
        buffer.reserve(length);
        for (const NodePtr &n : remembered) {
            if (n->kind() == NodeKind::Text)
                buffer += static_cast<const Text &>(*n).string;
            else
                buffer += QLatin1Char('\n');
        }
    }
    if (buffer.isEmpty()) {
        // Only empty text nodes can be here; they stay as they were.
        if (lone)
            remembered.front() = std::move(lone);
        for (NodePtr &n : remembered)
            out.push_back(std::move(n));
        remembered.clear();
        return;
    }
    remembered.clear();
    std::vector<FormulaMatch> matches;
    if (displayInline && mayHoldDisplayMath(buffer)) {
        // Display formulas first, as in a paragraph; inline ones in the gaps.
        const std::vector<FormulaMatch> displays = findFormulas(buffer, FormulaKind::Display);
        qsizetype from = 0;
        const auto inlinesUpTo = [&](qsizetype to) {
            const QString gap = buffer.mid(from, to - from);
            if (!mayHoldInlineMath(gap))
                return;
            for (FormulaMatch m : findFormulas(gap, FormulaKind::Inline)) {
                m.start += from;
                m.end += from;
                matches.push_back(std::move(m));
            }
        };
        for (const FormulaMatch &d : displays) {
            inlinesUpTo(d.start);
            matches.push_back(d);
            from = d.end;
        }
        inlinesUpTo(buffer.size());
    } else if (mayHoldInlineMath(buffer)) {
        matches = findFormulas(buffer, FormulaKind::Inline);
    }
    if (matches.empty()) {
        if (lone) {
            // Same as a new text node: the string, no source range.
            static_cast<Text &>(*lone).string = std::move(buffer);
            lone->setRange(std::nullopt);
            out.push_back(std::move(lone));
        } else {
            out.push_back(std::make_unique<Text>(std::move(buffer)));
        }
        buffer = QString();
        return;
    }
    qsizetype lastEnd = 0;
    for (const FormulaMatch &m : matches) {
        if (lastEnd < m.start)
            out.push_back(std::make_unique<Text>(buffer.mid(lastEnd, m.start - lastEnd)));
        out.push_back(std::make_unique<InlineMath>(m.source));
        lastEnd = m.end;
    }
    if (lastEnd < buffer.size())
        out.push_back(std::make_unique<Text>(buffer.mid(lastEnd)));
    buffer = QString();
}

} // namespace ploq::md
