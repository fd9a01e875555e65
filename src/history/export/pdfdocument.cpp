#include "pdfdocument.h"

#include "pdfunicode.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QIODevice>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextObjectInterface>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace {

// Fine enough that text metrics are not rounded to visible steps.
constexpr int kResolution = 600;
// Room a line needs around an image beyond the image itself.
constexpr qreal kLineAllowancePt = 24;

// QPdfWriter states page sizes in whole points; A4 is 595.28 x 841.89. The
// box is written with fixed decimals, so the exact size fits in its place
// and no object moves.
void setExactA4(QByteArray &pdf)
{
    static const QByteArray rounded("/MediaBox [0 0 595.000000 842.000000]");
    static const QByteArray exact("/MediaBox [0 0 595.280000 841.890000]");
    static_assert(sizeof("/MediaBox [0 0 595.000000 842.000000]") == sizeof("/MediaBox [0 0 595.280000 841.890000]"));
    pdf.replace(rounded, exact);
}

QFont::Weight fontWeight(ExportTextStyle::Weight weight)
{
    switch (weight) {
    case ExportTextStyle::Weight::Medium:
        return QFont::Medium;
    case ExportTextStyle::Weight::Bold:
        return QFont::Bold;
    case ExportTextStyle::Weight::Regular:
        break;
    }
    return QFont::Normal;
}

QColor grayText()
{
    return QColor(142, 142, 147);
}

// Draws images at exactly the size their format gives in device pixels; Qt's
// own handler rescales by the screen's resolution.
class ExactImageHandler : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    QSizeF intrinsicSize(QTextDocument *, int, const QTextFormat &format) override
    {
        const QTextImageFormat image = format.toImageFormat();
        return QSizeF(image.width(), image.height());
    }
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *doc, int, const QTextFormat &format) override
    {
        const QImage image
            = doc->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name())).value<QImage>();
        if (!image.isNull()) {
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->drawImage(rect, image);
        }
    }
};

// Records the emoji face's glyphs in the order the writer meets them, with
// the characters they draw, so the file's character map can be completed.
void noteEmojiGlyphs(const QTextBlock &block, const QTextLine &line, PdfUnicode::FaceUse *use)
{
    const QStringList families = ExportPdfDocument::fontFamilies();
    if (!use || families.size() < 2)
        return;
    // A block's layout holds no text of its own: the block has it.
    const QString text = block.text().mid(line.textStart(), line.textLength());
    // Runs come grouped by font (a bold emoji after the plain ones); the line
    // draws them from left to right.
    QList<QPair<qreal, quint32>> placed;
    for (const QGlyphRun &run : block.layout()->glyphRuns(line.textStart(), line.textLength())) {
        const QRawFont font = run.rawFont();
        if (font.familyName() != families.last())
            continue;
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
            placed.append({positions[i].x(), glyphs[i]});
        for (const char32_t c : text.toUcs4()) {
            const QList<quint32> drawn = font.glyphIndexesForString(QString::fromUcs4(&c, 1));
            if (drawn.isEmpty() || drawn.first() == 0 || !glyphs.contains(drawn.first()))
                continue;
            (c > 0xFFFF ? use->wideCharacters : use->narrowCharacters).insert(drawn.first(), c);
        }
    }
    std::stable_sort(placed.begin(), placed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[x, glyph] : std::as_const(placed)) {
        if (!use->glyphOrder.contains(glyph))
            use->glyphOrder.append(glyph);
    }
}

class Composer
{
public:
    explicit Composer(QTextDocument &doc, qreal pixelsPerPoint)
        : m_cursor(&doc)
        , m_scale(pixelsPerPoint)
    {
        m_base.setFontFamilies(ExportPdfDocument::fontFamilies());
        m_base.setFontPointSize(12);
        m_base.setFontWeight(QFont::Normal);
        m_base.setForeground(Qt::black);
    }

    // Every element starts on a block of its own.
    void startBlock(Qt::Alignment alignment, const QTextBlockFormat &extra = {})
    {
        QTextBlockFormat format = extra;
        format.setAlignment(alignment);
        if (m_first) {
            m_cursor.setBlockFormat(format);
            m_cursor.setBlockCharFormat(m_base);
            m_first = false;
        } else {
            m_cursor.insertBlock(format, m_base);
        }
        m_alignment = alignment;
    }

