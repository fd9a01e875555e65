/*
 * Paints the presenter's current icon centred in a QML item, asking for the image anew at each
 * paint and holding only a guarded pointer to the presenter.
 */
#include "promotionaliconimage.h"

#include "promotionalalertpresenter.h"

#include <QPainter>

namespace ploq::remote {

PromotionalIconImage::PromotionalIconImage(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_presenter(PromotionalAlertPresenter::instance())
{
    setAntialiasing(true);
    // The presenter is looked up once, so an item that found none at construction stays blank.
    if (m_presenter)
        connect(m_presenter, &PromotionalAlertPresenter::contentChanged, this, [this] { update(); });
}

void PromotionalIconImage::paint(QPainter *painter)
{
    if (!m_presenter || m_presenter->icon().isNull())
        return;
    const QImage image = m_presenter->icon();
    const QSizeF box = size();
    // A 200x100 image in an 80x80 box becomes 80x40 at (0, 20).
    const QSizeF fitted = QSizeF(image.size()).scaled(box, Qt::KeepAspectRatio);
    const QRectF target((box.width() - fitted.width()) / 2, (box.height() - fitted.height()) / 2, fitted.width(),
                        fitted.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, image);
}

} // namespace ploq::remote
