// The answer view in real Qt Quick (offscreen): every kind of piece, a
// streamed answer that ends where a one-shot render does, delegates that stay,
// code highlighted once it stops changing, copy feedback and inert links.

#include "installedservices.h"
#include "testmain.h"

#include "answerhost.h"

#include "design/theme/appthememanager.h"

#include "formatting/markdown/parseoptions.h"
#include "formatting/views/codehighlights.h"
#include "formatting/views/copyfeedback.h"
#include "formatting/views/formattedcontentrenderer.h"
#include "formatting/views/formattingimages.h"
#include "formatting/views/piecesmodel.h"
#include "formatting/views/piecestack.h"
#include "formatting/views/tablecelldocument.h"
#include "formatting/views/tablecolumns.h"
#include "formatting/views/tablecontent.h"
#include "formatting/views/tablerowsview.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QQuickView>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace ploq::formatting;

namespace {

QString fixture(const QString &name)
{
    QFile f(QStringLiteral(PLOQ_SOURCE_DIR "/tests/formatting/views/fixtures/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return QString::fromUtf8(f.readAll());
}

// Items of a QML type below `root` in the visual tree.
QList<QQuickItem *> delegatesOf(QQuickItem *root, const char *type)
{
    QList<QQuickItem *> out;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *item : children) {
        if (QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String(type)))
            out << item;
        out << delegatesOf(item, type);
    }
    return out;
}

PieceStack *stackOf(QQuickItem *root)
{
    return root->findChild<PieceStack *>();
}

void stream(AnswerHost &host, const QString &text, int chunk, qsizetype from = 0)
{
    for (qsizetype n = from + chunk; n < text.size() + chunk; n += chunk) {
        host.setText(text.left(n));
        QCoreApplication::processEvents();
    }
}

// Rows of the picture between `top` and `bottom` that hold ink: pixels far
// from the page colour at the top-left corner.
int inkRows(const QImage &image, int top, int bottom)
{
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    const QRgb page = img.pixel(0, 0);
    int rows = 0;
    for (int y = std::max(0, top); y < std::min(img.height(), bottom); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (std::abs(qGray(p) - qGray(page)) > 80) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

QRectF sceneRect(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The first item below `root` in the visual tree with that object name.
QQuickItem *named(QQuickItem *root, const QString &name)
{
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *item : children) {
        if (item->objectName() == name)
            return item;
        if (QQuickItem *found = named(item, name))
            return found;
    }
    return nullptr;
}

} // namespace

class TestAnswerView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyKindOfPiece();
    void streamedEqualsOneShot();
    void growingCodeIsHighlightedWhenQuiet();
    void highlightedCodeThatGrowsShowsItsCode();
    void copyFeedback();
    void hostileAnswerIsInert();
    void longParagraphDrawsWhereverScrolled();
    void codeCopiedAsWritten();
    void nothingOverlapsInNarrowCode_data();
    void nothingOverlapsInNarrowCode();
    void tableColumnsFitTheirWords();
    void inlineFormulaSitsOnTheBaseline_data();
    void inlineFormulaSitsOnTheBaseline();
    void longAnswerMakesItemsNearTheWindowOnly();
    void scrolledPlaceStaysWhenHeightsAreMeasured();
    void onlyItemsInTheViewportAreShown();
    void formulasFollowTheAppearance();
    void leftAnswerGivesBackItsFormulaImages();
};

void TestAnswerView::initTestCase()
{
    qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8());
}

void TestAnswerView::everyKindOfPiece()
{
    AnswerHost host({700, false, 16, true});
    QString error;
    QVERIFY2(host.load(&error), qPrintable(error));
    QVERIFY(host.waitForServices(120000));
    host.setText(fixture(QStringLiteral("allkinds.md")));
    host.settle(800, 15000);

    QQuickItem *view = host.answerView();
    const auto code = delegatesOf(view, "CodeBlockView");
    const auto tables = delegatesOf(view, "AnswerTableView");
    const auto maths = delegatesOf(view, "MathView");
    QCOMPARE(code.size(), 2);
    QCOMPARE(tables.size(), 1);
    QCOMPARE(maths.size(), 1);
    QVERIFY(delegatesOf(view, "TextRunView").size() >= 5);

    // The display formula is typeset, code is highlighted, copy texts are right.
    // (A busy machine can take longer than the settle's quiet time.)
    QTRY_VERIFY_WITH_TIMEOUT(!maths.front()->property("mathUrl").toString().isEmpty(), 15000);
    for (QQuickItem *block : code)
        QTRY_VERIFY_WITH_TIMEOUT(block->property("highlighted").toBool(), 15000);
    const auto copyButtons = delegatesOf(view, "CopyButton");
    QStringList copyTexts;
    for (QQuickItem *b : copyButtons) {
        if (b->isVisible())
            copyTexts << b->property("textToCopy").toString();
    }
    QVERIFY(copyTexts.contains(QStringLiteral("def greet(name):\n    # say hello\n    return f\"Hello, {name}!\"\n")));
    QVERIFY(copyTexts.contains(QStringLiteral("Name\tRole\tScore\nAda\tEngineer\t10\nAlan\t\t9\nGrace\tsite\t8\n")));
    QVERIFY(view->implicitHeight() > 600);
}

