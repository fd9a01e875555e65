// The pieces model and the renderer's memo: position identity, minimal change
// signals while an answer streams, and the one-entry memo.

#include "testmain.h"

#include "formatting/markdown/markdown.h"
#include "formatting/views/answerformatter.h"
#include "formatting/views/codechunks.h"
#include "formatting/views/formattedcontentrenderer.h"
#include "formatting/views/piecesmodel.h"
#include "formatting/views/tablecontent.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

using namespace ploq::formatting;
using namespace ploq::md;

namespace {

QString fixture(const QString &name)
{
    QFile f(QStringLiteral(PLOQ_SOURCE_DIR "/tests/formatting/views/fixtures/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return QString::fromUtf8(f.readAll());
}

PiecePtr textPiece(const QString &text)
{
    auto p = std::make_shared<Piece>();
    p->items.push_back({RunItem::Kind::Text, text, {}});
    return p;
}

PiecePtr codePiece(const QString &code)
{
    auto p = std::make_shared<Piece>();
    p->kind = Piece::Kind::Code;
    p->code = code;
    return p;
}

PiecePtr tablePiece(const QString &copy)
{
    auto p = std::make_shared<Piece>();
    p->kind = Piece::Kind::Table;
    auto data = std::make_shared<TableData>();
    data->copyText = copy;
    data->head.push_back({{RunItem::Kind::Text, copy, {}}});
    p->table = data;
    return p;
}

// Counts the rows each change signal touches.
struct ChangeLog
{
    explicit ChangeLog(QAbstractItemModel *model)
    {
        QObject::connect(model, &QAbstractItemModel::dataChanged, [this](const QModelIndex &a, const QModelIndex &b) {
            for (int r = a.row(); r <= b.row(); ++r)
                changedRows << r;
        });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex &, int first, int last) {
            removed += last - first + 1;
            firstRemoved = first;
        });
        QObject::connect(model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex &, int first, int last) {
            inserted += last - first + 1;
            firstInserted = firstInserted < 0 ? first : std::min(firstInserted, first);
        });
        QObject::connect(model, &QAbstractItemModel::modelReset, [this] { ++resets; });
        QObject::connect(model, &QAbstractItemModel::layoutChanged, [this] { ++resets; });
    }
    QList<int> changedRows;
    int removed = 0;
    int inserted = 0;
    int firstInserted = -1;
    int firstRemoved = -1;
    int resets = 0;
};

} // namespace

class TestPiecesModel : public QObject
{
    Q_OBJECT

private slots:
    void positionIdentity();
    void kindChangeReplacesTheTail();
    void streamedAnswerChangesOnlyWhatChanged();
    void memo();
    void memoFirstCallAndEmptyText();
    void coalescesToFrames();
    void tableRowsGrowInPlace();
    void textFromASourceModelRow();
    void manyPiecesJoinOverSeveralTurns();
    void longAnswerFormattedOffTheGuiThread();
    void veryFastAnswerUpdatesLessOften();
    void longCodeShowsInChunks();
};

void TestPiecesModel::positionIdentity()
{
    PiecesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setPieces({textPiece("a"), codePiece("x")});
    // A slow first turn leaves the second row to the next one.
    QTRY_COMPARE(model.rowCount(), 2);
    ChangeLog log(&model);

    // The same content in new objects: nothing is signalled.
    QCOMPARE(model.setPieces({textPiece("a"), codePiece("x")}), 0);
    QVERIFY(log.changedRows.isEmpty());

    // Only the changed row, only its roles.
    QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);
    QCOMPARE(model.setPieces({textPiece("a"), codePiece("xy")}), 1);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toModelIndex().row(), 1);
    const auto roles = spy.at(0).at(2).value<QList<int>>();
    QVERIFY(roles.contains(PiecesModel::CodeRole));
    QVERIFY(!roles.contains(PiecesModel::KindRole));
    QVERIFY(!roles.contains(PiecesModel::HtmlRole));
    QCOMPARE(model.data(model.index(1), PiecesModel::DisplayCodeRole).toString(), QStringLiteral("xy"));

    // Growth and shrinking happen at the end only.
    model.setPieces({textPiece("a"), codePiece("xy"), textPiece("b")});
    QCOMPARE(log.inserted, 1);
    QCOMPARE(log.firstInserted, 2);
    model.setPieces({textPiece("a"), codePiece("xy")});
    QCOMPARE(log.removed, 1);
    QCOMPARE(log.resets, 0);
    QCOMPARE(model.data(model.index(0), PiecesModel::KindRole).toString(), QStringLiteral("text"));
    QCOMPARE(model.data(model.index(1), PiecesModel::GapRole).toReal(), 12.0);
    QCOMPARE(model.data(model.index(0), PiecesModel::GapRole).toReal(), 0.0);
}

