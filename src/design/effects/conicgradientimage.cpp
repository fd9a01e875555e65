/*
 * Paints a one-pixel-high linear gradient as a colour table, then fills a square by looking up
 * each pixel's angle around the centre in that table. image() drops invalid colours first, so the
 * cache key, the two-colour minimum and the stop spacing all work from the same filtered list.
 */
#include "conicgradientimage.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QtMath>

namespace ConicGradientImage {

namespace {
constexpr int kSize = 512;

QList<QColor> validSrgb(const QList<QColor> &colors)
{
    QList<QColor> out;
    for (const QColor &c : colors) {
        if (c.isValid())
            out << c.toRgb();
    }
    return out;
}
}

QString key(const QList<QColor> &colors)
{
    QStringList parts;
    for (const QColor &c : validSrgb(colors)) {
        parts << QStringLiteral("%1,%2,%3,%4").arg(c.redF()).arg(c.greenF()).arg(c.blueF()).arg(c.alphaF());
    }
    return parts.join(u'|');
}

QImage image(const QList<QColor> &colors)
{
    const QList<QColor> valid = validSrgb(colors);
    if (valid.size() < 2)
        return {};
    static QHash<QString, QImage> cache; // GUI thread only; never pruned
    const QString k = key(valid);
    if (auto it = cache.constFind(k); it != cache.constEnd())
        return *it;

    // Colour table: one row, a linear gradient with evenly spaced stops.
    QImage table(kSize, 1, QImage::Format_RGBA8888_Premultiplied);
    table.fill(Qt::transparent);
    {
        QPainter p(&table);
        // The gradient runs between the centres of the first and last pixels, so both ends of the
        // table hold the pure end colours.
        QLinearGradient g(QPointF(0.5, 0.5), QPointF(kSize - 0.5, 0.5));
        const int n = int(valid.size());
        // Three colours get stops at 0, 0.5 and 1; the size check above keeps n - 1 from being
        // zero.
        for (int i = 0; i < n; ++i)
            g.setColorAt(qreal(i) / (n - 1), valid.at(i));
        g.setSpread(QGradient::PadSpread);
        p.fillRect(table.rect(), g);
    }
    const auto *row = reinterpret_cast<const quint32 *>(table.constScanLine(0));

    QImage out(kSize, kSize, QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < kSize; ++y) {
        auto *line = reinterpret_cast<quint32 *>(out.scanLine(y));
        for (int x = 0; x < kSize; ++x) {
            // Sampling at pixel centres keeps atan2 away from (0, 0). Since y grows downwards, the
            // fraction rises clockwise from three o'clock.
            qreal a = std::atan2(y + 0.5 - kSize / 2.0, x + 0.5 - kSize / 2.0) / (2 * M_PI);
            if (a < 0)
                a += 1;
            // Rounds to the nearest entry: a = 0.25 gives 127.75, hence index 128.
            const int index = std::min(int(std::floor(a * (kSize - 1) + 0.5)), kSize - 1);
            line[x] = row[index];
        }
    }
    cache.insert(k, out);
    return out;
}

}
