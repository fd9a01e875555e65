/*
 * Draws a table's rows as one Qt Quick item, each row painted into an image that becomes a
 * texture. Table and width changes go to relayout(), which sets every row's place and height;
 * updatePolish() then makes documents near the shown part and paints the rows marked paintDirty,
 * and updatePaintNode() turns the images into scene graph nodes. The three share m_rows, whose
 * flags say what is left to do for a row. RowState and Selection hold raw document pointers, so a
 * relayout() has to follow whenever documents are made or let go. The input handlers work on one
 * cell at a time and repaint through setSelection().
 */
#include "tablerowsview.h"

#include "tablecelldocument.h"
#include "tablecontent.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGNode>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ploq::formatting {

namespace {

// One picture per row; the textures are the node's, made and deleted on the
// scene graph's side.
// A transform node, not a plain one: the software renderer finds the
// transform of a node added later through its parent's recorded state, and
// it records none for a plain node, so rows that joined in a later frame
// were drawn at the window's origin.
class RowsNode : public QSGTransformNode
{
public:
    struct Entry
    {
        QSGImageNode *node = nullptr;
        QSGTexture *texture = nullptr;
    };

    // The base class deletes the child nodes with the tree, but a texture set on an image node
    // stays with its maker by default, so the entries' textures are deleted here.
    ~RowsNode() override
    {
        for (Entry &e : entries)
            delete e.texture;
    }

    // Takes the node out of the tree before its texture is deleted, so no node is left pointing at
    // a deleted texture. The entry is reset and can be filled again; dropping an empty one does
    // nothing.
    void drop(Entry &e)
    {
        if (e.node) {
            removeChildNode(e.node);
            delete e.node;
        }
        delete e.texture;
        e = Entry();
    }

    std::vector<Entry> entries;
};

} // namespace

TableRowsView::TableRowsView(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph does not call updatePaintNode() and nothing is drawn.
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setCursor(Qt::IBeamCursor);
}

TableRowsView::~TableRowsView()
{
    disconnect(m_frame);
}

void TableRowsView::setTable(TableContent *table)
{
    if (table == m_table)
        return;
    // The old table may live on, so its signals and its row model's must be cut, or they would lay
    // out the new table's rows.
    if (m_table) {
        disconnect(m_table, nullptr, this, nullptr);
        disconnect(m_table->rows(), nullptr, this, nullptr);
    }
    m_table = table;
    // The selection and m_rows hold raw pointers to the old table's documents. The rows' heights
    // must go too: relayout() keeps the height of an unmade row whose serial is unchanged, and a
    // row of the new table could carry the same serial.
    clearSelection();
    m_rows.clear();
    if (m_table) {
        QAbstractItemModel *rows = m_table->rows();
        connect(rows, &QAbstractItemModel::rowsInserted, this, &TableRowsView::relayout);
        connect(rows, &QAbstractItemModel::rowsRemoved, this, &TableRowsView::relayout);
        connect(rows, &QAbstractItemModel::dataChanged, this, &TableRowsView::relayout);
        connect(rows, &QAbstractItemModel::modelReset, this, &TableRowsView::relayout);
        connect(m_table, &TableContent::columnWidthsChanged, this, &TableRowsView::relayout);
        // Its documents are gone with it (the guard reads null by now).
        connect(m_table, &QObject::destroyed, this, [this] {
            m_selection = Selection();
            relayout();
            emit tableChanged();
        });
    }
    relayout();
    emit tableChanged();
}

void TableRowsView::setTextColor(const QColor &color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    repaintAll();
    emit colorsChanged();
}

void TableRowsView::setSelectionColor(const QColor &color)
{
    if (color == m_selectionColor)
        return;
    m_selectionColor = color;
    // Only the selected row is painted with this colour, so the other pictures stay as they are.
    if (m_selection.row >= 0 && size_t(m_selection.row) < m_rows.size()) {
        m_rows[size_t(m_selection.row)].paintDirty = true;
        polish();
    }
    emit colorsChanged();
}

void TableRowsView::setDividerColor(const QColor &color)
{
    if (color == m_dividerColor)
        return;
    m_dividerColor = color;
    repaintAll();
    emit colorsChanged();
}

void TableRowsView::componentComplete()
{
    QQuickItem::componentComplete();
    relayout();
}

void TableRowsView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // relayout() sets the implicit height, which can change the item's height and lead back here,
    // so a change of height alone must not lay out again.
    if (newGeometry.width() != oldGeometry.width())
        relayout();
}