void TestAnswerView::streamedEqualsOneShot()
{
    const QString text
        = fixture(QStringLiteral("mixed.md")) + QStringLiteral("\n\n") + fixture(QStringLiteral("allkinds.md"));
    // A window taller than the answer: every piece keeps its item.
    AnswerHost streamed({640, false, 16, true, 8000});
    AnswerHost oneShot({640, false, 16, true, 8000});
    QString error;
    QVERIFY2(streamed.load(&error), qPrintable(error));
    QVERIFY2(oneShot.load(&error), qPrintable(error));
    QVERIFY(streamed.waitForServices(120000));

    PieceStack *stack = stackOf(streamed.answerView());
    QVERIFY(stack);
    const qsizetype half = text.size() / 2;
    stream(streamed, text.left(half), 10);
    streamed.renderer()->flush();
    streamed.finishItems();
    // Delegates of the first rows, which are final by now.
    QList<QQuickItem *> early;
    for (int i = 0; i < 6; ++i)
        early << stack->itemAt(i);
    QVERIFY(!early.contains(nullptr));
    stream(streamed, text, 10, half);
    streamed.settle(1200, 20000);
    for (int i = 0; i < early.size(); ++i)
        QCOMPARE(stack->itemAt(i), early[i]);

    oneShot.setText(text);
    oneShot.settle(1200, 20000);
    QCOMPARE(describePieces(streamed.renderer()->pieces()->pieces()),
             describePieces(oneShot.renderer()->pieces()->pieces()));
    // A busy machine can still be typesetting a formula of either view after
    // the quiet time: both views must come to the same height and picture.
    QTRY_COMPARE_WITH_TIMEOUT(streamed.answerView()->implicitHeight(), oneShot.answerView()->implicitHeight(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(streamed.grab() == oneShot.grab(), 20000);
}

void TestAnswerView::growingCodeIsHighlightedWhenQuiet()
{
    AnswerHost host({600, false, 16, true});
    QString error;
    QVERIFY2(host.load(&error), qPrintable(error));
    QVERIFY(host.waitForServices(120000));
    PiecesModel *model = host.renderer()->pieces();

    // A busy machine may pause longer than the quiet time between two
    // pieces: while the block grows, the quiet time is made far longer than
    // any pause, and the last piece gets the usual one.
    model->setQuietDelay(3600 * 1000);
    QString text = QStringLiteral("Code:\n\n```python\n");
    for (int i = 0; i < 30; ++i) {
        text += QStringLiteral("value_%1 = compute(%1)\n").arg(i);
        const bool last = i == 29;
        if (last)
            model->setQuietDelay(CodeHighlights::kQuietMs);
        host.setText(text);
        const QString code = text.mid(text.indexOf(QLatin1String("value_0")));
        QTRY_COMPARE_WITH_TIMEOUT(model->data(model->index(2), PiecesModel::CodeRole).toString(), code, 20000);
        // "Code:", the cut's empty line, the code block, the last run.
        QCOMPARE(model->rowCount(), 4);
        // While it grows the block shows its plain current code.
        if (i > 2 && !last)
            QVERIFY(model->data(model->index(2), PiecesModel::HighlightedRole).toString().isEmpty());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!model->data(model->index(2), PiecesModel::HighlightedRole).toString().isEmpty(), 20000);
    const QString html = model->data(model->index(2), PiecesModel::HighlightedRole).toString();
    QVERIFY2(html.contains(QStringLiteral("value_29")), qPrintable(html.right(200)));
}

// A highlighted block that grows again goes back to plain text until it is
// quiet: each chunk shows the code itself, never its rich text's markup.
void TestAnswerView::highlightedCodeThatGrowsShowsItsCode()
{
    AnswerHost host({600, false, 16, true});
    QString error;
    QVERIFY2(host.load(&error), qPrintable(error));
    QVERIFY(host.waitForServices(120000));
    PiecesModel *model = host.renderer()->pieces();
    const auto shownCode = [&] {
        QStringList shown;
        QQuickItem *code = named(host.answerView(), QStringLiteral("codeText"));
        if (!code)
            return QString();
        for (QQuickItem *chunk : code->childItems()) {
            auto *document = chunk->property("textDocument").value<QQuickTextDocument *>();
            if (document)
                shown << document->textDocument()->toPlainText();
        }
        return shown.join(QLatin1Char('\n'));
    };

    QString text = QStringLiteral("Code:\n\n```python\ndef greet(name: str) -> str:\n");
    host.setText(text);
    QTRY_VERIFY_WITH_TIMEOUT(model->rowCount() > 2
                                 && !model->data(model->index(2), PiecesModel::HighlightedRole).toString().isEmpty(),
                             20000);
    QTRY_COMPARE_WITH_TIMEOUT(shownCode(), QStringLiteral("def greet(name: str) -> str:"), 20000);

    model->setQuietDelay(3600 * 1000);
    text += QStringLiteral("    return f\"Hello, {name}!\"\n");
    host.setText(text);
    QTRY_VERIFY_WITH_TIMEOUT(model->data(model->index(2), PiecesModel::HighlightedRole).toString().isEmpty(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(shownCode(),
                              QStringLiteral("def greet(name: str) -> str:\n    return f\"Hello, {name}!\""), 20000);
}

void TestAnswerView::copyFeedback()
{
    CopyFeedback feedback;
    QCOMPARE(feedback.resetDelay(), 3000);
    QSignalSpy spy(&feedback, &CopyFeedback::copiedChanged);
    feedback.setResetDelay(300);
    feedback.copy(QStringLiteral("  code\n"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("  code\n"));
    QVERIFY(feedback.copied());
    // A second press that would reset much later: the first press's reset is
    // not cancelled by it, so the mark goes at the first one's time.
    feedback.setResetDelay(3600 * 1000);
    feedback.copy(QStringLiteral("again"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("again"));
    QVERIFY(feedback.copied());
    QTRY_VERIFY_WITH_TIMEOUT(!feedback.copied(), 60000);
    QCOMPARE(spy.count(), 2);
}

void TestAnswerView::hostileAnswerIsInert()
{
    AnswerHost host({600, false, 16, false});
    QString error;
    QVERIFY2(host.load(&error), qPrintable(error));
    host.setText(QStringLiteral("<img src=\"file:///etc/passwd\">\n\nHi <img src=\"file:///etc/passwd\"> "
                                "[x](javascript:alert(1)) ![p](file:///etc/passwd) <script>alert(1)</script>\n"));
    host.settle(200, 2000);
    for (QQuickItem *run : delegatesOf(host.answerView(), "TextRunView")) {
        const QString html = run->property("html").toString();
        QVERIFY(!html.contains(QLatin1String("file:")));
        QVERIFY(!html.contains(QLatin1String("javascript:")));
        QVERIFY(!html.contains(QLatin1String("<script")));
    }
    QVERIFY(!host.renderer()->openLink(QStringLiteral("javascript:alert(1)")));
    QVERIFY(!host.renderer()->openLink(QStringLiteral("file:///etc/passwd")));
    QVERIFY(!host.grab().isNull());
}

// A paragraph far longer than a text view lays out at once is drawn wherever
// the window shows it, not only where it was when first laid out.
void TestAnswerView::longParagraphDrawsWhereverScrolled()
{
    AnswerHost host({600, false, 16, false});
    QString error;
    QVERIFY2(host.load(&error), qPrintable(error));
    QString paragraph;
    for (int i = 0; paragraph.size() < 40000; ++i)
        paragraph += QStringLiteral("Sentence %1 of one very long paragraph that keeps going. ").arg(i);
    host.setText(paragraph);
    host.settle(200, 5000);
    const qreal height = host.answerView()->implicitHeight();
    QVERIFY2(height > 5000, qPrintable(QString::number(height)));
    for (const qreal part : {0.0, 1.0 / 3, 0.5, 1.0}) {
        // The end as the view now knows it (pieces out of view are estimated).
        const qreal y = part < 1 ? height * part : host.answerView()->implicitHeight() + 32 - 900;
        host.scrollTo(y);
        const QImage image = host.grabViewport();
        // Text lines fill the window: about half its pixel rows hold ink.
        const int rows = inkRows(image, 0, image.height());
        QVERIFY2(rows > image.height() / 4, qPrintable(QStringLiteral("at %1: %2 rows").arg(y).arg(rows)));
    }
}

// Escapes are never added inside code: the copy button copies each code block
// as the answer wrote it, and the view shows it so.
void TestAnswerView::codeCopiedAsWritten()
{
    AnswerHost host({700, false, 16, false});
    QString error;
    QVERIFY2(host.load(&error), qPrintable(error));
    const QString fenced
        = QStringLiteral("printf(\"\\\\(x\\\\) \\\\[y\\\\] \\$HOME\\n\");\nrow \\\\\\\\ next \\] \\)\n");
    const QString indented = QStringLiteral("a = \"\\\\\\\\\" $x\\\\y$ \\(z\\)\n");
    QString text = QStringLiteral("Math \\(a\\) first.\n\n```c\n") + fenced + QStringLiteral("```\n\nThen:\n\n");
    for (const QString &line : indented.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        text += QStringLiteral("    ") + line + QLatin1Char('\n');
    text += QStringLiteral("\nInline `\\(q\\) \\$ \\]` here.\n");
    host.setText(text);
    host.settle(200, 5000);
    const auto code = delegatesOf(host.answerView(), "CodeBlockView");
    QCOMPARE(code.size(), 2);
    QCOMPARE(code[0]->property("code").toString(), fenced);
    QCOMPARE(code[1]->property("code").toString(), indented);
    const auto buttons = delegatesOf(code[0], "CopyButton");
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.front()->property("textToCopy").toString(), fenced);
    bool inlineShown = false;
    for (QQuickItem *run : delegatesOf(host.answerView(), "TextRunView")) {
        const QString html = run->property("html").toString();
        inlineShown = inlineShown || html.contains(QStringLiteral("\\(q\\) \\$ \\]"));
    }
    QVERIFY(inlineShown);
}

void TestAnswerView::nothingOverlapsInNarrowCode_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("answer");
    QTest::newRow("one line, 360") << 360 << QStringLiteral("```javascript\nlet x = 1;\n```\n");
    QTest::newRow("one long line, 360")
        << 360 << QStringLiteral("```json\n{\"key\": \"a value that is long enough to reach the copy button\"}\n```\n");
    QTest::newRow("long language name, 360")
        << 360 << QStringLiteral("```a-language-name-far-too-long-for-the-header-bar\nx\n```\n");
    QTest::newRow("no language, 480") << 480 << QStringLiteral("```\nsingle\n```\n");
    QTest::newRow("several lines, 800") << 800 << QStringLiteral("```yaml\na: 1\nb: 2\nc: 3\n```\n");
}

// The copy button lies below the header bar and beside the code, never over
// the language label or the code, from 360 px up.
void TestAnswerView::nothingOverlapsInNarrowCode()
{
    QFETCH(int, width);
    QFETCH(QString, answer);
    AnswerHost host({width, false, 16, false});
    QString error;
    QVERIFY2(host.load(&error), qPrintable(error));
    host.setText(answer);
    host.settle(200, 5000);
    QQuickItem *view = host.answerView();
    QQuickItem *button = named(view, QStringLiteral("codeCopyButton"));
    QQuickItem *header = named(view, QStringLiteral("codeHeader"));
    QQuickItem *code = named(view, QStringLiteral("codeText"));
    QQuickItem *panel = named(view, QStringLiteral("codePanel"));
    QQuickItem *language = named(view, QStringLiteral("codeLanguage"));
    QVERIFY(button && header && code && panel && language);
    QTRY_VERIFY(code->height() > 0); // its lines join over turns
    const QRectF b = sceneRect(button), h = sceneRect(header), c = sceneRect(code), p = sceneRect(panel);
    QVERIFY2(b.top() >= h.bottom(),
             qPrintable(QStringLiteral("button %1 header bottom %2").arg(b.top()).arg(h.bottom())));
    QVERIFY2(c.right() <= b.left(),
             qPrintable(QStringLiteral("code right %1 button left %2").arg(c.right()).arg(b.left())));
    QVERIFY(p.contains(b));
    QVERIFY(c.left() >= p.left() && c.bottom() <= p.bottom());
    // The header's label and language stay inside the bar and apart.
    if (language->isVisible()) {
        const QRectF l = language->mapRectToScene(language->childrenRect());
        QVERIFY2(l.right() <= h.right() && l.left() >= h.left(), qPrintable(QString::number(l.right())));
        QVERIFY(!l.intersects(sceneRect(named(view, QStringLiteral("codeTitle")))));
    }
}

// Columns share the width by need: the short column keeps its words whole,
// and every row has the same column widths.
void TestAnswerView::tableColumnsFitTheirWords()
{
    AnswerHost host({360, false, 16, false});
    QString error;
    QVERIFY2(host.load(&error), qPrintable(error));
    host.setText(QStringLiteral("| Language | Description |\n|---|---|\n"
                                "| Python | A general purpose language with a large standard library and many users |\n"
                                "| Go | Compiled, with goroutines |\n"));
    host.settle(200, 5000);
    const auto tables = delegatesOf(host.answerView(), "AnswerTableView");
    QCOMPARE(tables.size(), 1);
    auto *table = tables.front()->property("table").value<TableContent *>();
    QVERIFY(table);
    const QList<qreal> widths = table->columnWidths();
    QCOMPARE(widths.size(), 2);
    const ColumnNeed language
        = TableCellDocument(table->rows()->index(0).data(TableRowsModel::CellsRole).toStringList().at(0)).measure();
    QVERIFY2(widths[0] >= language.natural + 32 - 0.5, qPrintable(QString::number(widths[0])));
    QVERIFY(widths[1] > widths[0]);
    QVERIFY(std::abs(widths[0] + widths[1] - (tables.front()->width() - 32)) < 1);
    // Cells of one column start at the same x in every row and are as wide.
    auto *rows = tables.front()->findChild<TableRowsView *>();
    QVERIFY(rows);
    for (int column = 0; column < 2; ++column) {
        const QRectF first = rows->cellRect(0, column);
        QCOMPARE(first.width(), widths[column]);
        for (int row = 1; row < 3; ++row) {
            const QRectF r = rows->cellRect(row, column);
            QCOMPARE(r.left(), first.left());
            QCOMPARE(r.width(), first.width());
        }
    }
}

void TestAnswerView::inlineFormulaSitsOnTheBaseline_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("dark");
    QTest::newRow("descender subscript") << QStringLiteral("H_g") << false;
    QTest::newRow("deep subscript") << QStringLiteral("H_{pq}") << false;
    QTest::newRow("no descent") << QStringLiteral("H") << false;
    QTest::newRow("descender, dark") << QStringLiteral("H_y") << true;
}

// The formula's baseline is the text's: a capital H in the formula ends on
// the row where the text's capital H ends, whatever hangs below it; and its
// size follows the text's (its H is about as tall as the text's).
void TestAnswerView::inlineFormulaSitsOnTheBaseline()
{
    QFETCH(QString, formula);
    QFETCH(bool, dark);
    AnswerHost host({400, dark, 16, true});
    QString error;
    QVERIFY2(host.load(&error), qPrintable(error));
    QVERIFY(host.waitForServices(120000));
    host.setText(QStringLiteral("H $%1$").arg(formula));
    host.settle(300, 10000);
    // The formula's image is in the text once typeset.
    const auto runs = delegatesOf(host.answerView(), "TextRunView");
    QVERIFY(!runs.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(runs.front()->property("html").toString().contains(QLatin1String("image://")), 10000);
    host.settle(200, 2000);
    const QImage image = host.grabViewport().convertToFormat(QImage::Format_RGB32);
    const int page = qGray(image.pixel(0, 0));
    const auto ink = [&](int x, int y) { return std::abs(qGray(image.pixel(x, y)) - page) > 40; };
    // Ink columns in the first text line: the text's H, a space, the formula.
    const int top = 0, bottom = std::min(image.height(), 60);
    QList<QPair<int, int>> clusters;
    for (int x = 0; x < image.width(); ++x) {
        bool any = false;
        for (int y = top; y < bottom && !any; ++y)
            any = ink(x, y);
        if (!any)
            continue;
        if (!clusters.isEmpty() && x - clusters.back().second <= 2)
            clusters.back().second = x;
        else
            clusters.append({x, x});
    }
    QVERIFY2(clusters.size() >= 2, qPrintable(QString::number(clusters.size())));
    const auto extent = [&](int from, int to) {
        int first = -1, last = -1;
        for (int y = top; y < bottom; ++y) {
            for (int x = from; x <= to; ++x) {
                if (ink(x, y)) {
                    if (first < 0)
                        first = y;
                    last = y;
                    break;
                }
            }
        }
        return qMakePair(first, last);
    };
    const auto textH = extent(clusters[0].first, clusters[0].second);
    // The formula's H: the left part of the formula, before any subscript.
    const int left = clusters[1].first;
    const int hWidth
        = formula == QLatin1String("H") ? clusters.back().second - left : (clusters.back().second - left) / 2;
    const auto mathH = extent(left, left + hWidth);
    QVERIFY2(
        std::abs(mathH.second - textH.second) <= 1,
        qPrintable(QStringLiteral("text H ends on row %1, the formula's on %2").arg(textH.second).arg(mathH.second)));
    const int textHeight = textH.second - textH.first, mathHeight = mathH.second - mathH.first;
    QVERIFY2(std::abs(mathHeight - textHeight) <= 2,
             qPrintable(QStringLiteral("text H %1 rows, formula H %2 rows").arg(textHeight).arg(mathHeight)));
}

namespace {

// An answer of `pairs` paragraphs each followed by a code block: two pieces
// per pair (and the walk's empty last run).
QString pairedAnswer(int pairs)
{
    QString text;
    for (int i = 0; i < pairs; ++i) {
        text += QStringLiteral("Paragraph %1 says a little more than a few words, so that it may wrap "
                               "onto a second line in a narrow window.\n\n```\ncode %1\n```\n\n")
                    .arg(i);
    }
    return text;
}

int liveDelegates(QQuickItem *view)
{
    return int(delegatesOf(view, "TextRunView").size() + delegatesOf(view, "CodeBlockView").size());
}

} // namespace

// An answer of 10,000 pieces has items only for the pieces near the window,
// wherever it is scrolled; at the end the last piece is shown.
void TestAnswerView::longAnswerMakesItemsNearTheWindowOnly()
{
    AnswerHost host({600, false, 16, false});
    QString error;
    QVERIFY2(host.load(&error), qPrintable(error));
    host.setText(pairedAnswer(5000));
    host.settle(300, 60000);
    PieceStack *stack = stackOf(host.answerView());
    QVERIFY(stack);
    QVERIFY2(stack->count() >= 10000, qPrintable(QString::number(stack->count())));
    QCOMPARE(stack->count(), host.renderer()->pieces()->rowCount());
    // The window is 900 high: a few dozen pieces are near it.
    QVERIFY2(stack->liveCount() > 0 && stack->liveCount() < 120, qPrintable(QString::number(stack->liveCount())));
    QCOMPARE(liveDelegates(host.answerView()), stack->liveCount());
    // The answer is as tall as its pieces are, measured or estimated.
    QVERIFY2(host.answerView()->implicitHeight() > 5000 * 100,
             qPrintable(QString::number(host.answerView()->implicitHeight())));

    // To the end: the last code block is on screen.
    for (int i = 0; i < 3; ++i)
        host.scrollTo(host.answerView()->implicitHeight() + 32 - 900);
    QVERIFY2(stack->liveCount() < 120, qPrintable(QString::number(stack->liveCount())));
    QCOMPARE(liveDelegates(host.answerView()), stack->liveCount());
    const int lastCode = stack->count() - 2;
    QQuickItem *last = stack->itemAt(lastCode);
    QVERIFY(last);
    QCOMPARE(last->property("code").toString(), QStringLiteral("code 4999\n"));
    const QRectF shown = sceneRect(last);
    QVERIFY2(shown.top() >= 0 && shown.bottom() <= 900,
             qPrintable(QStringLiteral("%1..%2").arg(shown.top()).arg(shown.bottom())));
    QVERIFY(last->isVisible());
    const QImage image = host.grabViewport();
    QVERIFY(inkRows(image, int(shown.top()), int(shown.bottom())) > 20);
    // The first pieces have long lost their items.
    QVERIFY(!stack->itemAt(0));
}

// Scrolled into the middle of a long answer, the piece at the top of the
// window stays where it is on the screen while the pieces above it get items
// and their estimated heights are replaced by measured ones.
void TestAnswerView::scrolledPlaceStaysWhenHeightsAreMeasured()
{
    AnswerHost host({420, false, 16, false});
    QString error;
    QVERIFY2(host.load(&error), qPrintable(error));
    QString text;
    for (int i = 0; i < 300; ++i) {
        text += QStringLiteral("## Heading %1\n\nA paragraph of *varied* length %2.\n\n"
                               "| a | b |\n|---|---|\n| %1 | %3 |\n\n```\nline\n```\n\n")
                    .arg(i)
                    .arg(QStringLiteral("word ").repeated(i % 37))
                    .arg(QStringLiteral("cell ").repeated(i % 11));
    }
    host.setText(text);
    host.settle(300, 30000);
    PieceStack *stack = stackOf(host.answerView());
    QVERIFY(stack);
    // The answer followed its end as it joined the view, so every row was
    // measured once; at a new width the rows out of view are estimated anew.
    host.window()->resize(460, 900);
    host.settle(300, 5000);
    // Where the window's top shows a row: its top, `offset` px below it.
    const auto keepsPlace = [&](int row, qreal offset) {
        const qreal rowTop = stack->rowY(row);
        host.scrollTo(16 + rowTop + offset);
        host.settle(300, 5000);
        QQuickItem *item = stack->itemAt(row);
        QVERIFY(item);
        // Within a few pixels: the Flickable snaps its place to whole pixels
        // after a move, rounding the way it last moved.
        QVERIFY2(
            std::abs(sceneRect(item).top() + offset) < 3,
            qPrintable(QStringLiteral("row %1 at %2, expected %3").arg(row).arg(sceneRect(item).top()).arg(-offset)));
        // The rows above were estimated wrong by some amount (else the
        // case shows nothing).
        QVERIFY2(std::abs(stack->rowY(row) - rowTop) > 3, qPrintable(QString::number(stack->rowY(row) - rowTop)));
    };
    const int middle = stack->count() / 2;
    QVERIFY(!stack->itemAt(middle) && !stack->isMeasured(middle - 1));
    keepsPlace(middle, 3);
    QVERIFY(stack->isMeasured(middle - 1));
    // Scrolling up past the kept items: the rows met on the way are measured.
    int upper = middle;
    while (upper > 0 && stack->rowY(middle) - stack->rowY(upper) < 3000)
        --upper;
    QVERIFY(!stack->isMeasured(upper - 1));
    keepsPlace(upper, 6);
}

// Items kept for rows outside the viewport are hidden, those within it are
// shown, wherever the view is scrolled: a kept item moved below the clipped
// edge must not stay painted at its old place.
void TestAnswerView::onlyItemsInTheViewportAreShown()
{
    AnswerHost host({600, false, 16, false});
    QString error;
    QVERIFY2(host.load(&error), qPrintable(error));
    host.setText(pairedAnswer(300));
    host.settle(300, 30000);
    PieceStack *stack = stackOf(host.answerView());
    QVERIFY(stack);
    const QRectF viewport(0, 0, host.window()->width(), host.window()->height());
    for (const qreal y : {0.3, 0.5, 0.1}) {
        host.scrollTo(host.answerView()->implicitHeight() * y);
        host.settle(300, 5000);
        const QImage image = host.grabViewport();
        int shown = 0, hidden = 0;
        for (int row = 0; row < stack->count(); ++row) {
            QQuickItem *item = stack->itemAt(row);
            if (!item)
                continue;
            const QRectF r = sceneRect(item);
            const bool inView = r.bottom() >= viewport.top() && r.top() <= viewport.bottom();
            QVERIFY2(item->isVisible() == inView,
                     qPrintable(QStringLiteral("row %1 at %2..%3").arg(row).arg(r.top()).arg(r.bottom())));
            (inView ? shown : hidden) += 1;
            // A code block wholly in view is drawn where it is.
            if (inView && r.top() >= 0 && r.bottom() <= viewport.bottom()
                && !item->property("code").toString().isEmpty())
                QVERIFY(inkRows(image, int(r.top()), int(r.bottom())) > 10);
        }
        // The cache margin keeps items beyond the viewport (else the case shows nothing).
        QVERIFY(shown > 0 && hidden > 0);
    }
}

namespace {

// The strongest ink in `area`: the grey farthest from the page's (the
// top-left pixel) towards `lighter` or darker; -1 when none differs by much.
int strongestInk(const QImage &image, const QRectF &area, bool lighter)
{
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    const int page = qGray(img.pixel(0, 0));
    int best = -1;
    const QRect r = area.toAlignedRect().intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const int g = qGray(img.pixel(x, y));
            if ((lighter ? g - page : page - g) > 60 && (best < 0 || (lighter ? g > best : g < best)))
                best = g;
        }
    }
    return best;
}

} // namespace

// Formulas are drawn in the text colour of the appearance shown: a display
// formula far down an answer, typeset only once it is scrolled to, and
// formulas already shown when the appearance changes.
void TestAnswerView::formulasFollowTheAppearance()
{
    AnswerHost host({600, true, 16, true});
    QString error;
    QVERIFY2(host.load(&error), qPrintable(error));
    QVERIFY(host.waitForServices(120000));
    QString text = QStringLiteral("$y^2$\n\n$$\\sum_{n=1}^{N} n^2$$\n\n");
    for (int i = 0; i < 120; ++i)
        text += QStringLiteral("Paragraph %1 of filler text that pushes the last formula far down.\n\n").arg(i);
    text += QStringLiteral("Far below:\n\n$$\\int_0^1 x^2\\,dx = \\frac{1}{3}$$\n\nEnd.\n");
    host.setText(text);
    host.scrollTo(0);
    host.settle(400, 15000);
    PieceStack *stack = stackOf(host.answerView());
    QVERIFY(stack);
    int farMath = -1;
    for (int row = stack->count() - 1; row >= 0 && farMath < 0; --row) {
        if (host.renderer()->pieces()->kindIndex(row) == 3)
            farMath = row;
    }
    QVERIFY(farMath > 100);
    QVERIFY(!stack->itemAt(farMath));

    // Light ink on the dark page, also for the formula typeset last.
    bool dark = true;
    const auto mathInk = [&](int row) {
        QQuickItem *item = stack->itemAt(row);
        if (!item || item->property("mathUrl").toString().isEmpty())
            return -1;
        return strongestInk(host.grabViewport(), sceneRect(item), dark);
    };
    const auto waitForMath = [&](int row) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000) {
            QQuickItem *item = stack->itemAt(row);
            if (item && !item->property("mathUrl").toString().isEmpty())
                return true;
            QTest::qWait(20);
        }
        return false;
    };
    host.scrollTo(stack->rowY(farMath) - 100);
    host.settle(300, 10000);
    QVERIFY(waitForMath(farMath));
    QVERIFY2(mathInk(farMath) > 200, qPrintable(QString::number(mathInk(farMath))));

    // Switched live, the formulas shown are drawn anew in the other colour.
    int topMath = -1;
    for (int row = 0; row < stack->count() && topMath < 0; ++row) {
        if (host.renderer()->pieces()->kindIndex(row) == 3)
            topMath = row;
    }
    QVERIFY(topMath >= 0);
    for (const bool appearance : {false, true, false}) {
        dark = appearance;
        AppThemeManager::instance()->setSystemDark(dark);
        host.window()->setColor(dark ? QColor(0x11, 0x11, 0x11) : QColor(0xfc, 0xfc, 0xfc));
        for (const int row : {farMath, topMath}) {
            host.scrollTo(std::max<qreal>(0, stack->rowY(row) - 100));
            host.settle(300, 10000);
            QVERIFY(waitForMath(row));
            const int grey = mathInk(row);
            QVERIFY2(dark ? grey > 200 : (grey >= 0 && grey < 60),
                     qPrintable(QStringLiteral("row %1, dark %2: ink grey %3").arg(row).arg(dark).arg(grey)));
        }
        // The inline formula, alone on the first line, as well.
        QQuickItem *first = stack->itemAt(0);
        QVERIFY(first);
        const QString html = first->property("html").toString();
        QVERIFY(html.contains(QLatin1String("image://")));
        const int grey = strongestInk(host.grabViewport(), sceneRect(first), dark);
        QVERIFY2(dark ? grey > 200 : (grey >= 0 && grey < 60), qPrintable(QString::number(grey)));
    }
}

namespace {

// The formula images the rows of a model name, by id; every row is built.
QSet<QString> formulaIds(PiecesModel *model)
{
    static const QRegularExpression url(QStringLiteral("image://ploqformat/(m/[0-9a-f]+)"));
    QSet<QString> ids;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row);
        const QString shown = model->data(index, PiecesModel::HtmlRole).toString()
            + model->data(index, PiecesModel::MathUrlRole).toString();
        for (const QRegularExpressionMatch &m : url.globalMatch(shown))
            ids.insert(m.captured(1));
    }
    return ids;
}

} // namespace

