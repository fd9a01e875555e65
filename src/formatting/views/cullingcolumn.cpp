#include "cullingcolumn.h"

#include <QQuickWindow>

namespace ploq::formatting {

CullingColumn::CullingColumn(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void CullingColumn::setCullMargin(qreal margin)
{
    if (margin == m_cullMargin)
        return;
    m_cullMargin = margin;
    emit cullMarginChanged();
    polish();
}

void CullingColumn::itemChange(ItemChange change, const ItemChangeData &value)
{
    switch (change) {
    case ItemChildAddedChange:
        watch(value.item);
        requestLayout();
        break;
    case ItemChildRemovedChange:
        disconnect(value.item, nullptr, this, nullptr);
        requestLayout();
        break;
    case ItemSceneChange:
        attachWindow(value.window);
        break;
    default:
        break;
    }
    QQuickItem::itemChange(change, value);
}

void CullingColumn::watch(QQuickItem *child)
{
    connect(child, &QQuickItem::heightChanged, this, &CullingColumn::requestLayout);
}

// Places the children before the next frame. A polish alone is not enough:
// one asked for while a list delegate is built outside a window is never
// run, and the view would stay unplaced. So a queued placement backs it up;
// both batch any number of changes into one pass.
void CullingColumn::requestLayout()
{
    if (!window()) {
        layout();
        return;
    }
    polish();
    if (m_layoutQueued)
        return;
    m_layoutQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_layoutQueued = false;
            layout();
        },
        Qt::QueuedConnection);
}

void CullingColumn::attachWindow(QQuickWindow *window)
{
    if (window == m_window)
        return;
    disconnect(m_frame);
    m_window = window;
    if (m_window)
        m_frame = connect(m_window, &QQuickWindow::afterAnimating, this, &CullingColumn::cull);
    layout();
}

void CullingColumn::updatePolish()
{
    layout();
}

void CullingColumn::layout()
{
    qreal y = 0;
    const QList<QQuickItem *> children = childItems();
    for (QQuickItem *child : children) {
        child->setPosition(QPointF(0, y));
        y += child->height();
    }
    setImplicitHeight(y);
    cull();
}

// Hides children far outside the window; they keep their place and size.
void CullingColumn::cull()
{
    const QList<QQuickItem *> children = childItems();
    if (!m_window) {
        for (QQuickItem *child : children)
            child->setVisible(true);
        return;
    }
    const QRectF area = mapRectFromScene(QRectF(0, 0, m_window->width(), m_window->height()))
                            .adjusted(0, -m_cullMargin, 0, m_cullMargin);
    for (QQuickItem *child : children) {
        const bool inView = child->y() + child->height() >= area.top() && child->y() <= area.bottom();
        if (child->isVisible() != inView)
            child->setVisible(inView);
    }
}

} // namespace ploq::formatting
