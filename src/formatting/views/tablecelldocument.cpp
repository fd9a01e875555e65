#include "tablecelldocument.h"

#include "formattingfonts.h"
#include "formattingimages.h"
#include "inlineimagealignment.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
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

ColumnNeed TableCellDocument::measure()
{
    setTextWidth(0);
    m_need.minimum = idealWidth();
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

} // namespace ploq::formatting
