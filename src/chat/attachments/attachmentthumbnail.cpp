/*
 * Turns image files and base64 image text into small images held in one shared in-memory cache.
 * Both loaders take the same path: build a key, return the cached copy on a hit, otherwise decode,
 * downscale and store. A null image returns before the store step, so a failed decode is not
 * remembered and is tried again on the next call.
 */
#include "attachmentthumbnail.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <cmath>

namespace AttachmentThumbnail {

QCache<QString, QImage> &cache()
{
    static QCache<QString, QImage> thumbnails(MaxCost);
    return thumbnails;
}

static int costOf(const QImage &image)
{
    // The product is widened to 64 bits so large sides cannot overflow; the upper clamp matters
    // because QCache discards an object that costs more than its maximum.
    const qint64 cost = qint64(image.width()) * image.height() * 4;
    return int(std::clamp<qint64>(cost, 1, MaxCost));
}

QImage downscaled(const QImage &image)
{
    const int w = image.width();
    const int h = image.height();
    if (w <= 0 || h <= 0)
        return image;
    const double s = double(MaxSide) / std::max(w, h);
    if (s >= 1)
        return image;
    // 4000 x 3000 gives s = 0.04 and 160 x 120; for 1000 x 1 the height rounds to 0, so the
    // scaling call raises it to 1.
    const int nw = int(std::lround(w * s));
    const int nh = int(std::lround(h * s));
    return image.scaled(std::max(1, nw), std::max(1, nh), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage store(const QImage &image, const QString &key)
{
    QCache<QString, QImage> &c = cache();
    // The count limit is ours; QCache only knows the cost.
    if (!c.contains(key) && c.count() >= MaxEntries) {
        const QList<QString> keys = c.keys();
        if (!keys.isEmpty())
            c.remove(keys.first());
    }
    // The cache owns this heap copy and may delete it on a later insert, so callers receive images
    // by value.
    c.insert(key, new QImage(image), costOf(image));
    return image;
}

QString fileKey(const QUrl &url)
{
    const QFileInfo info(url.toLocalFile());
    const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
    const double seconds = modified.isValid() ? modified.toMSecsSinceEpoch() / 1000.0 : -62135769600.0;
    return info.filePath() + QLatin1Char('|') + QString::number(seconds, 'g', 17);
}

QImage imageContentsOf(const QUrl &url)
{
    if (!url.isLocalFile())
        return {};
    const QString key = fileKey(url);
    if (QImage *hit = cache().object(key))
        return *hit;
    QImageReader reader(url.toLocalFile());
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return store(downscaled(image), key);
}

QString turnKey(const QUuid &id, const QString &kind)
{
    return id.toString(QUuid::WithoutBraces).toUpper() + QLatin1Char('-') + kind;
}

QImage messageImage(const QUuid &id, const QString &kind, const QString &base64)
{
    const QString key = turnKey(id, kind);
    if (QImage *hit = cache().object(key))
        return *hit;
    // Without the abort option, Qt skips invalid characters and would hand damaged bytes to the
    // image decoder.
    const auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || (*decoded).isEmpty())
        return {};
    const QImage image = QImage::fromData(*decoded);
    if (image.isNull())
        return {};
    return store(downscaled(image), key);
}

} // namespace AttachmentThumbnail
