// An answer's table in the real answer view (offscreen): its cells painted
// in their columns, links that open, text that the mouse selects and Ctrl+C
// copies, and a table that grows row by row while the answer streams.

#include "installedservices.h"
#include "testmain.h"

#include "answerhost.h"

#include "formatting/views/formattedcontentrenderer.h"
#include "formatting/views/piecesmodel.h"
#include "formatting/views/runhtml.h"
#include "formatting/views/tablecelldocument.h"
#include "formatting/views/tablecontent.h"
#include "formatting/views/tablerowsview.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

using namespace ploq::formatting;

Q_DECLARE_METATYPE(ploq::formatting::RunItems)

namespace {

const QString kTable = QStringLiteral("| Name | Notes | Year |\n|---|---|---|\n"
                                      "| Python | alpha beta gamma | 1991 |\n"
                                      "| Go | see [the docs](https://example.org/docs) | |\n"
                                      "| TeX | *typeset* `code` | 1978 |\n");

TableRowsView *rowsOf(AnswerHost &host)
{
    return host.answerView()->findChild<TableRowsView *>();
}

// Shows `text` and waits until the table's rows are painted and drawn.
TableRowsView *showTable(AnswerHost &host, const QString &text)
{
    host.setText(text);
    host.settle(200, 5000);
    TableRowsView *rows = nullptr;
    if (!QTest::qWaitFor([&] { return (rows = rowsOf(host)) && rows->isVisible() && !rows->isPaintPending(); }, 5000))
        return nullptr;
    return rows;
}

QPointF toWindow(QQuickItem *item, const QPointF &point)
{
    return item->mapToScene(point);
}

// Pixels of `rect` (window coordinates) that differ much from `page`.
int inkIn(const QImage &image, const QRectF &rect, QRgb page, QRgb *sample = nullptr)
{
    int ink = 0;
    const QRect r = rect.toAlignedRect().intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qGray(p) - qGray(page)) > 80) {
                ++ink;
                if (sample && (ink == 1 || std::abs(qGray(p) - qGray(page)) > std::abs(qGray(*sample) - qGray(page))))
                    *sample = p;
            }
        }
    }
    return ink;
}

// A point of cell (row, column) in the middle of the link `href`, in the
// rows' coordinates.
std::optional<QPointF> linkPoint(TableRowsView *rows, int row, int column, const QString &href)
{
    const QRectF cell = rows->cellRect(row, column);
    for (qreal y = cell.top(); y < cell.bottom(); y += 2) {
        qreal from = -1, to = -1;
        for (qreal x = cell.left(); x < cell.right(); x += 1) {
            if (rows->linkAt(QPointF(x, y)) == href) {
                if (from < 0)
                    from = x;
                to = x;
            }
        }
        if (from >= 0)
            return QPointF(std::round((from + to) / 2), std::round(y + 3));
    }
    return std::nullopt;
}

// The table content of the first table of the answer, or null.
TableContent *tableOf(AnswerHost &host)
{
    PiecesModel *model = host.renderer()->pieces();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (auto *table = model->index(row).data(PiecesModel::TableRole).value<TableContent *>())
            return table;
    }
    return nullptr;
}

class LinkCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

} // namespace

class TestAnswerTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cellsArePaintedInTheirColumns_data();
    void cellsArePaintedInTheirColumns();
    void linkInACellOpens();
    void mouseSelectsTextInACell();
    void growingTableKeepsItsRows();
    void rowsOutliveTheirTable();
    void longWordWrapsBeforeOtherWordsBreak();
    void mathInCellsIsTypeset();
    void onlyRowsNearTheViewHavePictures();
    void cellsMeasureAsTheirDocuments_data();
    void cellsMeasureAsTheirDocuments();
    void rowsMadeLaterShowAsRowsMadeAtOnce();
    void aTableFarBelowTheViewHoldsNoRowImages();
};

void TestAnswerTable::initTestCase()
{
    qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8());
}

