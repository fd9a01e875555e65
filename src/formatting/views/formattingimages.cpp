#include "formattingimages.h"

#include "formatting/text/hexcolor.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QPainter>
#include <QQmlEngine>
#include <QScreen>

namespace ploq::formatting {

FormattingImages &FormattingImages::instance()
{
    static FormattingImages images;
    return images;
}

QString FormattingImages::idFor(const QString &key)
{
    return QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(24));
}

QString FormattingImages::urlFor(const QString &key) const
{
    return QStringLiteral("image://%1/m/%2").arg(QLatin1String(kProviderName), idFor(key));
}

QString FormattingImages::put(const QString &key, const QImage &image)
{
    const QString id = QStringLiteral("m/") + idFor(key);
    const qsizetype cost = std::max<qsizetype>(1, image.sizeInBytes());
    QMutexLocker lock(&m_mutex);
    if (m_images.maxCost() != kCostLimit)
        m_images.setMaxCost(kCostLimit);
    if (!m_images.contains(id))
        m_images.insert(id, new QImage(image), cost);
    return QStringLiteral("image://%1/%2").arg(QLatin1String(kProviderName), id);
}

qsizetype FormattingImages::totalCost() const
{
    QMutexLocker lock(&m_mutex);
    return m_images.totalCost();
}

bool FormattingImages::contains(const QString &key) const
{
    QMutexLocker lock(&m_mutex);
    return m_images.contains(QStringLiteral("m/") + idFor(key));
}

QImage FormattingImages::image(const QString &requested) const
{
    // A query (an alignment marker for the text view) is not part of the id.
    const QString id = requested.section(QLatin1Char('?'), 0, 0);
    if (id == QLatin1String("spacer")) {
        QImage spacer(1, 1, QImage::Format_ARGB32_Premultiplied);
        spacer.fill(Qt::transparent);
        return spacer;
    }
    if (id.startsWith(QLatin1String("divider")))
        return dividerImage(qGuiApp && qGuiApp->primaryScreen() ? qGuiApp->primaryScreen()->devicePixelRatio() : 2.0);
    QMutexLocker lock(&m_mutex);
    if (const QImage *img = m_images.object(id))
        return *img;
    return {};
}

QString FormattingImages::spacerUrl()
{
    return QStringLiteral("image://%1/spacer").arg(QLatin1String(kProviderName));
}

QString FormattingImages::dividerUrl()
{
    return QStringLiteral("image://%1/divider").arg(QLatin1String(kProviderName));
}

QImage FormattingImages::dividerImage(qreal scale)
{
    scale = scale > 0 ? scale : 1.0;
    QImage image(int(800 * scale), int(34 * scale), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(QRectF(0, 16.5, 800, 1), colorFromHex(u"#E5E5E5").value_or(QColor(229, 229, 229)));
    return image;
}

void FormattingImages::installProvider(QQmlEngine *engine)
{
    if (engine && !engine->imageProvider(QLatin1String(kProviderName)))
        engine->addImageProvider(QLatin1String(kProviderName), new FormattingImageProvider);
}

FormattingImageProvider::FormattingImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

// Views give the images their size in points; the bitmap is at the screen's scale.
QImage FormattingImageProvider::requestImage(const QString &id, QSize *size, const QSize &)
{
    const QImage image = FormattingImages::instance().image(id);
    if (size)
        *size = image.size();
    return image;
}

} // namespace ploq::formatting
