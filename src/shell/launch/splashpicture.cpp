#include "splashpicture.h"

#include <QLoggingCategory>
#include <QPainter>
#include <QQmlFile>
#include <QQuickWindow>
#include <QSGImageNode>
#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcSplashPicture, PLOQ_APP_ID ".SplashPicture")

SplashPicture::SplashPicture(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void SplashPicture::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    const bool wasValid = isValid();
    const QString path = QQmlFile::urlToLocalFileOrQrc(source);
    if (path.isEmpty() || !m_renderer.load(path)) {
        if (!source.isEmpty())
            qCWarning(lcSplashPicture) << "cannot draw" << source;
        m_renderer.load(QByteArray());
    }
    if (isValid())
        setImplicitSize(m_renderer.defaultSize().width(), m_renderer.defaultSize().height());
    m_stale = true;
    emit sourceChanged();
    if (wasValid != isValid())
        emit validChanged();
    update();
}

void SplashPicture::setRenderScale(qreal scale)
{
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
    const QSizeF natural = m_renderer.viewBoxF().size();
    if (!m_preserveAspectFit || natural.isEmpty())
        return box;
    const QSizeF fitted = natural.scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
}

QImage SplashPicture::rasterise(const QSize &pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}

void SplashPicture::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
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
    const QSize pixels(std::max(1, int(std::ceil(target.width() * dpr * m_renderScale))),
                       std::max(1, int(std::ceil(target.height() * dpr * m_renderScale))));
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
