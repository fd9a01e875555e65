/*
 * Turns a table's data into list rows with rich text, laid-out documents and shared column widths,
 * leaving the costly parts of later rows until they are asked for. New data passes through update
 * to refresh, which prepares a fresh set of rows beside the shown ones, takes over what it can
 * from them, settles their documents and then merges the set into the model. Column widths are
 * worked out from the needs the rows carry. Rows point into the table data instead of copying its
 * items, so that data must stay alive as long as they do.
 */
#include "tablecontent.h"

#include "cpuclock.h"
#include "freedmemory.h"

namespace ploq::formatting {

int TableRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TableRowsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows[size_t(index.row())];
    switch (role) {
    case CellsRole:
        // Builds in place inside the model's own vector, so `row` stays valid and the return below
        // sees the new text. No dataChanged is needed, because the view is getting the value for
        // the first time.
        if (!row.built && content())
            content()->buildCells(size_t(index.row()));
        return row.cells;
    case HeaderRole:
        return row.header;
    case LastRole:
        return row.last;
    case DividerRole:
        return row.divider;
    default:
        return {};
    }
}

QHash<int, QByteArray> TableRowsModel::roleNames() const
{
    return {{CellsRole, "cells"}, {HeaderRole, "header"}, {LastRole, "last"}, {DividerRole, "divider"}};
}

// The owning table is the model's QObject parent, set in the constructor. The call is qualified
// because the item model's parent(index) hides it.
TableContent *TableRowsModel::content() const
{
    return qobject_cast<TableContent *>(QObject::parent());
}

bool TableRowsModel::setRows(std::vector<Row> rows)
{
    bool changed = false;
    const size_t common = std::min(rows.size(), m_rows.size());
    for (size_t i = 0; i < common; ++i) {
        Row &old = m_rows[i];
        // Equal rows keep their serial, documents and needs. Their items pointer must still move
        // to the new data, since the data it points into may be released once the update ends.
        if (old == rows[i]) {
            // The same cells in the new data.
            old.items = rows[i].items;
            if (rows[i].built) {
                old.cells = std::move(rows[i].cells);
                old.waitingMath = std::move(rows[i].waitingMath);
                old.built = true;
            }
            continue;
        }
        QList<int> roles;
        // The roles are gathered before the move below overwrites the old row.
        if (!Row::sameItems(old, rows[i]) || old.cells != rows[i].cells)
            roles << CellsRole;
        if (m_rows[i].header != rows[i].header)
            roles << HeaderRole;
        if (m_rows[i].last != rows[i].last)
            roles << LastRole;
        if (m_rows[i].divider != rows[i].divider)
            roles << DividerRole;
        m_rows[i] = std::move(rows[i]);
        const QModelIndex idx = index(int(i));
        emit dataChanged(idx, idx, roles);
        changed = true;
    }
    if (m_rows.size() > rows.size()) {
        // Both ends of the range are inclusive: going from 5 rows to 3 removes rows 3 to 4.
        beginRemoveRows({}, int(rows.size()), int(m_rows.size()) - 1);
        m_rows.resize(rows.size());
        endRemoveRows();
        changed = true;
    } else if (rows.size() > m_rows.size()) {
        beginInsertRows({}, int(m_rows.size()), int(rows.size()) - 1);
        for (size_t i = m_rows.size(); i < rows.size(); ++i)
            m_rows.push_back(std::move(rows[i]));
        endInsertRows();
        changed = true;
    }
    return changed;
}

TableContent::TableContent(QObject *parent)
    : QObject(parent)
    , m_rows(this)
{
}

// Its cells' documents are many small blocks.
TableContent::~TableContent()
{
    // The rows and their documents are members, so they are destroyed only after this body has
    // run.
    FreedMemory::releaseSoon();
}

int TableContent::columnCount() const
{
    if (!m_data)
        return 0;
    size_t n = m_data->head.size();
    for (const auto &row : m_data->body)
        n = std::max(n, row.size());
    return int(n);
}

bool TableContent::update(std::shared_ptr<const TableData> data, const RunHtmlContext &context)
{
    const QString oldCopy = copyText();
    const int oldColumns = columnCount();
    // Holds the former data until this method returns: the shown rows still point into it, and
    // both refresh and setRows compare against it.
    std::shared_ptr<const TableData> old = std::move(m_data);
    m_data = std::move(data);
    const bool changed = refresh(context, old.get());
    if (copyText() != oldCopy)
        emit copyTextChanged();
    if (columnCount() != oldColumns)
        emit columnCountChanged();
    return changed;
}

