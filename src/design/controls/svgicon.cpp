/*
 * Keeps an icon's SVG text in memory and tints it at paint time. A new name or source reloads the
 * text, while a new colour only repaints, because the stored text keeps its colour placeholder.
 */
#include "svgicon.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

SvgIcon::SvgIcon(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setImplicitSize(16, 16);
}

void SvgIcon::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
    reload();
}

void SvgIcon::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
    reload();
}

void SvgIcon::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void SvgIcon::reload()
{
    QString path;
    // A source takes precedence over a name. "qrc:/a/b.svg" becomes the resource path ":/a/b.svg";
    // a URL that is neither qrc nor a local file gives an empty path and so no icon.
    if (!m_source.isEmpty())
        path = m_source.scheme() == u"qrc" ? u':' + m_source.path() : m_source.toLocalFile();
    else if (!m_name.isEmpty())
        path = QStringLiteral(":/ploq/icons/%1.svg").arg(m_name);
    QByteArray svg;
    if (!path.isEmpty()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            svg = file.readAll();
    }
    const bool wasValid = isValid();
    m_svg = svg;
    // Validity means that some bytes were loaded, not that they parse as SVG; paint() checks that
    // separately.
    if (wasValid != isValid())
        emit validChanged();
    update();
}

void SvgIcon::paint(QPainter *painter)
{
    if (m_svg.isEmpty() || width() <= 0 || height() <= 0)
        return;
    QByteArray svg = m_svg;
    svg.replace("currentColor", m_color.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return;
    // The colour went into the SVG without its alpha, so the alpha is applied here, once, to the
    // whole drawing.
    painter->setOpacity(m_color.alphaF());
    renderer.render(painter, QRectF(0, 0, width(), height()));
}
