/*
 * Cuts the text into lines once, then walks them with a single index that the parsing methods
 * share and move forward. Ordinary lines gather into a run, which goes to MarkupParser as soon as
 * a directive, a Doxygen command or a closing brace interrupts it. A directive with a body calls
 * the container parser again one level deeper, so the inner call consumes the nested lines and the
 * outer loop resumes behind them. Lines, names and arguments are views into the caller's bytes,
 * which must stay alive until the tree is built.
 */
#include "blockdirectives.h"

#include "parser.h"

#include <array>

namespace ploq::md {

namespace {

// Offsets into the whole text. `next` is one past `end` for "\n", two past it for "\r\n", and
// equal to it on a last line without a terminator.
struct Line
{
    qsizetype begin = 0; // first byte
    qsizetype end = 0; // one past the last byte before the line terminator
    qsizetype next = 0; // first byte of the next line
    int number = 1; // 1-based
};

// Accepts LF, CR and CRLF: "a\r\nb" gives {0, 1, 3, 1} and {3, 4, 4, 2}. A terminator at the very
// end of the text adds no empty line after it.
std::vector<Line> splitLines(QByteArrayView text)
{
    std::vector<Line> lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    int number = 1;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r')
            continue;
        qsizetype next = i + 1;
        if (c == '\r' && next < n && text[next] == '\n')
            ++next;
        lines.push_back({start, i, next, number++});
        start = next;
        // The loop's ++i then lands on `next`, so the "\n" of a "\r\n" is not counted as a line of
        // its own.
        i = next - 1;
    }
    if (start < n)
        lines.push_back({start, n, n, number});
    return lines;
}

bool isBlank(QByteArrayView s)
{
    for (char c : s) {
        if (c != ' ' && c != '\t')
            return false;
    }
    return true;
}

QByteArrayView trimmed(QByteArrayView s)
{
    while (!s.isEmpty() && (s.front() == ' ' || s.front() == '\t'))
        s = s.sliced(1);
    while (!s.isEmpty() && (s.back() == ' ' || s.back() == '\t'))
        s.chop(1);
    return s;
}

// Leading spaces, or -1 when there are more than three (or a tab): such a line
// is code or a continuation, never a directive or a fence.
int shallowIndent(QByteArrayView s)
{
    int i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    if (i > 3 || (i < s.size() && s[i] == '\t'))
        return -1;
    return i;
}

// Counts bytes, a tab being one, because the dedent is stripped in bytes as well.
int leadingWhitespace(QByteArrayView s)
{
    int i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    return i;
}

bool isNameStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-';
}

struct DirectiveOpening
{
    QByteArrayView name;
    QByteArrayView arguments;
    bool hasBody = false;
    int indent = 0;
};

// For "  @Tabs(a, f(b)) {" the result is name "Tabs", arguments "a, f(b)", hasBody true and indent
// 2. The indent is relative to `s`, which the caller has already dedented.
std::optional<DirectiveOpening> matchDirective(QByteArrayView s)
{
    const int indent = shallowIndent(s);
    if (indent < 0)
        return std::nullopt;
    qsizetype i = indent;
    if (i >= s.size() || s[i] != '@')
        return std::nullopt;
    ++i;
    const qsizetype nameStart = i;
    if (i >= s.size() || !isNameStart(s[i]))
        return std::nullopt;
    while (i < s.size() && isNameChar(s[i]))
        ++i;
    DirectiveOpening d;
    d.indent = indent;
    d.name = s.sliced(nameStart, i - nameStart);
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    if (i < s.size() && s[i] == '(') {
        int depth = 0;
        const qsizetype argsStart = i + 1;
        // Starts on the "(" itself, so depth is 1 after the first step and the loop stops at the
        // matching ")", not at the first one.
        for (; i < s.size(); ++i) {
            if (s[i] == '(')
                ++depth;
            else if (s[i] == ')' && --depth == 0)
                break;
        }
        if (i >= s.size())
            return std::nullopt; // arguments must close on the same line
        d.arguments = s.sliced(argsStart, i - argsStart);
        ++i;
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
            ++i;
    }
    if (i < s.size() && s[i] == '{') {
        d.hasBody = true;
        ++i;
    }
    // Anything left over makes this an ordinary line: "@user hello" and "@Name { }" are both
    // refused here.
    if (!isBlank(s.sliced(i)))
        return std::nullopt;
    return d;
}

