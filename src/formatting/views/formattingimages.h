#pragma once

// Images shown inside the answer's rich text and by the display-math view:
// formula images (tinted to the text colour, padded to sit on the baseline)
// and the divider of thematic breaks. The store is filled on the GUI thread
// and read by the image provider "ploqformat", which Qt may call from a
// loader thread; it is guarded by a mutex and bounded by bitmap bytes.

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QString>

class QQmlEngine;

namespace ploq::formatting {

class FormattingImages
{
public:
    static constexpr qsizetype kCostLimit = 32 * 1024 * 1024;
    static constexpr const char *kProviderName = "ploqformat";

    static FormattingImages &instance();

    // Stores an image under an id derived from `key`; returns the image:// URL.
    QString put(const QString &key, const QImage &image);
    bool contains(const QString &key) const;
    QString urlFor(const QString &key) const;
    QImage image(const QString &id) const;
    // Bitmap bytes held.
    qsizetype totalCost() const;

    // The divider: 800 x 34 points, transparent, a 1-point line in #E5E5E5
    // across the middle (y 16.5 to 17.5).
    static QString dividerUrl();
    // A transparent image of any size.
    static QString spacerUrl();
    static QImage dividerImage(qreal scale);

    // Adds the image provider to an engine once.
    static void installProvider(QQmlEngine *engine);

private:
    static QString idFor(const QString &key);

    mutable QMutex m_mutex;
    QCache<QString, QImage> m_images;
};

class FormattingImageProvider : public QQuickImageProvider
{
public:
    FormattingImageProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

} // namespace ploq::formatting
