/*
 * Computes where a floating surface goes from plain rectangles and sizes, keeping no state. Each
 * placement picks a preferred position, switches sides if that overflows, and finally clamps to
 * the margins. The item helpers supply the rectangles in a shared coordinate system and find the
 * focused item.
 */
#include "surfaceplacement.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

QPointF SurfacePlacement::place(const QRectF &anchor, const QSizeF &size, const QSizeF &bounds, qreal gap,
                                qreal margin, int alignment)
{
    const qreal right = bounds.width() - margin;
    const qreal bottom = bounds.height() - margin;

    qreal x = anchor.left();
    if (alignment & Qt::AlignRight)
        x = anchor.right() - size.width();
    else if (alignment & Qt::AlignHCenter)
        x = anchor.center().x() - size.width() / 2;
    if (x + size.width() > right)
        x = right - size.width();
    // A surface wider than the window keeps its start edge visible.
    x = std::max(x, margin);

    const qreal below = anchor.bottom() + gap;
    const qreal above = anchor.top() - gap - size.height();
    qreal y = below;
    // With window height 600, margin 8, gap 4, a control from 500 to 530 and a surface 100 high,
    // below is 534 and would end at 634, past 592. Above is 396, which clears the margin, so y
    // becomes 396.
    if (below + size.height() > bottom) {
        if (above >= margin) {
            y = above;
        } else {
            // Fits on neither side: take the roomier one and keep it inside.
            const qreal roomBelow = bottom - below;
            const qreal roomAbove = anchor.top() - gap - margin;
            // On a tie the lower side wins. Either way the surface may cover the control, as
            // staying inside the window matters more.
            y = roomAbove > roomBelow ? margin : std::max(margin, bottom - size.height());
        }
    }
    return {x, y};
}

QPointF SurfacePlacement::placeBeside(const QRectF &anchor, const QSizeF &size, const QSizeF &bounds, qreal gap,
                                      qreal margin)
{
    const qreal right = bounds.width() - margin;
    const qreal bottom = bounds.height() - margin;
    qreal x = anchor.right() + gap;
    if (x + size.width() > right) {
        const qreal before = anchor.left() - gap - size.width();
        // With no room on either side the surface is pushed against the right margin, over the
        // control if need be.
        x = before >= margin ? before : right - size.width();
    }
    x = std::max(x, margin);
    qreal y = anchor.center().y() - size.height() / 2;
    y = std::min(y, bottom - size.height());
    // The top clamp comes last, so a surface taller than the window keeps its top edge visible and
    // overflows at the bottom.
    y = std::max(y, margin);
    return {x, y};
}

QRectF SurfacePlacement::rectIn(QQuickItem *item, QQuickItem *target)
{
    if (!item)
        return {};
    const QRectF local(0, 0, item->width(), item->height());
    // Without a target the result is in scene coordinates.
    return target ? item->mapRectToItem(target, local) : item->mapRectToScene(local);
}

QQuickItem *SurfacePlacement::activeFocusItem(QQuickItem *item)
{
    if (!item || !item->window())
        return nullptr;
    return item->window()->activeFocusItem();
}
