/*
 * Keeps text as a list of font runs, rewrites ranges of it and renders it as HTML. Text enters
 * through append, which drops empty runs and joins neighbours with equal fonts, so an empty list
 * means empty text. replaceRanges builds a second list through the same append and moves it in at
 * the end, so its offsets all refer to the text before the call.
 */
#include "styledtext.h"

#include <algorithm>
#include <limits>

namespace ploq {

StyledText::StyledText(QString text, std::optional<TextFont> font)
{
    append(TextRun {std::move(text), font});
}

QString StyledText::plainText() const
{
    QString out;
    for (const TextRun &r : m_runs)
        out += r.text;
    return out;
}

void StyledText::append(TextRun run)
{
    if (run.text.isEmpty())
        return;
    if (!m_runs.empty() && m_runs.back().font == run.font) {
        m_runs.back().text += run.text;
        return;
    }
    m_runs.push_back(std::move(run));
}

void StyledText::append(const StyledText &other)
{
    for (const TextRun &r : other.m_runs)
        append(r);
}

// With "abcdef" and {2, 4, "X"}, "ab" is copied, "X" appended, pos moves to 4 and the last copy
// adds "ef": "abXef". An empty `with` deletes its range.
void StyledText::replaceRanges(const std::vector<TextReplacement> &replacements)
{
    if (replacements.empty())
        return;
    StyledText out;
    size_t runIndex = 0;
    qsizetype runStart = 0; // offset of m_runs[runIndex] in the plain text
    qsizetype pos = 0; // next offset to copy
    // Copies the original text from pos up to `until`.
    const auto copyUntil = [&](qsizetype until) {
        while (pos < until && runIndex < m_runs.size()) {
            const TextRun &run = m_runs[runIndex];
            const qsizetype runEnd = runStart + run.text.size();
            const qsizetype stop = std::min(until, runEnd);
            if (stop > pos)
                out.append(TextRun {run.text.mid(pos - runStart, stop - pos), run.font});
            pos = stop;
            if (pos >= runEnd) {
                runStart = runEnd;
                ++runIndex;
            }
        }
    };
    // Moves pos to `to` without copying.
    const auto skipTo = [&](qsizetype to) {
        // A run that `to` falls inside stays current, with runStart at its beginning, so the next
        // copy can take its remainder.
        while (runIndex < m_runs.size() && runStart + m_runs[runIndex].text.size() <= to) {
            runStart += m_runs[runIndex].text.size();
            ++runIndex;
        }
        pos = to;
    };
    for (const TextReplacement &r : replacements) {
        if (r.start < pos || r.end < r.start)
            continue; // overlapping or malformed: left out
        copyUntil(r.start);
        out.append(r.with);
        skipTo(r.end);
    }
    copyUntil(std::numeric_limits<qsizetype>::max());
    m_runs = std::move(out.m_runs);
}

QString StyledText::toHtml() const
{
    QString html = QStringLiteral("<span style=\"white-space:pre-wrap\">");
    for (const TextRun &r : m_runs) {
        const QString escaped = r.text.toHtmlEscaped();
        if (!r.font) {
            html += escaped;
            continue;
        }
        QString style = QStringLiteral("font-size:%1px;").arg(r.font->size.value_or(TextFont::kBodySize));
        if (r.font->bold)
            style += QStringLiteral("font-weight:700;");
        if (r.font->design == TextFont::Design::Monospaced)
            style += QStringLiteral("font-family:monospace;");
        // Both values go in through one arg call, so a "%1" or "%2" in the text itself stays
        // literal.
        html += QStringLiteral("<span style=\"%1\">%2</span>").arg(style, escaped);
    }
    html += QStringLiteral("</span>");
    return html;
}

} // namespace ploq