enum class DoxygenKind { Parameter, Returns, Note, Abstract, Discussion };

struct DoxygenOpening
{
    DoxygenKind kind = DoxygenKind::Note;
    QByteArrayView parameterName;
    qsizetype restStart = 0; // where the description starts on the line
};

// The command word is letters only, case-sensitive, and must be followed by a space, a tab or the
// line end. "\note: x" fails on the colon and "\notes x" fails in the table.
std::optional<DoxygenOpening> matchDoxygen(QByteArrayView s)
{
    const int indent = shallowIndent(s);
    if (indent < 0)
        return std::nullopt;
    qsizetype i = indent;
    if (i >= s.size() || (s[i] != '\\' && s[i] != '@'))
        return std::nullopt;
    ++i;
    const qsizetype wordStart = i;
    while (i < s.size() && ((s[i] >= 'a' && s[i] <= 'z') || (s[i] >= 'A' && s[i] <= 'Z')))
        ++i;
    if (i < s.size() && s[i] != ' ' && s[i] != '\t')
        return std::nullopt;
    const QByteArrayView word = s.sliced(wordStart, i - wordStart);
    static constexpr std::array<std::pair<const char *, DoxygenKind>, 6> commands {{
        {"param", DoxygenKind::Parameter},
        {"returns", DoxygenKind::Returns},
        {"return", DoxygenKind::Returns},
        {"note", DoxygenKind::Note},
        {"abstract", DoxygenKind::Abstract},
        {"discussion", DoxygenKind::Discussion},
    }};
    DoxygenOpening d;
    bool found = false;
    for (const auto &[name, kind] : commands) {
        if (word == QByteArrayView(name)) {
            d.kind = kind;
            found = true;
            break;
        }
    }
    if (!found)
        return std::nullopt;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    if (d.kind == DoxygenKind::Parameter) {
        const qsizetype nameStart = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t')
            ++i;
        // In "\param count the size" the name is "count" and restStart becomes 13. With nothing
        // after "\param" the name is empty.
        d.parameterName = s.sliced(nameStart, i - nameStart);
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
            ++i;
    }
    // Equals the line's length when the command stands alone; the description then begins on the
    // following line.
    d.restStart = i;
    return d;
}

// Fenced code at one container level: lines inside are never directives.
class FenceTracker
{
public:
    bool isOpen() const { return m_length > 0; }

    // Takes the ordinary lines in order, since each one may change the state. A closing fence
    // needs the opening character, at least the opening length and nothing but blanks after it, so
    // "```" does not close "````".
    void feed(QByteArrayView s)
    {
        const int indent = shallowIndent(s);
        // A fence mark indented by four spaces or more neither opens nor closes a fence.
        if (indent < 0)
            return;
        s = s.sliced(indent);
        if (s.isEmpty() || (s[0] != '`' && s[0] != '~'))
            return;
        const char c = s[0];
        qsizetype run = 0;
        while (run < s.size() && s[run] == c)
            ++run;
        if (run < 3)
            return;
        if (!isOpen()) {
            // A backtick fence's info string may not hold a backtick.
            if (c == '`' && s.sliced(run).contains('`'))
                return;
            m_char = c;
            m_length = run;
        } else if (c == m_char && run >= m_length && isBlank(s.sliced(run))) {
            m_length = 0;
        }
    }

private:
    char m_char = 0;
    // Length of the opening fence; 0 means that none is open, which leaves m_char without meaning.
    qsizetype m_length = 0;
};

// Serves one build() call: m_index is not set back, so a second call would find no lines left.
class DirectiveBuilder
{
public:
    DirectiveBuilder(QByteArrayView text, const QUrl &source, ParseOptions options)
        : m_text(text)
        , m_lines(splitLines(text))
        , m_source(source)
        , m_options(options)
        , m_doxygen(options.contains(ParseOptions::parseMinimalDoxygen))
        , m_withRanges(!options.contains(ParseOptions::disableSourcePosOpts))
    {
    }

