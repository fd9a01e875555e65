/*
 * Paints an image held as a QML property, centred in the item; setting the property stores the
 * image, notifies bindings and schedules a repaint.
 */
#include "remoteiconimage.h"

#include <QPainter>

namespace ploq::remote {

RemoteIconImage::RemoteIconImage(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void RemoteIconImage::setImage(const QImage &image)
{
    m_image = image;
    emit imageChanged();
    update();
}

void RemoteIconImage::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    const QSizeF box = size();
    // A 50x100 image in an 80x80 box becomes 40x80, with 20 units free on the left and right.
    QSizeF fitted = QSizeF(m_image.size()).scaled(box, Qt::KeepAspectRatio);
    const QRectF target((box.width() - fitted.width()) / 2, (box.height() - fitted.height()) / 2, fitted.width(),
                        fitted.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, m_image);
}

} // namespace ploq::remote
