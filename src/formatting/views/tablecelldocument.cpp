#include "tablecelldocument.h"

#include "formattingfonts.h"
#include "formattingimages.h"
#include "inlineimagealignment.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTextOption>
#include <QUrl>

#include <cmath>

namespace ploq::formatting {

TableCellDocument::TableCellDocument(const QString &html, QObject *parent)
    : QTextDocument(parent)
    , m_html(html)
{
    setUndoRedoEnabled(false);
    setDocumentMargin(0);
    setDefaultFont(FormattingFonts::textFont(kPixelSize));
    setHtml(html);
    InlineImageAlignment::apply(this);
}

// The minimum is measured at word wraps: wrapping anywhere, a zero width
// breaks inside the longest word.
ColumnNeed TableCellDocument::measure()
{
    QTextOption option = defaultTextOption();
    const QTextOption::WrapMode wrap = option.wrapMode();
    option.setWrapMode(QTextOption::WordWrap);
    setDefaultTextOption(option);
    setTextWidth(0);
    m_need.minimum = idealWidth();
    option.setWrapMode(wrap);
    setDefaultTextOption(option);
    setTextWidth(-1);
    m_need.natural = idealWidth();
    return m_need;
}

void TableCellDocument::setNeed(const ColumnNeed &need)
{
    m_need = need;
}

// Words stay whole, unless the column is narrower than the longest one:
// then it breaks anywhere, as a wrapping text view breaks it.
bool TableCellDocument::setWidth(qreal width)
{
    width = std::max<qreal>(0, width);
    const auto wrap = width + 0.5 < m_need.minimum ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap;
    if (textWidth() == width && defaultTextOption().wrapMode() == wrap)
        return false;
    if (defaultTextOption().wrapMode() != wrap) {
        QTextOption option = defaultTextOption();
        option.setWrapMode(wrap);
        setDefaultTextOption(option);
    }
    setTextWidth(width);
    return true;
}

qreal TableCellDocument::textHeight() const
{
    if (isEmpty())
        return std::ceil(QFontMetricsF(defaultFont()).height());
    return documentLayout()->documentSize().height();
}

QVariant TableCellDocument::loadResource(int type, const QUrl &name)
{
    if (type == QTextDocument::ImageResource && name.scheme() == QLatin1String("image")
        && name.host() == QLatin1String(FormattingImages::kProviderName)) {
        const QImage image = FormattingImages::instance().image(name.path().mid(1));
        if (!image.isNull())
            return image;
    }
    return QTextDocument::loadResource(type, name);
}

int CellMeasure::fontFor(const TextStyle &style)
{
    // As the cell's rich text sets it: its size in whole pixels over the
    // document's default font.
    const Key key {style.size > 0 ? qreal(std::max(1, qRound(style.size))) : qreal(TableCellDocument::kPixelSize),
                   style.weight > 0 ? style.weight : 400, style.italic};
    for (size_t i = 0; i < m_fonts.size(); ++i) {
        if (m_fonts[i].first == key)
            return int(i);
    }
    QFont font = FormattingFonts::textFont(key.size, key.weight, key.italic);
    m_fonts.push_back({key, Font {font, QFontMetricsF(font), {}}});
    return int(m_fonts.size()) - 1;
}

qreal CellMeasure::width(int font, const QString &text)
{
    Font &f = m_fonts[size_t(font)].second;
    const auto known = f.widths.constFind(text);
    if (known != f.widths.constEnd())
        return *known;
    const qreal w = f.metrics.horizontalAdvance(text);
    f.widths.insert(text, w);
    return w;
}

// ASCII letters, digits and spaces, with points and commas only inside
// numbers: a line of these breaks after its runs of spaces and nowhere else.
bool CellMeasure::breaksOnlyAtSpaces(const QString &text)
{
    const auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || digit(c) || c == u' ')
            continue;
        if ((c == u'.' || c == u',') && i > 0 && i + 1 < n && digit(text.at(i - 1).unicode())
            && digit(text.at(i + 1).unicode()))
            continue;
        return false;
    }
    return true;
}

std::optional<ColumnNeed> CellMeasure::need(const RunItems &cell)
{
    struct Run
    {
        qsizetype start;
        int font;
    };
    struct Line
    {
        QString text;
        std::vector<Run> runs;
    };
    std::vector<Line> lines(1);
    for (const RunItem &item : cell) {
        switch (item.kind) {
        case RunItem::Kind::Text: {
            if (item.style.emoji)
                return std::nullopt;
            const int font = fontFor(item.style);
            Line &line = lines.back();
            if (line.runs.empty() || line.runs.back().font != font)
                line.runs.push_back({line.text.size(), font});
            line.text += item.text;
            break;
        }
        case RunItem::Kind::Newline:
            lines.emplace_back();
            break;
        case RunItem::Kind::Spacer: // a zero-width character
            break;
        case RunItem::Kind::Math:
        case RunItem::Kind::Divider:
            return std::nullopt;
        }
    }
    ColumnNeed need;
    for (const Line &line : lines) {
        // The width of text[from, to) in the fonts of its runs.
        const auto measure = [&](qsizetype from, qsizetype to) {
            qreal w = 0;
            for (size_t r = 0; r < line.runs.size() && from < to; ++r) {
                const qsizetype end = r + 1 < line.runs.size() ? line.runs[r + 1].start : line.text.size();
                if (end <= from)
                    continue;
                const qsizetype pieceEnd = std::min(end, to);
                w += width(line.runs[r].font, line.text.mid(from, pieceEnd - from));
                from = pieceEnd;
            }
            return w;
        };
        // Unbreakable pieces: the text between two places a line may break,
        // without the white space it ends in (that hangs past a line's end).
        // The line's width sums its words measured whole (a word may break
        // inside, after a slash or a hyphen, and keeps its kerning there) and
        // the spaces between them, but the ones it ends in.
        // Plain words and numbers break only after their spaces: no need to
        // ask the line breaking rules.
        const bool simple = breaksOnlyAtSpaces(line.text);
        std::optional<QTextBoundaryFinder> breaks;
        if (!simple)
            breaks.emplace(QTextBoundaryFinder::Line, line.text);
        const auto nextBreak = [&](qsizetype from) {
            if (!simple)
                return breaks->toNextBoundary();
            qsizetype to = from;
            while (to < line.text.size() && line.text.at(to) != u' ')
                ++to;
            while (to < line.text.size() && line.text.at(to) == u' ')
                ++to;
            return to;
        };
        qreal natural = 0;
        qsizetype from = 0, word = 0;
        while (from < line.text.size()) {
            qsizetype to = nextBreak(from);
            if (to < 0 || to > line.text.size())
                to = line.text.size();
            if (to <= from)
                break;
            qsizetype ink = to;
            while (ink > from && line.text.at(ink - 1).isSpace())
                --ink;
            const qreal piece = measure(from, ink);
            need.minimum = std::max(need.minimum, piece);
            if (ink < to || to == line.text.size()) {
                natural += (word == from ? piece : measure(word, ink)) + (to < line.text.size() ? measure(ink, to) : 0);
                word = to;
            }
            from = to;
        }
        need.natural = std::max(need.natural, natural);
    }
    return need;
}

} // namespace ploq::formatting