void TestAnswerTable::cellsArePaintedInTheirColumns_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// Each cell's text is drawn inside its own slot (its column's x and width,
// centred in its row) in the text colour; the empty cell stays empty.
void TestAnswerTable::cellsArePaintedInTheirColumns()
{
    QFETCH(bool, dark);
    AnswerHost host({640, dark, 16, false});
    QString error;
    QVERIFY2(host.load(&error), qPrintable(error));
    TableRowsView *rows = showTable(host, kTable);
    QVERIFY(rows);
    // A slow run (sanitizers) can still be placing rows: take the picture
    // once two grabs a moment apart agree.
    QImage image = host.grabViewport().convertToFormat(QImage::Format_RGB32);
    QVERIFY(QTest::qWaitFor(
        [&] {
            QTest::qWait(100);
            QImage again = host.grabViewport().convertToFormat(QImage::Format_RGB32);
            const bool same = again == image && !rows->isPaintPending();
            image = std::move(again);
            return same;
        },
        10000));
    const qreal dpr = image.devicePixelRatio();
    QCOMPARE(dpr, 1.0);
    const QRgb page = image.pixel(2, 2);
    const QRgb text = rows->textColor().rgb();

    const QList<qreal> widths = rows->table()->columnWidths();
    QCOMPARE(widths.size(), 3);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRectF cell = rows->cellRect(row, column);
            QVERIFY(!cell.isEmpty());
            QCOMPARE(cell.width(), widths[column]);
            // Rows are stacked without overlap and the columns line up.
            if (row > 0) {
                QCOMPARE(cell.left(), rows->cellRect(0, column).left());
                QVERIFY(cell.top() >= rows->cellRect(row - 1, column).bottom() - 0.5);
            }
            const QRectF slot(toWindow(rows, cell.topLeft()), cell.size());
            QRgb sample = page;
            const int ink = inkIn(image, slot, page, &sample);
            if (row == 2 && column == 2) {
                QCOMPARE(ink, 0);
                continue;
            }
            QVERIFY2(ink > 20, qPrintable(QStringLiteral("cell %1,%2: %3").arg(row).arg(column).arg(ink)));
            // No ink of this cell spills into the padding above its text.
            QCOMPARE(inkIn(image, QRectF(slot.left(), slot.top(), slot.width(), 8), page), 0);
            if (row == 0 || column == 0) // plain text: the text colour
                QVERIFY2(std::abs(qGray(sample) - qGray(text)) < 60,
                         qPrintable(QStringLiteral("cell %1,%2 ink %3 text %4")
                                        .arg(row)
                                        .arg(column)
                                        .arg(qGray(sample))
                                        .arg(qGray(text))));
        }
    }
}

void TestAnswerTable::linkInACellOpens()
{
    AnswerHost host({640, false, 16, false});
    QString error;
    QVERIFY2(host.load(&error), qPrintable(error));
    TableRowsView *rows = showTable(host, kTable);
    QVERIFY(rows);
    LinkCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); });

    const QString href = QStringLiteral("https://example.org/docs");
    const std::optional<QPointF> at = linkPoint(rows, 2, 1, href);
    QVERIFY(at);
    const QPoint point = toWindow(rows, *at).toPoint();
    QTest::mouseMove(host.window(), point - QPoint(0, 30));
    QTest::mouseMove(host.window(), point);
    QTRY_COMPARE(rows->hoveredLink(), href);
    QCOMPARE(rows->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(host.window(), Qt::LeftButton, {}, point);
    QTRY_COMPARE(catcher.opened.size(), 1);
    QCOMPARE(catcher.opened.front(), QUrl(href));

    // Plain text of the same cell opens nothing, and shows the text cursor.
    const QPoint plain = toWindow(rows, rows->cellRect(2, 1).topLeft() + QPointF(17, 20)).toPoint();
    QTest::mouseMove(host.window(), plain);
    QTRY_COMPARE(rows->hoveredLink(), QString());
    QCOMPARE(rows->cursor().shape(), Qt::IBeamCursor);
    QTest::mouseClick(host.window(), Qt::LeftButton, {}, plain);
    QTest::qWait(50);
    QCOMPARE(catcher.opened.size(), 1);
}

