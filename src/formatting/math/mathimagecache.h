#pragma once

// The inline-math image cache: formula images by key, bounded by entry count
// and by bitmap bytes, least recently used first out. GUI thread only.

#include "mathimage.h"

#include <QCache>

#include <optional>

namespace ploq::formatting {

class MathImageCache
{
public:
    static constexpr int kCountLimit = 512;
    static constexpr qsizetype kCostLimit = 0x1800000; // 24 MiB of bitmap bytes

    explicit MathImageCache(int countLimit = kCountLimit, qsizetype costLimit = kCostLimit);

    // The cached image, marked as recently used.
    std::optional<MathImage> find(const QString &key);
    bool contains(const QString &key) const;
    // Stores an image; an image dearer than the whole cache is not kept.
    void insert(const QString &key, const MathImage &image, qreal scale);
    void clear();

    int count() const;
    qsizetype totalCost() const;

    // "<tex>|<scale>", the scale with at least one fractional digit ("2.0").
    // Display formulas and text sizes other than the default get a suffix so
    // they never share an inline formula's entry.
    static QString key(const MathRequest &request);
    static QString scaleText(qreal scale);
    // Bitmap bytes at 4 bytes per pixel: (scale x width) x height x scale x 4,
    // width and height in points, cut to a whole number, at least 1.
    static qsizetype cost(const QSizeF &points, qreal scale);

private:
    QCache<QString, MathImage> m_cache;
    int m_countLimit;
};

} // namespace ploq::formatting
