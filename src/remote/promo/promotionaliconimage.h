#pragma once

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace ploq::remote {

class PromotionalAlertPresenter;

// Draws the promotional alert's downloaded icon, scaled into the item with
// its proportions kept; nothing while the alert has none.
class PromotionalIconImage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PromotionalIconImage(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

private:
    QPointer<PromotionalAlertPresenter> m_presenter;
};

} // namespace ploq::remote
