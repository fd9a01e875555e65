/*
 * Reads one cleaned string twice: a scan turns its leading hex digits into a number, and a
 * character count decides whether that number splits as RRGGBB or RRGGBBAA. A stray character ends
 * the number but still counts toward the length.
 */
#include "hexcolor.h"

#include <QTextBoundaryFinder>

#include <cstdint>
#include <limits>

namespace ploq {

namespace {

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// An unsigned hex number at the start (after white space), with an optional
// "0x"; saturates on overflow. None when no number starts there.
std::optional<std::uint64_t> scanHex(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i].isSpace())
        ++i;
    if (i >= s.size())
        return std::nullopt;
    // A leading 0 already makes a number, so "0x" with no digit after it yields 0, not none.
    if (s[i] == QLatin1Char('0')) {
        ++i;
        if (i < s.size() && (s[i] == QLatin1Char('x') || s[i] == QLatin1Char('X')))
            ++i;
    } else if (hexValue(s[i]) < 0) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (; i < s.size(); ++i) {
        const int digit = hexValue(s[i]);
        if (digit < 0)
            break;
        // Shifting a larger value would lose its top bits; once at the maximum, this test holds
        // for every further digit.
        if (value > (std::numeric_limits<std::uint64_t>::max() >> 4))
            value = std::numeric_limits<std::uint64_t>::max();
        else
            value = (value << 4) | std::uint64_t(digit);
    }
    return value;
}

// Characters as a reader counts them (grapheme clusters).
qsizetype characterCount(const QString &s)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, s);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

} // namespace

std::optional<QColor> colorFromHex(QStringView text)
{
    // Trimming precedes the removal of "#", so white space behind one still counts: "# 12345" has
    // six characters and gives 0x012345.
    QString hex = text.trimmed().toString();
    hex.remove(QLatin1Char('#'));
    const std::optional<std::uint64_t> value = scanHex(hex);
    if (!value)
        return std::nullopt;
    const std::uint64_t v = *value;
    const auto channel = [v](int shift) { return int((v >> shift) & 0xff); };
    // An "0x" prefix counts too: "0x1234" takes the six-character case, with red 0, green 0x12,
    // blue 0x34.
    switch (characterCount(hex)) {
    case 8:
        return QColor::fromRgb(channel(24), channel(16), channel(8), channel(0));
    case 6:
        return QColor::fromRgb(channel(16), channel(8), channel(0), 255);
    default:
        return std::nullopt;
    }
}

} // namespace ploq
