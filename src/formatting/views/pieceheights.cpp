/*
 * Guesses a row's height from character counts and fixed font ratios. estimatePieceHeight() picks
 * the estimate by the piece's kind and adds the gap. Text, table cells and formulas without a size
 * share linesFor(), while code wraps each source line by characters per line.
 */
#include "pieceheights.h"

#include <QtMath>

#include <algorithm>

namespace ploq::formatting {

namespace {

// Average advance and line height of the text font (Manrope) and of the code
// font (DejaVu Sans Mono), per pixel of font size.
constexpr qreal kTextAdvance = 0.55;
constexpr qreal kTextLine = 1.37;
constexpr qreal kCodeAdvance = 0.602;
constexpr qreal kCodeLine = 1.17;
constexpr qreal kDefaultSize = 13;

// Wrapped lines of `chars` characters of a font of `size` in `width`.
qreal linesFor(qsizetype chars, qreal size, qreal width)
{
    // Empty text still takes one line. Otherwise 100 characters at size 16 in 400 pixels give 100
    // * 0.55 * 16 / 400 = 2.2, so 3 lines. Widths under 40 count as 40, which also rules out a
    // division by zero.
    if (chars <= 0)
        return 1;
    return std::max<qreal>(1, std::ceil(qreal(chars) * kTextAdvance * size / std::max<qreal>(width, 40)));
}

qreal runHeight(const RunItems &items, qreal width, bool lineSpacing)
{
    qreal height = 0;
    qsizetype chars = 0;
    qreal size = 0; // the largest font of the current line
    int lines = 0;
    // Closes a line at its largest font. An empty line takes the size of the break that ends it;
    // the last line, which has no break, passes 0.
    const auto endLine = [&](qreal breakSize) {
        const qreal s = size > 0 ? size : (breakSize > 0 ? breakSize : kDefaultSize);
        const qreal wrapped = linesFor(chars, s, width);
        height += wrapped * s * kTextLine;
        lines += int(wrapped);
        chars = 0;
        size = 0;
    };
    for (const RunItem &item : items) {
        const qreal s = item.style.size > 0 ? item.style.size : kDefaultSize;
        switch (item.kind) {
        case RunItem::Kind::Text:
        case RunItem::Kind::Math:
            chars += item.text.size();
            size = std::max(size, s);
            break;
        case RunItem::Kind::Newline:
            endLine(s);
            break;
        case RunItem::Kind::Divider:
            size = std::max<qreal>(size, 34);
            break;
        case RunItem::Kind::Spacer:
            break;
        }
    }
    if (chars > 0 || size > 0)
        endLine(0);
    if (lineSpacing)
        height += 6 * std::max(0, lines - 1);
    return height;
}

qreal codeHeight(const Piece &piece, qreal width)
{
    const qreal size = std::round(12 * piece.fontScale);
    // At fontScale 1 and width 600 this is (600 - 72) / 7.224, so 73 characters. The minimum of 1
    // keeps the division below valid in a very narrow view.
    const qreal perLine = std::max<qreal>(1, std::floor((width - 2 * 16 - 40) / (kCodeAdvance * size)));
    const QString code = piece.code.trimmed();
    qreal lines = 0;
    qsizetype start = 0;
    while (start <= code.size()) {
        qsizetype end = code.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = code.size();
        lines += std::max<qreal>(1, std::ceil(qreal(end - start) / perLine));
        start = end + 1;
    }
    const qreal header = 33, padding = 16, button = 32;
    // At size 12 one line gives 14.04 + 52 = 66.04, so the minimum of 89 for header and button
    // wins; from three lines on (94.12) the code decides.
    return std::max(lines * size * kCodeLine + header + 3 + padding, header + 8 + button + padding);
}

qreal tableHeight(const TableData &table, qreal width)
{
    const size_t columns = std::max<size_t>(1, table.head.size());
    // At width 632 three columns get (632 - 32) / 3 - 32 = 168 pixels of text each.
    const qreal column = std::max<qreal>(40, (width - 32) / qreal(columns) - 32);
    const qreal size = 13;
    const auto rowHeight = [&](const std::vector<RunItems> &cells) {
        qreal lines = 1;
        for (const RunItems &cell : cells) {
            qsizetype chars = 0;
            for (const RunItem &item : cell)
                chars += item.text.size();
            lines = std::max(lines, linesFor(chars, size, column));
        }
        return lines * size * kTextLine + 2 * 16 + 1;
    };
    qreal height = rowHeight(table.head);
    for (const auto &row : table.body)
        height += rowHeight(row);
    return height;
}

} // namespace

qreal estimatePieceHeight(const Piece &piece, qreal gap, const QSizeF &mathSize, qreal width)
{
    width = std::max<qreal>(width, 1);
    switch (piece.kind) {
    case Piece::Kind::Text:
        return gap + runHeight(piece.items, width, piece.lineSpacing);
    case Piece::Kind::Code:
        return gap + codeHeight(piece, width);
    case Piece::Kind::Table:
        return gap + (piece.table ? tableHeight(*piece.table, width) : 0);
    case Piece::Kind::Math:
        // A formula wider than the view is scaled down: 800 x 100 in 400 pixels counts as 50 high.
        if (!mathSize.isEmpty())
            return gap + mathSize.height() * std::min<qreal>(1, width / mathSize.width());
        return gap + linesFor(piece.tex.size(), 14, width) * 14 * kTextLine;
    }
    return gap;
}

} // namespace ploq::formatting