    std::unique_ptr<Document> build()
    {
        auto doc = std::make_unique<Document>();
        parseContainer(doc.get(), 0, false, 0);
        if (m_withRanges && !m_lines.empty()) {
            const Line &last = m_lines.back();
            // The end column is one past the last byte: a final line "abc" with number 3 ends at
            // {3, 4}.
            doc->setRange(SourceRange {{1, 1}, {last.number, int(last.end - last.begin) + 1}});
        }
        doc->source = m_source;
        return doc;
    }

private:
    QByteArrayView raw(const Line &l) const { return m_text.sliced(l.begin, l.end - l.begin); }

    // The line without up to `dedent` bytes of leading whitespace.
    QByteArrayView content(const Line &l, int dedent) const
    {
        QByteArrayView s = raw(l);
        // A line indented less than the block loses only the whitespace it has, never text.
        const int strip = std::min(dedent, leadingWhitespace(s));
        return s.sliced(strip);
    }

    // Reads lines into `into` until the end or, inside braces, the closing "}".
    // Returns the line number of the closing brace, or 0 when the text ended.
    int parseContainer(Node *into, int depth, bool inBraces, int dedent)
    {
        // Each container tracks its own fences. A directive is recognised only while no fence is
        // open, so the parent's state is closed during the nested call.
        FenceTracker fence;
        size_t runStart = m_index;
        // Uses m_index as the exclusive end of the run, so it has to be called before m_index
        // moves past the line that interrupted the run.
        const auto flush = [&] { flushRun(into, runStart, m_index, dedent); };
        while (m_index < m_lines.size()) {
            const Line &line = m_lines[m_index];
            const QByteArrayView s = content(line, dedent);
            if (!fence.isOpen()) {
                // Tested only outside a fence, so a "}" in a code sample does not end the
                // directive. At the top level inBraces is false and the line stays text.
                if (inBraces && trimmed(s) == QByteArrayView("}")) {
                    flush();
                    ++m_index;
                    return line.number;
                }
                if (m_doxygen) {
                    // Has to come before the directive test, because "@note" alone on a line would
                    // also match as a directive.
                    if (auto d = matchDoxygen(s)) {
                        flush();
                        into->appendChild(buildDoxygen(*d, dedent, inBraces));
                        runStart = m_index;
                        continue;
                    }
                }
                // Bounds the recursion. The document has depth 0, so openings are accepted at
                // depths 0 to 31, and one met at depth 32 joins the Markdown run.
                if (depth < BlockDirectiveParser::kMaxNesting) {
                    if (auto d = matchDirective(s)) {
                        flush();
                        into->appendChild(buildDirective(*d, depth, dedent));
                        // The call above left m_index on the first line it did not consume, where
                        // the next run begins.
                        runStart = m_index;
                        continue;
                    }
                }
            }
            fence.feed(s);
            ++m_index;
        }
        // Hands on what is left when the text ends, also inside a directive that was never closed.
        flush();
        return 0;
    }

    // Expects m_index on the opening line and leaves it behind the closing brace, or right behind
    // the opening line when there is no body.
    NodePtr buildDirective(const DirectiveOpening &d, int depth, int dedent)
    {
        const Line &opening = m_lines[m_index];
        auto node = std::make_unique<BlockDirective>(QString::fromUtf8(d.name), QString::fromUtf8(d.arguments));
        ++m_index;
        int lastLine = opening.number;
        int lastColumn = int(opening.end - opening.begin) + 1;
        if (d.hasBody) {
            // Content is read relative to the indentation of its first line.
            int childDedent = dedent;
            // Measured on the raw line, so the result replaces the parent's dedent and is not
            // added to it. A body indented by four spaces gets childDedent 4; without it,
            // shallowIndent() would refuse every nested directive there.
            for (size_t i = m_index; i < m_lines.size(); ++i) {
                const QByteArrayView s = raw(m_lines[i]);
                if (!isBlank(s)) {
                    childDedent = leadingWhitespace(s);
                    break;
                }
            }
            const int closing = parseContainer(node.get(), depth + 1, true, childDedent);
            if (closing > 0) {
                const Line &l = m_lines[size_t(closing - 1)];
                lastLine = closing;
                lastColumn = int(l.end - l.begin) + 1;
            } else if (!m_lines.empty()) {
                // No brace was found, so the range reaches to the last line of the text.
                const Line &l = m_lines.back();
                lastLine = l.number;
                lastColumn = int(l.end - l.begin) + 1;
            }
        }
        if (m_withRanges)
            node->setRange(SourceRange {{opening.number, dedent + d.indent + 1}, {lastLine, lastColumn}});
        return node;
    }

