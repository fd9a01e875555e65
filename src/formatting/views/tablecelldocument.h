#pragma once

// The rich text of one table cell, laid out in the table's font. The table
// keeps one per cell: it measures the cell's column needs once, is laid out
// again only when its column width changes, and is painted by the table item.
// Formula images ("image://ploqformat/...") come from the formatting image
// store, aligned on the text's baseline as in the answer's text views.

#include "tablecolumns.h"

#include <QTextDocument>

namespace ploq::formatting {

class TableCellDocument : public QTextDocument
{
    Q_OBJECT
public:
    static constexpr int kPixelSize = 13;

    explicit TableCellDocument(const QString &html, QObject *parent = nullptr);

    const QString &html() const { return m_html; }
    // Measures its natural width (one line) and minimum width (its longest
    // word), or takes them from a cell of the same text.
    ColumnNeed measure();
    void setNeed(const ColumnNeed &need);
    const ColumnNeed &need() const { return m_need; }
    // Lays the text out at `width`; returns whether its layout changed.
    bool setWidth(qreal width);
    // The height of its text at the current width (one line when empty, as a
    // text view shows it).
    qreal textHeight() const;

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    QString m_html;
    ColumnNeed m_need;
};

} // namespace ploq::formatting