void TableRowsView::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // updatePolish() does nothing while the item is hidden, so the rows are asked for again when
    // it shows.
    if (change == ItemVisibleHasChanged) {
        if (value.boolValue)
            polish();
        else
            dropPictures();
    }
    if (change == ItemSceneChange) {
        // The connection to the old window is cut first, so only the current window's frames drive
        // onFrame(). Textures belong to one window's scene graph, so all rows have to be painted
        // again for the new one.
        disconnect(m_frame);
        m_window = value.window;
        // Scrolling moves the table under the window without telling it.
        if (m_window)
            m_frame = connect(m_window, &QQuickWindow::afterAnimating, this, &TableRowsView::onFrame);
        dropPictures();
        repaintAll();
    }
    if (change == ItemDevicePixelRatioHasChanged)
        repaintAll();
}

// The part of the table the window shows, cut to the enclosing Flickables.
QRectF TableRowsView::shownRect() const
{
    if (!window())
        return QRectF(0, 0, width(), kNoWindowHeight);
    // In this item's coordinates, so the top is negative while the table begins below the window's
    // top edge. Only top and bottom are cut to the Flickables, since rows are chosen by height
    // alone.
    QRectF r = mapRectFromScene(QRectF(0, 0, window()->width(), window()->height()));
    for (QQuickItem *p = parentItem(); p; p = p->parentItem()) {
        if (p->inherits("QQuickFlickable")) {
            const QRectF f = mapRectFromItem(p, QRectF(0, 0, p->width(), p->height()));
            r.setTop(std::max(r.top(), f.top()));
            r.setBottom(std::min(r.bottom(), f.bottom()));
        }
    }
    return r;
}

// Once per frame (none at rest): a scroll brings other rows near.
void TableRowsView::onFrame()
{
    if (!isVisible() || m_rows.empty())
        return;
    // The signal comes before the window polishes its items, so the rows a scroll brings in can be
    // painted in the same frame. An unchanged rectangle ends here, which keeps idle frames cheap.
    const QRectF shown = shownRect();
    if (shown == m_lastShown)
        return;
    m_lastShown = shown;
    polish();
}

// Forgets every picture; the textures go at the next sync.
void TableRowsView::dropPictures()
{
    bool any = false;
    for (RowState &row : m_rows) {
        any = any || row.near || !row.image.isNull();
        row.image = QImage();
        row.textureDirty = false;
        // A near row's picture may exist only as a texture, which goes once near is false. Without
        // paintDirty the row would come back empty.
        if (row.near)
            row.paintDirty = true;
        row.near = false;
    }
    if (any)
        update();
}

bool TableRowsView::hasPicture(int row) const
{
    if (row < 0 || size_t(row) >= m_rows.size())
        return false;
    const RowState &r = m_rows[size_t(row)];
    // The image is null once it has been uploaded, so near has to be asked as well.
    return r.near || !r.image.isNull();
}

int TableRowsView::madeRowCount() const
{
    if (!m_table)
        return 0;
    const auto &rows = m_table->rowData();
    return int(std::count_if(rows.begin(), rows.end(), [](const auto &r) { return !r.documents.empty(); }));
}

int TableRowsView::pictureCount() const
{
    return int(
        std::count_if(m_rows.begin(), m_rows.end(), [](const RowState &r) { return r.near || !r.image.isNull(); }));
}

TableCellDocument *TableRowsView::documentAt(int row, int column) const
{
    if (!m_table || row < 0 || column < 0)
        return nullptr;
    const auto &rows = m_table->rowData();
    // A row whose documents are not made has an empty list, so its cells give null here just as
    // cells outside the table do.
    if (size_t(row) >= rows.size() || size_t(column) >= rows[size_t(row)].documents.size())
        return nullptr;
    return rows[size_t(row)].documents[size_t(column)].get();
}

