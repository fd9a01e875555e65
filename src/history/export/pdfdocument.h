#pragma once

#include "styledtext.h"

#include <QImage>
#include <QList>
#include <QSizeF>
#include <variant>

class QIODevice;
namespace PdfUnicode {
struct FaceUse;
}

// An A4 PDF assembled from styled text, vertical space, centred images and
// plain text, laid out by QTextDocument and drawn through QPdfWriter. Sizes
// are in points. Text in any script comes out: glyphs missing from the export
// font are taken from fallback fonts, and every font used is embedded.
class ExportPdfDocument
{
public:
    enum class Alignment { Left, Centre };

    static constexpr qreal kPageMarginPt = 40;

    void addStyledText(const StyledText &text, Alignment alignment = Alignment::Left);
    void addSpace(qreal points);
    // Drawn centred at `size`; an image taller than a page is scaled down to fit.
    void addImage(const QImage &image, const QSizeF &size);
    void addPlainText(const QString &text, Alignment alignment);

    bool isEmpty() const { return m_elements.isEmpty(); }

    // Writes the PDF to an open device; false with `error` set when drawing
    // fails.
    bool generate(QIODevice *device, QString *error) const;

    // The family used for text runs: the desktop's sans-serif face.
    static QString fontFamily();
    // The families text runs are drawn with, in order: the text face, then an
    // emoji face with outline glyphs (when installed). A colour emoji face has
    // bitmaps a PDF cannot carry: its emoji would come out blank.
    static QStringList fontFamilies();

private:
    bool draw(QIODevice *device, QString *error, PdfUnicode::FaceUse *emojiUse) const;

    struct Text
    {
        StyledText text;
        Alignment alignment;
    };
    struct Space
    {
        qreal points;
    };
    struct Image
    {
        QImage image;
        QSizeF size;
    };
    QList<std::variant<Text, Space, Image>> m_elements;
};