// A drag selects within the cell it starts in, Ctrl+C copies it, a double
// click selects a word, and a click elsewhere clears the selection.
void TestAnswerTable::mouseSelectsTextInACell()
{
    AnswerHost host({640, false, 16, false});
    QString error;
    QVERIFY2(host.load(&error), qPrintable(error));
    TableRowsView *rows = showTable(host, kTable);
    QVERIFY(rows);
    const QRectF cell = rows->cellRect(1, 1);
    const QPoint start = toWindow(rows, QPointF(cell.left() + 15, cell.center().y())).toPoint();
    // Past the cell's end and below it: the selection stays in the cell.
    const QPoint end = toWindow(rows, QPointF(cell.right() + 40, cell.bottom() + 30)).toPoint();
    QTest::mousePress(host.window(), Qt::LeftButton, {}, start);
    for (int i = 1; i <= 8; ++i)
        QTest::mouseMove(host.window(), start + (end - start) * i / 8);
    QTest::mouseRelease(host.window(), Qt::LeftButton, {}, end);
    QCOMPARE(rows->selectedText(), QStringLiteral("alpha beta gamma"));
    QVERIFY(rows->hasActiveFocus());

    QGuiApplication::clipboard()->clear();
    QTest::keySequence(host.window(), QKeySequence::Copy);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("alpha beta gamma"));
    // The selection is painted: the row's picture changes with it.
    QTRY_VERIFY(!rows->isPaintPending());

    // A double click on "beta" (the middle third of the text) selects it.
    const TableCellDocument *document = rows->table()->rowData()[1].documents[1].get();
    const qreal betaX = cell.left() + 16 + document->idealWidth() / 2;
    QTest::mouseDClick(host.window(), Qt::LeftButton, {}, toWindow(rows, QPointF(betaX, cell.center().y())).toPoint());
    QCOMPARE(rows->selectedText(), QStringLiteral("beta"));

    QTest::mouseClick(host.window(), Qt::LeftButton, {}, toWindow(rows, rows->cellRect(0, 0).center()).toPoint());
    QCOMPARE(rows->selectedText(), QString());
}

// While the answer streams, completed rows join the table one by one and
// keep their laid-out cells; the finished table looks as one shown at once.
void TestAnswerTable::growingTableKeepsItsRows()
{
    AnswerHost streamed({640, false, 16, false});
    AnswerHost oneShot({640, false, 16, false});
    QString error;
    QVERIFY2(streamed.load(&error), qPrintable(error));
    QVERIFY2(oneShot.load(&error), qPrintable(error));
    const QString text = QStringLiteral("Intro.\n\n") + kTable + QStringLiteral("\nAfter.");

    std::vector<const TableCellDocument *> first;
    int shownRows = 0;
    for (qsizetype n = 10; n < text.size() + 10; n += 10) {
        streamed.setText(text.left(n));
        streamed.renderer()->flush();
        QCoreApplication::processEvents();
        TableContent *table = tableOf(streamed);
        if (!table)
            continue;
        const auto &data = table->rowData();
        QVERIFY(int(data.size()) >= shownRows);
        shownRows = int(data.size());
        if (!data.empty() && data[0].documents.size() == 3) {
            if (first.empty()) {
                for (const auto &d : data[0].documents)
                    first.push_back(d.get());
            }
            for (size_t c = 0; c < 3; ++c)
                QCOMPARE(data[0].documents[c].get(), first[c]);
        }
    }
    QVERIFY(!first.empty());
    TableRowsView *grown = showTable(streamed, text);
    TableRowsView *whole = showTable(oneShot, text);
    QVERIFY(grown && whole);
    QCOMPARE(int(grown->table()->rowData().size()), 4);
    QCOMPARE(grown->height(), whole->height());
    QCOMPARE(streamed.grab(), oneShot.grab());
}