// Lays the cells out at their columns' widths and places the rows; rows
// whose cells or size changed are painted again before the next frame.
void TableRowsView::relayout()
{
    // Done even before the component is complete, because the rows' document pointers must not
    // outlive the table.
    if (!m_table)
        m_rows.clear();
    if (!isComponentComplete())
        return;
    if (!m_table || width() <= 0) {
        m_rows.clear();
        m_columnX.clear();
        setImplicitHeight(0);
        if (m_lastRowHeight != 0) {
            m_lastRowHeight = 0;
            emit lastRowHeightChanged();
        }
        // Lets updatePaintNode() drop the nodes of the rows that are gone.
        update();
        return;
    }
    // The cells share the row without its trailing space. (A change of the
    // column widths comes back here first; this pass then changes nothing.)
    const qreal available = std::max<qreal>(0, width() - kTrailingSpace);
    m_table->setAvailableWidth(available);

    const QList<qreal> widths = m_table->columnWidths();
    // One entry more than there are columns: widths of 100 and 150 give 0, 100, 250, so column c
    // spans entries c to c + 1.
    m_columnX.assign(size_t(widths.size()) + 1, 0);
    for (qsizetype c = 0; c < widths.size(); ++c)
        m_columnX[size_t(c) + 1] = m_columnX[size_t(c)] + widths[c];

    const auto &rows = m_table->rowData();
    // A picture is as wide as the item, so a new width makes every row's picture out of date, even
    // where its text wraps as before.
    const bool resized = m_paintedWidth != width();
    // Either change voids the heights kept for unmade rows. A line height learned in the loop
    // below differs from m_guessedOneLine at the next pass, and the rows guessed with the old one
    // are then guessed again.
    const bool columnsChanged = widths != m_laidOutWidths || m_guessedOneLine != m_oneLine;
    m_paintedWidth = width();
    m_laidOutWidths = widths;
    m_guessedOneLine = m_oneLine;
    m_rows.resize(rows.size());
    qreal y = 0;
    bool dirty = false;
    bool learned = false;
    for (size_t r = 0; r < rows.size(); ++r) {
        const TableRowsModel::Row &row = rows[r];
        RowState &state = m_rows[r];
        bool changed = resized || state.divider != row.divider || state.documents.size() != row.documents.size();
        qreal cellsHeight = 0;
        state.documents.resize(row.documents.size());
        if (!row.documents.empty()) {
            for (size_t c = 0; c < row.documents.size(); ++c) {
                TableCellDocument *document = row.documents[c].get();
                const qreal columnWidth = c < size_t(widths.size()) ? widths[qsizetype(c)] : 0;
                // setWidth() stands first so that it runs for every cell; with changed in front,
                // the first change would short-circuit the call and leave the later cells at their
                // old width.
                changed = document->setWidth(columnWidth - 2 * kCellPadding) || changed;
                // A document that was replaced may report no change of width, so the pointers are
                // compared too.
                changed = changed || state.documents[c] != document;
                state.documents[c] = document;
                cellsHeight = std::max(cellsHeight, document->textHeight() + 2 * kCellPadding);
            }
            state.measured = true;
            // The first made body row of one line tells the others' height.
            if (!learned && !row.header && guessLines(row, widths) == 1) {
                m_oneLine = cellsHeight - 2 * kCellPadding;
                learned = true;
            }
        } else if (state.cellsHeight > 0 && !columnsChanged && state.serial == row.serial) {
            // Its documents went, or it was guessed before: that height holds.
            cellsHeight = state.cellsHeight;
        } else {
            cellsHeight = linesHeight(guessLines(row, widths)) + 2 * kCellPadding;
            state.measured = false;
        }
        state.serial = row.serial;
        // The row's y is left out on purpose: a row that only moved keeps its picture, and
        // updatePaintNode() just shifts its node.
        changed = changed || state.cellsHeight != cellsHeight;
        state.y = y;
        state.cellsHeight = cellsHeight;
        state.divider = row.divider;
        // Added to the flag, not assigned, since an earlier change may still wait to be painted.
        state.paintDirty = state.paintDirty || changed;
        dirty = dirty || state.paintDirty;
        y += cellsHeight + (row.divider ? 1 : 0);
    }

    // A selection stays while its cell keeps its document.
    if (m_selection.document && documentAt(m_selection.row, m_selection.column) != m_selection.document)
        clearSelection();

    // Zero when the table has a single row or its last row is not flagged as last.
    const qreal last = rows.size() > 1 && rows.back().last ? m_rows.back().cellsHeight : 0;
    setImplicitHeight(y);
    if (last != m_lastRowHeight) {
        m_lastRowHeight = last;
        emit lastRowHeightChanged();
    }
    // During updatePolish() no new polish is needed, because that call goes on to paint the dirty
    // rows itself.
    if (dirty && !m_polishing)
        polish();
    // Asked for even when no row is dirty, since rows may have moved or gone.
    update();
}

