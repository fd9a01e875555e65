// The piece stack's item making in a real window (offscreen): pieces too
// heavy to be made in one frame arrive over several layouts, made in the
// engine's slices or within the frame budget, and none is lost, misplaced or
// left with the data it had when its making began. A code block gets its
// code's text views once it is made.

#include "installedservices.h"
#include "testmain.h"

#include "answerhost.h"

#include "formatting/views/formattedcontentrenderer.h"
#include "formatting/views/piecesmodel.h"
#include "formatting/views/piecestack.h"
#include "formatting/views/tablecontent.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <set>

using namespace ploq::formatting;

namespace {

// `count` tables of 8 rows by 5 columns, each after a short paragraph ("Table
// <n> follows.", the last one's verb `lastVerb`) and before a code block; the
// first cell of table n reads "T<n>", its code block "code <n>".
QString heavyAnswer(int count, const QString &lastVerb = QStringLiteral("follows"))
{
    QString text;
    for (int n = 0; n < count; ++n) {
        text += QStringLiteral("Table %1 %2.\n\n| T%1 | b | c | d | e |\n|---|---|---|---|---|\n")
                    .arg(n)
                    .arg(n == count - 1 ? lastVerb : QStringLiteral("follows"));
        for (int r = 0; r < 7; ++r)
            text += QStringLiteral("| *cell* %1 | `x` | some words here | [link](https://example.org) | %2 |\n")
                        .arg(r)
                        .arg(n * 10 + r);
        text += QStringLiteral("\n```\ncode %1\nline two\n```\n\n").arg(n);
    }
    return text;
}

QString firstCellOf(QQuickItem *item)
{
    auto *table = item->property("table").value<TableContent *>();
    if (!table || table->rows()->rowCount() == 0)
        return {};
    return table->rows()->index(0).data(TableRowsModel::CellsRole).toStringList().value(0);
}

// The text its code block's views show, or nothing when it has none yet.
QString shownCodeOf(QQuickItem *item)
{
    QString shown;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        shown += child->inherits("QQuickTextEdit") ? child->property("text").toString() : shownCodeOf(child);
    return shown;
}

} // namespace

class TestPieceStack : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void heavyPiecesArriveOverSeveralLayouts_data();
    void heavyPiecesArriveOverSeveralLayouts();
    void aPieceLeftWithoutItemGetsOneOnceItCan_data();
    void aPieceLeftWithoutItemGetsOneOnceItCan();
};

void TestPieceStack::initTestCase()
{
    qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8());
}

void TestPieceStack::heavyPiecesArriveOverSeveralLayouts_data()
{
    QTest::addColumn<bool>("asynchronous");
    QTest::newRow("made in the engine's slices") << true;
    QTest::newRow("made within the frame budget") << false;
}