// A delegate cannot change its kind: the row and those after it are replaced.
void TestPiecesModel::kindChangeReplacesTheTail()
{
    PiecesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setPieces({textPiece("a"), codePiece("x"), textPiece("b")});
    // Rows are added within a time budget per turn: a slow machine may need more than one.
    QTRY_COMPARE(model.rowCount(), 3);
    ChangeLog log(&model);
    model.setPieces({textPiece("a"), tablePiece("t"), textPiece("b")});
    QCOMPARE(log.removed, 2);
    QTRY_COMPARE(log.inserted, 2); // new rows may take more than one turn
    QCOMPARE(log.firstInserted, 1);
    QVERIFY(log.changedRows.isEmpty());
    auto *table = qvariant_cast<TableContent *>(model.data(model.index(1), PiecesModel::TableRole));
    QVERIFY(table);
    QCOMPARE(table->copyText(), QStringLiteral("t"));
}

void TestPiecesModel::streamedAnswerChangesOnlyWhatChanged()
{
    const QString text
        = fixture(QStringLiteral("mixed.md")) + QStringLiteral("\n\n") + fixture(QStringLiteral("allkinds.md"));
    FormattedContentRenderer renderer;
    renderer.setServicesEnabled(false);
    PiecesModel *model = renderer.pieces();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    ChangeLog log(model);

    int chunks = 0;
    for (qsizetype n = 10; n < text.size() + 10; n += 10, ++chunks) {
        const Pieces before = model->pieces();
        log.changedRows.clear();
        log.firstRemoved = -1;
        renderer.setText(text.left(n));
        renderer.flush();
        const Pieces &after = model->pieces();
        // A half-arrived fence or formula may turn the last piece into another
        // kind: only the last rows are ever replaced.
        if (log.firstRemoved >= 0)
            QVERIFY2(log.firstRemoved >= int(before.size()) - 2, qPrintable(text.left(n).right(40)));
        // Every signalled row really changed.
        for (int row : std::as_const(log.changedRows)) {
            QVERIFY(size_t(row) < before.size());
            QVERIFY2(!samePiece(before[size_t(row)], after[size_t(row)]), qPrintable(QString::number(row)));
        }
        // And every row that changed was signalled.
        for (size_t row = 0; row < std::min(before.size(), after.size()); ++row) {
            if (!samePiece(before[row], after[row]) && before[row]->kind == after[row]->kind)
                QVERIFY(log.changedRows.contains(int(row)));
        }
    }
    QCOMPARE(log.resets, 0);
    QVERIFY2(double(model->relaidRows()) / chunks <= 2.0, qPrintable(QString::number(model->relaidRows())));

    const Pieces oneShot = AnswerFormatter::formatWhole(text, false, chatAnswerParseOptions, 1.0).pieces;
    QVERIFY2(samePieces(model->pieces(), oneShot),
             qPrintable(describePieces(model->pieces()) + QStringLiteral("\n---\n") + describePieces(oneShot)));

    // A one-shot renderer's model shows the same rows with the same data.
    FormattedContentRenderer fresh;
    fresh.setServicesEnabled(false);
    fresh.setText(text);
    fresh.flush();
    QCOMPARE(fresh.pieces()->rowCount(), model->rowCount());
    for (int r = 0; r < model->rowCount(); ++r) {
        for (int role : {int(PiecesModel::KindRole), int(PiecesModel::HtmlRole), int(PiecesModel::GapRole),
                         int(PiecesModel::CodeRole), int(PiecesModel::LineSpacingRole)})
            QCOMPARE(fresh.pieces()->data(fresh.pieces()->index(r), role), model->data(model->index(r), role));
    }
}

