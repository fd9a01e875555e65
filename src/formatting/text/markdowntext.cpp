#include "markdowntext.h"

#include "linearrules.h"

#include <QRegularExpression>

#include <functional>
#include <map>

namespace ploq {

namespace {

// The patterns are ICU expressions. "(*ANY)" gives ICU's line terminators to
// "^", "$" and ".", and Unicode properties give ICU's "\s". Compiled patterns
// are kept per thread: a streaming document is formatted again on every change.
const QRegularExpression &compile(const QString &pattern, bool dotMatchesLineSeparators = false)
{
    thread_local std::map<std::pair<QString, bool>, QRegularExpression> cache;
    const auto key = std::make_pair(pattern, dotMatchesLineSeparators);
    auto it = cache.find(key);
    if (it == cache.end()) {
        QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
        if (dotMatchesLineSeparators)
            options |= QRegularExpression::DotMatchesEverythingOption;
        QRegularExpression re(QStringLiteral("(*ANY)") + pattern, options);
        re.optimize();
        it = cache.emplace(key, std::move(re)).first;
    }
    return it->second;
}

using Transform = std::function<StyledText(const QString &content)>;

// Replaces each match by the transform of its content: group 1 when the
// pattern has a group (a match whose group took no part is skipped), else the
// whole match. Earlier fonts inside a replaced range are gone.
void replaceMatches(const QRegularExpression &re, StyledText &text, bool contentIsGroup1, const Transform &transform)
{
    if (!re.isValid())
        return;
    const QString snapshot = text.plainText();
    const bool useGroup = contentIsGroup1 || re.captureCount() > 0;
    std::vector<TextReplacement> replacements;
    QRegularExpressionMatchIterator it = re.globalMatch(snapshot);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (useGroup && m.capturedStart(1) < 0)
            continue;
        const QString content = useGroup ? m.captured(1) : m.captured(0);
        replacements.push_back({m.capturedStart(), m.capturedEnd(), transform(content)});
    }
    text.replaceRanges(replacements);
}

void applyRegex(const QString &pattern, StyledText &text, const Transform &transform)
{
    replaceMatches(compile(pattern), text, false, transform);
}

// The same for a rule whose matches a linear matcher finds; the content is
// group 1 when `contentIsGroup1`, else the whole match.
using Matcher = std::vector<linearrules::Match> (*)(QStringView);
void applyMatches(const std::vector<linearrules::Match> &matches, const QString &snapshot, StyledText &text,
                  bool contentIsGroup1, const Transform &transform)
{
    std::vector<TextReplacement> replacements;
    replacements.reserve(matches.size());
    for (const linearrules::Match &m : matches) {
        const QString content = contentIsGroup1 ? snapshot.sliced(m.groupStart, m.groupEnd - m.groupStart)
                                                : snapshot.sliced(m.start, m.end - m.start);
        replacements.push_back({m.start, m.end, transform(content)});
    }
    text.replaceRanges(replacements);
}

void applyRule(Matcher matcher, StyledText &text, bool contentIsGroup1, const Transform &transform)
{
    const QString snapshot = text.plainText();
    applyMatches(matcher(snapshot), snapshot, text, contentIsGroup1, transform);
}

StyledText mathText(const QString &content)
{
    static const TextFont mathFont {std::nullopt, false, TextFont::Design::Monospaced};
    return StyledText(formatMath(content), mathFont);
}

void parseMath(const QString &pattern, StyledText &text, bool multiLine)
{
    replaceMatches(compile(pattern, multiLine), text, true, mathText);
}

// Math between two delimiters, found in linear time.
void parseDelimitedMath(QStringView opener, QStringView closer, StyledText &text, bool multiLine)
{
    const QString snapshot = text.plainText();
    applyMatches(linearrules::delimited(snapshot, opener, closer, multiLine), snapshot, text, true, mathText);
}

// Replaces each match by transform(group 1, group 2), group 2 "" when absent.
QString replace(const std::vector<linearrules::Match> &matches, const QString &text,
                const std::function<QString(const QString &, const QString &)> &transform)
{
    if (matches.empty())
        return text;
    QString result;
    qsizetype copied = 0;
    const auto group
        = [&](qsizetype from, qsizetype to) { return from < 0 ? QString() : text.sliced(from, to - from); };
    for (const linearrules::Match &m : matches) {
        result += QStringView(text).sliced(copied, m.start - copied);
        result += transform(group(m.groupStart, m.groupEnd), group(m.group2Start, m.group2End));
        copied = m.end;
    }
    result += QStringView(text).sliced(copied);
    return result;
}

TextFont boldFont(double size)
{
    return TextFont {size, true, TextFont::Design::Default};
}

} // namespace