// A row not made yet: its cells' lines at their columns' widths, one when a
// cell's text fits its column on one line.
int TableRowsView::guessLines(const TableRowsModel::Row &row, const QList<qreal> &widths)
{
    int lines = 1;
    for (size_t c = 0; c < row.needs.size(); ++c) {
        // A column missing from widths counts as 0 wide, which makes text negative; the division
        // below therefore uses at least 1.
        const qreal text = (c < size_t(widths.size()) ? widths[qsizetype(c)] : 0) - 2 * kCellPadding;
        const qreal natural = row.needs[c].natural;
        // A column of 232 leaves 200 for text: a natural width of 200.4 still counts as one line
        // thanks to the half point of tolerance, while 450 gives 2.25, rounded up to 3 lines.
        int cellLines = natural <= text + 0.5 ? 1 : int(std::ceil(natural / std::max<qreal>(1, text)));
        if (row.items && c < row.items->size()) {
            const RunItems &items = (*row.items)[c];
            const auto breaks = std::count_if(items.begin(), items.end(),
                                              [](const RunItem &item) { return item.kind == RunItem::Kind::Newline; });
            // Two line breaks mean at least three lines, however short the text is; the larger of
            // the two counts holds.
            cellLines = std::max(cellLines, int(breaks) + 1);
        }
        lines = std::max(lines, cellLines);
    }
    return lines;
}

// The text height of `lines` lines of a cell: a line of a made body row
// whose cells fit their columns, lines apart by the cells' line spacing.
qreal TableRowsView::linesHeight(int lines)
{
    // Until a made row has told the height, a throwaway document with one letter is measured, wide
    // enough not to wrap. relayout() replaces the value once a suitable row is made.
    if (m_oneLine < 0) {
        TableCellDocument one(wrapRunHtml(QStringLiteral("x"), true));
        one.setWidth(1000);
        m_oneLine = one.textHeight();
    }
    // With a line height of 20, three lines give 60 plus two gaps of 6, so 72; relayout() adds the
    // padding of 32 for a row of 104.
    return lines * m_oneLine + kLineSpacing * (lines - 1);
}

void TableRowsView::repaintAll()
{
    // Only marks the rows: updatePolish() paints the near ones, and the others keep the mark until
    // they come near.
    for (RowState &row : m_rows)
        row.paintDirty = true;
    if (!m_rows.empty())
        polish();
}

bool TableRowsView::isPaintPending(bool shownOnly) const
{
    // A hidden table paints nothing, so a caller waiting for it to finish would wait without end.
    if (!isVisible())
        return false;
    const QRectF shown = shownRect();
    const qreal margin = shownOnly ? 0 : kPaintMargin;
    const qreal top = shown.top() - margin, bottom = shown.bottom() + margin;
    return std::any_of(m_rows.begin(), m_rows.end(),
                       [&](const RowState &r) { return r.paintDirty && r.y + r.cellsHeight >= top && r.y <= bottom; });
}

qreal TableRowsView::cellTextTop(size_t row, const TableCellDocument *document) const
{
    const RowState &state = m_rows[row];
    // Centres the cell in its row. In a row 104 high, a text of 20 makes a cell of 52, so the cell
    // starts 26 below the row's top and the text 16 lower, at 42.
    return state.y + (state.cellsHeight - (document->textHeight() + 2 * kCellPadding)) / 2 + kCellPadding;
}

QRectF TableRowsView::cellRect(int row, int column) const
{
    // The right edge of a column is the next entry of m_columnX, so column + 1 has to exist as
    // well.
    if (row < 0 || column < 0 || size_t(row) >= m_rows.size() || size_t(column) + 1 >= m_columnX.size())
        return {};
    const TableCellDocument *document = documentAt(row, column);
    const RowState &state = m_rows[size_t(row)];
    if (!document) {
        // Not made: its row's place, as far as it is known.
        if (!m_table || size_t(column) >= m_table->rowData()[size_t(row)].needs.size())
            return {};
        return QRectF(m_columnX[size_t(column)], state.y, m_columnX[size_t(column) + 1] - m_columnX[size_t(column)],
                      state.cellsHeight);
    }
    const qreal top = cellTextTop(size_t(row), document) - kCellPadding;
    return QRectF(m_columnX[size_t(column)], top, m_columnX[size_t(column) + 1] - m_columnX[size_t(column)],
                  document->textHeight() + 2 * kCellPadding);
}

