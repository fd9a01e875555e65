/*
 * Keeps the text twice, as styled runs and as one plain string, and every edit changes both so
 * that the joined runs equal the plain text.
 */
#include "styledtext.h"

void StyledText::append(const QString &text, const std::optional<ExportTextStyle> &style)
{
    if (text.isEmpty())
        return;
    // Equal neighbouring styles share one run, so appending piecewise does not fragment the list.
    if (!m_runs.isEmpty() && m_runs.last().style == style)
        m_runs.last().text += text;
    else
        m_runs.append(ExportRun {text, style});
    m_plain += text;
}

void StyledText::append(const StyledText &other)
{
    for (const ExportRun &run : other.m_runs)
        append(run.text, run.style);
}

qsizetype StyledText::splitAt(qsizetype at)
{
    qsizetype runStart = 0;
    // With runs "abc" and "de", position 4 lies in the second run, which becomes "d" and "e", and
    // 2 is returned.
    for (qsizetype i = 0; i < m_runs.size(); ++i) {
        const qsizetype length = m_runs[i].text.size();
        if (at == runStart)
            return i;
        if (at < runStart + length) {
            ExportRun tail {m_runs[i].text.mid(at - runStart), m_runs[i].style};
            m_runs[i].text.truncate(at - runStart);
            m_runs.insert(i + 1, tail);
            return i + 1;
        }
        runStart += length;
    }
    return m_runs.size();
}

void StyledText::replace(qsizetype start, qsizetype length, const ExportRun &run)
{
    if (start < 0 || length < 0 || start + length > m_plain.size())
        return;
    // The start is split first, since the later split at the end cannot shift its index. A zero
    // length makes both indexes equal, which turns the replacement into an insertion.
    const qsizetype first = splitAt(start);
    const qsizetype end = splitAt(start + length);
    m_runs.remove(first, end - first);
    if (!run.text.isEmpty())
        m_runs.insert(first, run);
    m_plain.replace(start, length, run.text);
}
