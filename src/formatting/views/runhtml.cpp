#include "runhtml.h"

#include "formattingfonts.h"
#include "formattingimages.h"

#include "formatting/math/mathtypesetter.h"
#include "formatting/text/hexcolor.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>

#include <cmath>

namespace ploq::formatting {

namespace {

constexpr qreal kDefaultSize = 13;  // the view's font, for pieces without a font of their own

QString number(qreal v)
{
    return QString::number(std::round(v * 100) / 100, 'g', 8);
}

QString css(const TextStyle &s, const RunHtmlContext &c)
{
    QString out;
    if (s.size > 0)
        out += QStringLiteral("font-size:%1px;").arg(qRound(s.size));
    if (s.weight > 0)
        out += QStringLiteral("font-weight:%1;").arg(s.weight);
    if (s.italic)
        out += QStringLiteral("font-style:italic;");
    if (s.underline || s.strike) {
        out += QStringLiteral("text-decoration:");
        if (s.underline)
            out += QStringLiteral(" underline");
        if (s.strike)
            out += QStringLiteral(" line-through");
        out += QLatin1Char(';');
    }
    if (s.color == TextStyle::Color::Red)
        out += QStringLiteral("color:%1;").arg(c.red.name());
    else if (s.color == TextStyle::Color::Link)
        out += QStringLiteral("color:%1;").arg(linkColor().name());
    return out;
}

QString open(const TextStyle &s, const RunHtmlContext &c)
{
    const QString style = css(s, c);
    if (!s.href.isEmpty())
        return QStringLiteral("<a href=\"%1\" style=\"%2\">").arg(s.href.toHtmlEscaped(), style);
    return style.isEmpty() ? QString() : QStringLiteral("<span style=\"%1\">").arg(style);
}

QString close(const TextStyle &s, const RunHtmlContext &c)
{
    if (!s.href.isEmpty())
        return QStringLiteral("</a>");
    return css(s, c).isEmpty() ? QString() : QStringLiteral("</span>");
}

QString wrap(const TextStyle &s, const RunHtmlContext &c, const QString &inner)
{
    return open(s, c) + inner + close(s, c);
}

// The x-height of the text font (as Qt's layout measures it), remembered per
// size, weight and slant.
int xHeight(qreal size, int weight, bool italic)
{
    static QHash<QString, int> cache;
    const QString key = QStringLiteral("%1/%2/%3").arg(qRound(size)).arg(weight).arg(italic);
    auto it = cache.constFind(key);
    if (it == cache.constEnd())
        it = cache.insert(key, QFontMetrics(FormattingFonts::textFont(size, weight, italic)).xHeight());
    return *it;
}

// A formula image placed in a line. Qt's rich text puts an image's bottom on
// the baseline, or (vertical-align: middle) its middle a quarter of the
// x-height above the baseline. A formula that reaches below its baseline is
// padded and placed with "middle" so that its own baseline lands on the text's.
QString inlineMathHtml(const RunItem &item, const RunHtmlContext &c, QStringList &waiting)
{
    MathResult result;
    if (c.math) {
        MathRequest request;
        request.tex = item.text;
        request.display = false;
        request.scale = MathTypesetter::screenScale();
        result = c.math->request(request);
    } else {
        result.status = MathResult::Status::Failed;
    }
    if (result.status == MathResult::Status::Pending)
        waiting << result.key;
    if (result.status != MathResult::Status::Ready)
        return wrap(item.style, c, item.text.toHtmlEscaped());
    const MathImage &math = result.image;
    if (math.image.isNull())
        return {};

    const qreal fontSize = item.style.size > 0 ? item.style.size : kDefaultSize;
    const qreal h = math.size.height(), w = math.size.width();
    const qreal descent = std::clamp<qreal>(math.descent, 0, h);
    const qreal ascent = h - descent;
    qreal top = 0, height = h;
    bool middle = false;
    if (descent > 0.5) {
        const qreal quarterX = xHeight(fontSize, item.style.weight, item.style.italic) / 4.0;
        if (ascent > quarterX) {
            middle = true;
            top = std::max<qreal>(0, descent - ascent + 2 * quarterX);
            height = 2 * (top + ascent - quarterX);
        }
    }
    const QString key = QStringLiteral("%1|%2|%3|%4|%5").arg(result.key, c.textColor.name(QColor::HexArgb),
                                                             c.errorColor.name(QColor::HexArgb), number(top),
                                                             number(height));
    QString url;
    auto &images = FormattingImages::instance();
    if (images.contains(key)) {
        url = images.urlFor(key);
    } else {
        const QImage ink = math.tinted(c.textColor, c.errorColor);
        const qreal scale = ink.devicePixelRatio() > 0 ? ink.devicePixelRatio() : 1.0;
        QImage placed(int(std::ceil(w * scale)), int(std::ceil(height * scale)), QImage::Format_ARGB32_Premultiplied);
        placed.setDevicePixelRatio(scale);
        placed.fill(Qt::transparent);
        QPainter painter(&placed);
        painter.drawImage(QRectF(0, top, w, h), ink);
        painter.end();
        url = images.put(key, placed);
    }
    TextStyle font;
    font.size = fontSize;
    font.weight = item.style.weight;
    font.italic = item.style.italic;
    return QStringLiteral("<span style=\"font-family:'%1';%2\"><img src=\"%3\" width=\"%4\" height=\"%5\"%6/></span>")
        .arg(FormattingFonts::textFamily(), css(font, c), url, number(w), number(height),
             middle ? QStringLiteral(" style=\"vertical-align:middle\"") : QString());
}

}  // namespace

QColor linkColor()
{
    return colorFromHex(u"#0088FF").value_or(QColor(0, 136, 255));
}

RunHtml runToHtml(const RunItems &items, bool lineSpacing, const RunHtmlContext &c)
{
    RunHtml out;
    QString &html = out.html;
    html += QStringLiteral("<p style=\"margin:0;white-space:pre-wrap;");
    if (lineSpacing)
        html += QStringLiteral("line-height:6px;-qt-line-height-type:line-distance;");
    html += QStringLiteral("\">");
    for (size_t i = 0; i < items.size(); ++i) {
        const RunItem &item = items[i];
        switch (item.kind) {
        case RunItem::Kind::Text: {
            QString text = item.text;
            // Neighbouring pieces of the same style share one span.
            while (i + 1 < items.size() && items[i + 1].kind == RunItem::Kind::Text
                   && items[i + 1].style == item.style)
                text += items[++i].text;
            html += wrap(item.style, c, text.toHtmlEscaped());
            break;
        }
        case RunItem::Kind::Newline: {
            TextStyle s;
            s.size = item.style.size;
            // Qt sizes a line that holds nothing but its break by the
            // paragraph's font; a zero-width character gives an empty line
            // the height of the break that ends it, as the walk intends.
            const bool emptyLine = i == 0 || items[i - 1].kind == RunItem::Kind::Newline;
            html += wrap(s, c, emptyLine ? QStringLiteral("&#8203;<br/>") : QStringLiteral("<br/>"));
            break;
        }
        case RunItem::Kind::Spacer: {
            TextStyle s;
            s.size = item.style.size;
            html += wrap(s, c, QStringLiteral("&#8203;"));
            break;
        }
        case RunItem::Kind::Math:
            html += inlineMathHtml(item, c, out.waitingMath);
            break;
        case RunItem::Kind::Divider:
            html += QStringLiteral("<img src=\"%1\" width=\"800\" height=\"34\"/>").arg(FormattingImages::dividerUrl());
            break;
        }
    }
    html += QStringLiteral("</p>");
    return out;
}

DisplayMath displayMath(const QString &tex, const RunHtmlContext &c)
{
    DisplayMath out;
    if (!c.math)
        return out;
    MathRequest request;
    request.tex = tex;
    request.display = true;
    request.scale = MathTypesetter::screenScale();
    const MathResult result = c.math->request(request);
    if (result.status == MathResult::Status::Pending)
        out.waitingKey = result.key;
    if (result.status != MathResult::Status::Ready || result.image.image.isNull())
        return out;
    const QString key = result.key + QLatin1Char('|') + c.textColor.name(QColor::HexArgb) + QLatin1Char('|')
        + c.errorColor.name(QColor::HexArgb);
    auto &images = FormattingImages::instance();
    out.url = images.contains(key) ? images.urlFor(key)
                                   : images.put(key, result.image.tinted(c.textColor, c.errorColor));
    out.size = result.image.size;
    return out;
}

}  // namespace ploq::formatting
