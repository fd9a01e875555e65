/*
 * Splits a catalogue heading into its leading emoji word and the remaining text, and measures how
 * wide a prompt card's title needs to be. The free functions hold the rules, with
 * strippedOfLeadingEmoji() building on emojiPrefix(); DocHeadingText only forwards to them for QML
 * and turns a missing prefix into an empty string.
 */
#include "headingtext.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <cmath>
#include <unicode/uchar.h>

namespace ploq::writing {

namespace {

// Index of the first character (grapheme) that is exactly one space, or -1.
qsizetype firstSpace(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = finder.toNextBoundary();
        if (end < 0)
            end = text.size();
        // A space joined with a combining mark forms a longer grapheme and does not count as a
        // separator.
        if (end - start == 1 && text.at(start) == u' ')
            return start;
        start = end;
    }
    return -1;
}

bool isEmojiWord(const QString &word)
{
    // Works on whole code points, because most emoji take two UTF-16 units. The lower bound keeps
    // '#' out, which has the Unicode emoji property itself.
    for (const char32_t scalar : word.toUcs4()) {
        if (scalar > 0x23 && u_hasBinaryProperty(UChar32(scalar), UCHAR_EMOJI))
            return true;
    }
    return false;
}

bool isHorizontalSpace(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

} // namespace

std::optional<QString> emojiPrefix(const QString &text)
{
    const qsizetype space = firstSpace(text);
    if (space < 0)
        return std::nullopt;
    // Text that starts with a space gives an empty word here, and so no prefix.
    const QString word = text.left(space);
    if (!isEmojiWord(word))
        return std::nullopt;
    return word;
}

QString strippedOfLeadingEmoji(const QString &text)
{
    const auto prefix = emojiPrefix(text);
    if (!prefix)
        return text;
    // The extra 1 skips the separating space; any further spaces or tabs at either end go in the
    // loops below. Line breaks are kept.
    QString rest = text.mid(prefix->size() + 1);
    qsizetype from = 0;
    qsizetype to = rest.size();
    while (from < to && isHorizontalSpace(rest.at(from)))
        ++from;
    while (to > from && isHorizontalSpace(rest.at(to - 1)))
        --to;
    return rest.mid(from, to - from);
}

qreal cardTextWidth(const QString &title, const QFont &font)
{
    constexpr qreal MaxWidth = 350;
    constexpr qreal MinWidth = 200;
    const QFontMetricsF metrics(font);
    const QRectF box = metrics.boundingRect(QRectF(0, 0, MaxWidth, 1e6), Qt::TextWordWrap | Qt::AlignLeft, title);
    // A box 212.3 wide gives 213 + 1 = 214, one of 120 is raised to 200, and one of 350 is cut
    // from 351 back to 350.
    return std::clamp(std::ceil(box.width()) + 1, MinWidth, MaxWidth);
}

} // namespace ploq::writing

QString DocHeadingText::emojiPrefix(const QString &heading) const
{
    return ploq::writing::emojiPrefix(heading).value_or(QString());
}

QString DocHeadingText::strippedOfLeadingEmoji(const QString &heading) const
{
    return ploq::writing::strippedOfLeadingEmoji(heading);
}

qreal DocHeadingText::cardTextWidth(const QString &title, const QFont &font) const
{
    return ploq::writing::cardTextWidth(title, font);
}
