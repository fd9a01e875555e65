#pragma once

// The rows of an answer's table as one item: each cell's document (kept by
// the table content) is laid out at its column's width and painted into one
// picture per row, with the divider below it. One item instead of a text
// view per cell makes a table about as cheap to show as a paragraph; a row
// is painted again only when it changes, so a table that grows while the
// answer streams paints only its new rows.
//
// Only rows in or near the part of the window that shows the table have a
// picture: a row is painted when it comes within `paintMargin` of it, and
// its picture and texture go when it is twice as far, when the table is
// hidden and when it leaves the window. Likewise only rows within
// `makeMargin` have their cells' documents made and laid out; the others
// take the height their column needs promise (one line when a cell fits its
// column) until they come near. A table of thousands of rows thus holds the
// pictures and documents of a few screens at most, and shows its first rows
// as soon as it is laid out.
//
// It behaves as the cells' text views would: the mouse selects text within a
// cell (a double click selects a word), Ctrl+C copies the selection, a click
// on a link emits linkActivated, and the pointer is an I-beam over text and a
// hand over links.
//
//     TableRowsView {
//         table: root.table
//         textColor: Theme.customLabelColor
//         onLinkActivated: link => renderer.openLink(link)
//     }

#include "tablecontent.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

#include <vector>

class QTextCursor;

namespace ploq::formatting {

class TableRowsView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ploq::formatting::TableContent *table READ table WRITE setTable NOTIFY tableChanged FINAL)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor selectionColor READ selectionColor WRITE setSelectionColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor dividerColor READ dividerColor WRITE setDividerColor NOTIFY colorsChanged FINAL)
    // Height of the last body row's cells (it carries the copy button); 0
    // when the table has no body rows.
    Q_PROPERTY(qreal lastRowHeight READ lastRowHeight NOTIFY lastRowHeightChanged FINAL)
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY selectionChanged FINAL)
    Q_PROPERTY(QString hoveredLink READ hoveredLink NOTIFY hoveredLinkChanged FINAL)
public:
    // Padding around a cell's text, and the row's trailing space (the copy
    // button's place), in points.
    static constexpr qreal kCellPadding = 16;
    static constexpr qreal kTrailingSpace = 32;
    // Space between the lines of a cell, in points.
    static constexpr qreal kLineSpacing = 6;
    // Painting time per frame; rows left over are painted in the next frames.
    static constexpr int kPaintBudgetMs = 4;
    // Distance beyond the shown part within which rows are painted.
    static constexpr qreal kPaintMargin = 600;
    // Distance beyond the shown part within which rows have their documents;
    // they let them go when twice as far.
    static constexpr qreal kMakeMargin = 2 * kPaintMargin;
    // Height taken as shown when the table is in no window.
    static constexpr qreal kNoWindowHeight = 1080;

    explicit TableRowsView(QQuickItem *parent = nullptr);
    ~TableRowsView() override;

    TableContent *table() const { return m_table; }
    void setTable(TableContent *table);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QColor selectionColor() const { return m_selectionColor; }
    void setSelectionColor(const QColor &color);
    QColor dividerColor() const { return m_dividerColor; }
    void setDividerColor(const QColor &color);
    qreal lastRowHeight() const { return m_lastRowHeight; }
    QString selectedText() const;
    QString hoveredLink() const { return m_hoveredLink; }

    // Where a cell's view lies in this item (its column's width, its text's
    // height with the padding, centred in its row); empty when there is no
    // such cell.
    Q_INVOKABLE QRectF cellRect(int row, int column) const;
    // The link under a point of this item, or empty.
    Q_INVOKABLE QString linkAt(QPointF point) const;
    // Whether rows near the shown part (or in it) are still to be painted.
    bool isPaintPending(bool shownOnly = false) const;
    // Rows that hold a picture or a texture, or will at the next frame (for
    // tests and the benchmark).
    int pictureCount() const;
    bool hasPicture(int row) const;
    // Rows whose cells' documents are made (for tests and the benchmark).
    int madeRowCount() const;

signals:
    void tableChanged();
    void colorsChanged();
    void lastRowHeightChanged();
    void selectionChanged();
    void hoveredLinkChanged();
    void linkActivated(const QString &link);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void releaseResources() override;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    struct RowState
    {
        std::vector<const TableCellDocument *> documents; // as last painted
        quint64 serial = 0; // the row content its height is for
        qreal y = 0;
        qreal cellsHeight = 0; // without the divider
        bool measured = false; // its height is its documents', not a guess
        bool divider = false;
        QImage image; // painted, until the scene graph takes it as a texture
        bool paintDirty = true;
        bool textureDirty = false;
        bool near = false; // in or near the shown part: it has a picture
        bool uploaded = false; // its texture is in the scene graph
    };
    struct Hit
    {
        int row = -1;
        int column = -1;
        QPointF point; // in the cell document's coordinates
        bool valid() const { return row >= 0; }
    };
    struct Selection
    {
        int row = -1;
        int column = -1;
        const TableCellDocument *document = nullptr;
        int anchor = 0;
        int position = 0;
    };

    void relayout();
    static int guessLines(const TableRowsModel::Row &row, const QList<qreal> &widths);
    qreal linesHeight(int lines);
    bool makeNearDocuments(const QRectF &shown);
    void keepInView(size_t anchor, qreal anchorY, const QRectF &shown);
    void paintRow(size_t row, qreal dpr);
    void repaintAll();
    void continueNextFrame();
    QRectF shownRect() const;
    void onFrame();
    void dropPictures();
    TableCellDocument *documentAt(int row, int column) const;
    qreal cellTextTop(size_t row, const TableCellDocument *document) const;
    Hit hitAt(QPointF point, int onlyRow = -1, int onlyColumn = -1) const;
    int cursorPosition(const Hit &hit) const;
    void setSelection(const Selection &selection);
    void clearSelection();
    void setHoveredLink(const QString &link);
    void copySelection() const;
    QTextCursor selectionCursor() const;

    QPointer<TableContent> m_table;
    QColor m_textColor = Qt::black;
    QColor m_selectionColor = QColor(0, 120, 215, 90);
    QColor m_dividerColor = Qt::lightGray;
    std::vector<qreal> m_columnX; // left of each column, then the right of the last
    std::vector<RowState> m_rows;
    qreal m_paintedWidth = -1;
    qreal m_paintedDpr = 0;
    qreal m_lastRowHeight = 0;
    QList<qreal> m_laidOutWidths; // the column widths the rows' heights are for
    qreal m_oneLine = -1; // a one-line row's cells, learned from a made one
    qreal m_guessedOneLine = -1; // the one the rows' guesses were made with
    bool m_polishing = false;
    bool m_nodesReset = false; // every row's picture goes to the scene graph again

    Selection m_selection;
    bool m_selecting = false;
    QString m_pressedLink;
    QString m_hoveredLink;
    QMetaObject::Connection m_nextFrame;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_frame;
    QRectF m_lastShown;
};

} // namespace ploq::formatting
