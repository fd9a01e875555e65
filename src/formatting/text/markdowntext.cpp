#include "markdowntext.h"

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
void replaceMatches(const QRegularExpression &re, StyledText &text, bool contentIsGroup1,
                    const Transform &transform)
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

void parseMath(const QString &pattern, StyledText &text, bool multiLine)
{
    static const TextFont mathFont{std::nullopt, false, TextFont::Design::Monospaced};
    replaceMatches(compile(pattern, multiLine), text, true, [](const QString &content) {
        return StyledText(formatMath(content), mathFont);
    });
}

// Replaces each match by transform(group 1, group 2), group 2 "" when absent.
QString replace(const QString &pattern, const QString &text,
                const std::function<QString(const QString &, const QString &)> &transform)
{
    const QRegularExpression &re = compile(pattern);
    if (!re.isValid())
        return text;
    QString result;
    qsizetype copied = 0;
    QRegularExpressionMatchIterator it = re.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString g2 = re.captureCount() >= 2 ? m.captured(2) : QString();
        result += QStringView(text).mid(copied, m.capturedStart() - copied);
        result += transform(m.captured(1), g2);
        copied = m.capturedEnd();
    }
    result += QStringView(text).mid(copied);
    return result;
}

TextFont boldFont(double size)
{
    return TextFont{size, true, TextFont::Design::Default};
}

}  // namespace

QString formatMath(const QString &tex)
{
    QString s = tex;
    s.replace(QLatin1String("\\pm"), QStringLiteral("±"));
    s.replace(QLatin1String("\\Rightarrow"), QStringLiteral("⇒"));
    s.replace(QLatin1String("\\implies"), QStringLiteral("⇒"));
    s.replace(QLatin1String("\\neq"), QStringLiteral("≠"));
    s.replace(QLatin1String("\\Delta"), QStringLiteral("Δ"));
    s = replace(QStringLiteral(R"(\\text\{(.+?)\})"), s,
                [](const QString &g1, const QString &) { return g1; });
    s = replace(QStringLiteral(R"(\\frac\{(.+?)\}\{(.+?)\})"), s,
                [](const QString &g1, const QString &g2) { return g1 + QLatin1Char('/') + g2; });
    s = replace(QStringLiteral(R"(\\sqrt\{(.+?)\})"), s, [](const QString &g1, const QString &) {
        return QStringLiteral("√(") + g1 + QLatin1Char(')');
    });
    s.replace(QLatin1String("\\left("), QStringLiteral("("));
    s.replace(QLatin1String("\\right)"), QStringLiteral(")"));
    return s;
}

StyledText parseMarkdown(const QString &text)
{
    StyledText out(text);
    const auto withFont = [](double size) {
        return [size](const QString &content) { return StyledText(content, boldFont(size)); };
    };
    applyRegex(QStringLiteral(R"((?m)^#{1}\s+(.*?)$)"), out, withFont(20));
    applyRegex(QStringLiteral(R"((?m)^#{2}\s+(.*?)$)"), out, withFont(18));
    applyRegex(QStringLiteral(R"((?m)^#{3}\s+(.*?)$)"), out, withFont(16));
    applyRegex(QStringLiteral(R"(\*\*(.*?)\*\*)"), out, withFont(16));
    applyRegex(QStringLiteral(R"((?<!\*)\*(?!\s)(.*?)(?<!\s)\*(?!\*))"), out,
               [](const QString &content) { return StyledText(content); });
    applyRegex(QStringLiteral(R"((?m)^\s*[-*]\s+)"), out,
               [](const QString &) { return StyledText(QStringLiteral("• ")); });
    applyRegex(QStringLiteral(R"((?m)^\|\s*:?-{3,}:?\s*(\|\s*:?-{3,}:?\s*)+\|$)"), out,
               [](const QString &) { return StyledText(); });
    parseMath(QStringLiteral(R"(\$(.+?)\$)"), out, false);
    parseMath(QStringLiteral(R"(\$\$(.+?)\$\$)"), out, true);
    parseMath(QStringLiteral(R"(\\\((.+?)\\\))"), out, false);
    parseMath(QStringLiteral(R"(\\\[(.+?)\\\])"), out, true);
    return out;
}

}  // namespace ploq