// The table content can go before the view (both are deleted later when the
// answer changes): the view then shows nothing and touches none of its cells.
void TestAnswerTable::rowsOutliveTheirTable()
{
    AnswerHost host({640, false, 16, false});
    QString error;
    QVERIFY2(host.load(&error), qPrintable(error));
    TableRowsView *rows = showTable(host, kTable);
    QVERIFY(rows);
    QVERIFY(rows->height() > 0);
    QTest::mouseDClick(host.window(), Qt::LeftButton, {}, toWindow(rows, rows->cellRect(1, 0).center()).toPoint());
    QVERIFY(!rows->selectedText().isEmpty());
    delete rows->table();
    QCOMPARE(rows->table(), nullptr);
    QCOMPARE(rows->height(), 0.0);
    QCOMPARE(rows->selectedText(), QString());
    rows->polish();
    host.grabViewport();
    QCOMPARE(rows->linkAt(QPointF(20, 20)), QString());
}

// A long table holds pictures only for the rows in or near the part of the
// window that shows it: none far below, the shown rows painted as the view
// scrolls, and none once the table is hidden.
void TestAnswerTable::onlyRowsNearTheViewHavePictures()
{
    AnswerHost host({640, false, 16, false, 600});
    QString error;
    QVERIFY2(host.load(&error), qPrintable(error));
    QString text = QStringLiteral("Intro.\n\n| Name | Notes | Year |\n|---|---|---|\n");
    for (int i = 0; i < 2000; ++i)
        text += QStringLiteral("| row %1 | some *notes* for %1 | %2 |\n").arg(i).arg(1900 + i % 100);
    host.setText(text);
    host.settle(200, 20000);
    TableRowsView *rows = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((rows = rowsOf(host)) && rows->isVisible() && !rows->isPaintPending(), 20000);
    const int total = int(rows->table()->rowData().size());
    QCOMPARE(total, 2001);
    // At the top: the first rows have pictures, the far ones none.
    host.scrollTo(0);
    QTRY_VERIFY(!rows->isPaintPending());
    QVERIFY(rows->hasPicture(0));
    QVERIFY(!rows->hasPicture(total - 1));
    QVERIFY2(rows->pictureCount() < 200, qPrintable(QString::number(rows->pictureCount())));

    // Halfway down: the rows there are painted and drawn, the first are let go.
    const int middle = total / 2;
    const qreal middleY = rows->mapToItem(host.answerView(), rows->cellRect(middle, 0).topLeft()).y();
    host.scrollTo(middleY - 100);
    QTRY_VERIFY(!rows->isPaintPending());
    QTRY_VERIFY(rows->hasPicture(middle));
    QVERIFY(!rows->hasPicture(0));
    QVERIFY(!rows->hasPicture(total - 1));
    QVERIFY2(rows->pictureCount() < 200, qPrintable(QString::number(rows->pictureCount())));
    const QImage shown = host.grabViewport();
    const qreal dpr = shown.devicePixelRatio();
    const QRectF cell = rows->mapRectToScene(rows->cellRect(middle, 0));
    const QRectF px(cell.x() * dpr, cell.y() * dpr, cell.width() * dpr, cell.height() * dpr);
    QVERIFY(inkIn(shown, px, shown.pixel(1, 1)) > 10);

    // Hidden (its row scrolled away, the chat left): no pictures at all.
    rows->setVisible(false);
    QCOMPARE(rows->pictureCount(), 0);
    rows->setVisible(true);
    QTRY_VERIFY(rows->hasPicture(middle));
}

namespace {

RunItem text(const QString &t, qreal size = 0, int weight = 0, bool italic = false)
{
    RunItem item;
    item.text = t;
    item.style.size = size;
    item.style.weight = weight;
    item.style.italic = italic;
    return item;
}

RunItem newline()
{
    RunItem item;
    item.kind = RunItem::Kind::Newline;
    return item;
}

} // namespace

