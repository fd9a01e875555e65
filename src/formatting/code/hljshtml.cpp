/*
 * Walks the markup once from left to right, rebuilding the plain text while a stack of open spans
 * decides the current format. Each push or pop ends the run built so far and asks the theme for
 * the format of the new stack, so the runs follow the text in order and without gaps. The rebuilt
 * text is compared with the input only at the end, when every span must also be closed.
 */
#include "hljshtml.h"

namespace ploq::formatting {

namespace {

const QLatin1String kOpen("<span class=\"");
const QLatin1String kClose("</span>");

struct Entity
{
    QLatin1String text;
    QChar value;
};

// The five escapes highlight.js writes.
const Entity kEntities[] = {
    {QLatin1String("&amp;"), QLatin1Char('&')},   {QLatin1String("&lt;"), QLatin1Char('<')},
    {QLatin1String("&gt;"), QLatin1Char('>')},    {QLatin1String("&quot;"), QLatin1Char('"')},
    {QLatin1String("&#x27;"), QLatin1Char('\'')},
};

} // namespace

std::optional<HighlightedCode> runsFromHighlightHtml(const QString &html, const QString &code, const CodeTheme &theme)
{
    HighlightedCode out;
    out.text.reserve(code.size());
    QStringList stack;
    QTextCharFormat current = theme.formatFor(stack);
    int runStart = 0;

    // Ends the run at the text built so far. Nothing is added when no text came since the last
    // change, and a run whose format equals the previous one extends it, so neighbouring spans of
    // one style share a range.
    auto closeRun = [&] {
        const int end = int(out.text.size());
        if (end == runStart)
            return;
        if (!out.runs.isEmpty() && out.runs.last().format == current) {
            out.runs.last().length += end - runStart;
        } else {
            QTextLayout::FormatRange range;
            range.start = runStart;
            range.length = end - runStart;
            range.format = current;
            out.runs << range;
        }
        runStart = end;
    };
    auto restyle = [&] {
        // Must come before `current` changes, or the pending text would take the new format.
        closeRun();
        current = theme.formatFor(stack);
    };

    const qsizetype n = html.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('<')) {
            if (QStringView(html).mid(i).startsWith(kOpen)) {
                const qsizetype start = i + kOpen.size();
                const qsizetype end = html.indexOf(QLatin1String("\">"), start);
                if (end < 0)
                    return std::nullopt;
                const QString classes = html.mid(start, end - start);
                // With `<span class="a" id="b">` the first `">` stands after b, so the cut holds a
                // quote and is refused.
                if (classes.contains(QLatin1Char('<')) || classes.contains(QLatin1Char('"')))
                    return std::nullopt;
                // One entry per span, even when the attribute lists several classes, so one
                // closing tag pops exactly one.
                stack << classes;
                restyle();
                i = end + 2;
            } else if (QStringView(html).mid(i).startsWith(kClose)) {
                if (stack.isEmpty())
                    return std::nullopt;
                stack.removeLast();
                restyle();
                i += kClose.size();
            } else {
                return std::nullopt;
            }
        } else if (c == QLatin1Char('&')) {
            bool known = false;
            for (const Entity &e : kEntities) {
                if (QStringView(html).mid(i).startsWith(e.text)) {
                    out.text += e.value;
                    // Moving past the whole entity keeps its result from being decoded again:
                    // `&amp;lt;` gives the text `&lt;`.
                    i += e.text.size();
                    known = true;
                    break;
                }
            }
            if (!known)
                return std::nullopt;
        } else {
            // Copy the plain stretch up to the next markup in one go.
            qsizetype next = i + 1;
            while (next < n && html.at(next) != QLatin1Char('<') && html.at(next) != QLatin1Char('&'))
                ++next;
            out.text += QStringView(html).mid(i, next - i);
            i = next;
        }
    }
    if (!stack.isEmpty())
        return std::nullopt;
    closeRun();
    if (out.text != code)
        return std::nullopt;
    return out;
}

} // namespace ploq::formatting
