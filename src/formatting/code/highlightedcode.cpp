/*
 * Writes highlighted code as HTML with inline styles. toHtml walks the runs in order, collects
 * neighbours with equal styleOf results into one piece and writes that piece when the style
 * changes.
 */
#include "highlightedcode.h"

#include <QTextCharFormat>

namespace ploq::formatting {

namespace {

// Properties the format does not carry add nothing, so an unstyled run gives an empty string and
// toHtml writes its text without a span.
QString styleOf(const QTextCharFormat &format)
{
    QStringList parts;
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        parts << QStringLiteral("color:%1").arg(format.foreground().color().name());
    if (format.hasProperty(QTextFormat::BackgroundBrush))
        parts << QStringLiteral("background-color:%1").arg(format.background().color().name());
    if (format.hasProperty(QTextFormat::FontWeight) && format.fontWeight() >= QFont::DemiBold)
        parts << QStringLiteral("font-weight:bold");
    if (format.hasProperty(QTextFormat::FontItalic) && format.fontItalic())
        parts << QStringLiteral("font-style:italic");
    return parts.join(QLatin1Char(';'));
}

} // namespace

QString HighlightedCode::toHtml() const
{
    QString html = QStringLiteral("<div style=\"white-space:pre-wrap\">");
    // Runs that differ only in their highlight.js scope look the same: one span.
    QString style, piece;
    auto flush = [&] {
        if (piece.isEmpty())
            return;
        // Escaping happens here, after run offsets have been applied to the raw text; escaping
        // earlier would shift them, as "<" grows to four characters.
        const QString escaped = piece.toHtmlEscaped();
        html += style.isEmpty() ? escaped : QStringLiteral("<span style=\"%1\">%2</span>").arg(style, escaped);
        piece.clear();
    };
    for (const auto &run : runs) {
        const QString runStyle = styleOf(run.format);
        if (runStyle != style) {
            // Must come before the new style is stored, because flush wraps the collected text in
            // the old one.
            flush();
            style = runStyle;
        }
        piece += QStringView(text).mid(run.start, run.length);
    }
    // The last piece has no style change after it to write it out.
    flush();
    html += QLatin1String("</div>");
    return html;
}

} // namespace ploq::formatting
