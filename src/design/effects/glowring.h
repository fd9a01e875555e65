#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

// The turning glow: a blurred ring of the glow colours around a rounded
// rectangle or a circle, turning once per `duration` ms. The ring is drawn
// `margin` inside this item's edges (the glow spreads that far beyond the
// outline); AnimatedOuterGlow.qml places it. The turn pauses while the item
// or its window cannot be seen and goes on from the same angle.
class GlowRing : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Shape shape READ shape WRITE setShape NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal blurRadius READ blurRadius WRITE setBlurRadius NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal margin READ margin NOTIFY geometryChanged FINAL)
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged FINAL)
    Q_PROPERTY(QList<QColor> colors READ colors WRITE setColors NOTIFY colorsChanged FINAL)
    Q_PROPERTY(qreal angle READ angle NOTIFY angleChanged FINAL)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged FINAL)

public:
    enum class Shape { RoundedRect, Circle };
    Q_ENUM(Shape)

    explicit GlowRing(QQuickItem *parent = nullptr);
    ~GlowRing() override;

    Shape shape() const { return m_shape; }
    void setShape(Shape shape);
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal width);
    qreal blurRadius() const { return m_blurRadius; }
    void setBlurRadius(qreal radius);
    // 4 x blur radius + line width: how far the glow reaches past the outline.
    qreal margin() const { return 4 * m_blurRadius + m_lineWidth; }
    int duration() const { return m_duration; }
    void setDuration(int ms);
    QList<QColor> colors() const { return m_colors; }
    void setColors(const QList<QColor> &colors);
    // The turn so far, in degrees, 0 to -360 (the turn runs towards negative angles).
    qreal angle() const { return m_angle; }
    bool isRunning() const;

    void paint(QPainter *painter) override;

signals:
    void geometryChanged();
    void durationChanged();
    void colorsChanged();
    void angleChanged();
    void runningChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void updateAnimationState();
    void invalidateMask();
    QImage blurredMask(const QSize &size);

    Shape m_shape = Shape::RoundedRect;
    qreal m_cornerRadius = 12;
    qreal m_lineWidth = 3;
    qreal m_blurRadius = 3.5;
    int m_duration = 6000;
    QList<QColor> m_colors;
    QImage m_gradient;
    QImage m_mask;
    qreal m_angle = 0;
    QVariantAnimation m_spin;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_windowConnection;
};
