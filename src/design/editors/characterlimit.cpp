/*
 * Counts and cuts text by stepping through grapheme boundaries, so a cut never splits a
 * user-visible character.
 */
#include "characterlimit.h"

#include <QApplication>
#include <QTextBoundaryFinder>

int CharacterLimit::count(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int n = 0;
    while (finder.toNextBoundary() > 0)
        ++n;
    return n;
}

QString CharacterLimit::truncated(const QString &text, int limit)
{
    if (limit <= 0)
        return QString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int n = 0;
    qsizetype pos = 0;
    while (n < limit && (pos = finder.toNextBoundary()) > 0)
        ++n;
    // The position is -1 when the text ran out before the limit, and the whole text is returned.
    // For "abc", limit 2 stops at position 2 and gives "ab".
    return pos > 0 ? text.left(pos) : text;
}

QString CharacterLimit::enforce(const QString &text, int limit)
{
    if (limit < 0 || count(text) <= limit)
        return text;
    QApplication::beep();
    return truncated(text, limit);
}