void TestAnswerTable::cellsMeasureAsTheirDocuments_data()
{
    QTest::addColumn<RunItems>("cell");
    QTest::newRow("words") << RunItems {text(QStringLiteral("alpha beta gamma"))};
    QTest::newRow("long words") << RunItems {
        text(QStringLiteral("an extraordinarily uncharacteristically long explanation of it"), 14)};
    QTest::newRow("styles") << RunItems {text(QStringLiteral("typeset"), 14, 0, true), text(QStringLiteral(" "), 14),
                                         text(QStringLiteral("code"), 13, 500)};
    QTest::newRow("styles inside a word") << RunItems {
        text(QStringLiteral("Semi")), text(QStringLiteral("bold"), 0, 600), text(QStringLiteral("ly done"))};
    QTest::newRow("link") << RunItems {text(QStringLiteral("https://example.org/") + QString(60, u'x'))};
    QTest::newRow("hyphens") << RunItems {text(QStringLiteral("state-of-the-art wording, well-known"), 14)};
    QTest::newRow("numbers") << RunItems {text(QStringLiteral("12.5 % of 1,991 (approx.)"), 14)};
    QTest::newRow("spaces") << RunItems {text(QStringLiteral("a  b   c"))};
    QTest::newRow("plain words and numbers")
        << RunItems {text(QStringLiteral("sample 4999 reads 12.3 of 1,000 in v2.0"), 14)};
    QTest::newRow("plain words in two fonts")
        << RunItems {text(QStringLiteral("Sample ")), text(QStringLiteral("4999 checked"), 14, 600)};
    QTest::newRow("point after a letter") << RunItems {text(QStringLiteral("e.g.5 and 3.a"), 14)};
    QTest::newRow("lines") << RunItems {text(QStringLiteral("first line")), newline(),
                                        text(QStringLiteral("the second, longer line"))};
    QTest::newRow("header") << RunItems {text(QStringLiteral("Name of the sample"), 14, 600)};
    QTest::newRow("accents") << RunItems {text(QStringLiteral("Größe café naïve Ærø"), 14)};
    QTest::newRow("cjk") << RunItems {text(QStringLiteral("表格的单元格很长"), 14)};
    QTest::newRow("empty") << RunItems {};
}

// Column needs taken from the cells' text metrics are those their laid-out
// documents give: the columns a table shows do not depend on which rows are
// made.
void TestAnswerTable::cellsMeasureAsTheirDocuments()
{
    QFETCH(RunItems, cell);
    CellMeasure measure;
    const std::optional<ColumnNeed> cheap = measure.need(cell);
    QVERIFY(cheap);
    TableCellDocument document(runToHtml(cell, true, RunHtmlContext()).html);
    const ColumnNeed laidOut = document.measure();
    QVERIFY2(std::abs(cheap->natural - laidOut.natural) < 0.01,
             qPrintable(QStringLiteral("natural %1, laid out %2").arg(cheap->natural).arg(laidOut.natural)));
    QVERIFY2(std::abs(cheap->minimum - laidOut.minimum) < 0.01,
             qPrintable(QStringLiteral("minimum %1, laid out %2").arg(cheap->minimum).arg(laidOut.minimum)));
}

namespace {

// Rows of every kind of cell: long words, a long link, a formula, styles,
// a cell that wraps in the wide column and short ones in the narrow columns.
const QString kFixtureRows
    = QStringLiteral("| an extraordinarily uncharacteristically long word | 1 | x |\n"
                     "| see https://example.org/a/rather/long/path/to/somewhere | 22 | yes |\n"
                     "| the change $\\Delta x^2$ of it | 333 | $> 0$ |\n"
                     "| *typeset* and **bold** with `code` | 4 | no |\n"
                     "| a sentence that goes on long enough to wrap onto a second line in its column and then "
                     "onto a third one as well | 55555 | maybe |\n"
                     "| short | 6 | z |\n");
const QString kFixtureHead = QStringLiteral("| Words | Count | Flag |\n|---|---|---|\n");
constexpr int kFixtureCount = 6;

QStringList cellTexts(TableRowsView *rows, int row)
{
    QStringList texts;
    for (const auto &document : rows->table()->rowData()[size_t(row)].documents)
        texts << document->toPlainText();
    return texts;
}

} // namespace