// Paints the rows near the shown part until the frame's budget is spent
// (the rest follow in the next frames), the shown ones first, and lets go
// of the pictures of rows far from it. Rows of a hidden table wait until it
// shows.
void TableRowsView::updatePolish()
{
    if (!m_table || !isVisible() || !window())
        return;
    const qreal dpr = window()->effectiveDevicePixelRatio();
    QRectF shown = shownRect();
    // Rows made now may turn out taller or shorter than guessed: the rows
    // after them move, and so does the view when they are above it.
    for (int pass = 0; pass < 4; ++pass) {
        // The anchor is the first row that reaches into the shown part, or the last row when all
        // lie above it. Its place before the layout is kept to measure how far it moves.
        size_t anchor = 0;
        while (anchor + 1 < m_rows.size() && m_rows[anchor].y + m_rows[anchor].cellsHeight < shown.top())
            ++anchor;
        const qreal anchorY = anchor < m_rows.size() ? m_rows[anchor].y : 0;
        if (!makeNearDocuments(shown))
            break;
        // relayout() must run at once, since rows just made or let go have changed their documents
        // and m_rows still holds the old pointers.
        m_polishing = true;
        relayout();
        m_polishing = false;
        keepInView(anchor, anchorY, shown);
        // Read again because the layout and the scroll may both have changed what is shown. New
        // heights can bring further rows near, hence the repeated passes; their number is bounded
        // so that one polish cannot go on without end.
        shown = shownRect();
    }
    // Remembered here so that onFrame() does not take the scroll made by keepInView() for a new
    // one.
    m_lastShown = shown;
    // Rows are taken in within 600 of the shown part and let go beyond 1200. Between the two they
    // keep what they have, so scrolling back and forth over a border does not paint the same rows
    // again and again.
    const qreal nearTop = shown.top() - kPaintMargin, nearBottom = shown.bottom() + kPaintMargin;
    const qreal farTop = shown.top() - 2 * kPaintMargin, farBottom = shown.bottom() + 2 * kPaintMargin;
    bool changed = false;
    std::vector<size_t> wanted;
    for (size_t r = 0; r < m_rows.size(); ++r) {
        RowState &row = m_rows[r];
        const qreal top = row.y, bottom = row.y + row.cellsHeight + 1;
        if (bottom < farTop || top > farBottom) {
            if (row.near || !row.image.isNull()) {
                // Clearing near makes updatePaintNode() delete the row's node and texture. As
                // nothing of the picture remains, the row must be marked for painting or it would
                // return empty.
                row.near = false;
                row.image = QImage();
                row.textureDirty = false;
                row.paintDirty = true;
                changed = true;
            }
            continue;
        }
        // A row without documents has nothing to paint yet and is left for a later polish.
        if (bottom >= nearTop && top <= nearBottom && !row.documents.empty()) {
            row.near = true;
            if (row.paintDirty)
                wanted.push_back(r);
        }
    }
    // The shown rows first, all in this frame, then the ones around them as
    // the frame's budget allows.
    const auto isShown
        = [&](size_t r) { return m_rows[r].y + m_rows[r].cellsHeight >= shown.top() && m_rows[r].y <= shown.bottom(); };
    // Stable, so the rows of each group are still painted from top to bottom.
    std::stable_partition(wanted.begin(), wanted.end(), isShown);
    QElapsedTimer clock;
    clock.start();
    bool painted = false;
    for (size_t r : wanted) {
        // The budget holds back only rows outside the shown part, and never the first row, so each
        // round gets at least one row further even when a single row takes longer than the budget.
        if (painted && clock.elapsed() >= kPaintBudgetMs && !isShown(r)) {
            continueNextFrame();
            break;
        }
        paintRow(r, dpr);
        painted = true;
    }
    if (painted || changed)
        update();
}

// Makes the documents of the rows within the make margin and lets go of
// those of rows twice as far (but the selected one); returns whether any
// row was made or let go.
bool TableRowsView::makeNearDocuments(const QRectF &shown)
{
    const qreal top = shown.top() - kMakeMargin, bottom = shown.bottom() + kMakeMargin;
    const qreal farTop = shown.top() - 2 * kMakeMargin, farBottom = shown.bottom() + 2 * kMakeMargin;
    const auto &rows = m_table->rowData();
    bool any = false;
    // Bounded by both lists, as m_rows takes the model's size only in relayout().
    for (size_t r = 0; r < m_rows.size() && r < rows.size(); ++r) {
        const RowState &state = m_rows[r];
        const qreal rowTop = state.y, rowBottom = state.y + state.cellsHeight + 1;
        if (rowBottom >= top && rowTop <= bottom) {
            // makeDocuments() stands first so that it is called for every row in reach, also after
            // any has become true. Rows are made within 1200 of the shown part and let go beyond
            // 2400.
            any = m_table->makeDocuments(r) || any;
        } else if ((rowBottom < farTop || rowTop > farBottom) && !rows[r].documents.empty()
                   && int(r) != m_selection.row) {
            m_table->dropDocuments(r);
            any = true;
        }
    }
    return any;
}