void TestPiecesModel::memo()
{
    FormattedContentRenderer renderer;
    const QString text = QStringLiteral("# A\n\ntext [l](https://x.org)\n\n- [b](https://b.org)\n");
    const FormattedContent *first = &renderer.content(text, false, chatAnswerParseOptions, 1.0);
    const int parses = renderer.formatter().parseCount();
    const Pieces firstPieces = first->pieces;
    const FormattedContent *second = &renderer.content(text, false, chatAnswerParseOptions, 1.0);
    QCOMPARE(renderer.formatter().parseCount(), parses);
    QCOMPARE(renderer.renderCount(), 1);
    QCOMPARE(second, first);
    QCOMPARE(second->pieces.front().get(), firstPieces.front().get());

    // Any other input renders again, even with the same text.
    renderer.content(text, false, chatAnswerParseOptions, 1.5);
    QCOMPARE(renderer.renderCount(), 2);
    renderer.content(text, false, ParseOptions::parseMath, 1.5);
    QCOMPARE(renderer.renderCount(), 3);
    const FormattedContent &previews = renderer.content(text, true, ParseOptions::parseMath, 1.5);
    QCOMPARE(renderer.renderCount(), 4);
    QCOMPARE(previews.previews.size(), size_t(1));
    QCOMPARE(previews.urls.size(), size_t(2));
    const FormattedContent &noPreviews = renderer.content(text, false, ParseOptions::parseMath, 1.5);
    QVERIFY(noPreviews.previews.empty());
    QCOMPARE(noPreviews.urls.size(), size_t(2));
}

void TestPiecesModel::memoFirstCallAndEmptyText()
{
    FormattedContentRenderer renderer;
    // The renderer's initial values still render on the first call.
    const FormattedContent &c = renderer.content(QString(), false, ParseOptions {}, 1.0);
    QCOMPARE(renderer.renderCount(), 1);
    QCOMPARE(c.pieces.size(), size_t(1));
    QVERIFY(c.pieces.front()->items.empty());
    QVERIFY(c.pieces.front()->lineSpacing);
    QVERIFY(c.urls.empty());
    QVERIFY(c.previews.empty());
}

