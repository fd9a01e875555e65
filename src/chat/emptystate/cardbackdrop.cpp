/*
 * Paints a rounded card in up to two layers and repaints it when a property changes. Every setter
 * goes through assign(), which stores the value, emits changed() and schedules a repaint. paint()
 * reads the stored fields afresh on each call, so the setters may run in any order.
 */
#include "cardbackdrop.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

EmptyStateCardBackdrop::EmptyStateCardBackdrop(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

template<typename T> void EmptyStateCardBackdrop::assign(T &field, const T &value)
{
    // An equal value ends here, so a binding that evaluates to the same value again costs neither
    // a signal nor a repaint.
    if (field == value)
        return;
    field = value;
    emit changed();
    update();
}

void EmptyStateCardBackdrop::setRadius(qreal r)
{
    assign(m_radius, r);
}

void EmptyStateCardBackdrop::setBaseColor(const QColor &c)
{
    assign(m_base, c);
}

void EmptyStateCardBackdrop::setTintColor(const QColor &c)
{
    assign(m_tint, c);
}

void EmptyStateCardBackdrop::setGradientCenterColor(const QColor &c)
{
    assign(m_center, c);
}

void EmptyStateCardBackdrop::setGradientEdgeColor(const QColor &c)
{
    assign(m_edge, c);
}

void EmptyStateCardBackdrop::setGradientRadius(qreal r)
{
    assign(m_gradientRadius, r);
}

void EmptyStateCardBackdrop::paint(QPainter *painter)
{
    const QRectF box(0, 0, width(), height());
    if (box.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(box, m_radius, m_radius);
    painter->fillPath(shape, m_base);
    // A positive gradient radius wins over the tint, however opaque the tint is. In a 300 by 200
    // box with radius 100 the centre is (150, 100); the corners lie about 180 away and so show the
    // edge colour.
    if (m_gradientRadius > 0) {
        // Beyond the radius the edge colour continues (pad spread).
        QRadialGradient gradient(box.center(), m_gradientRadius);
        gradient.setColorAt(0, m_center);
        gradient.setColorAt(1, m_edge);
        painter->fillPath(shape, gradient);
    } else if (m_tint.alpha() > 0) {
        painter->fillPath(shape, m_tint);
    }
}