// A long table makes the documents of the rows near the view only. Rows made
// once scrolled to show the same text in the same cells as rows made at
// once; rows of one line are given their height before they are made, so
// nothing moves when they are; and rows left far behind let go of theirs.
void TestAnswerTable::rowsMadeLaterShowAsRowsMadeAtOnce()
{
    AnswerHost small({640, false, 16, true, 600});
    AnswerHost large({640, false, 16, true, 600});
    QString error;
    QVERIFY2(small.load(&error), qPrintable(error));
    QVERIFY2(large.load(&error), qPrintable(error));
    QVERIFY(small.waitForServices(120000));
    QVERIFY(large.waitForServices(120000));

    TableRowsView *eager = showTable(small, kFixtureHead + kFixtureRows);
    QVERIFY(eager);
    QTRY_VERIFY_WITH_TIMEOUT(!eager->table()->isWaitingForMath(), 20000);
    QTRY_VERIFY(!eager->isPaintPending());

    QString filler;
    const int fillerCount = 400;
    for (int i = 0; i < fillerCount; ++i)
        filler += QStringLiteral("| f | %1 | x |\n").arg(i % 10);
    large.setText(kFixtureHead + filler + kFixtureRows);
    large.settle(200, 20000);
    TableRowsView *lazy = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((lazy = rowsOf(large)) && lazy->isVisible() && !lazy->isPaintPending(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!lazy->table()->isWaitingForMath(), 20000);
    const int total = int(lazy->table()->rowData().size());
    QCOMPARE(total, 1 + fillerCount + kFixtureCount);

    // The columns are those of the fixture, whichever rows are made.
    QCOMPARE(lazy->table()->columnWidths(), eager->table()->columnWidths());
    // At the top, the far rows have no documents and no pictures.
    large.scrollTo(0);
    QTRY_VERIFY(!lazy->isPaintPending());
    QVERIFY(lazy->table()->rowData()[size_t(total - 1)].documents.empty());
    QVERIFY(!lazy->hasPicture(total - 1));
    QVERIFY2(lazy->madeRowCount() < total / 2, qPrintable(QString::number(lazy->madeRowCount())));

    // A one-line row far down is where it will be once made.
    const int middle = fillerCount / 2;
    QVERIFY(lazy->table()->rowData()[size_t(middle)].documents.empty());
    const QRectF guessed = lazy->cellRect(middle, 1);
    large.scrollTo(lazy->mapToItem(large.answerView(), guessed.topLeft()).y() - 100);
    QTRY_VERIFY(!lazy->isPaintPending());
    QVERIFY(!lazy->table()->rowData()[size_t(middle)].documents.empty());
    QCOMPARE(lazy->cellRect(middle, 1), guessed);

    // The fixture rows at the end, made now, show as the eager table's.
    const int first = 1 + fillerCount;
    for (int pass = 0; pass < 3; ++pass) {
        large.scrollTo(lazy->mapToItem(large.answerView(), lazy->cellRect(first, 0).topLeft()).y() - 50);
        QTRY_VERIFY(!lazy->isPaintPending());
    }
    QCOMPARE(lazy->table()->columnWidths(), eager->table()->columnWidths());
    for (int i = 0; i < kFixtureCount; ++i) {
        QVERIFY(!lazy->table()->rowData()[size_t(first + i)].documents.empty());
        QCOMPARE(cellTexts(lazy, first + i), cellTexts(eager, 1 + i));
        for (int column = 0; column < 3; ++column)
            QCOMPARE(lazy->cellRect(first + i, column).size(), eager->cellRect(1 + i, column).size());
    }
    const QImage shown = large.grabViewport();
    const QRectF cell = lazy->mapRectToScene(lazy->cellRect(first + 2, 0));
    QVERIFY(inkIn(shown, cell, shown.pixel(1, 1)) > 10);
    // The first rows are far behind now: their documents went.
    QVERIFY(lazy->table()->rowData()[1].documents.empty());
    QVERIFY(!lazy->hasPicture(1));
}

// An answer whose table lies far below the part shown: the table holds no
// row picture until the answer is scrolled to it.
void TestAnswerTable::aTableFarBelowTheViewHoldsNoRowImages()
{
    AnswerHost host({640, false, 16, false, 600});
    QString error;
    QVERIFY2(host.load(&error), qPrintable(error));
    QString text;
    for (int i = 0; i < 150; ++i)
        text += QStringLiteral("Paragraph %1 of the long introduction, before the table.\n\n").arg(i);
    text += QStringLiteral("| Name | Notes |\n|---|---|\n");
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral("| row %1 | notes for %1 |\n").arg(i);
    host.setText(text);
    host.settle(200, 20000);
    host.scrollTo(0);
    host.grabViewport();
    for (TableRowsView *rows : host.answerView()->findChildren<TableRowsView *>()) {
        QCOMPARE(rows->pictureCount(), 0);
        QVERIFY(rows->madeRowCount() < 100);
    }

    // Scrolled to its end, its rows there are painted, the first ones not.
    host.scrollTo(host.answerView()->height());
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            host.scrollTo(host.answerView()->height());
            TableRowsView *rows = rowsOf(host);
            return rows && rows->pictureCount() > 0 && !rows->isPaintPending() && !rows->hasPicture(0);
        }(),
        20000);
}