// Moves the enclosing view by what the rows above the shown part grew or
// shrank when they were made, so the rows under the eyes stay put.
void TableRowsView::keepInView(size_t anchor, qreal anchorY, const QRectF &shown)
{
    // With the shown part starting at or above the table's top, no row is hidden above it, and
    // growing rows may push the later ones down.
    if (anchor >= m_rows.size() || shown.top() <= 0)
        return;
    // If the rows above grew by 120 in all, the anchor went from 900 to 1020 and contentY rises by
    // 120, so the anchor stays where it was on the screen. Only the innermost Flickable is moved.
    const qreal moved = m_rows[anchor].y - anchorY;
    if (std::abs(moved) < 0.01)
        return;
    for (QQuickItem *p = parentItem(); p; p = p->parentItem()) {
        if (p->inherits("QQuickFlickable")) {
            p->setProperty("contentY", p->property("contentY").toReal() + moved);
            return;
        }
    }
}

void TableRowsView::continueNextFrame()
{
    // At most one continuation waits at a time; the connection tests true until the lambda resets
    // it.
    if (!window() || m_nextFrame)
        return;
    // A polish() called directly from updatePolish() would be served in the same round and defeat
    // the budget. The signal can come from the render thread, so the queued connection brings the
    // lambda to this item's thread, where it disconnects itself after one run.
    m_nextFrame = connect(
        window(), &QQuickWindow::frameSwapped, this,
        [this] {
            disconnect(m_nextFrame);
            m_nextFrame = {};
            polish();
        },
        Qt::QueuedConnection);
}

