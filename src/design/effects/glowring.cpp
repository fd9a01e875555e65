/*
 * Draws a blurred ring coloured by a rotating conic gradient. Two cached images meet in paint():
 * m_gradient, replaced when the colours change, and m_mask, the blurred outline, which is dropped
 * when the shape or size changes and rebuilt at the next paint. The animation only moves m_angle
 * and asks for a repaint, so a turn reuses both images. Window, visibility and size changes all go
 * through updateAnimationState(), which decides whether the animation starts, pauses or resumes.
 */
#include "glowring.h"

#include "conicgradientimage.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QQuickWindow>
#include <QtMath>

namespace {
// Three box passes per axis come close to a Gaussian of the given radius.
void boxBlur(QImage &alpha, int radius)
{
    if (radius <= 0)
        return;
    const int w = alpha.width();
    const int h = alpha.height();
    std::vector<int> line(std::max(w, h));
    const int span = 2 * radius + 1;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            uchar *row = alpha.scanLine(y);
            // The pass writes back into the same row, so it needs a copy: the sliding window still
            // reads old values to the left of x.
            for (int x = 0; x < w; ++x)
                line[x] = row[x];
            int sum = 0;
            // The first window is centred on pixel 0; positions outside the row repeat the edge
            // pixel, so the divisor stays the full span.
            for (int i = -radius; i <= radius; ++i)
                sum += line[std::clamp(i, 0, w - 1)];
            for (int x = 0; x < w; ++x) {
                row[x] = uchar(sum / span);
                // Slides the window instead of summing it again. With radius 3, going from x = 10
                // to 11 adds pixel 14 and drops pixel 7, so the cost does not grow with the
                // radius.
                sum += line[std::min(x + radius + 1, w - 1)] - line[std::max(x - radius, 0)];
            }
        }
        // The same pass down each column, working on the result of the horizontal one.
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y)
                line[y] = alpha.scanLine(y)[x];
            int sum = 0;
            for (int i = -radius; i <= radius; ++i)
                sum += line[std::clamp(i, 0, h - 1)];
            for (int y = 0; y < h; ++y) {
                alpha.scanLine(y)[x] = uchar(sum / span);
                sum += line[std::min(y + radius + 1, h - 1)] - line[std::max(y - radius, 0)];
            }
        }
    }
}
}

GlowRing::GlowRing(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    m_spin.setStartValue(0.0);
    // -360 and 0 show the same picture, so the endless loop has no visible jump.
    m_spin.setEndValue(-360.0);
    m_spin.setDuration(m_duration);
    m_spin.setLoopCount(-1);
    connect(&m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_angle = v.toReal();
        emit angleChanged();
        update();
    });
}

GlowRing::~GlowRing() = default;

void GlowRing::setShape(Shape shape)
{
    if (shape == m_shape)
        return;
    m_shape = shape;
    invalidateMask();
}

void GlowRing::setCornerRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_cornerRadius))
        return;
    m_cornerRadius = radius;
    invalidateMask();
}

void GlowRing::setLineWidth(qreal width)
{
    if (qFuzzyCompare(width, m_lineWidth))
        return;
    m_lineWidth = width;
    invalidateMask();
}

void GlowRing::setBlurRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_blurRadius))
        return;
    m_blurRadius = radius;
    invalidateMask();
}

void GlowRing::setDuration(int ms)
{
    if (ms == m_duration || ms <= 0)
        return;
    m_duration = ms;
    // A new duration restarts the turn.
    const bool wasRunning = m_spin.state() != QAbstractAnimation::Stopped;
    // Stopping first makes updateAnimationState() take its start branch rather than resume. A
    // paused turn also counts as running here, but it starts again only once the item can be seen.
    m_spin.stop();
    m_spin.setDuration(ms);
    emit durationChanged();
    if (wasRunning)
        updateAnimationState();
}

void GlowRing::setColors(const QList<QColor> &colors)
{
    if (colors == m_colors)
        return;
    m_colors = colors;
    // Fewer than two valid colours give a null image, and paint() then draws nothing.
    m_gradient = ConicGradientImage::image(colors);
    emit colorsChanged();
    update();
}

bool GlowRing::isRunning() const
{
    return m_spin.state() == QAbstractAnimation::Running;
}

void GlowRing::invalidateMask()
{
    // A null mask is the mark that blurredMask() must build a new one.
    m_mask = QImage();
    emit geometryChanged();
    update();
}

