#pragma once

// The rich text of one table cell, laid out in the table's font. The table
// keeps one per cell: it measures the cell's column needs once, is laid out
// again only when its column width changes, and is painted by the table item.
// Formula images ("image://ploqformat/...") come from the formatting image
// store, aligned on the text's baseline as in the answer's text views.

#include "pieces.h"
#include "tablecolumns.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QTextDocument>

#include <optional>
#include <vector>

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

// The column needs of cells from their items' text metrics, without laying
// out a document: a line's width is the sum of its unbreakable pieces (its
// words with their spaces), each measured once per font, so a table of
// thousands of rows is measured in a few milliseconds. The results are those
// a cell's document measures. One per table: its widths are kept while the
// table lives.
class CellMeasure
{
public:
    // None for cells that only a laid-out document measures (formulas,
    // colour emoji, images).
    std::optional<ColumnNeed> need(const RunItems &cell);

private:
    static bool breaksOnlyAtSpaces(const QString &text);
    struct Font
    {
        QFont font;
        QFontMetricsF metrics;
        QHash<QString, qreal> widths;
    };
    struct Key
    {
        qreal size;
        int weight;
        bool italic;
        friend bool operator==(const Key &, const Key &) = default;
    };
    int fontFor(const TextStyle &style);
    qreal width(int font, const QString &text);

    std::vector<std::pair<Key, Font>> m_fonts;
};

} // namespace ploq::formatting