void TestPieceStack::heavyPiecesArriveOverSeveralLayouts()
{
    QFETCH(bool, asynchronous);
    const int tables = 10;
    // Frames in which items arrived (declared before the window, which may
    // still signal as it goes).
    std::set<int> framesWithNewItems;
    int frame = 0;
    // A window taller than the answer: every piece is to get its item.
    AnswerHost host({700, false, 16, false, 8000});
    QString error;
    QVERIFY2(host.load(&error), qPrintable(error));
    auto *stack = host.answerView()->findChild<PieceStack *>();
    QVERIFY(stack);
    stack->setAsynchronous(asynchronous);

    QObject::connect(host.window(), &QQuickWindow::frameSwapped, stack, [&] { ++frame; });
    QObject::connect(stack, &PieceStack::liveCountChanged, stack, [&] { framesWithNewItems.insert(frame); });

    host.setText(heavyAnswer(tables));
    host.renderer()->flush();
    // The last paragraph changes while the items are still being made.
    QElapsedTimer waiting;
    waiting.start();
    while (stack->liveCount() == 0 && waiting.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QVERIFY(stack->liveCount() > 0);
    QVERIFY(stack->isCatchingUp());
    host.setText(heavyAnswer(tables, QStringLiteral("changed")));
    host.settle(300, 60000);
    host.finishItems();

    const int rows = host.renderer()->pieces()->rowCount();
    QCOMPARE(stack->count(), rows);
    QVERIFY2(framesWithNewItems.size() >= 3, qPrintable(QString::number(framesWithNewItems.size())));
    QCOMPARE(stack->liveCount(), rows);
    QVERIFY(!stack->isCatchingUp());
    // In order, each at its row's place, one below the other, with its data.
    QStringList paragraphs, tableCells, codes;
    qreal y = 0;
    for (int row = 0; row < rows; ++row) {
        QQuickItem *item = stack->itemAt(row);
        QVERIFY2(item, qPrintable(QString::number(row)));
        QVERIFY(stack->isMeasured(row));
        QCOMPARE(item->y(), y);
        QCOMPARE(stack->rowY(row), y);
        QCOMPARE(stack->rowHeight(row), item->height());
        QVERIFY(item->isVisible());
        const QString html = item->property("html").toString();
        const qsizetype at = html.indexOf(QLatin1String("Table "));
        if (at >= 0)
            paragraphs << html.mid(at, html.indexOf(QLatin1Char('.'), at) - at);
        if (item->property("table").value<TableContent *>())
            tableCells << firstCellOf(item);
        if (!item->property("code").toString().isEmpty())
            codes << shownCodeOf(item);
        y += item->height();
    }
    QCOMPARE(paragraphs.size(), tables);
    QCOMPARE(tableCells.size(), tables);
    QCOMPARE(codes.size(), tables);
    for (int n = 0; n < tables; ++n) {
        const QString verb = n == tables - 1 ? QStringLiteral("changed") : QStringLiteral("follows");
        QCOMPARE(paragraphs[n], QStringLiteral("Table %1 %2").arg(n).arg(verb));
        QVERIFY2(tableCells[n].contains(QStringLiteral("T%1").arg(n)), qPrintable(tableCells[n]));
        QCOMPARE(codes[n], QStringLiteral("code %1\nline two").arg(n));
    }
    QCOMPARE(stack->height(), y);
}

void TestPieceStack::aPieceLeftWithoutItemGetsOneOnceItCan_data()
{
    QTest::addColumn<bool>("asynchronous");
    QTest::newRow("made in the engine's slices") << true;
    QTest::newRow("made within the frame budget") << false;
}

// A row whose item could not be made when it was wanted (no delegate ready
// for it) is not left blank for good: once the delegate is there, the row
// gets its item and shows its text.
void TestPieceStack::aPieceLeftWithoutItemGetsOneOnceItCan()
{
    QFETCH(bool, asynchronous);
    AnswerHost host({700, false, 16, false, 8000});
    QString error;
    QVERIFY2(host.load(&error), qPrintable(error));
    auto *stack = host.answerView()->findChild<PieceStack *>();
    QVERIFY(stack);
    stack->setAsynchronous(asynchronous);
    QPointer<QQmlComponent> textDelegate = stack->textDelegate();
    QVERIFY(textDelegate);
    stack->setTextDelegate(nullptr);

    host.setText(QStringLiteral("First words.\n\n```\ncode one\n```\n\nLast words.\n"));
    host.renderer()->flush();
    host.settle(200, 20000);
    host.finishItems();
    const int rows = host.renderer()->pieces()->rowCount();
    QVERIFY(rows >= 3);
    // Only the code block could be made.
    QVERIFY(stack->liveCount() < rows);

    stack->setTextDelegate(textDelegate);
    QTRY_COMPARE_WITH_TIMEOUT(stack->liveCount(), rows, 20000);
    QStringList shown;
    for (int row = 0; row < rows; ++row) {
        QQuickItem *item = stack->itemAt(row);
        QVERIFY2(item && item->isVisible(), qPrintable(QString::number(row)));
        shown << item->property("html").toString();
    }
    const QString all = shown.join(QString());
    QVERIFY2(all.contains(QLatin1String("First words")) && all.contains(QLatin1String("Last words")), qPrintable(all));
}

PLOQ_TEST_MAIN_WITH_FORMATTING(TestPieceStack)
#include "tst_piecestack.moc"