    // Gathers the rest of the command line and its continuation lines into one buffer, parses that
    // as a document of its own and moves the children into the node.
    NodePtr buildDoxygen(const DoxygenOpening &d, int dedent, bool inBraces)
    {
        NodePtr node;
        switch (d.kind) {
        case DoxygenKind::Parameter:
            node = std::make_unique<DoxygenParameter>(QString::fromUtf8(d.parameterName));
            break;
        case DoxygenKind::Returns:
            node = std::make_unique<DoxygenReturns>();
            break;
        case DoxygenKind::Note:
            node = std::make_unique<DoxygenNote>();
            break;
        case DoxygenKind::Abstract:
            node = std::make_unique<DoxygenAbstract>();
            break;
        case DoxygenKind::Discussion:
            node = std::make_unique<DoxygenDiscussion>();
            break;
        }
        const Line &opening = m_lines[m_index];
        QByteArray body = content(opening, dedent).sliced(d.restStart).toByteArray();
        body += '\n';
        int lastLine = opening.number;
        int lastColumn = int(opening.end - opening.begin) + 1;
        ++m_index;
        // The description runs to the next blank line or the next command.
        while (m_index < m_lines.size()) {
            const Line &l = m_lines[m_index];
            const QByteArrayView s = content(l, dedent);
            // The line that stops the loop is not consumed; the container loop reads it next. A
            // "}" stops the description only inside braces.
            if (isBlank(s) || matchDoxygen(s) || matchDirective(s) || (inBraces && trimmed(s) == QByteArrayView("}")))
                break;
            body += s;
            body += '\n';
            lastLine = l.number;
            lastColumn = int(l.end - l.begin) + 1;
            ++m_index;
        }
        auto parsed = MarkupParser::parseUtf8(body, m_source, m_options, opening.number - 1, 0);
        node->setChildren(parsed->takeChildren());
        if (m_withRanges)
            node->setRange(SourceRange {{opening.number, 1}, {lastLine, lastColumn}});
        return node;
    }

    // Parses lines [from, to) as one run of Markdown into `into`.
    void flushRun(Node *into, size_t from, size_t to, int dedent)
    {
        // Happens when one directive follows another directly, or when a container starts with
        // one.
        if (from >= to)
            return;
        bool blank = true;
        for (size_t i = from; i < to && blank; ++i)
            blank = isBlank(raw(m_lines[i]));
        // Blank lines between directives add no nodes, so the parser is not called for them.
        if (blank)
            return;
        const int lineOffset = m_lines[from].number - 1;
        std::unique_ptr<Document> parsed;
        // Without a dedent the run is one unbroken slice of the source and needs no copy.
        // Otherwise it is rebuilt line by line, each line ending in "\n" whatever terminator it
        // had.
        if (dedent == 0) {
            const qsizetype begin = m_lines[from].begin;
            const QByteArrayView slice = m_text.sliced(begin, m_lines[to - 1].next - begin);
            parsed = MarkupParser::parseUtf8(slice, m_source, m_options, lineOffset, 0);
        } else {
            QByteArray run;
            for (size_t i = from; i < to; ++i) {
                run += content(m_lines[i], dedent);
                run += '\n';
            }
            parsed = MarkupParser::parseUtf8(run, m_source, m_options, lineOffset, dedent);
        }
        for (NodePtr &child : parsed->takeChildren())
            into->appendChild(std::move(child));
    }

    QByteArrayView m_text;
    std::vector<Line> m_lines;
    QUrl m_source;
    ParseOptions m_options;
    bool m_doxygen;
    bool m_withRanges;
    // Position in m_lines of the next line to read, shared by all nesting levels.
    size_t m_index = 0;
};

} // namespace

std::unique_ptr<Document> BlockDirectiveParser::parse(QByteArrayView utf8, const QUrl &source, ParseOptions options)
{
    return DirectiveBuilder(utf8, source, options).build();
}

} // namespace ploq::md
