#include "tablecolumns.h"

#include <algorithm>
#include <numeric>

namespace ploq::formatting {

namespace {

// When the longest words cannot all fit, a column whose longest word (a long
// link, say) is wider than its fair part gives way first: its minimum is cut to
// the level at which the other columns keep theirs and a comfortable width (their
// natural width up to an even share), and the long word wraps inside itself.
std::vector<ColumnNeed> yieldingLongWords(std::vector<ColumnNeed> needs, qreal available)
{
    const size_t n = needs.size();
    qreal minimumSum = 0;
    for (const ColumnNeed &need : needs)
        minimumSum += need.minimum;
    if (minimumSum <= available)
        return needs;
    const qreal even = available / qreal(n);
    std::vector<qreal> comfort(n);
    for (size_t c = 0; c < n; ++c)
        comfort[c] = std::max(needs[c].minimum, std::min(needs[c].natural, even));
    // The level L with sum(min(comfort, L)) == available, lowest comforts first.
    std::vector<qreal> sorted = comfort;
    std::sort(sorted.begin(), sorted.end());
    qreal below = 0, level = 0;
    for (size_t i = 0; i < n; ++i) {
        const qreal candidate = (available - below) / qreal(n - i);
        level = candidate;
        if (sorted[i] >= candidate)
            break;
        below += sorted[i];
    }
    for (ColumnNeed &need : needs)
        need.minimum = std::min(need.minimum, level);
    return needs;
}

} // namespace

std::vector<qreal> shareColumnWidths(const std::vector<ColumnNeed> &givenNeeds, qreal available)
{
    const size_t n = givenNeeds.size();
    std::vector<qreal> widths(n, 0);
    if (n == 0)
        return widths;
    available = std::max<qreal>(0, available);
    const std::vector<ColumnNeed> needs = yieldingLongWords(givenNeeds, available);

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
