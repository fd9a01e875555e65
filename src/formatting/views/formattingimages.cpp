#include "formattingimages.h"

#include "formatting/text/hexcolor.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QPainter>
#include <QQmlEngine>
#include <QScreen>

#include <memory>

namespace ploq::formatting {

namespace {
Q_GLOBAL_STATIC(FormattingImages, s_images)
} // namespace

FormattingImageHolder::~FormattingImageHolder()
{
    // A holder that outlives the store at exit has nothing left to give back.
    if (!s_images.isDestroyed())
        s_images->release(this);
}

FormattingImages &FormattingImages::instance()
{
    return *s_images;
}

// The same key gives the same id: "m/" and the first 24 hex digits of the hash, 26 characters that
// need no escaping in a URL. The prefix also keeps these ids apart from "spacer" and "divider",
// which image() answers first.
QString FormattingImages::idFor(const QString &key)
{
    return QStringLiteral("m/")
        + QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(24));
}

QString FormattingImages::urlOf(const QString &id)
{
    return QStringLiteral("image://%1/%2").arg(QLatin1String(kProviderName), id);
}

void FormattingImages::hold(const QString &id, FormattingImageHolder *holder)
{
    auto held = m_held.find(id);
    // take() hands over ownership without deleting the image. The entry starts at 0 holders and is
    // counted below.
    if (held == m_held.end()) {
        // A loose image moves to the held ones.
        std::unique_ptr<QImage> loose(m_loose.take(id));
        if (!loose)
            return;
        held = m_held.insert(id, {std::move(*loose), 0});
        m_heldCost += held->image.sizeInBytes();
    }
    // A holder counts once per id however often it asks, because release() gives back one count
    // per id.
    if (!holder->m_ids.contains(id)) {
        holder->m_ids.insert(id);
        ++held->holders;
    }
}

void FormattingImages::release(FormattingImageHolder *holder)
{
    QMutexLocker lock(&m_mutex);
    for (const QString &id : std::as_const(holder->m_ids)) {
        const auto held = m_held.find(id);
        // With two holders the first release goes from 2 to 1 and keeps the image; the second
        // reaches 0 and drops it.
        if (held == m_held.end() || --held->holders > 0)
            continue;
        m_heldCost -= held->image.sizeInBytes();
        m_held.erase(held);
    }
    holder->m_ids.clear();
}

QString FormattingImages::put(const QString &key, const QImage &image, FormattingImageHolder *holder)
{
    const QString id = idFor(key);
    QMutexLocker lock(&m_mutex);
    // An image already stored under the key stays and the new one is ignored, so the key has to
    // cover everything that changes the bitmap.
    if (!m_held.contains(id) && !m_loose.contains(id)) {
        if (holder) {
            m_held.insert(id, {image, 0});
            m_heldCost += image.sizeInBytes();
        } else {
            // QCache starts with a limit of 100, far below the byte cost of a normal bitmap, and
            // insert() deletes at once what exceeds the limit. The real limit must therefore be
            // set first.
            if (m_loose.maxCost() != kCostLimit)
                m_loose.setMaxCost(kCostLimit);
            m_loose.insert(id, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes()));
        }
    }
    if (holder)
        hold(id, holder);
    return urlOf(id);
}

QString FormattingImages::use(const QString &key, FormattingImageHolder *holder)
{
    const QString id = idFor(key);
    QMutexLocker lock(&m_mutex);
    if (!m_held.contains(id) && !m_loose.contains(id))
        return {};
    if (holder)
        hold(id, holder);
    return urlOf(id);
}

qsizetype FormattingImages::totalCost() const
{
    QMutexLocker lock(&m_mutex);
    return m_heldCost + m_loose.totalCost();
}

int FormattingImages::count() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_held.size() + m_loose.size());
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
    // The QImage copy is made under the lock and shares its pixels, so it stays valid if the entry
    // is evicted right after.
    if (const auto held = m_held.constFind(id); held != m_held.constEnd())
        return held->image;
    if (const QImage *img = m_loose.object(id))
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
    // At scale 2 this is 1600 x 68 pixels. With the ratio set before painting, the coordinates
    // below are points, and the line fills pixel rows 33 and 34.
    QImage image(int(800 * scale), int(34 * scale), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(QRectF(0, 16.5, 800, 1), colorFromHex(u"#E5E5E5").value_or(QColor(229, 229, 229)));
    return image;
}

void FormattingImages::installProvider(QQmlEngine *engine)
{
    // The engine owns its providers, so one is created only when the name is not yet taken.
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
