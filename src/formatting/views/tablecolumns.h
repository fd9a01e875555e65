#pragma once

// How the columns of an answer's table share its width: each column needs
// its natural width (its widest cell on one line) and at least its minimum
// (its longest word). Narrow columns get their natural width and the wide
// ones share the rest, the way a stack lays out texts of different lengths;
// no column is made narrower than its longest word while the table can avoid
// it, so words break between each other, never in the middle. One width per
// column, so the columns of all rows line up.

#include <QString>
#include <QtGlobal>

#include <vector>

namespace ploq::formatting {

struct ColumnNeed
{
    qreal natural = 0;
    qreal minimum = 0;
};

std::vector<qreal> shareColumnWidths(const std::vector<ColumnNeed> &needs, qreal available);

} // namespace ploq::formatting
