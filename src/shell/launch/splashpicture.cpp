/*
 * Draws an SVG as one textured scene graph node. Setters and size changes mark the picture stale
 * and request an update; updatePaintNode() then works out the target rectangle and pixel size, and
 * rasterises only if the texture no longer fits. Renderers and their last images sit in a
 * process-wide cache behind one mutex, because loading and rasterising can happen on different
 * threads.
 */
#include "splashpicture.h"

#include <QHash>
#include <QLoggingCategory>
#include <QPainter>
#include <QQmlFile>
#include <QQuickWindow>
#include <QRecursiveMutex>
#include <QSGImageNode>
#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcSplashPicture, PLOQ_APP_ID ".SplashPicture")

namespace {
// The splash shows a handful of small files, some several times (the model
// row's logo): each is parsed once, and rasterised once per size it shows at
// (the last size is kept). Pictures rasterise while the scene graph syncs,
// which may be on the render thread.
struct PictureCache
{
    // Recursive because rendererFor() drops an invalid renderer while still holding the lock, and
    // that renderer's deleter locks again.
    QRecursiveMutex mutex;
    // Weak, so the items alone keep a renderer alive. An expired entry stays until its path is
    // loaded again and overwrites it.
    QHash<QString, std::weak_ptr<QSvgRenderer>> renderers;
    QHash<QSvgRenderer *, QImage> images;
};

PictureCache &cache()
{
    // Never destroyed: pictures may outlive static destruction at exit.
    static auto *instance = new PictureCache;
    return *instance;
}

std::shared_ptr<QSvgRenderer> rendererFor(const QString &path)
{
    QMutexLocker lock(&cache().mutex);
    if (std::shared_ptr<QSvgRenderer> known = cache().renderers.value(path).lock())
        return known;
    // The image is keyed by the renderer's address, so it must go before the delete: a later
    // renderer at the same address would otherwise be given the old picture.
    auto renderer = std::shared_ptr<QSvgRenderer>(new QSvgRenderer(path), [](QSvgRenderer *r) {
        {
            QMutexLocker lock(&cache().mutex);
            cache().images.remove(r);
        }
        delete r;
    });
    if (!renderer->isValid())
        return nullptr;
    cache().renderers.insert(path, renderer);
    return renderer;
}
}

SplashPicture::SplashPicture(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph never calls updatePaintNode().
    setFlag(ItemHasContents);
}

void SplashPicture::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    // Must be read before m_renderer is replaced, or validChanged() could not tell the old state
    // from the new.
    const bool wasValid = isValid();
    const QString path = QQmlFile::urlToLocalFileOrQrc(source);
    m_renderer = path.isEmpty() ? nullptr : rendererFor(path);
    if (!m_renderer && !source.isEmpty())
        qCWarning(lcSplashPicture) << "cannot draw" << source;
    if (isValid())
        setImplicitSize(m_renderer->defaultSize().width(), m_renderer->defaultSize().height());
    m_stale = true;
    emit sourceChanged();
    if (wasValid != isValid())
        emit validChanged();
    update();
}

void SplashPicture::setRenderScale(qreal scale)
{
    // The floor keeps the scale above zero; 0 becomes 0.01 and 3 becomes 1.
    scale = std::clamp(scale, 0.01, 1.0);
    if (qFuzzyCompare(scale, m_renderScale))
        return;
    m_renderScale = scale;
    m_stale = true;
    emit renderScaleChanged();
    update();
}

void SplashPicture::setPreserveAspectFit(bool fit)
{
    if (fit == m_preserveAspectFit)
        return;
    m_preserveAspectFit = fit;
    m_stale = true;
    emit preserveAspectFitChanged();
    update();
}

QRectF SplashPicture::pictureRect() const
{
    const QRectF box(0, 0, width(), height());
    const QSizeF natural = isValid() ? m_renderer->viewBoxF().size() : QSizeF();
    if (!m_preserveAspectFit || natural.isEmpty())
        return box;
    // A 200x100 view box in a 100x100 item is fitted to 100x50 and placed at (0, 25).
    const QSizeF fitted = natural.scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
}

QImage SplashPicture::rasterise(const QSize &pixels) const
{
    if (!isValid() || pixels.isEmpty())
        return QImage();
    // Held through the drawing as well, since items share both the renderer and its cached image.
    QMutexLocker lock(&cache().mutex);
    QImage image = cache().images.value(m_renderer.get());
    // A cache miss yields a null image of size 0x0, which cannot equal the non-empty size asked
    // for.
    if (image.size() == pixels)
        return image;
    image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    cache().images.insert(m_renderer.get(), image);
    return image;
}

void SplashPicture::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move alone keeps the texture, because the node's rectangle is in the item's own
    // coordinates.
    if (newGeometry.size() != oldGeometry.size()) {
        m_stale = true;
        update();
    }
}

QSGNode *SplashPicture::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(oldNode);
    const QRectF target = pictureRect();
    if (!isValid() || target.isEmpty()) {
        delete node;
        return nullptr;
    }
    const qreal dpr = window()->effectiveDevicePixelRatio();
    // Rounded up, and at least one pixel: a width of 100.5 at ratio 2 and scale 0.5 gives 101.
    const QSize pixels(std::max(1, int(std::ceil(target.width() * dpr * m_renderScale))),
                       std::max(1, int(std::ceil(target.height() * dpr * m_renderScale))));
    // The size comparison also catches a changed device pixel ratio, which does not set m_stale.
    if (!node || m_stale || node->texture()->textureSize() != pixels) {
        // A new texture, on a new node that owns it.
        delete node;
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        node->setTexture(window()->createTextureFromImage(rasterise(pixels)));
        m_stale = false;
    }
    node->setRect(target);
    node->setSourceRect(QRectF(QPointF(0, 0), QSizeF(pixels)));
    return node;
}
