/*
 * Keeps formula bitmaps in a QCache, which bounds the total cost, and adds a second bound on the
 * number of entries. key() folds the fields of a request into one string, so equal requests meet
 * in one entry, and cost() prices an image from its size in points and its scale. find() returns a
 * copy, so a later eviction cannot take the image away from its caller.
 */
#include "mathimagecache.h"

#include <cmath>

namespace ploq::formatting {

MathImageCache::MathImageCache(int countLimit, qsizetype costLimit)
    : m_cache(costLimit)
    , m_countLimit(std::max(1, countLimit))
{
}

std::optional<MathImage> MathImageCache::find(const QString &key)
{
    if (const MathImage *image = m_cache.object(key))
        return *image;
    return std::nullopt;
}

bool MathImageCache::contains(const QString &key) const
{
    return m_cache.contains(key);
}

void MathImageCache::insert(const QString &key, const MathImage &image, qreal scale)
{
    // The price assumes 4 bytes per pixel whatever the image's format, so a compacted image is
    // charged the same as a full one.
    const qsizetype entryCost = cost(image.size, scale);
    if (!m_cache.contains(key) && m_cache.size() >= m_countLimit) {
        // QCache bounds cost only. Lowering its limit just below the current
        // total makes it drop its least recently used entry; then restore it.
        const qsizetype limit = m_cache.maxCost();
        m_cache.setMaxCost(m_cache.totalCost() - 1);
        m_cache.setMaxCost(limit);
    }
    m_cache.insert(key, new MathImage(image), entryCost);
}

void MathImageCache::clear()
{
    m_cache.clear();
}

int MathImageCache::count() const
{
    return int(m_cache.size());
}

qsizetype MathImageCache::totalCost() const
{
    return m_cache.totalCost();
}

QString MathImageCache::scaleText(qreal scale)
{
    QString text = QString::number(scale, 'g', 15);
    // 2 prints as "2" and becomes "2.0"; 1.25 and exponent forms stay as printed.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QLatin1String(".0");
    return text;
}

QString MathImageCache::key(const MathRequest &request)
{
    QString key = request.tex + QLatin1Char('|') + scaleText(request.scale);
    if (request.display)
        key += QLatin1String("|display");
    if (request.fontSize != MathRequest().fontSize)
        key += QLatin1Char('|') + QString::number(request.fontSize, 'g', 15) + QLatin1String("pt");
    return key;
}

qsizetype MathImageCache::cost(const QSizeF &points, qreal scale)
{
    // 10 x 5 points at scale 2 cost 2 x 10 x 5 x 2 x 4 = 800.
    const double bytes = (scale * points.width()) * points.height() * scale * 4.0;
    if (!(bytes >= 1.0)) // also catches NaN
        return 1;
    if (bytes >= double(std::numeric_limits<qsizetype>::max()))
        return std::numeric_limits<qsizetype>::max();
    return qsizetype(std::trunc(bytes));
}

} // namespace ploq::formatting
