#include "runhtml.h"

#include "formattingfonts.h"
#include "formattingimages.h"
#include "inlineimagealignment.h"

#include "formatting/math/mathtypesetter.h"
#include "formatting/text/hexcolor.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>

#include <cmath>

namespace ploq::formatting {

namespace {

constexpr qreal kDefaultSize = 13; // the view's font, for pieces without a font of their own

QString number(qreal v)
{
    return QString::number(std::round(v * 100) / 100, 'g', 8);
}

QString css(const TextStyle &s, const RunHtmlContext &c)
{
    QString out;
    if (s.emoji)
        out += QStringLiteral("font-family:'%1';").arg(FormattingFonts::emojiFamily());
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

// What the text font at a size, weight and slant gives a formula beside it:
// its x-height (a formula's ex) and its descent (where a bottom-aligned image
// of the line ends below the baseline). Remembered per font.
struct TextMetrics
{
    qreal xHeight;
    qreal descent;
};

TextMetrics textMetrics(qreal size, int weight, bool italic)
{
    static QHash<QString, TextMetrics> cache;
    const QString key = QStringLiteral("%1/%2/%3").arg(size).arg(weight).arg(italic);
    auto it = cache.constFind(key);
    if (it == cache.constEnd()) {
        const QFontMetricsF m(FormattingFonts::textFont(size, weight, italic));
        it = cache.insert(key, {m.xHeight(), m.descent()});
    }
    return *it;
}

// A formula image placed in a line. Its ex is the text's x-height, so it
// grows and shrinks with the text around it. Qt's rich text stands an image
// on the baseline; a formula that reaches below its baseline is padded below
// to the text's descent and bottom-aligned (InlineImageAlignment), so that
// its own baseline lands on the text's.
QString inlineMathHtml(const RunItem &item, const RunHtmlContext &c, QStringList &waiting, bool *ready = nullptr)
{
    const qreal fontSize = item.style.size > 0 ? item.style.size : kDefaultSize;
    const TextMetrics text = textMetrics(fontSize, item.style.weight, item.style.italic);
    MathResult result;
    if (c.math) {
        MathRequest request;
        request.tex = item.text;
        request.display = false;
        request.scale = MathTypesetter::screenScale();
        request.fontSize = std::round(2 * text.xHeight * 100) / 100;
        result = c.math->request(request);
    } else {
        result.status = MathResult::Status::Failed;
    }
    if (result.status == MathResult::Status::Pending)
        waiting << result.key;
    if (result.status != MathResult::Status::Ready)
        return wrap(item.style, c, item.text.toHtmlEscaped());
    if (ready)
        *ready = true;
    const MathImage &math = result.image;
    if (math.image.isNull())
        return {};

    const qreal h = math.size.height(), w = math.size.width();
    const qreal descent = std::clamp<qreal>(math.descent, 0, h);
    const bool bottom = descent > 0.5;
    // A formula deeper than the text's descent deepens its line with an
    // invisible middle-aligned image (half of it, less a quarter x-height,
    // lies below the baseline), so that its bottom meets the line's.
    const qreal lineDescent = std::round(text.descent);
    const qreal height = bottom ? h + std::max<qreal>(0, lineDescent - descent) : h;
    QString spacer;
    if (bottom && descent > lineDescent) {
        spacer = QStringLiteral("<img src=\"%1%2\" width=\"1\" height=\"%3\"/>")
                     .arg(FormattingImages::spacerUrl(), QLatin1String(InlineImageAlignment::kMiddleMarker),
                          number(2 * descent + text.xHeight / 2));
    }
    const QString key
        = QStringLiteral("%1|%2|%3|%4")
              .arg(result.key, c.textColor.name(QColor::HexArgb), c.errorColor.name(QColor::HexArgb), number(height));
    auto &images = FormattingImages::instance();
    QString url = images.use(key, c.images.get());
    if (url.isEmpty()) {
        const QImage ink = math.tinted(c.textColor, c.errorColor);
        const qreal scale = ink.devicePixelRatio() > 0 ? ink.devicePixelRatio() : 1.0;
        QImage placed(int(std::ceil(w * scale)), int(std::ceil(height * scale)), QImage::Format_ARGB32_Premultiplied);
        placed.setDevicePixelRatio(scale);
        placed.fill(Qt::transparent);
        QPainter painter(&placed);
        painter.drawImage(QRectF(0, 0, w, h), ink);
        painter.end();
        url = images.put(key, placed, c.images.get());
    }
    if (bottom)
        url += QLatin1String(InlineImageAlignment::kBottomMarker);
    TextStyle font;
    font.size = fontSize;
    font.weight = item.style.weight;
    font.italic = item.style.italic;
    return QStringLiteral("<span style=\"font-family:'%1';%2\">%3<img src=\"%4\" width=\"%5\" height=\"%6\"/></span>")
        .arg(FormattingFonts::textFamily(), css(font, c), spacer, url, number(w), number(height));
}

} // namespace

QColor linkColor()
{
    return colorFromHex(u"#0088FF").value_or(QColor(0, 136, 255));
}

RunHtml runToHtml(const RunItems &items, bool lineSpacing, const RunHtmlContext &c)
{
    RunHtml out = runBodyHtml(items, c);
    out.html = wrapRunHtml(out.html, lineSpacing);
    return out;
}

QString wrapRunHtml(const QString &body, bool lineSpacing)
{
    QString html = QStringLiteral("<p style=\"margin:0;white-space:pre-wrap;");
    if (lineSpacing)
        html += QStringLiteral("line-height:6px;-qt-line-height-type:line-distance;");
    html += QStringLiteral("\">");
    html += body;
    html += QStringLiteral("</p>");
    return html;
}

void appendRunBody(RunBody &out, const RunItems &items, size_t from, const RunHtmlContext &c, PlacedFormulas *placed)
{
    QString &html = out.html;
    for (size_t i = from; i < items.size(); ++i) {
        const RunItem &item = items[i];
        out.starts.push_back({i, html.size()});
        switch (item.kind) {
        case RunItem::Kind::Text: {
            QString text = item.text;
            // Neighbouring pieces of the same style share one span.
            while (i + 1 < items.size() && items[i + 1].kind == RunItem::Kind::Text && items[i + 1].style == item.style)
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
        case RunItem::Kind::Math: {
            if (out.waitingMath.isEmpty())
                out.firstWaiting = i; // kept only if this formula waits
            if (!placed) {
                html += inlineMathHtml(item, c, out.waitingMath);
                break;
            }
            const QString key = QStringLiteral("%1/%2/%3/%4|")
                                    .arg(item.style.size)
                                    .arg(item.style.weight)
                                    .arg(int(item.style.italic))
                                    .arg(MathTypesetter::screenScale())
                + item.text;
            const auto known = placed->constFind(key);
            if (known != placed->constEnd()) {
                html += *known;
                break;
            }
            bool ready = false;
            const QString formula = inlineMathHtml(item, c, out.waitingMath, &ready);
            if (ready)
                placed->insert(key, formula);
            html += formula;
            break;
        }
        case RunItem::Kind::Divider:
            html += QStringLiteral("<img src=\"%1\" width=\"800\" height=\"34\"/>").arg(FormattingImages::dividerUrl());
            break;
        }
    }
}

size_t keepRunBody(RunBody &body, size_t changed)
{
    // The group holding the last unchanged item may take in the next items
    // (same style), and so may its span: it is built again, and all after it.
    // A formula still being typeset shows its source until it arrives: it
    // changes then.
    if (!body.waitingMath.isEmpty())
        changed = std::min(changed, body.firstWaiting);
    if (changed == 0 || body.starts.empty()) {
        body = {};
        return 0;
    }
    // The group that holds item `changed` - 1: the last one to start at
    // `changed` or before, or the one before that when it starts at `changed`.
    auto it = std::prev(std::upper_bound(body.starts.begin(), body.starts.end(), changed,
                                         [](size_t item, const RunBody::Start &s) { return item < s.item; }));
    if (it->item == changed)
        --it;
    if (it->item == 0) {
        body = {};
        return 0;
    }
    const RunBody::Start start = *it;
    body.html.truncate(start.length);
    body.starts.erase(it, body.starts.end());
    body.waitingMath.clear(); // their formulas all came later
    return start.item;
}

RunHtml runBodyHtml(const RunItems &items, const RunHtmlContext &c)
{
    RunBody body;
    appendRunBody(body, items, 0, c);
    return {std::move(body.html), std::move(body.waitingMath)};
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
    out.url = images.use(key, c.images.get());
    if (out.url.isEmpty())
        out.url = images.put(key, result.image.tinted(c.textColor, c.errorColor), c.images.get());
    out.size = result.image.size;
    return out;
}

} // namespace ploq::formatting