bool TableContent::refresh(const RunHtmlContext &context, const TableData *previous)
{
    const CpuClock clock;
    m_context = context;
    std::vector<TableRowsModel::Row> rows;
    // Still the rows on display: they change only at setRows below, so an index here names the
    // same place in the old table and the new one.
    const auto &shown = m_rows.rows();
    // A row whose cells are those of the shown row at the same place, and that
    // waits for no formula, keeps its rich text.
    const auto reusable = [&](size_t index, const std::vector<RunItems> *before, const std::vector<RunItems> &now) {
        return previous && before && *before == now && index < shown.size() && shown[index].waitingMath.isEmpty();
    };
    if (m_data) {
        const auto makeRow = [&](const std::vector<RunItems> &cells, bool header) {
            const size_t index = rows.size();
            const std::vector<RunItems> *before = nullptr;
            // Row 0 is the header, so row 3 compares with body[2]. A row past the end of the
            // former body has nothing to compare with.
            if (previous)
                before = index == 0 ? &previous->head
                                    : (index - 1 < previous->body.size() ? &previous->body[index - 1] : nullptr);
            if (reusable(index, before, cells)) {
                // The copy shares the shown row's documents and keeps its needs and serial. The
                // flags are cleared because they depend on the row's place, which the caller fills
                // in.
                TableRowsModel::Row row = shown[index];
                row.items = &cells;
                row.header = header;
                row.last = false;
                row.divider = false;
                return row;
            }
            TableRowsModel::Row row;
            row.items = &cells;
            row.header = header;
            row.serial = ++m_serial;
            bool measured = true;
            for (const RunItems &cell : cells) {
                // Formulas and emoji are measured by their document.
                const std::optional<ColumnNeed> need = m_measure.need(cell);
                // A negative need marks a cell still to be measured. keepDocuments must replace it
                // before updateColumns reads the row.
                row.needs.push_back(need.value_or(ColumnNeed {-1, -1}));
                measured = measured && need.has_value();
            }
            // The rich text of rows shown so far, of the first rows and of
            // cells only a document measures is built now; the rest waits
            // for a view to make the row.
            if (!measured || index < kEagerRows || (index < shown.size() && shown[index].built))
                buildCells(row);
            return row;
        };
        rows.push_back(makeRow(m_data->head, true));
        rows.back().divider = true;
        for (size_t i = 0; i < m_data->body.size(); ++i) {
            rows.push_back(makeRow(m_data->body[i], false));
            // When a row is appended, the former last row loses this flag and gains a divider, so
            // it too is reported as changed although its cells are the same.
            const bool last = i + 1 == m_data->body.size();
            rows.back().last = last;
            rows.back().divider = !last;
        }
    }
    m_buildNs += clock.nsecsElapsed();
    // Has to come before setRows, which replaces the shown rows whose documents and needs are
    // taken over here.
    keepDocuments(rows);
    const bool changed = m_rows.setRows(std::move(rows));
    if (changed)
        updateColumns();
    return changed;
}

void TableContent::buildCells(TableRowsModel::Row &row)
{
    // Makes repeated calls harmless. To build a row again, refresh starts from a new Row instead
    // of clearing this flag.
    if (row.built || !row.items)
        return;
    row.cells.clear();
    row.waitingMath.clear();
    for (const RunItems &cell : *row.items) {
        RunHtml html = runToHtml(cell, true, m_context);
        row.cells << html.html;
        row.waitingMath << html.waitingMath;
    }
    row.built = true;
}

void TableContent::buildCells(size_t r)
{
    if (r >= m_rows.m_rows.size())
        return;
    const CpuClock clock;
    buildCells(m_rows.m_rows[r]);
    const qint64 ns = clock.nsecsElapsed();
    m_buildNs += ns;
    m_lateBuildNs += ns;
}

