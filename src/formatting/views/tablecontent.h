#pragma once

// One table of an answer as the table view shows it: the header row and the
// body rows as a small list model of their own, so that a table that grows
// while the answer streams only adds or changes its last rows.

#include "pieces.h"
#include "runhtml.h"
#include "tablecelldocument.h"
#include "tablecolumns.h"

#include <memory>

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace ploq::formatting {

class TableContent;

class TableRowsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role {
        CellsRole = Qt::UserRole + 1, // QStringList: rich text of each cell
        HeaderRole, // bool: the header row
        LastRole, // bool: the last body row (carries the copy button)
        DividerRole, // bool: a divider follows this row
    };
    Q_ENUM(Role)

    struct Row
    {
        // The row's cells in the shown table data.
        const std::vector<RunItems> *items = nullptr;
        // Each cell's rich text, built only once a view or a reader needs
        // it (`built`): most rows of a long table are never shown.
        QStringList cells;
        // Each cell's column needs, known without its document.
        std::vector<ColumnNeed> needs;
        // Each cell's rich text laid out, made only while a view needs the
        // row (empty otherwise) and kept while the cell's text stays.
        std::vector<std::shared_ptr<TableCellDocument>> documents;
        QStringList waitingMath;
        // Changes whenever what the row shows changes.
        quint64 serial = 0;
        bool built = false;
        bool header = false;
        bool last = false;
        bool divider = false;
        static bool sameItems(const Row &a, const Row &b)
        {
            return a.items == b.items || (a.items && b.items && *a.items == *b.items);
        }
        friend bool operator==(const Row &a, const Row &b)
        {
            return a.header == b.header && a.last == b.last && a.divider == b.divider && sameItems(a, b)
                && (!a.built || !b.built || a.cells == b.cells);
        }
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces the rows: changed rows emit dataChanged, the rest is inserted
    // or removed at the end. Returns whether anything changed.
    bool setRows(std::vector<Row> rows);
    const std::vector<Row> &rows() const { return m_rows; }

private:
    friend class TableContent;
    TableContent *content() const;
    std::vector<Row> m_rows;
};

class TableContent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the pieces model")
    Q_PROPERTY(QAbstractListModel *rows READ rows CONSTANT FINAL)
    Q_PROPERTY(QString copyText READ copyText NOTIFY copyTextChanged FINAL)
    Q_PROPERTY(int columnCount READ columnCount NOTIFY columnCountChanged FINAL)
    // The width the cells share (the row without its copy-button gutter), and
    // the width of each column in it, padding included.
    Q_PROPERTY(qreal availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY columnWidthsChanged FINAL)
    Q_PROPERTY(QList<qreal> columnWidths READ columnWidths NOTIFY columnWidthsChanged FINAL)
public:
    static constexpr qreal kCellPadding = 16;

    explicit TableContent(QObject *parent = nullptr);
    ~TableContent() override;

    QAbstractListModel *rows() { return &m_rows; }
    QString copyText() const { return m_data ? m_data->copyText : QString(); }
    int columnCount() const;
    qreal availableWidth() const { return m_availableWidth; }
    void setAvailableWidth(qreal width);
    QList<qreal> columnWidths() const { return m_columnWidths; }
    // The rows with their cells' documents, as the table item paints them.
    const std::vector<TableRowsModel::Row> &rowData() const { return m_rows.rows(); }
    // Makes the documents of a row's cells (a view shows it, or soon will);
    // returns whether it made any. The first rows have theirs from the start.
    bool makeDocuments(size_t row);
    // Lets a row's documents go (no view shows it nearby).
    void dropDocuments(size_t row);

    // Shows `data`; returns whether anything visible changed.
    bool update(std::shared_ptr<const TableData> data, const RunHtmlContext &context);
    // Rebuilds the cells after formula images arrived or the colours changed;
    // with `previous` (the data shown so far), rows it holds unchanged keep
    // their rich text.
    bool refresh(const RunHtmlContext &context, const TableData *previous = nullptr);
    bool isWaitingForMath() const;
    // Builds the rich text of a row's cells when it has none yet.
    void buildCells(size_t row);
    // CPU time spent building cell rich text (not the views' reaction), in ns.
    qint64 buildNs() const { return m_buildNs; }
    // Of that, the rich text built later, for rows a view made or a reader asked for.
    qint64 lateBuildNs() const { return m_lateBuildNs; }

signals:
    void copyTextChanged();
    void columnCountChanged();
    void columnWidthsChanged();

private:
    // Rows that get their documents as they are made.
    static constexpr size_t kEagerRows = 32;

    void updateColumns();
    void buildCells(TableRowsModel::Row &row);
    void keepDocuments(std::vector<TableRowsModel::Row> &rows);
    static std::vector<std::shared_ptr<TableCellDocument>> documentsFor(const TableRowsModel::Row &row);

    std::shared_ptr<const TableData> m_data;
    TableRowsModel m_rows;
    qint64 m_buildNs = 0;
    qint64 m_lateBuildNs = 0;
    qreal m_availableWidth = 0;
    QList<qreal> m_columnWidths;
    CellMeasure m_measure;
    RunHtmlContext m_context;
    quint64 m_serial = 0;
};

} // namespace ploq::formatting
