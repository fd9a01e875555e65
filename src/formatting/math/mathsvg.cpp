/*
 * Turns MathJax's SVG text into a bitmap with a known size and baseline. mathSvgMetrics() reads
 * the root tag's sizes in ex, and renderMathSvg() converts them to points and pixels, rewrites the
 * root tag, takes nested <svg> elements out of the text and draws what is left. The pieces taken
 * out are then painted one by one over the same image, each placed by the marker left where it
 * stood.
 */
#include "mathsvg.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cmath>

namespace ploq::formatting {

namespace {

// MathJax's TeX font has an x-height of 0.442 em; its viewBox counts 1000 units per em.
constexpr qreal kViewBoxUnitsPerEx = 442.0;

// Returns the text from the first "<svg" through the next ">", or an empty string when either is
// absent. The regular expressions below run on this tag alone, so attributes of inner elements
// cannot match.
QString rootTag(const QString &svg)
{
    const qsizetype start = svg.indexOf(QLatin1String("<svg"));
    if (start < 0)
        return {};
    const qsizetype end = svg.indexOf(QLatin1Char('>'), start);
    return end < 0 ? QString() : svg.mid(start, end - start + 1);
}

// Matches values in ex only: width="2.5ex" gives 2.5, while width="100%" gives nullopt and sends
// the caller to the viewBox. The leading whitespace in the pattern keeps a name such as
// stroke-width from matching width.
std::optional<qreal> attribute(const QString &tag, const QString &name)
{
    static const QString number = QStringLiteral("(-?[0-9]*\\.?[0-9]+)");
    const QRegularExpression re(QStringLiteral("\\s%1=\"%2ex\"").arg(name, number));
    const auto m = re.match(tag);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toDouble();
}

// The index must be 0 to 3, in the order x, y, width, height; any viewBox without exactly four
// parts is refused before it is used.
std::optional<qreal> viewBoxSize(const QString &tag, int index)
{
    static const QRegularExpression re(QStringLiteral("viewBox=\"([^\"]*)\""));
    const auto m = re.match(tag);
    if (!m.hasMatch())
        return std::nullopt;
    const QStringList parts = m.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return std::nullopt;
    bool ok = false;
    const qreal v = parts.at(index).toDouble(&ok);
    return ok ? std::optional<qreal>(v) : std::nullopt;
}

QString attributeText(const QString &tag, const QString &name)
{
    const QRegularExpression re(QStringLiteral("\\s%1=\"([^\"]*)\"").arg(name));
    const auto m = re.match(tag);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Qt's SVG renderer skips nested <svg> elements, which MathJax uses to place
// (and clip) the extender pieces of stretched braces, arrows and accents.
// Each is cut out, a marker group left in its place, and drawn on its own
// into its viewport, clipped, with the marker's transform.
struct NestedSvg
{
    QString id;
    QRectF viewport; // in the parent's user units
    QByteArray document;
};

// Walks the opening and closing svg tags while counting depth: 1 is the root, 2 a nested element
// to cut out. Anything deeper stays inside the content of its depth 2 parent. `copied` marks how
// far the input has been dealt with, so text between the cuts reaches the output unchanged.
QString extractNestedSvg(const QString &svg, QList<NestedSvg> *nested)
{
    static const QRegularExpression tagRe(QStringLiteral("<svg\\b[^>]*>|</svg>"));
    QString out;
    out.reserve(svg.size());
    qsizetype copied = 0;
    int depth = 0;
    QString openTag;
    qsizetype contentStart = 0;
    auto it = tagRe.globalMatch(svg);
    while (it.hasNext()) {
        const auto m = it.next();
        const bool closing = m.captured().startsWith(QLatin1String("</"));
        if (!closing) {
            ++depth;
            if (depth == 2) {
                openTag = m.captured();
                contentStart = m.capturedEnd();
                out += QStringView(svg).mid(copied, m.capturedStart() - copied);
                copied = m.capturedEnd();
            }
            continue;
        }
        if (depth == 2) {
            const QString content = svg.mid(contentStart, m.capturedStart() - contentStart);
            // Moves past the closing tag, so neither the nested tags nor the content is copied a
            // second time by a later cut or by the tail.
            copied = m.capturedEnd();
            const QStringList vb
                = attributeText(openTag, QStringLiteral("viewBox")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const QString w = attributeText(openTag, QStringLiteral("width"));
            const QString h = attributeText(openTag, QStringLiteral("height"));
            if (vb.size() == 4 && !w.isEmpty() && !h.isEmpty() && !w.endsWith(QLatin1Char('%'))
                && !h.endsWith(QLatin1Char('%'))) {
                NestedSvg piece;
                piece.id = QStringLiteral("ploq-nested-%1").arg(nested->size());
                piece.viewport
                    = QRectF(attributeText(openTag, QStringLiteral("x")).toDouble(),
                             attributeText(openTag, QStringLiteral("y")).toDouble(), w.toDouble(), h.toDouble());
                piece.document = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                                                "viewBox=\"%3\" preserveAspectRatio=\"none\">%4</svg>")
                                     .arg(w, h, vb.join(QLatin1Char(' ')), content)
                                     .toUtf8();
                // The id is how renderMathSvg() finds this place again and asks for the transform
                // in force there.
                out += QStringLiteral("<g id=\"%1\"><rect width=\"0\" height=\"0\"/></g>").arg(piece.id);
                nested->append(piece);
            } else {
                // Not a placed piece (a table's label layout): keep its content in place.
                out += content;
            }
        }
        --depth;
    }
    out += QStringView(svg).mid(copied);
    return out;
}

} // namespace

std::optional<MathSvgMetrics> mathSvgMetrics(const QString &svg)
{
    const QString tag = rootTag(svg);
    if (tag.isEmpty())
        return std::nullopt;
    MathSvgMetrics m;
    // Tagged display equations are 100% wide; their viewBox still gives the size.
    auto width = attribute(tag, QStringLiteral("width"));
    if (!width) {
        const auto vb = viewBoxSize(tag, 2);
        if (!vb)
            return std::nullopt;
        // A viewBox width of 884 gives 884 / 442 = 2 ex.
        width = *vb / kViewBoxUnitsPerEx;
    }
    auto height = attribute(tag, QStringLiteral("height"));
    if (!height) {
        const auto vb = viewBoxSize(tag, 3);
        if (!vb)
            return std::nullopt;
        height = *vb / kViewBoxUnitsPerEx;
    }
    m.widthEx = *width;
    m.heightEx = *height;
    static const QRegularExpression valign(QStringLiteral("vertical-align:\\s*(-?[0-9]*\\.?[0-9]+)ex"));
    // Without a vertical-align the offset stays 0, and the formula sits on the baseline.
    const auto v = valign.match(tag);
    if (v.hasMatch())
        m.verticalAlignEx = v.captured(1).toDouble();
    return m;
}

std::optional<MathImage> renderMathSvg(const QString &svg, qreal exPoints, qreal scale)
{
    const auto metrics = mathSvgMetrics(svg);
    if (!metrics || scale <= 0 || exPoints <= 0)
        return std::nullopt;

    MathImage out;
    out.size
        = QSizeF(std::max<qreal>(0, metrics->widthEx * exPoints), std::max<qreal>(0, metrics->heightEx * exPoints));
    // A vertical-align of -0.5ex at 8 points per ex puts 4 points below the baseline; a positive
    // offset is clamped to 0.
    out.descent = std::max<qreal>(0, -metrics->verticalAlignEx * exPoints);
    out.hasError = svg.contains(QLatin1String("data-mjx-error"));

    // The 0.01 absorbs rounding noise: 20.005 pixels give 20, not 21, while 20.3 still gives 21.
    const int pw = int(std::ceil(out.size.width() * scale - 0.01));
    const int ph = int(std::ceil(out.size.height() * scale - 0.01));
    if (pw <= 0 || ph <= 0)
        return out; // an empty formula: nothing to draw, still a valid result

    // Pixel sizes on the root element, and plain black where MathJax leaves the
    // colour to the page.
    QString fixed = svg;
    const QString tag = rootTag(svg);
    QString newTag = tag;
    static const QRegularExpression widthRe(QStringLiteral("\\swidth=\"[^\"]*\""));
    static const QRegularExpression heightRe(QStringLiteral("\\sheight=\"[^\"]*\""));
    newTag.replace(widthRe, QStringLiteral(" width=\"%1px\"").arg(pw));
    newTag.replace(heightRe, QStringLiteral(" height=\"%1px\"").arg(ph));
    // `fixed` is still identical to `svg` here, so the position found in one holds in the other.
    // Only the root tag is swapped; nested elements keep their own width and height.
    fixed.replace(svg.indexOf(tag), tag.size(), newTag);
    // Done before the nested pieces are cut out, so that they turn black as well. tinted()
    // recolours only pixels whose colour channels are all zero, so ink in any other shade would
    // keep its colour.
    fixed.replace(QLatin1String("currentColor"), QLatin1String("#000000"));
    QList<NestedSvg> nested;
    fixed = extractNestedSvg(fixed, &nested);

    QSvgRenderer renderer(fixed.toUtf8());
    if (!renderer.isValid())
        return std::nullopt;
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);

