#pragma once

#include <QQuickItem>
#include <QSvgRenderer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <memory>

// A picture of the splash, drawn from its SVG in its own colours. Unlike an
// Image it needs no image-format plugins and rasterises once, at the size it
// shows, so the splash reaches the screen sooner. Soft pictures (the
// background) can be rasterised at a fraction of their size and scaled up.
class SplashPicture : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    // Resolution of the picture against the item's size on screen (0 to 1].
    Q_PROPERTY(qreal renderScale READ renderScale WRITE setRenderScale NOTIFY renderScaleChanged FINAL)
    // Keep the picture's proportions, centred in the item; else fill it.
    Q_PROPERTY(
        bool preserveAspectFit READ preserveAspectFit WRITE setPreserveAspectFit NOTIFY preserveAspectFitChanged FINAL)
    Q_PROPERTY(bool valid READ isValid NOTIFY validChanged FINAL)

public:
    explicit SplashPicture(QQuickItem *parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    qreal renderScale() const { return m_renderScale; }
    void setRenderScale(qreal scale);
    bool preserveAspectFit() const { return m_preserveAspectFit; }
    void setPreserveAspectFit(bool fit);
    bool isValid() const { return m_renderer && m_renderer->isValid(); }

    // Where the picture lands inside the item.
    QRectF pictureRect() const;
    // The picture rasterised at `pixels`; the same picture at the same size is
    // rasterised once for every item that shows it.
    QImage rasterise(const QSize &pixels) const;

signals:
    void sourceChanged();
    void renderScaleChanged();
    void preserveAspectFitChanged();
    void validChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    // Shared by every item that shows the same file.
    std::shared_ptr<QSvgRenderer> m_renderer;
    QUrl m_source;
    qreal m_renderScale = 1.0;
    bool m_preserveAspectFit = false;
    // The picture changed since its texture was made.
    bool m_stale = true;
};