    void text(const StyledText &text)
    {
        for (const ExportRun &run : text.runs()) {
            const QTextCharFormat format = charFormat(run.style);
            const QStringList pieces = run.text.split(u'\n');
            for (qsizetype i = 0; i < pieces.size(); ++i) {
                if (i > 0) {
                    QTextBlockFormat block;
                    block.setAlignment(m_alignment);
                    m_cursor.insertBlock(block, format);
                }
                if (!pieces[i].isEmpty())
                    insertWithEmoji(pieces[i], format);
            }
        }
    }

    void space(qreal points)
    {
        QTextBlockFormat format;
        format.setLineHeight(points * m_scale, QTextBlockFormat::FixedHeight);
        startBlock(Qt::AlignLeft, format);
    }

    void image(QTextDocument &doc, const QImage &image, QSizeF size, int index)
    {
        startBlock(Qt::AlignHCenter);
        const QUrl name(QStringLiteral("export-image:%1").arg(index));
        doc.addResource(QTextDocument::ImageResource, name, image);
        QTextImageFormat format;
        format.setName(name.toString());
        format.setWidth(size.width() * m_scale);
        format.setHeight(size.height() * m_scale);
        m_cursor.insertImage(format);
    }

private:
    static bool isEmoji(char32_t c)
    {
        return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || c == 0xFE0F || c == 0x200D
            || (c >= 0x2B00 && c <= 0x2BFF);
    }

    // Emoji go in the outline emoji face explicitly: left to the font
    // fallback they may land in a colour face the PDF cannot carry.
    void insertWithEmoji(const QString &text, const QTextCharFormat &format)
    {
        const QStringList families = ExportPdfDocument::fontFamilies();
        if (families.size() < 2) {
            m_cursor.insertText(text, format);
            return;
        }
        QTextCharFormat emojiFormat = format;
        emojiFormat.setFontFamilies(QStringList {families.last()});
        qsizetype start = 0;
        bool emoji = false;
        for (qsizetype i = 0; i < text.size();) {
            const char32_t c = QStringView(text).mid(i).toUcs4().value(0);
            const qsizetype width = QChar::requiresSurrogates(c) ? 2 : 1;
            const bool thisEmoji = isEmoji(c);
            if (i > start && thisEmoji != emoji) {
                m_cursor.insertText(text.mid(start, i - start), emoji ? emojiFormat : format);
                start = i;
            }
            emoji = thisEmoji;
            i += width;
        }
        if (start < text.size())
            m_cursor.insertText(text.mid(start), emoji ? emojiFormat : format);
    }

    QTextCharFormat charFormat(const std::optional<ExportTextStyle> &style) const
    {
        QTextCharFormat format = m_base;
        if (style) {
            format.setFontPointSize(style->pointSize);
            format.setFontWeight(fontWeight(style->weight));
            if (style->gray)
                format.setForeground(grayText());
        }
        return format;
    }

    QTextCursor m_cursor;
    QTextCharFormat m_base;
    qreal m_scale;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_first = true;
};

} // namespace

