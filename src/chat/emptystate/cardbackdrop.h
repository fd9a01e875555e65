/*
 * Declares a QML item whose look is set by six properties that share one change signal. The
 * setters hand their value to a common private helper, and the scene graph calls paint() after the
 * update that helper requests. The getters return the stored fields as they are.
 */
#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// A card's background in its rounded shape: a base colour under either a
// radial gradient (when `gradientRadius` is positive) or a tint colour.
// Painted with QPainter, so it draws with every scene-graph backend.
class EmptyStateCardBackdrop : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY changed FINAL)
    Q_PROPERTY(QColor baseColor READ baseColor WRITE setBaseColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor tintColor READ tintColor WRITE setTintColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor gradientCenterColor READ gradientCenterColor WRITE setGradientCenterColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor gradientEdgeColor READ gradientEdgeColor WRITE setGradientEdgeColor NOTIFY changed FINAL)
    Q_PROPERTY(qreal gradientRadius READ gradientRadius WRITE setGradientRadius NOTIFY changed FINAL)

public:
    explicit EmptyStateCardBackdrop(QQuickItem *parent = nullptr);

    qreal radius() const { return m_radius; }
    void setRadius(qreal r);
    QColor baseColor() const { return m_base; }
    void setBaseColor(const QColor &c);
    QColor tintColor() const { return m_tint; }
    void setTintColor(const QColor &c);
    QColor gradientCenterColor() const { return m_center; }
    void setGradientCenterColor(const QColor &c);
    QColor gradientEdgeColor() const { return m_edge; }
    void setGradientEdgeColor(const QColor &c);
    qreal gradientRadius() const { return m_gradientRadius; }
    void setGradientRadius(qreal r);

    // The scene graph may call this on its render thread, so it should read nothing but the item's
    // own fields.
    void paint(QPainter *painter) override;

signals:
    // Shared by all the properties: one setter makes the bindings on each of them evaluate again.
    void changed();

private:
    // Defined in the .cpp file, so a setter that uses it has to be defined there too.
    template<typename T> void assign(T &field, const T &value);

    qreal m_radius = 16;
    QColor m_base;
    // Alpha 0 means that no tint layer is drawn until a colour is set.
    QColor m_tint = Qt::transparent;
    QColor m_center;
    QColor m_edge;
    qreal m_gradientRadius = 0;
};