PLOQ_TEST_MAIN_WITH_FORMATTING(TestAnswerTable)
#include "tst_answertable.moc"

// A 120-character link in one cell wraps inside itself; the other column
// keeps room for its longest word and its words are never cut.
void TestAnswerTable::longWordWrapsBeforeOtherWordsBreak()
{
    AnswerHost host({640, false, 16, false});
    QString error;
    QVERIFY2(host.load(&error), qPrintable(error));
    const QString link = QStringLiteral("https://example.org/") + QString(100, u'x');
    TableRowsView *rows = showTable(host,
                                    QStringLiteral("| Source | Notes |\n|---|---|\n| %1 | an extraordinarily "
                                                   "uncharacteristically long explanation of it |\n")
                                        .arg(link));
    QVERIFY(rows);
    const QList<qreal> widths = rows->table()->columnWidths();
    QCOMPARE(widths.size(), 2);
    const auto &data = rows->table()->rowData();
    QCOMPARE(data.size(), size_t(2));
    const qreal notesLongestWord = data[1].documents[1]->need().minimum;
    const qreal linkWidth = data[1].documents[0]->need().minimum;
    QVERIFY(linkWidth > widths[0] + widths[1]); // the link cannot fit on one line
    QVERIFY2(widths[1] >= notesLongestWord,
             qPrintable(QStringLiteral("notes %1 < longest word %2").arg(widths[1]).arg(notesLongestWord)));
    QVERIFY2(widths[0] < 0.7 * (widths[0] + widths[1]), qPrintable(QString::number(widths[0])));
    // Laid out at its width, the link's cell stays inside it.
    QVERIFY(data[1].documents[0]->size().width() <= widths[0] + 0.5);
}

// Formulas in a table cell are typeset like those of a paragraph, not shown
// as their TeX source; copying the table keeps the source.
void TestAnswerTable::mathInCellsIsTypeset()
{
    AnswerHost host({640, false, 16, false});
    QString error;
    QVERIFY2(host.load(&error), qPrintable(error));
    QVERIFY(host.waitForServices(120000));
    TableRowsView *rows = showTable(host,
                                    QStringLiteral("## Change $\\Delta x$\n\n"
                                                   "| Symbol | Meaning |\n|---|---|\n"
                                                   "| $\\Delta$ | change, $> 0$ |\n"));
    QVERIFY(rows);
    QTRY_VERIFY_WITH_TIMEOUT(!rows->table()->isWaitingForMath(), 20000);
    const auto &data = rows->table()->rowData();
    QCOMPARE(data.size(), size_t(2));
    for (const QString &cell : data[1].cells) {
        QVERIFY2(!cell.contains(u'$'), qPrintable(cell));
        // Typeset as an image where this host has the typesetter, else in
        // the formula's own style; never its delimiters.
        QVERIFY2(cell.contains(QLatin1String("<img")) || cell.contains(QLatin1String("font-style:italic")),
                 qPrintable(cell));
    }
    QCOMPARE(rows->table()->copyText(), QStringLiteral("Symbol\tMeaning\n$\\Delta$\tchange, $> 0$\n"));
}