QString ExportPdfDocument::fontFamily()
{
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        for (const QString &candidate : {QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")}) {
            if (families.contains(candidate))
                return candidate;
        }
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

QStringList ExportPdfDocument::fontFamilies()
{
    static const QStringList families = [] {
        QStringList list {fontFamily()};
        const QStringList installed = QFontDatabase::families();
        for (const QString &emoji : {QStringLiteral("Symbola"), QStringLiteral("Noto Emoji")}) {
            if (installed.contains(emoji)) {
                list.append(emoji);
                break;
            }
        }
        return list;
    }();
    return families;
}

void ExportPdfDocument::addStyledText(const StyledText &text, Alignment alignment)
{
    m_elements.append(Text {text, alignment});
}

void ExportPdfDocument::addSpace(qreal points)
{
    m_elements.append(Space {points});
}

void ExportPdfDocument::addImage(const QImage &image, const QSizeF &size)
{
    m_elements.append(Image {image, size});
}

void ExportPdfDocument::addPlainText(const QString &text, Alignment alignment)
{
    StyledText styled;
    styled.append(text);
    m_elements.append(Text {styled, alignment});
}

bool ExportPdfDocument::generate(QIODevice *device, QString *error) const
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    PdfUnicode::FaceUse emojiUse;
    if (!draw(&buffer, error, &emojiUse))
        return false;
    setExactA4(pdf);
    const QStringList families = fontFamilies();
    if (families.size() > 1)
        PdfUnicode::addWideCharacters(pdf, QString(families.last()).remove(u' ').toLatin1(), emojiUse);
    if (device->write(pdf) != pdf.size()) {
        *error = device->errorString();
        return false;
    }
    return true;
}

bool ExportPdfDocument::draw(QIODevice *device, QString *error, PdfUnicode::FaceUse *emojiUse) const
{
    QPdfWriter writer(device);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kPageMarginPt, kPageMarginPt, kPageMarginPt, kPageMarginPt),
                                     QPageLayout::Point));
    writer.setCreator(QString());

    const qreal scale = kResolution / 72.0;
    const QSizeF page(writer.width(), writer.height());

    // Content first, then one layout: a layout that exists while text goes
    // in is redone at every insertion.
    QTextDocument doc;
    doc.setDocumentMargin(0);
    {
        QFont font;
        font.setFamilies(fontFamilies());
        font.setPointSizeF(12);
        doc.setDefaultFont(font);
    }
    Composer composer(doc, scale);
    int imageIndex = 0;
    for (const auto &element : m_elements) {
        if (const auto *text = std::get_if<Text>(&element)) {
            composer.startBlock(text->alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
            composer.text(text->text);
        } else if (const auto *space = std::get_if<Space>(&element)) {
            composer.space(space->points);
        } else if (const auto *image = std::get_if<Image>(&element)) {
            // A picture taller than a page would be cut; it gets a page of its
            // own instead, with room for the line it stands on.
            QSizeF size = image->size;
            const qreal tallestPt = page.height() / scale - kLineAllowancePt;
            if (size.height() > tallestPt && size.height() > 0)
                size = size * (tallestPt / size.height());
            composer.image(doc, image->image, size, imageIndex++);
        }
    }

    ExactImageHandler images;
    doc.documentLayout()->registerHandler(QTextFormat::ImageObject, &images);
    doc.documentLayout()->setPaintDevice(&writer);
    doc.setPageSize(page);

    QPainter painter;
    if (!painter.begin(&writer)) {
        *error = QStringLiteral("The PDF could not be started.");
        return false;
    }
    // Lines are drawn one by one on the page the layout put them: a block
    // that crosses a page break would otherwise be drawn whole on both pages,
    // and its hidden lines would still be read as text there.
    struct PlacedLine
    {
        QTextBlock block;
        QTextLayout *layout;
        int line;
    };
    QList<QList<PlacedLine>> pages(1);
    doc.pageCount(); // lays out the whole document; layout is lazy otherwise
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const qreal top = layout->position().y() + layout->lineAt(i).y();
            const int p = qMax(0, int(std::floor((top + 1) / page.height())));
            while (pages.size() <= p)
                pages.append(QList<PlacedLine>());
            pages[p].append({block, layout, i});
        }
    }
    for (qsizetype p = 0; p < pages.size(); ++p) {
        if (p > 0 && !writer.newPage()) {
            *error = QStringLiteral("A new PDF page could not be started.");
            return false;
        }
        painter.setPen(Qt::black);
        for (const PlacedLine &placed : pages[p]) {
            const QTextLine line = placed.layout->lineAt(placed.line);
            noteEmojiGlyphs(placed.block, line, emojiUse);
            line.draw(&painter, placed.layout->position() - QPointF(0, p * page.height()));
        }
    }
    if (!painter.end()) {
        *error = QStringLiteral("The PDF could not be finished.");
        return false;
    }
    return true;
}

#include "pdfdocument.moc"
