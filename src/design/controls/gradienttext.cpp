/*
 * Draws text as a filled glyph outline so that a gradient can serve as its brush. Changes to the
 * text or font recompute the implicit size, which also sets how far the gradient reaches; changes
 * to colours or stops only ask for a repaint.
 */
#include "gradienttext.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

GradientText::GradientText(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void GradientText::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
    updateImplicitSize();
}

void GradientText::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    emit fontChanged();
    updateImplicitSize();
}

void GradientText::setColors(const QList<QColor> &colors)
{
    if (colors == m_colors)
        return;
    m_colors = colors;
    emit colorsChanged();
    update();
}

void GradientText::setStops(const QList<qreal> &stops)
{
    if (stops == m_stops)
        return;
    m_stops = stops;
    emit stopsChanged();
    update();
}

void GradientText::updateImplicitSize()
{
    const QFontMetricsF metrics(m_font);
    setImplicitSize(metrics.horizontalAdvance(m_text), metrics.height());
    update();
}

void GradientText::paint(QPainter *painter)
{
    if (m_text.isEmpty() || m_colors.isEmpty())
        return;
    const QFontMetricsF metrics(m_font);
    // The ramp spans the text's own width, not the item's, so stretching the item doesn't shift
    // the colours. The minimum of 1 keeps the gradient from having zero length.
    QLinearGradient gradient(0, 0, std::max<qreal>(1, implicitWidth()), 0);
    const bool ownStops = m_stops.size() == m_colors.size();
    for (qsizetype i = 0; i < m_colors.size(); ++i) {
        // Stops count only when there is one per colour; otherwise three colours land at 0, 0.5
        // and 1. A single colour is handled apart because the even spread would divide by zero.
        const qreal at = ownStops ? m_stops.at(i) : (m_colors.size() == 1 ? 0 : qreal(i) / (m_colors.size() - 1));
        gradient.setColorAt(std::clamp<qreal>(at, 0, 1), m_colors.at(i));
    }
    QPainterPath path;
    // addText() takes the baseline, not the top. With height 40, line height 20 and ascent 16, the
    // baseline is 10 + 16 = 26, which centres the line vertically.
    path.addText(0, (height() - metrics.height()) / 2 + metrics.ascent(), m_font, m_text);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(path, gradient);
}
