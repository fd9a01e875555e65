/*
 * Converts Markdown-like text into a StyledText in two passes. parse() first cuts the input at
 * newline characters and appends each line in a heading or body style, with a "\n" after it. It
 * then runs the inline rules over the whole collected text, each replacing marked spans with
 * restyled runs, so a rule sees what the rule before it left. Compiled patterns are kept in a
 * per-thread cache used by both passes.
 */
#include "markdownpdf.h"

#include <QRegularExpression>
#include <array>

namespace markdownpdf {

ExportTextStyle headingStyle()
{
    return {18, ExportTextStyle::Weight::Bold, false};
}
ExportTextStyle lineStyle()
{
    return {15, ExportTextStyle::Weight::Regular, false};
}
ExportTextStyle boldStyle()
{
    return {16, ExportTextStyle::Weight::Bold, false};
}
ExportTextStyle emphasisStyle()
{
    return {16, ExportTextStyle::Weight::Regular, false};
}
ExportTextStyle codeStyle()
{
    return {15, ExportTextStyle::Weight::Medium, true};
}

namespace {

bool isNewline(QChar c)
{
    const char16_t u = c.unicode();
    // LF, VT, FF and CR, then NEL and the Unicode line and paragraph separators. splitLines()
    // drops them all, so the "\n" that parse() adds is the only line break in the result.
    return (u >= 0x000A && u <= 0x000D) || u == 0x0085 || u == 0x2028 || u == 0x2029;
}

// Every newline character ends a line: "a\r\nb" is three lines, and a final
// newline leaves a last, empty line.
QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isNewline(text.at(i))) {
            lines.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    lines.append(text.mid(start));
    return lines;
}

bool isBlank(QChar c)
{
    // Tab is a control character, not a space separator, so it needs its own test.
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

// The cache key is the address of the source string, not its characters, so callers pass string
// literals. Being thread_local, it needs no lock.
const QRegularExpression &pattern(const char *source)
{
    // Unicode \s, as the line patterns were written for.
    static thread_local QHash<const char *, QRegularExpression> compiled;
    auto it = compiled.find(source);
    if (it == compiled.end())
        it = compiled.insert(
            source, QRegularExpression(QString::fromUtf8(source), QRegularExpression::UseUnicodePropertiesOption));
    return *it;
}

struct InlineRule
{
    // Group 1 must capture the text to keep; applyRule() skips a match without it.
    const char *source;
    ExportTextStyle (*style)();
};

void applyRule(StyledText &text, const InlineRule &rule)
{
    const QRegularExpression &re = pattern(rule.source);
    if (!re.isValid())
        return;
    QList<QRegularExpressionMatch> matches;
    auto it = re.globalMatch(text.plainText());
    while (it.hasNext())
        matches.append(it.next());
    // From the last match to the first; each replaces the first occurrence of
    // its own text, so identical spans are all taken, one per match.
    for (auto m = matches.crbegin(); m != matches.crend(); ++m) {
        if (m->capturedStart(1) < 0 || m->capturedStart(0) < 0)
            continue;
        const QString whole = m->captured(0);
        // Searched afresh each time, because earlier replacements change the text. "**a**" found
        // at 0 has size 5 and becomes the single run "a", markers gone.
        const qsizetype at = text.plainText().indexOf(whole);
        if (at < 0)
            continue;
        text.replace(at, whole.size(), ExportRun {m->captured(1), rule.style()});
    }
}

} // namespace

StyledText parse(const QString &input)
{
    StyledText text;
    const QRegularExpression &heading = pattern(R"(^\s*#\s*(.*))");
    const QRegularExpression &bullet = pattern(R"(^\s*[-*]\s+(.*))");
    const QRegularExpression &bulletLead = pattern(R"(^\s*[-*]\s+)");
    for (const QString &line : splitLines(input)) {
        if (heading.match(line).hasMatch()) {
            QString title = line;
            // Drops the marks of any heading level, so "## Title" ends as "Title" in the one
            // heading style.
            title.remove(u'#');
            text.append(trimBlanks(title), headingStyle());
        } else if (bullet.match(line).hasMatch()) {
            const QRegularExpressionMatch lead = bulletLead.match(line);
            QString item = line;
            item.replace(lead.capturedStart(0), lead.capturedLength(0), QStringLiteral("\u2022 "));
            text.append(item, lineStyle());
        } else {
            text.append(line, lineStyle());
        }
        text.append(QStringLiteral("\n"));
    }

    // Bold must come before emphasis, whose pattern would otherwise match the "**" of "**a**" as
    // an empty span.
    static const std::array<InlineRule, 3> rules {{
        {R"(\*\*(.*?)\*\*)", boldStyle},
        {R"(\*(.*?)\*)", emphasisStyle},
        {R"(`([^`]+)`)", codeStyle},
    }};
    for (const InlineRule &rule : rules)
        applyRule(text, rule);
    return text;
}

} // namespace markdownpdf
