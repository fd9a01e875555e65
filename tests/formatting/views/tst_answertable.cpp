// An answer's table in the real answer view (offscreen): its cells painted
// in their columns, links that open, text that the mouse selects and Ctrl+C
// copies, and a table that grows row by row while the answer streams.

#include "installedservices.h"
#include "testmain.h"

#include "answerhost.h"

#include "formatting/views/formattedcontentrenderer.h"
#include "formatting/views/piecesmodel.h"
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
