/*
 * Turns a line count into an editor height by clamping it and adding equal steps to a base height.
 */
#include "editormetrics.h"

#include <algorithm>

qreal EditorMetrics::height(int lineCount, bool empty, int minimumLines, int maximumLines, qreal minHeight,
                            qreal maxHeight, qreal insetHeight)
{
    int lines = empty ? 1 : lineCount;
    // The minimum is applied last, so it wins if the two limits are crossed.
    lines = std::max(std::min(lines, maximumLines), minimumLines);
    const int steps = std::max(1, maximumLines - minimumLines + 1);
    return minHeight + (maxHeight - minHeight) / steps * (lines - 1) + 2 * insetHeight;
}
