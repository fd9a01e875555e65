#pragma once

// Images shown inside the answer's rich text and by the display-math view:
// formula images (tinted to the text colour, padded to sit on the baseline)
// and the divider of thematic breaks. The store is filled on the GUI thread
// and read by the image provider "ploqformat", which Qt may call from a
// loader thread; it is guarded by a mutex.
//
// Each answer view holds the images its rich text names through a
// FormattingImageHolder: they stay while a holder of them lives (views and
// table rows made later ask for them by id, which cannot be turned back into
// a formula), and go with the last one, so a chat left gives them back.
// Images stored without a holder are kept in a store bounded by bitmap bytes.

#include <QCache>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QSet>
#include <QString>

class QQmlEngine;

namespace ploq::formatting {

class FormattingImages;

// The images one view's rich text shows. Not copyable: share it.
class FormattingImageHolder
{
public:
    FormattingImageHolder() = default;
    ~FormattingImageHolder();
    FormattingImageHolder(const FormattingImageHolder &) = delete;
    FormattingImageHolder &operator=(const FormattingImageHolder &) = delete;

private:
    friend class FormattingImages;
    QSet<QString> m_ids; // guarded by the store's mutex
};

class FormattingImages
{
public:
    // Bitmap bytes of the images stored without a holder.
    static constexpr qsizetype kCostLimit = 32 * 1024 * 1024;
    static constexpr const char *kProviderName = "ploqformat";

    static FormattingImages &instance();

    // Stores an image under an id derived from `key`, held by `holder` when
    // one is given; returns the image:// URL.
    QString put(const QString &key, const QImage &image, FormattingImageHolder *holder = nullptr);
    // The URL of the image stored for `key`, now also held by `holder`;
    // empty when none is stored.
    QString use(const QString &key, FormattingImageHolder *holder = nullptr);
    QImage image(const QString &id) const;
    // Bitmap bytes and images held.
    qsizetype totalCost() const;
    int count() const;

    // The divider: 800 x 34 points, transparent, a 1-point line in #E5E5E5
    // across the middle (y 16.5 to 17.5).
    static QString dividerUrl();
    // A transparent image of any size.
    static QString spacerUrl();
    static QImage dividerImage(qreal scale);

    // Adds the image provider to an engine once.
    static void installProvider(QQmlEngine *engine);

private:
    friend class FormattingImageHolder;
    struct Held
    {
        QImage image;
        int holders = 0;
    };

    static QString idFor(const QString &key);
    static QString urlOf(const QString &id);
    // With the mutex locked.
    void hold(const QString &id, FormattingImageHolder *holder);
    void release(FormattingImageHolder *holder);

    mutable QMutex m_mutex;
    QHash<QString, Held> m_held;
    QCache<QString, QImage> m_loose;
    qsizetype m_heldCost = 0;
};

class FormattingImageProvider : public QQuickImageProvider
{
public:
    FormattingImageProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

} // namespace ploq::formatting