void TableRowsView::paintRow(size_t r, qreal dpr)
{
    RowState &state = m_rows[r];
    // Cleared before the size check, so a row without any area does not stay pending.
    state.paintDirty = false;
    state.textureDirty = true;
    const qreal height = state.cellsHeight + (state.divider ? 1 : 0);
    if (width() <= 0 || height <= 0) {
        state.image = QImage();
        return;
    }
    // Sized in device pixels and rounded up, so the last fraction is not cut off: a width of 300.5
    // at a ratio of 1.5 is 450.75, which becomes 451. With the ratio set on the image, the painter
    // still works in item coordinates.
    QImage image(int(std::ceil(width() * dpr)), int(std::ceil(height * dpr)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    for (size_t c = 0; c < state.documents.size() && c + 1 < m_columnX.size(); ++c) {
        const TableCellDocument *document = state.documents[c];
        if (m_columnX[c + 1] - m_columnX[c] <= 0)
            continue;
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, m_textColor);
        // The selection is matched by document, and an empty one (a plain click) is not drawn.
        if (m_selection.document == document && m_selection.anchor != m_selection.position) {
            QAbstractTextDocumentLayout::Selection selection;
            selection.cursor = selectionCursor();
            selection.format.setBackground(m_selectionColor);
            selection.format.setForeground(m_textColor);
            context.selections << selection;
        }
        painter.save();
        // The picture starts at the row's top, so the row's own y is taken off the text's place in
        // the item.
        painter.translate(m_columnX[c] + kCellPadding, cellTextTop(r, document) - state.y);
        document->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    if (state.divider)
        painter.fillRect(QRectF(0, state.cellsHeight, width(), 1), m_dividerColor);
    // The painter has to let go of the image before it is moved away.
    painter.end();
    state.image = std::move(image);
}

QSGNode *TableRowsView::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    // The scene graph passes back the node returned last time, or null when there is none, so the
    // cast holds. The GUI thread waits during this call, which is why m_rows can be read and
    // changed here.
    auto *node = static_cast<RowsNode *>(old);
    if (!node)
        node = new RowsNode;
    auto &entries = node->entries;
    // Shrinking the vector alone would leave the nodes in the tree and leak the textures, as an
    // Entry frees nothing itself.
    while (entries.size() > m_rows.size()) {
        node->drop(entries.back());
        entries.pop_back();
    }
    entries.resize(m_rows.size());
    for (size_t r = 0; r < m_rows.size(); ++r) {
        RowState &state = m_rows[r];
        RowsNode::Entry &entry = entries[r];
        // Entries match rows by index. A row stays when it is near and has either a node already
        // on the screen or a picture to make one from.
        if (!state.near || (!entry.node && state.image.isNull())) {
            node->drop(entry);
            state.uploaded = false;
            state.textureDirty = false;
            continue;
        }
        const QRectF rect(0, state.y, width(), state.cellsHeight + (state.divider ? 1 : 0));
        // A new scene graph (another window) has none of the textures.
        if ((state.textureDirty || !entry.node) && !state.image.isNull()) {
            QSGTexture *texture = window()->createTextureFromImage(state.image);
            // A node joins the tree only with its texture and place set.
            const bool fresh = !entry.node;
            if (fresh) {
                entry.node = window()->createImageNode();
                // The picture is painted at the window's pixel ratio, so smoothing would only blur
                // the text.
                entry.node->setFiltering(QSGTexture::Nearest);
            }
            entry.node->setTexture(texture);
            entry.node->setRect(rect);
            if (fresh)
                node->appendChildNode(entry.node);
            // The old texture goes only after the node has been given the new one, so the node
            // does not refer to a deleted texture.
            delete entry.texture;
            entry.texture = texture;
            state.textureDirty = false;
            state.uploaded = true;
            // The texture holds the picture now.
            state.image = QImage();
        } else if (entry.node && entry.node->rect() != rect) {
            // The row moved but its picture still holds, so no upload is needed.
            entry.node->setRect(rect);
        }
    }
    return node;
}

void TableRowsView::releaseResources()
{
    // The scene graph drops the nodes and their textures: the rows near the
    // shown part are painted again for the next one.
    for (RowState &row : m_rows) {
        row.uploaded = false;
        row.textureDirty = false;
        row.image = QImage();
        row.paintDirty = true;
    }
    if (!m_rows.empty())
        QMetaObject::invokeMethod(
            this, [this] { polish(); }, Qt::QueuedConnection);
}

TableRowsView::Hit TableRowsView::hitAt(QPointF point, int onlyRow, int onlyColumn) const
{
    Hit hit;
    if (onlyRow >= 0) {
        const QRectF cell = cellRect(onlyRow, onlyColumn);
        if (cell.isEmpty())
            return hit;
        // With a given cell, a point outside it is pulled to the nearest edge, so a drag that
        // leaves the cell goes on selecting up to its border.
        point.setX(std::clamp(point.x(), cell.left(), cell.right()));
        point.setY(std::clamp(point.y(), cell.top(), cell.bottom()));
        hit.row = onlyRow;
        hit.column = onlyColumn;
    } else {
        for (size_t r = 0; r < m_rows.size(); ++r) {
            const RowState &state = m_rows[r];
            // Top included, bottom excluded: a point on a border belongs to one row only, and the
            // divider counts for the row above it.
            if (point.y() >= state.y && point.y() < state.y + state.cellsHeight + (state.divider ? 1 : 0)) {
                hit.row = int(r);
                break;
            }
        }
        for (size_t c = 0; hit.row >= 0 && c + 1 < m_columnX.size(); ++c) {
            if (point.x() >= m_columnX[c] && point.x() < m_columnX[c + 1]) {
                hit.column = int(c);
                break;
            }
        }
        // A point in the trailing space finds no column, and a cell without a document cannot be
        // hit; both give an invalid hit.
        if (hit.column < 0 || !documentAt(hit.row, hit.column))
            return Hit();
    }
    const TableCellDocument *document = documentAt(hit.row, hit.column);
    hit.point = point - QPointF(m_columnX[size_t(hit.column)] + kCellPadding, cellTextTop(size_t(hit.row), document));
    return hit;
}

int TableRowsView::cursorPosition(const Hit &hit) const
{
    const TableCellDocument *document = documentAt(hit.row, hit.column);
    // The layout answers -1 when it finds no position, which becomes the start of the text.
    return document ? std::max(0, document->documentLayout()->hitTest(hit.point, Qt::FuzzyHit)) : 0;
}

QString TableRowsView::linkAt(QPointF point) const
{
    const Hit hit = hitAt(point);
    if (!hit.valid())
        return {};
    return documentAt(hit.row, hit.column)->documentLayout()->anchorAt(hit.point);
}

QTextCursor TableRowsView::selectionCursor() const
{
    // QTextCursor wants a non-const document; the cursor made here serves only to read and to mark
    // the selection.
    auto *document = const_cast<TableCellDocument *>(m_selection.document);
    if (!document)
        return {};
    QTextCursor cursor(document);
    // The count includes the final paragraph end, so the last position is one less: "abc" counts 4
    // and has positions 0 to 3. Clamping keeps the cursor valid if the text has become shorter.
    const int end = document->characterCount() - 1;
    cursor.setPosition(std::clamp(m_selection.anchor, 0, end));
    cursor.setPosition(std::clamp(m_selection.position, 0, end), QTextCursor::KeepAnchor);
    return cursor;
}

QString TableRowsView::selectedText() const
{
    if (!m_selection.document || m_selection.anchor == m_selection.position)
        return {};
    return selectionCursor().selection().toPlainText();
}

void TableRowsView::setSelection(const Selection &selection)
{
    const bool hadText = m_selection.anchor != m_selection.position;
    const Selection old = m_selection;
    m_selection = selection;
    // The old row must lose its highlight and the new one gain it; they are often the same row.
    for (int row : {old.row, selection.row}) {
        if (row >= 0 && size_t(row) < m_rows.size())
            m_rows[size_t(row)].paintDirty = true;
    }
    polish();
    // Moving an empty selection changes no selected text, so it gives no signal.
    if (hadText || selection.anchor != selection.position)
        emit selectionChanged();
}

void TableRowsView::clearSelection()
{
    if (!m_selection.document)
        return;
    setSelection(Selection());
}

void TableRowsView::copySelection() const
{
    const QTextCursor cursor = selectionCursor();
    if (!cursor.hasSelection())
        return;
    auto *data = new QMimeData;
    const QTextDocumentFragment fragment = cursor.selection();
    data->setText(fragment.toPlainText());
    data->setHtml(fragment.toHtml());
    // The clipboard takes ownership of the data.
    QGuiApplication::clipboard()->setMimeData(data);
}

void TableRowsView::setHoveredLink(const QString &link)
{
    if (link == m_hoveredLink)
        return;
    m_hoveredLink = link;
    setCursor(link.isEmpty() ? Qt::IBeamCursor : Qt::PointingHandCursor);
    emit hoveredLinkChanged();
}

void TableRowsView::mousePressEvent(QMouseEvent *event)
{
    const Hit hit = hitAt(event->position());
    if (event->button() != Qt::LeftButton || !hit.valid()) {
        // A press beside the cells ends the selection, and the ignored event goes on to the items
        // below.
        clearSelection();
        event->ignore();
        return;
    }
    // The focus brings the copy and select-all keys here, and losing it later clears the
    // selection.
    forceActiveFocus(Qt::MouseFocusReason);
    const TableCellDocument *document = documentAt(hit.row, hit.column);
    m_pressedLink = document->documentLayout()->anchorAt(hit.point);
    const int position = cursorPosition(hit);
    // Anchor and position start out equal, so nothing is selected until the pointer moves, but the
    // cell is fixed for the drag and for select all.
    setSelection({hit.row, hit.column, document, position, position});
    m_selecting = true;
    event->accept();
}

void TableRowsView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_selecting)
        return;
    const Hit hit = hitAt(event->position(), m_selection.row, m_selection.column);
    if (!hit.valid())
        return;
    Selection selection = m_selection;
    selection.position = cursorPosition(hit);
    if (selection.position == m_selection.position)
        return;
    setSelection(selection);
    // A drag that selects text is not the list's to scroll.
    setKeepMouseGrab(selection.anchor != selection.position);
}