QString formatMath(const QString &tex)
{
    QString s = tex;
    s.replace(QLatin1String("\\pm"), QStringLiteral("±"));
    s.replace(QLatin1String("\\Rightarrow"), QStringLiteral("⇒"));
    s.replace(QLatin1String("\\implies"), QStringLiteral("⇒"));
    s.replace(QLatin1String("\\neq"), QStringLiteral("≠"));
    s.replace(QLatin1String("\\Delta"), QStringLiteral("Δ"));
    // "\\text\{(.+?)\}", "\\frac\{(.+?)\}\{(.+?)\}" and "\\sqrt\{(.+?)\}".
    s = replace(linearrules::delimited(s, u"\\text{", u"}", false), s,
                [](const QString &g1, const QString &) { return g1; });
    s = replace(linearrules::fractions(s), s,
                [](const QString &g1, const QString &g2) { return g1 + QLatin1Char('/') + g2; });
    s = replace(linearrules::delimited(s, u"\\sqrt{", u"}", false), s,
                [](const QString &g1, const QString &) { return QStringLiteral("√(") + g1 + QLatin1Char(')'); });
    s.replace(QLatin1String("\\left("), QStringLiteral("("));
    s.replace(QLatin1String("\\right)"), QStringLiteral(")"));
    return s;
}

StyledText parseMarkdown(const QString &text)
{
    StyledText out(text);
    const auto withFont
        = [](double size) { return [size](const QString &content) { return StyledText(content, boldFont(size)); }; };
    applyRegex(QStringLiteral(R"((?m)^#{1}\s+(.*?)$)"), out, withFont(20));
    applyRegex(QStringLiteral(R"((?m)^#{2}\s+(.*?)$)"), out, withFont(18));
    applyRegex(QStringLiteral(R"((?m)^#{3}\s+(.*?)$)"), out, withFont(16));
    applyRegex(QStringLiteral(R"(\*\*(.*?)\*\*)"), out, withFont(16));
    // The next rules backtrack on hostile lines as expressions; linear
    // matchers give the same matches:
    // "(?<!\*)\*(?!\s)(.*?)(?<!\s)\*(?!\*)"
    applyRule(linearrules::emphasis, out, true, [](const QString &content) { return StyledText(content); });
    // "(?m)^\s*[-*]\s+"
    applyRule(linearrules::bullets, out, false, [](const QString &) { return StyledText(QStringLiteral("• ")); });
    // "(?m)^\|\s*:?-{3,}:?\s*(\|\s*:?-{3,}:?\s*)+\|$"
    applyRule(linearrules::tableSeparators, out, true, [](const QString &) { return StyledText(); });
    parseMath(QStringLiteral(R"(\$(.+?)\$)"), out, false);
    parseMath(QStringLiteral(R"(\$\$(.+?)\$\$)"), out, true);
    // "\\\((.+?)\\\)" and "\\\[(.+?)\\\]"
    parseDelimitedMath(u"\\(", u"\\)", out, false);
    parseDelimitedMath(u"\\[", u"\\]", out, true);
    return out;
}

} // namespace ploq