// A view that goes gives back the formula images only it showed, one still
// shown keeps all of its own, and an answer shown again gets the same images.
void TestAnswerView::leftAnswerGivesBackItsFormulaImages()
{
    FormattingImages &store = FormattingImages::instance();
    const QString text = QStringLiteral("Inline $a^2+b^2$ and $\\frac{1}{x}$ here.\n\n$$\\int_0^1 x\\,dx$$\n\n"
                                        "Again $a^2+b^2$.\n");
    // Another answer sharing one formula with the first.
    const QString other = QStringLiteral("Another: $y_1$ and $a^2+b^2$.\n");
    QHash<QString, QImage> shown;
    {
        AnswerHost host({700, false, 16, true});
        QString error;
        QVERIFY2(host.load(&error), qPrintable(error));
        QVERIFY(host.waitForServices(120000));
        host.setText(text);
        PiecesModel *model = host.renderer()->pieces();
        QTRY_COMPARE_WITH_TIMEOUT(formulaIds(model).size(), 3, 30000);
        const QSet<QString> ids = formulaIds(model);
        QSet<QString> otherIds;
        {
            FormattedContentRenderer view;
            view.setOptions(host.renderer()->options());
            view.setFontScale(host.renderer()->fontScale());
            view.setTextColor(host.renderer()->textColor());
            view.setErrorColor(host.renderer()->errorColor());
            view.setDark(host.renderer()->dark());
            view.componentComplete();
            view.setText(other);
            view.flush();
            QTRY_COMPARE_WITH_TIMEOUT(formulaIds(view.pieces()).size(), 2, 30000);
            otherIds = formulaIds(view.pieces());
            QCOMPARE((otherIds & ids).size(), 1);
        }
        for (const QString &id : std::as_const(otherIds)) {
            if (!ids.contains(id))
                QVERIFY2(store.image(id).isNull(), qPrintable(id));
        }
        for (const QString &id : ids) {
            const QImage image = store.image(id);
            QVERIFY2(!image.isNull(), qPrintable(id));
            shown.insert(id, image);
        }
    }
    // Its chat left, the store holds nothing of the answer.
    QTRY_COMPARE_WITH_TIMEOUT(store.count(), 0, 10000);
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        QVERIFY(store.image(it.key()).isNull());

    AnswerHost host({700, false, 16, true});
    QString error;
    QVERIFY2(host.load(&error), qPrintable(error));
    QVERIFY(host.waitForServices(120000));
    host.setText(text);
    QTRY_COMPARE_WITH_TIMEOUT(formulaIds(host.renderer()->pieces()).size(), 3, 30000);
    const QSet<QString> again = formulaIds(host.renderer()->pieces());
    QCOMPARE(again, QSet<QString>(shown.keyBegin(), shown.keyEnd()));
    for (const QString &id : again)
        QCOMPARE(store.image(id), shown.value(id));
}

PLOQ_TEST_MAIN_WITH_FORMATTING(TestAnswerView)
#include "tst_answerview.moc"
