#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

class QQuickItem;
class QQmlEngine;
class QJSEngine;

// Where a menu or popover opens next to the control that opened it, so that
// it lies inside the window: below the control when it fits there, else above
// it (or on whichever side has more room); at the control's start edge, moved
// left at the window's right edge and right at its left edge.
class SurfacePlacement : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    static SurfacePlacement *create(QQmlEngine *, QJSEngine *) { return new SurfacePlacement; }

    // anchor: the control's rectangle in the bounds' coordinates; size: the
    // surface's; bounds: the window's size; gap: between control and surface;
    // margin: kept free at the window's edges; alignment: Qt::AlignLeft lines
    // the surface's left edge up with the control's, Qt::AlignRight the right
    // edges, Qt::AlignHCenter the centres.
    Q_INVOKABLE static QPointF place(const QRectF &anchor, const QSizeF &size, const QSizeF &bounds, qreal gap,
                                     qreal margin, int alignment = Qt::AlignLeft);

    // Beside the control instead: after its right edge, vertically centred on
    // it, or before its left edge when there is no room on the right; moved
    // up or down to stay inside.
    Q_INVOKABLE static QPointF placeBeside(const QRectF &anchor, const QSizeF &size, const QSizeF &bounds, qreal gap,
                                           qreal margin);

    // The rectangle of `item` in the coordinates of `target`.
    Q_INVOKABLE static QRectF rectIn(QQuickItem *item, QQuickItem *target);

    // The item that holds the keyboard focus in the window of `item`.
    Q_INVOKABLE static QQuickItem *activeFocusItem(QQuickItem *item);
};