void TestPiecesModel::coalescesToFrames()
{
    FormattedContentRenderer renderer;
    renderer.setServicesEnabled(false);
    renderer.setText(QStringLiteral("a")); // nothing shown yet: applied at once
    QCOMPARE(renderer.modelUpdateCount(), 1);
    for (int i = 0; i < 50; ++i)
        renderer.setText(renderer.text() + QStringLiteral(" b"));
    QCOMPARE(renderer.modelUpdateCount(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(renderer.modelUpdateCount(), 2, 1000);
    QCOMPARE(runPlainText(renderer.pieces()->pieces().front()->items), renderer.text());
}

void TestPiecesModel::tableRowsGrowInPlace()
{
    FormattedContentRenderer renderer;
    renderer.setServicesEnabled(false);
    renderer.setText(QStringLiteral("| a | b |\n|---|---|\n| 1 | 2 |\n"));
    renderer.flush();
    auto *table
        = qvariant_cast<TableContent *>(renderer.pieces()->data(renderer.pieces()->index(1), PiecesModel::TableRole));
    QVERIFY(table);
    QAbstractItemModelTester tester(table->rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    ChangeLog log(table->rows());
    renderer.setText(QStringLiteral("| a | b |\n|---|---|\n| 1 | 2 |\n| 3 | 4 |\n"));
    renderer.flush();
    // Same table object; the old last row loses its copy button, a row is added.
    QCOMPARE(
        qvariant_cast<TableContent *>(renderer.pieces()->data(renderer.pieces()->index(1), PiecesModel::TableRole)),
        table);
    QCOMPARE(log.inserted, 1);
    QCOMPARE(log.changedRows, QList<int> {1});
    QCOMPARE(table->copyText(), QStringLiteral("a\tb\n1\t2\n3\t4\n"));
    const QModelIndex last = table->rows()->index(2);
    QVERIFY(last.data(TableRowsModel::LastRole).toBool());
    QVERIFY(!table->rows()->index(1).data(TableRowsModel::LastRole).toBool());
    QVERIFY(table->rows()->index(0).data(TableRowsModel::HeaderRole).toBool());
}

void TestPiecesModel::textFromASourceModelRow()
{
    QStandardItemModel rows;
    const int responseRole = Qt::UserRole + 3;
    rows.setItemRoleNames({{Qt::UserRole + 1, "question"}, {responseRole, "response"}});
    for (int i = 0; i < 3; ++i) {
        auto *item = new QStandardItem;
        item->setData(QStringLiteral("answer %1").arg(i), responseRole);
        rows.appendRow(item);
    }
    FormattedContentRenderer renderer;
    renderer.setServicesEnabled(false);
    renderer.setSourceRow(1);
    renderer.setSourceModel(&rows);
    QCOMPARE(renderer.text(), QStringLiteral("answer 1"));
    QSignalSpy spy(&renderer, &FormattedContentRenderer::textChanged);
    rows.item(1)->setData(QStringLiteral("answer 1, longer"), responseRole);
    QCOMPARE(renderer.text(), QStringLiteral("answer 1, longer"));
    rows.item(0)->setData(QStringLiteral("other"), responseRole);
    rows.item(1)->setData(QStringLiteral("a question"), Qt::UserRole + 1);
    QCOMPARE(spy.count(), 1);
    // A row inserted above moves the row the view shows; its binding follows.
    rows.insertRow(0, new QStandardItem);
    renderer.setSourceRow(2);
    QCOMPARE(renderer.text(), QStringLiteral("answer 1, longer"));
    renderer.setSourceRole(QStringLiteral("question"));
    QCOMPARE(renderer.text(), QStringLiteral("a question"));
}

// Thousands of pieces are added a slice per turn of the event loop; a render
// that arrives meanwhile is followed, and the model ends equal to it.
void TestPiecesModel::manyPiecesJoinOverSeveralTurns()
{
    PiecesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Pieces many;
    const int n = int(PiecesModel::kRowsPerTurn) + 300;
    for (int i = 0; i < n; ++i)
        many.push_back(i % 2 ? codePiece(QString::number(i)) : textPiece(QString::number(i)));
    model.setPieces(many);
    const int first = model.rowCount();
    QVERIFY(first >= 1 && first <= int(PiecesModel::kRowsPerTurn));
    QVERIFY(model.isCatchingUp());
    QCoreApplication::processEvents();
    QVERIFY(model.rowCount() > first);
    // A longer render while catching up: its changed row shows at once.
    Pieces more = many;
    more[1] = codePiece(QStringLiteral("changed"));
    more.push_back(textPiece(QStringLiteral("end")));
    model.setPieces(more);
    QCOMPARE(model.data(model.index(1), PiecesModel::CodeRole).toString(),
             QStringLiteral("changed")); // shown rows change at once
    QTRY_VERIFY_WITH_TIMEOUT(!model.isCatchingUp(), 120000); // slow under sanitizers and load
    QCOMPARE(model.rowCount(), n + 1);
    QVERIFY(samePieces(model.pieces(), more));
    // A shorter render ends the catching up at once, also while rows of a
    // longer one are still to come.
    for (const bool catchingUp : {false, true}) {
        if (catchingUp) {
            model.setPieces(many);
            QVERIFY(model.isCatchingUp());
        }
        model.setPieces({textPiece(QStringLiteral("0"))});
        QCOMPARE(model.rowCount(), 1);
        QVERIFY(!model.isCatchingUp());
        QCoreApplication::processEvents();
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.data(model.index(0), PiecesModel::HtmlRole).toString().contains(QLatin1String("0")), true);
    }
}

// Long code is shown in chunks of lines that together are the code; its
// highlight replaces them chunk by chunk, over turns when it is large.
void TestPiecesModel::longCodeShowsInChunks()
{
    CodeChunks chunks;
    QAbstractItemModelTester tester(&chunks, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList lines;
    for (int i = 0; i < 1000; ++i)
        lines << QStringLiteral("line %1 <b>&amp;").arg(i);
    const QString plain = lines.join(QLatin1Char('\n'));
    chunks.show(plain, nullptr, false);
    QTRY_VERIFY(!chunks.isCatchingUp());
    const int expected = (1000 + CodeChunks::kLinesPerChunk - 1) / CodeChunks::kLinesPerChunk;
    QCOMPARE(chunks.rowCount(), expected);
    QStringList joined;
    for (int r = 0; r < chunks.rowCount(); ++r) {
        QVERIFY(!chunks.index(r).data(CodeChunks::RichRole).toBool());
        joined << chunks.index(r).data(CodeChunks::TextRole).toString();
    }
    QCOMPARE(joined.join(QLatin1Char('\n')), plain);

    // One run per line, alternating colours: each chunk's rich text holds
    // exactly its own lines, escaped.
    HighlightedCode code;
    code.text = plain + QLatin1Char('\n');
    qsizetype at = 0;
    for (int i = 0; i < lines.size(); ++i) {
        QTextLayout::FormatRange run;
        run.start = at;
        run.length = lines[i].size() + 1;
        run.format.setForeground(i % 2 ? QColor(Qt::red) : QColor(Qt::blue));
        code.runs << run;
        at += run.length;
    }
    chunks.show(plain, &code, false);
    QTRY_VERIFY(!chunks.isCatchingUp());
    QCOMPARE(chunks.rowCount(), expected);
    QTextDocument doc;
    QStringList shown;
    for (int r = 0; r < chunks.rowCount(); ++r) {
        QVERIFY(chunks.index(r).data(CodeChunks::RichRole).toBool());
        doc.setHtml(chunks.index(r).data(CodeChunks::TextRole).toString());
        shown << doc.toPlainText();
    }
    QCOMPARE(shown.join(QLatin1Char('\n')), plain);

    // Shown anew (to a view that starts showing them), they come back a few
    // per turn, the same.
    const QStringList before = [&] {
        QStringList texts;
        for (int r = 0; r < chunks.rowCount(); ++r)
            texts << chunks.index(r).data(CodeChunks::TextRole).toString();
        return texts;
    }();
    chunks.showAnew();
    QCOMPARE(chunks.rowCount(), 0);
    int turns = 0;
    while (chunks.isCatchingUp() && turns < 1000) {
        QCoreApplication::processEvents();
        QVERIFY(chunks.rowCount() <= (turns + 1) * CodeChunks::kChunksPerTurn);
        ++turns;
    }
    QCOMPARE(chunks.rowCount(), expected);
    for (int r = 0; r < chunks.rowCount(); ++r)
        QCOMPARE(chunks.index(r).data(CodeChunks::TextRole).toString(), before[r]);

    // Short code is one chunk.
    chunks.show(QStringLiteral("x = 1"), nullptr, false);
    QTRY_COMPARE(chunks.rowCount(), 1);
}

// An answer with much to parse, and a growing answer, are formatted on the
// worker thread: the model shows it when the job ends, equal to a render on
// the GUI thread; flush() waits for a running job and shows the latest text.
void TestPiecesModel::longAnswerFormattedOffTheGuiThread()
{
    const auto answer = [](const QString &word) {
        QString text;
        for (int i = 0; text.size() < 3 * FormattedContentRenderer::kWorkerChars; ++i)
            text
                += QStringLiteral("%1 %2 has **bold**, `code` and a [link](https://example.com).\n\n").arg(word).arg(i);
        return text;
    };
    const auto whole = [](const QString &text) {
        return describePieces(AnswerFormatter::formatWhole(text, false, chatAnswerParseOptions, 1.0).pieces);
    };
    FormattedContentRenderer renderer;
    renderer.setServicesEnabled(false);
    PiecesModel *model = renderer.pieces();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QString first = answer(QStringLiteral("Paragraph"));
    renderer.setText(first);
    QVERIFY(renderer.isFormatting());
    QCOMPARE(model->rowCount(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!renderer.isFormatting(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!model->isCatchingUp(), 30000);
    QCOMPARE(describePieces(model->pieces()), whole(first));

    // Another long text, then one more while its job runs: flush shows the last.
    const QString second = answer(QStringLiteral("Sentence"));
    const QString third = answer(QStringLiteral("Line"));
    // Past the update interval, so the new text is taken at once.
    QTest::qWait(FormattedContentRenderer::kGrowingMs + 10);
    renderer.setText(second);
    QVERIFY(renderer.isFormatting());
    renderer.setText(third);
    renderer.flush();
    QVERIFY(!renderer.isFormatting());
    QTRY_VERIFY_WITH_TIMEOUT(!model->isCatchingUp(), 30000);
    QCOMPARE(describePieces(model->pieces()), whole(third));

    // A short answer is shown at once; as it grows, its updates go to the
    // worker too, and the last one shows the whole text.
    FormattedContentRenderer growing;
    growing.setServicesEnabled(false);
    const QString start = QStringLiteral("# Title\n\nSome *text*");
    growing.setText(start);
    QVERIFY(!growing.isFormatting());
    QCOMPARE(describePieces(growing.pieces()->pieces()), whole(start));
    QString text = start;
    for (int i = 0; i < 5; ++i) {
        // Once the last update is older than the growing interval, new text
        // is taken at once: by a job on the worker.
        QTRY_VERIFY_WITH_TIMEOUT(!growing.isFormatting(), 30000);
        QTest::qWait(FormattedContentRenderer::kGrowingMs + 10);
        text += QStringLiteral(" and more %1\n\n| a | b |\n|---|---|\n| %1 | `x` |\n\n").arg(i);
        growing.setText(text);
        QVERIFY(growing.isFormatting());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!growing.isFormatting(), 30000);
    growing.flush();
    QTRY_VERIFY_WITH_TIMEOUT(!growing.pieces()->isCatchingUp(), 30000);
    QCOMPARE(describePieces(growing.pieces()->pieces()), whole(text));
}

// An answer arriving far faster than anyone reads is shown in steps at
// least the fast interval apart (a busy machine only spaces them more), and
// its last update still shows the whole text.
void TestPiecesModel::veryFastAnswerUpdatesLessOften()
{
    FormattedContentRenderer renderer;
    renderer.setServicesEnabled(false);
    QElapsedTimer clock;
    clock.start();
    QList<qint64> shownAt;
    connect(&renderer, &FormattedContentRenderer::updated, this, [&] { shownAt << clock.elapsed(); });
    QString text;
    QTimer feed;
    int fed = 0;
    // 1,000 characters every 5 ms: 200,000 a second, and still far more than
    // the fast rate when a busy machine fires the timer ten times less often.
    connect(&feed, &QTimer::timeout, this, [&] {
        text += QStringLiteral("Sentence %1 of a paragraph that goes on and on. ").arg(fed).repeated(20);
        if (++fed % 4 == 0)
            text += QStringLiteral("\n\n");
        renderer.setText(text);
    });
    feed.start(5);
    QTRY_VERIFY_WITH_TIMEOUT(clock.elapsed() > 1000, 5000);
    feed.stop();
    QVERIFY2(shownAt.size() >= 4, qPrintable(QString::number(shownAt.size())));
    // The first updates find out how fast it comes.
    for (qsizetype i = 3; i < shownAt.size(); ++i) {
        QVERIFY2(
            shownAt[i] - shownAt[i - 1] >= FormattedContentRenderer::kFastGrowingMs - 1,
            qPrintable(
                QStringLiteral("update %1 came %2 ms after the one before").arg(i).arg(shownAt[i] - shownAt[i - 1])));
    }
    renderer.flush();
    QTRY_VERIFY_WITH_TIMEOUT(!renderer.pieces()->isCatchingUp(), 30000);
    QCOMPARE(describePieces(renderer.pieces()->pieces()),
             describePieces(AnswerFormatter::formatWhole(text, false, chatAnswerParseOptions, 1.0).pieces));
}

PLOQ_TEST_MAIN(TestPiecesModel)
#include "tst_piecesmodel.moc"