// A cell keeps the document it had while its text is unchanged; the others
// are made when a view asks, but for the first rows, which any view shows
// first. Cells that only a document measures are measured now.
void TableContent::keepDocuments(std::vector<TableRowsModel::Row> &rows)
{
    const auto &shown = m_rows.rows();
    for (size_t r = 0; r < rows.size(); ++r) {
        TableRowsModel::Row &row = rows[r];
        const TableRowsModel::Row *old = r < shown.size() ? &shown[r] : nullptr;
        // Documents fit only the text they were made from, so one changed cell gives up those of
        // the whole row.
        const bool keep = old && !old->documents.empty() && row.built && old->cells == row.cells;
        row.documents = keep ? old->documents : std::vector<std::shared_ptr<TableCellDocument>>();
        for (size_t c = 0; c < row.needs.size(); ++c) {
            if (row.needs[c].natural >= 0)
                continue;
            if (keep) {
                row.needs[c] = row.documents[c]->need();
                continue;
            }
            // The shown row may have dropped its documents, but a need measured for the same text
            // still holds. The bounds matter because the new row can have more cells than the old.
            if (old && c < old->needs.size() && c < size_t(old->cells.size())
                && old->cells[qsizetype(c)] == row.cells[qsizetype(c)]) {
                row.needs[c] = old->needs[c];
                continue;
            }
            // This document serves only for measuring. documentsFor later hands the result to the
            // lasting one, which then need not measure again.
            row.needs[c] = TableCellDocument(row.cells[qsizetype(c)]).measure();
        }
        // Follows the loop above because documentsFor copies the needs, which must be final by
        // now.
        if (row.documents.empty() && r < kEagerRows)
            row.documents = documentsFor(row);
    }
}

std::vector<std::shared_ptr<TableCellDocument>> TableContent::documentsFor(const TableRowsModel::Row &row)
{
    std::vector<std::shared_ptr<TableCellDocument>> documents;
    documents.reserve(size_t(row.cells.size()));
    for (qsizetype c = 0; c < row.cells.size(); ++c) {
        auto document = std::make_shared<TableCellDocument>(row.cells[c]);
        document->setNeed(row.needs[size_t(c)]);
        documents.push_back(std::move(document));
    }
    return documents;
}

bool TableContent::makeDocuments(size_t r)
{
    if (r >= m_rows.m_rows.size())
        return false;
    TableRowsModel::Row &row = m_rows.m_rows[r];
    if (!row.documents.empty())
        return false;
    // Without this a row not yet built would have no cells, and so would get no documents.
    buildCells(r);
    row.documents = documentsFor(row);
    return true;
}

void TableContent::dropDocuments(size_t r)
{
    if (r >= m_rows.m_rows.size() || m_rows.m_rows[r].documents.empty())
        return;
    // The row keeps its rich text and needs, so makeDocuments can bring the documents back without
    // measuring.
    m_rows.m_rows[r].documents.clear();
    FreedMemory::releaseSoon();
}

void TableContent::setAvailableWidth(qreal width)
{
    // qFuzzyCompare is relative and does not work against zero, the initial width, hence the 1
    // added to both sides.
    if (qFuzzyCompare(width + 1, m_availableWidth + 1))
        return;
    m_availableWidth = width;
    updateColumns();
}

void TableContent::updateColumns()
{
    const int columns = columnCount();
    std::vector<ColumnNeed> needs(static_cast<size_t>(columns));
    for (const auto &row : m_rows.rows()) {
        for (size_t c = 0; c < row.needs.size() && c < size_t(columns); ++c) {
            const ColumnNeed &need = row.needs[c];
            // Padding counts on both sides: a cell with a natural width of 100 asks for 132. The
            // widest cell of a column decides for all its rows.
            needs[c].natural = std::max(needs[c].natural, need.natural + 2 * kCellPadding);
            needs[c].minimum = std::max(needs[c].minimum, need.minimum + 2 * kCellPadding);
        }
    }
    const std::vector<qreal> widths = shareColumnWidths(needs, m_availableWidth);
    const QList<qreal> list(widths.begin(), widths.end());
    // Stops here when the widths come out the same, so rows streaming in that fit the present
    // columns cause no new layout.
    if (list == m_columnWidths)
        return;
    m_columnWidths = list;
    emit columnWidthsChanged();
}

bool TableContent::isWaitingForMath() const
{
    // Rows not built yet list no formulas, but none are missed: a cell with a formula cannot be
    // measured from text metrics, so refresh builds its row at once.
    for (const auto &row : m_rows.rows()) {
        if (!row.waitingMath.isEmpty())
            return true;
    }
    return false;
}

} // namespace ploq::formatting
