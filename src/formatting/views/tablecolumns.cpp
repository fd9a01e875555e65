#include "tablecolumns.h"

#include <algorithm>
#include <numeric>

namespace ploq::formatting {

std::vector<qreal> shareColumnWidths(const std::vector<ColumnNeed> &needs, qreal available)
{
    const size_t n = needs.size();
    std::vector<qreal> widths(n, 0);
    if (n == 0)
        return widths;
    available = std::max<qreal>(0, available);

    // Narrowest first: a column that needs less than an even share of what is
    // left takes its natural width; the rest split what remains evenly.
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return needs[a].natural < needs[b].natural; });
    qreal remaining = available;
    size_t placed = 0;
    for (; placed < n; ++placed) {
        const size_t c = order[placed];
        const qreal share = remaining / qreal(n - placed);
        if (needs[c].natural > share)
            break;
        widths[c] = needs[c].natural;
        remaining -= needs[c].natural;
    }
    if (placed < n) {
        const qreal share = remaining / qreal(n - placed);
        for (size_t i = placed; i < n; ++i)
            widths[order[i]] = share;
    } else if (remaining > 0) {
        // Everything fits on one line: the table still spans its width.
        for (qreal &w : widths)
            w += remaining / qreal(n);
    }

    // Columns below their longest word borrow from columns above theirs.
    qreal deficit = 0, slack = 0;
    for (size_t c = 0; c < n; ++c) {
        if (widths[c] < needs[c].minimum)
            deficit += needs[c].minimum - widths[c];
        else
            slack += widths[c] - needs[c].minimum;
    }
    if (deficit <= 0)
        return widths;
    if (slack >= deficit) {
        for (size_t c = 0; c < n; ++c) {
            if (widths[c] < needs[c].minimum)
                widths[c] = needs[c].minimum;
            else
                widths[c] -= (widths[c] - needs[c].minimum) * deficit / slack;
        }
        return widths;
    }
    // Too narrow for every longest word: widths in proportion to them.
    qreal minimumSum = 0;
    for (const ColumnNeed &need : needs)
        minimumSum += need.minimum;
    for (size_t c = 0; c < n; ++c)
        widths[c] = minimumSum > 0 ? needs[c].minimum * available / minimumSum : available / qreal(n);
    return widths;
}

} // namespace ploq::formatting