    QImage image(pw, ph, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The target keeps the exact size rather than the rounded one: a formula 20.3 pixels wide
        // is drawn 20.3 wide in a 21 pixel image, which avoids stretching it.
        const QRectF target(0, 0, out.size.width() * scale, out.size.height() * scale);
        renderer.render(&painter, target);
        const QRectF viewBox = renderer.viewBoxF();
        if (!nested.isEmpty() && viewBox.width() > 0 && viewBox.height() > 0) {
            // Maps the root's user units to image pixels: the viewBox origin moves to 0,0 first
            // and the scaling follows, as QTransform products apply the left factor first.
            const QTransform rootMap = QTransform::fromTranslate(-viewBox.x(), -viewBox.y())
                * QTransform::fromScale(target.width() / viewBox.width(), target.height() / viewBox.height());
            for (const NestedSvg &piece : nested) {
                if (!renderer.elementExists(piece.id))
                    continue;
                QSvgRenderer pieceRenderer(piece.document);
                if (!pieceRenderer.isValid())
                    continue;
                painter.save();
                // setTransform() replaces the previous transform, so the whole chain is given:
                // from the marker's surroundings to root units, then to pixels.
                painter.setTransform(renderer.transformForElement(piece.id) * rootMap);
                // The clip is read in the coordinates of the current transform, so it has to come
                // after setTransform(). restore() removes both before the next piece.
                painter.setClipRect(piece.viewport);
                pieceRenderer.render(&painter, piece.viewport);
                painter.restore();
            }
        }
    }
    // Set only after painting. With the ratio already in place QPainter would scale its
    // coordinates by it, and the pixel coordinates used above would be enlarged twice.
    image.setDevicePixelRatio(scale);
    out.image = image;
    return out;
}

} // namespace ploq::formatting