void TableRowsView::mouseReleaseEvent(QMouseEvent *event)
{
    m_selecting = false;
    setKeepMouseGrab(false);
    const QString pressed = std::exchange(m_pressedLink, QString());
    // A link opens only when the release is on the link that was pressed and no text was selected
    // in between, so dragging across a link does not open it.
    if (!pressed.isEmpty() && m_selection.anchor == m_selection.position && linkAt(event->position()) == pressed)
        emit linkActivated(pressed);
}

void TableRowsView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const Hit hit = hitAt(event->position());
    if (event->button() != Qt::LeftButton || !hit.valid()) {
        event->ignore();
        return;
    }
    TableCellDocument *document = documentAt(hit.row, hit.column);
    QTextCursor cursor(document);
    cursor.setPosition(cursorPosition(hit));
    cursor.select(QTextCursor::WordUnderCursor);
    setSelection({hit.row, hit.column, document, cursor.anchor(), cursor.position()});
    // Ends the drag, so small moves before the release do not change the selected word.
    m_selecting = false;
    event->accept();
}

void TableRowsView::hoverMoveEvent(QHoverEvent *event)
{
    setHoveredLink(linkAt(event->position()));
}

void TableRowsView::hoverLeaveEvent(QHoverEvent *)
{
    setHoveredLink(QString());
}

void TableRowsView::keyPressEvent(QKeyEvent *event)
{
    // Without selected text the key is left to others, by the ignore() at the end.
    if (event->matches(QKeySequence::Copy) && !selectedText().isEmpty()) {
        copySelection();
        event->accept();
        return;
    }
    // Selects the whole text of the cell last clicked, not the whole table; without such a cell
    // the key is passed on.
    if (event->matches(QKeySequence::SelectAll) && m_selection.document) {
        Selection all = m_selection;
        all.anchor = 0;
        all.position = m_selection.document->characterCount() - 1;
        setSelection(all);
        event->accept();
        return;
    }
    event->ignore();
}

// As a text view without a persistent selection: it goes with the focus,
// unless the window or a popup took it for a while.
void TableRowsView::focusOutEvent(QFocusEvent *event)
{
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        clearSelection();
    QQuickItem::focusOutEvent(event);
}

} // namespace ploq::formatting
