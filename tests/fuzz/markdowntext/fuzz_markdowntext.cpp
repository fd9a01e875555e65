// libFuzzer entry for the regex formatter: any text must format, its rich
// text must never carry markup from the input, and the linear matchers must
// find exactly the matches of the expressions they stand for.

#include "formatting/text/linearrules.h"
#include "formatting/text/markdowntext.h"

#include <QRegularExpression>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using Matches = std::vector<ploq::linearrules::Match>;

// The expression's matches as the matchers report them.
Matches regexMatches(const QString &pattern, bool dotAll, int groups, const QString &text)
{
    // With Unicode properties on, \s covers characters such as the no-break space, and the linear
    // matchers have to agree on them.
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (dotAll)
        options |= QRegularExpression::DotMatchesEverythingOption;
    // Compiled expressions are kept per thread and looked up by pattern text alone. The options
    // are not part of the key, so one pattern must not be listed with two different dotAll values.
    static thread_local std::vector<std::pair<QString, QRegularExpression>> compiled;
    const QRegularExpression *re = nullptr;
    for (const auto &[p, r] : compiled) {
        if (p == pattern)
            re = &r;
    }
    if (!re) {
        // PCRE reads (*ANY) only at the very start of a pattern, hence the prefix. It makes any
        // Unicode line break end a line for ^, $ and the dot. The pointer into the vector stays
        // good because nothing more is added during this call.
        compiled.emplace_back(pattern, QRegularExpression(QStringLiteral("(*ANY)") + pattern, options));
        re = &compiled.back().second;
    }
    Matches out;
    auto it = re->globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        // -1 stands for a group the rule does not have.
        ploq::linearrules::Match match {m.capturedStart(), m.capturedEnd(), -1, -1};
        if (groups >= 1) {
            match.groupStart = m.capturedStart(1);
            match.groupEnd = m.capturedEnd(1);
        }
        if (groups >= 2) {
            match.group2Start = m.capturedStart(2);
            match.group2End = m.capturedEnd(2);
        }
        out.push_back(match);
    }
    return out;
}

bool same(const Matches &a, const Matches &b)
{
    // Sizes come first: the loop below indexes b by a's length.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].start != b[i].start || a[i].end != b[i].end || a[i].groupStart != b[i].groupStart
            || a[i].groupEnd != b[i].groupEnd || a[i].group2Start != b[i].group2Start
            || a[i].group2End != b[i].group2End)
            return false;
    }
    return true;
}

void compareMatchers(const QString &text)
{
    using namespace ploq::linearrules;
    struct Rule
    {
        QString pattern;
        bool dotAll;
        int groups;
        std::function<Matches(QStringView)> linear;
    };
    // A repeated group reports its last round: in "|---|---|----|" group 1 of the table rule is
    // the final "|----", from 8 to 13, and the matcher must report the same.
    static const std::vector<Rule> rules = {
        {QStringLiteral(R"((?<!\*)\*(?!\s)(.*?)(?<!\s)\*(?!\*))"), false, 1, emphasis},
        {QStringLiteral(R"((?m)^\s*[-*]\s+)"), false, 0, bullets},
        {QStringLiteral(R"((?m)^\|\s*:?-{3,}:?\s*(\|\s*:?-{3,}:?\s*)+\|$)"), false, 1, tableSeparators},
        {QStringLiteral(R"(\\\((.+?)\\\))"), false, 1,
         [](QStringView s) { return delimited(s, u"\\(", u"\\)", false); }},
        {QStringLiteral(R"(\\\[(.+?)\\\])"), true, 1, [](QStringView s) { return delimited(s, u"\\[", u"\\]", true); }},
        {QStringLiteral(R"(\\text\{(.+?)\})"), false, 1,
         [](QStringView s) { return delimited(s, u"\\text{", u"}", false); }},
        {QStringLiteral(R"(\\frac\{(.+?)\}\{(.+?)\})"), false, 2, fractions},
    };
    for (const Rule &rule : rules) {
        Matches linear = rule.linear(text);
        // Without a group the expression side holds -1, so whatever the matcher stored there is
        // reset before comparing.
        if (rule.groups == 0) {
            for (auto &m : linear)
                m.groupStart = m.groupEnd = -1;
        }
        if (!same(linear, regexMatches(rule.pattern, rule.dotAll, rule.groups, text)))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Bytes that are not valid UTF-8 become replacement characters, so any input gives a text.
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const ploq::StyledText styled = ploq::parseMarkdown(text);
    const QString html = styled.toHtml();
    // Only our own spans may open a tag.
    for (qsizetype i = html.indexOf(QLatin1Char('<')); i >= 0; i = html.indexOf(QLatin1Char('<'), i + 1)) {
        // Each '<' of the output is examined, so one from the input has to come out escaped.
        const QStringView rest = QStringView(html).mid(i);
        if (!rest.startsWith(QLatin1String("<span style=\"")) && !rest.startsWith(QLatin1String("</span>")))
            std::abort();
    }
    // The expressions backtrack on long hostile input: compare on short texts.
    if (text.size() <= 2048)
        compareMatchers(text);
    return 0;
}
