/*
 * Turns runs and pieces into plain strings. describePieces() writes one line per piece and takes a
 * text piece's content from runPlainText(). It escapes line feeds and tabs, so that code or text
 * of several lines cannot break that form.
 */
#include "pieces.h"

namespace ploq::formatting {

QString runPlainText(const RunItems &items)
{
    QString out;
    for (const RunItem &item : items) {
        switch (item.kind) {
        case RunItem::Kind::Text:
            out += item.text;
            break;
        case RunItem::Kind::Newline:
            out += QLatin1Char('\n');
            break;
        case RunItem::Kind::Math:
            out += QLatin1Char('$') + item.text + QLatin1Char('$');
            break;
        case RunItem::Kind::Divider:
            out += QStringLiteral("[divider]");
            break;
        // A spacer only shapes the layout, so it leaves no trace in the text.
        case RunItem::Kind::Spacer:
            break;
        }
    }
    return out;
}

QString describePieces(const Pieces &pieces)
{
    QString out;
    const auto escaped = [](QString s) {
        return s.replace(QLatin1Char('\n'), QStringLiteral("\\n")).replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    };
    for (const PiecePtr &p : pieces) {
        switch (p->kind) {
        case Piece::Kind::Text:
            // A later segment with line spacing starts with "text+ spaced". The values go into a
            // single arg() call, so a sequence such as %1 inside the text is not replaced by a
            // later value.
            out += QStringLiteral("text%1%2 \"%3\"\n")
                       .arg(p->continuesRun ? QStringLiteral("+") : QString(),
                            p->lineSpacing ? QStringLiteral(" spaced") : QString(), escaped(runPlainText(p->items)));
            break;
        case Piece::Kind::Code:
            out += QStringLiteral("code %1 \"%2\"\n").arg(p->language.value_or(QStringLiteral("-")), escaped(p->code));
            break;
        case Piece::Kind::Table:
            out += QStringLiteral("table \"%1\"\n").arg(escaped(p->table ? p->table->copyText : QString()));
            break;
        case Piece::Kind::Math:
            out += QStringLiteral("math \"%1\"\n").arg(escaped(p->tex));
            break;
        }
    }
    return out;
}

} // namespace ploq::formatting