void GlowRing::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A move without a resize keeps the mask, which depends on the size but not on the position.
    if (newGeometry.size() != oldGeometry.size())
        m_mask = QImage();
    updateAnimationState();
}

void GlowRing::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        // The old window's signal must be cut first, or its visibility changes would still drive
        // this item after a move to another window.
        if (m_windowConnection)
            disconnect(m_windowConnection);
        m_window = value.window;
        if (m_window) {
            m_windowConnection = connect(m_window, &QWindow::visibilityChanged, this, &GlowRing::updateAnimationState);
        } else {
            // Out of a window: the turn is removed and starts over next time.
            m_spin.stop();
            emit runningChanged();
        }
    }
    if (change == ItemSceneChange || change == ItemVisibleHasChanged)
        updateAnimationState();
}

// Compares the wanted state with the actual one, so it can be called at any time and repeated
// calls do nothing. Resuming a paused animation keeps the angle, while starting a stopped one
// begins again at 0.
void GlowRing::updateAnimationState()
{
    const bool canBeSeen = m_window && isVisible() && width() > 0 && height() > 0
        && m_window->visibility() != QWindow::Hidden && m_window->visibility() != QWindow::Minimized;
    const bool before = isRunning();
    if (canBeSeen) {
        if (m_spin.state() == QAbstractAnimation::Paused)
            m_spin.resume();
        else if (m_spin.state() == QAbstractAnimation::Stopped)
            m_spin.start();
    } else if (m_spin.state() == QAbstractAnimation::Running) {
        m_spin.pause();
    }
    // Tells QML only about a real change between running and not running; paused counts as not
    // running.
    if (before != isRunning())
        emit runningChanged();
}

QImage GlowRing::blurredMask(const QSize &size)
{
    if (!m_mask.isNull() && m_mask.size() == size)
        return m_mask;
    QImage alpha(size, QImage::Format_Alpha8);
    alpha.fill(0);
    const qreal m = margin();
    // With the default blur 3.5 and line width 3 the margin is 17, so a 200 x 100 item gets a 166
    // x 66 outline.
    const QRectF r(m, m, size.width() - 2 * m, size.height() - 2 * m);
    if (r.width() > 0 && r.height() > 0 && m_lineWidth > 0) {
        QPainterPath outline;
        if (m_shape == Shape::Circle) {
            // The circle takes the shorter side as its diameter and sits in the middle of the
            // rectangle.
            const qreal d = std::min(r.width(), r.height());
            outline.addEllipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
        } else {
            outline.addRoundedRect(r, m_cornerRadius, m_cornerRadius);
        }
        QPainter p(&alpha);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, m_lineWidth));
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline);
    }
    // Blur 3.5 gives sqrt(12.5) * 0.85, about 3.005, so radius 3. Three passes then spread the
    // line by 9 pixels, well inside the margin of 17. Blur 0 gives 0.425, which rounds to 0 and
    // leaves the line sharp.
    boxBlur(alpha, int(std::lround(std::sqrt(m_blurRadius * m_blurRadius + 0.25) * 0.85)));
    m_mask = alpha;
    return m_mask;
}

void GlowRing::paint(QPainter *painter)
{
    const QSize size(int(std::ceil(width())), int(std::ceil(height())));
    if (m_gradient.isNull() || m_lineWidth <= 0 || size.isEmpty())
        return;
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        // The gradient square covers the whole layer at any angle.
        QPainter p(&layer);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The diagonal is the longest distance across the layer: 200 x 100 needs a square of 224,
        // or the corners would be left empty while it turns.
        const qreal side = std::ceil(std::hypot(size.width(), size.height()));
        // These calls act on the image in reverse order: its centre goes to the origin, then it is
        // scaled, turned and moved to the middle of the layer.
        p.translate(size.width() / 2.0, size.height() / 2.0);
        p.rotate(m_angle);
        p.scale(side / m_gradient.width(), side / m_gradient.height());
        p.translate(-m_gradient.width() / 2.0, -m_gradient.height() / 2.0);
        p.drawImage(0, 0, m_gradient);
        // The mask must not turn or scale with the gradient.
        p.resetTransform();
        // Keeps the gradient's colours but multiplies their alpha by the mask's, which leaves only
        // the ring.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, blurredMask(size));
    }
    painter->drawImage(0, 0, layer);
}
