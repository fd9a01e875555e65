#pragma once

#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

// How much the empty state's block is scaled for the room it is offered: the
// smaller of the two ratios to the base size, kept between the bounds. A room
// not yet measured (a side of zero or less) keeps the natural size.
class EmptyStateScale : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY availableSizeChanged FINAL)
    Q_PROPERTY(qreal availableHeight READ availableHeight WRITE setAvailableHeight NOTIFY availableSizeChanged FINAL)
    Q_PROPERTY(qreal scale READ scale NOTIFY scaleChanged FINAL)

public:
    static constexpr QSizeF BaseSize {1010, 430};
    static constexpr qreal MinimumScale = 0.75;
    static constexpr qreal MaximumScale = 1.3;

    explicit EmptyStateScale(QObject *parent = nullptr);

    static qreal scaleFor(QSizeF available);

    qreal availableWidth() const { return m_available.width(); }
    void setAvailableWidth(qreal width);
    qreal availableHeight() const { return m_available.height(); }
    void setAvailableHeight(qreal height);
    qreal scale() const { return m_scale; }

signals:
    void availableSizeChanged();
    void scaleChanged();

private:
    void update();

    QSizeF m_available;
    qreal m_scale = 1.0;
};
