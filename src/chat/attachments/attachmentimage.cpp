/*
 * Turns whichever source is set into a thumbnail and paints it with rounded corners. The source
 * setters store a changed value, announce it and call reload(), which picks one source and
 * replaces m_thumb; validity, image size and implicit size follow from that. Changing fill or
 * radius only repaints, because the thumbnail itself stays the same.
 */
#include "attachmentimage.h"

#include "attachmentthumbnail.h"

#include <QPainter>
#include <QPainterPath>
#include <QUuid>

AttachmentImage::AttachmentImage(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void AttachmentImage::setRowId(const QString &id)
{
    if (m_rowId == id)
        return;
    m_rowId = id;
    // Sent before reload(), so a directly connected handler still reads the old valid and
    // imageSize. The other source setters keep the same order.
    emit sourceChanged();
    reload();
}

void AttachmentImage::setKind(const QString &kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    emit sourceChanged();
    reload();
}

void AttachmentImage::setBase64(const QString &base64)
{
    if (m_base64 == base64)
        return;
    m_base64 = base64;
    emit sourceChanged();
    reload();
}

void AttachmentImage::setFileUrl(const QUrl &url)
{
    if (m_fileUrl == url)
        return;
    m_fileUrl = url;
    emit sourceChanged();
    reload();
}

void AttachmentImage::setImage(const QImage &image)
{
    if (m_direct == image)
        return;
    m_direct = image;
    emit sourceChanged();
    reload();
}

void AttachmentImage::setFill(bool fill)
{
    if (m_fill == fill)
        return;
    m_fill = fill;
    emit fillChanged();
    update();
}

void AttachmentImage::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void AttachmentImage::reload()
{
    QImage next;
    // The first source that is set wins: direct image, then file, then stored turn. If it yields
    // no image, the next one is not tried. The stored turn needs both its id and its data, so
    // setting them one by one loads nothing until the second arrives.
    if (!m_direct.isNull())
        next = AttachmentThumbnail::downscaled(m_direct);
    else if (m_fileUrl.isValid() && !m_fileUrl.isEmpty())
        next = AttachmentThumbnail::imageContentsOf(m_fileUrl);
    else if (!m_base64.isEmpty() && !m_rowId.isEmpty())
        next = AttachmentThumbnail::messageImage(QUuid::fromString(m_rowId), m_kind, m_base64);
    // Both old values are read before m_thumb is replaced. A new picture of the same size emits
    // nothing and is only repainted.
    const bool wasValid = isValid();
    const QSize oldSize = m_thumb.size();
    m_thumb = next;
    if (wasValid != isValid() || oldSize != m_thumb.size())
        emit validChanged();
    setImplicitSize(m_thumb.width(), m_thumb.height());
    update();
}

void AttachmentImage::paint(QPainter *painter)
{
    if (m_thumb.isNull())
        return;
    const QRectF bounds = boundingRect();
    QSizeF size = m_thumb.size();
    // A 400x200 thumbnail in a 100x100 item becomes 100x50 when fitted, centred with 25 free above
    // and below. When filling it becomes 200x100 and overhangs by 50 on each side.
    size.scale(bounds.size(), m_fill ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    QRectF target(QPointF(), size);
    target.moveCenter(bounds.center());
    QPainterPath clip;
    // Fitting rounds the picture's own corners; filling rounds the item's, and the clip also cuts
    // off the overhang.
    clip.addRoundedRect(m_fill ? bounds : target, m_radius, m_radius);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setClipPath(clip);
    painter->drawImage(target, m_thumb);
}
