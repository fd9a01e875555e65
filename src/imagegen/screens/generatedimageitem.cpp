/*
 * Paints one picture that can come from a direct call, a presenter or a source URL. All three
 * routes end in setImage(), so the latest one wins. The painted rectangle is not stored but
 * computed from the picture, the item's size and the crop flag, which is why a change to any of
 * these emits paintedRectChanged().
 */
#include "generatedimageitem.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

GeneratedImageItem::GeneratedImageItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, &GeneratedImageItem::paintedRectChanged);
    connect(this, &QQuickItem::heightChanged, this, &GeneratedImageItem::paintedRectChanged);
    // A vector source is read again at the new size.
    connect(this, &QQuickItem::widthChanged, this, [this] {
        if (!m_source.isEmpty())
            loadSource();
    });
}

void GeneratedImageItem::setImage(const QImage &image)
{
    // Compares identity, not pixels. The presenter also signals changes that leave the picture
    // alone, such as a new language, and those stop here without a repaint.
    if (image.cacheKey() == m_image.cacheKey())
        return;
    m_image = image;
    emit imageChanged();
    emit paintedRectChanged();
    update();
}

void GeneratedImageItem::setPresenter(GeneratedImagePresenter *presenter)
{
    if (presenter == m_presenter)
        return;
    // Otherwise the former presenter's later changes would replace the new one's picture.
    if (m_presenter)
        m_presenter->disconnect(this);
    m_presenter = presenter;
    emit presenterChanged();
    if (presenter)
        connect(presenter, &GeneratedImagePresenter::recordChanged, this,
                [this] { setImage(m_presenter ? m_presenter->image() : QImage()); });
    setImage(presenter ? presenter->image() : QImage());
}

void GeneratedImageItem::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
    loadSource();
}

void GeneratedImageItem::loadSource()
{
    if (m_source.isEmpty()) {
        setImage(QImage());
        return;
    }
    // QImageReader takes paths, not URLs: "qrc:/a/b.svg" becomes ":/a/b.svg". Other non-file URLs
    // give an empty path and thus a null picture.
    const QString path = m_source.scheme() == u"qrc" ? u':' + m_source.path() : m_source.toLocalFile();
    QImageReader reader(path);
    // Vector pictures are drawn at twice the item's size for sharp edges.
    const QSize target = (size() * 2).toSize();
    if (reader.format() == "svg" && !target.isEmpty())
        reader.setScaledSize(target);
    setImage(reader.read());
}

void GeneratedImageItem::setCrop(bool crop)
{
    if (crop == m_crop)
        return;
    m_crop = crop;
    emit paintedRectChanged();
    update();
}

void GeneratedImageItem::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

QRectF GeneratedImageItem::paintedRect() const
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return {};
    // A 200 x 100 picture in a 100 x 100 item is fitted to 100 x 50 at (0, 25). With crop it stays
    // 200 x 100 at (-50, 0), overhanging both sides.
    const QSizeF fitted
        = QSizeF(m_image.size()).scaled(size(), m_crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

void GeneratedImageItem::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The rounded corners belong on the visible part; on the full rectangle a cropped picture's
    // corners would lie outside the item.
    const QRectF shown = paintedRect().intersected(QRectF(QPointF(0, 0), size()));
    if (m_radius > 0) {
        QPainterPath clip;
        clip.addRoundedRect(shown, m_radius, m_radius);
        painter->setClipPath(clip);
    }
    painter->drawImage(paintedRect(), m_image);
}
