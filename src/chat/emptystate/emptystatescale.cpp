/*
 * Turns the offered width and height into one scale factor. Each side's setter stores its value
 * and calls update(), which announces the scale only when the result differs.
 */
#include "emptystatescale.h"

#include <algorithm>

EmptyStateScale::EmptyStateScale(QObject *parent)
    : QObject(parent)
{
}

qreal EmptyStateScale::scaleFor(QSizeF available)
{
    // Written as a negated "greater than" so that a NaN side also gives 1.0.
    if (!(available.width() > 0) || !(available.height() > 0))
        return 1.0;
    // 808 by 430 gives min(0.8, 1.0) = 0.8; 2020 by 860 gives 2.0, which is cut to 1.3.
    const qreal ratio = std::min(available.width() / BaseSize.width(), available.height() / BaseSize.height());
    return std::clamp(ratio, MinimumScale, MaximumScale);
}

void EmptyStateScale::setAvailableWidth(qreal width)
{
    if (qFuzzyCompare(m_available.width(), width))
        return;
    m_available.setWidth(width);
    emit availableSizeChanged();
    update();
}

void EmptyStateScale::setAvailableHeight(qreal height)
{
    if (qFuzzyCompare(m_available.height(), height))
        return;
    m_available.setHeight(height);
    emit availableSizeChanged();
    update();
}

void EmptyStateScale::update()
{
    const qreal next = scaleFor(m_available);
    if (qFuzzyCompare(next, m_scale))
        return;
    m_scale = next;
    emit scaleChanged();
}
