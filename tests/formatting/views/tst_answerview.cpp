// The answer view in real Qt Quick (offscreen): every kind of piece, a
// streamed answer that ends where a one-shot render does, delegates that stay,
// code highlighted once it stops changing, copy feedback and inert links.

#include "testmain.h"

#include "answerhost.h"

#include "formatting/markdown/parseoptions.h"
#include "formatting/views/copyfeedback.h"
#include "formatting/views/formattedcontentrenderer.h"
#include "formatting/views/piecesmodel.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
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

QObject *repeaterOf(QQuickItem *root)
{
    const QList<QQuickItem *> found = delegatesOf(root, "QQuickRepeater");
    return found.isEmpty() ? nullptr : found.front();
}

QQuickItem *delegateAt(QObject *repeater, int index)
{
    QQuickItem *item = nullptr;
    QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
    return item;
}

void stream(AnswerHost &host, const QString &text, int chunk, qsizetype from = 0)
{
    for (qsizetype n = from + chunk; n < text.size() + chunk; n += chunk) {
        host.setText(text.left(n));
        QCoreApplication::processEvents();
    }
}

}  // namespace

class TestAnswerView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyKindOfPiece();
    void streamedEqualsOneShot();
    void growingCodeIsHighlightedWhenQuiet();
    void copyFeedback();
    void hostileAnswerIsInert();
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
    QVERIFY(host.waitForServices(20000));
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
    QVERIFY(!maths.front()->property("mathUrl").toString().isEmpty());
    for (QQuickItem *block : code)
        QVERIFY(!block->property("highlightedHtml").toString().isEmpty());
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
    const QString text = fixture(QStringLiteral("mixed.md")) + QStringLiteral("\n\n") + fixture(QStringLiteral("allkinds.md"));
    AnswerHost streamed({640, false, 16, true});
    AnswerHost oneShot({640, false, 16, true});
    QString error;
    QVERIFY2(streamed.load(&error), qPrintable(error));
    QVERIFY2(oneShot.load(&error), qPrintable(error));
    QVERIFY(streamed.waitForServices(20000));

    QObject *repeater = repeaterOf(streamed.answerView());
    QVERIFY(repeater);
    const qsizetype half = text.size() / 2;
    stream(streamed, text.left(half), 10);
    streamed.renderer()->flush();
    QCoreApplication::processEvents();
    // Delegates of the first rows, which are final by now.
    QList<QQuickItem *> early;
    for (int i = 0; i < 6; ++i)
        early << delegateAt(repeater, i);
    QVERIFY(!early.contains(nullptr));
    stream(streamed, text, 10, half);
    streamed.settle(1200, 20000);
    for (int i = 0; i < early.size(); ++i)
        QCOMPARE(delegateAt(repeater, i), early[i]);

    oneShot.setText(text);
    oneShot.settle(1200, 20000);
    QCOMPARE(describePieces(streamed.renderer()->pieces()->pieces()),
             describePieces(oneShot.renderer()->pieces()->pieces()));
    QCOMPARE(streamed.answerView()->implicitHeight(), oneShot.answerView()->implicitHeight());
    const QImage a = streamed.grab();
    const QImage b = oneShot.grab();
    QCOMPARE(a.size(), b.size());
    QVERIFY(a == b);
}

void TestAnswerView::growingCodeIsHighlightedWhenQuiet()
{
    AnswerHost host({600, false, 16, true});
    QString error;
    QVERIFY2(host.load(&error), qPrintable(error));
    QVERIFY(host.waitForServices(20000));
    PiecesModel *model = host.renderer()->pieces();

    QString text = QStringLiteral("Code:\n\n```python\n");
    for (int i = 0; i < 30; ++i) {
        text += QStringLiteral("value_%1 = compute(%1)\n").arg(i);
        host.setText(text);
        QTest::qWait(30);
        // "Code:", the cut's empty line, the code block, the last run.
        QCOMPARE(model->rowCount(), 4);
        // While it grows the block shows its plain current code.
        if (i > 2)
            QVERIFY(model->data(model->index(2), PiecesModel::HighlightedRole).toString().isEmpty());
        QCOMPARE(model->data(model->index(2), PiecesModel::CodeRole).toString(), text.mid(text.indexOf(QLatin1String("value_0"))));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!model->data(model->index(2), PiecesModel::HighlightedRole).toString().isEmpty(), 5000);
    const QString html = model->data(model->index(2), PiecesModel::HighlightedRole).toString();
    QVERIFY2(html.contains(QStringLiteral("value_29")), qPrintable(html.right(200)));
}

void TestAnswerView::copyFeedback()
{
    CopyFeedback feedback;
    QCOMPARE(feedback.resetDelay(), 3000);
    feedback.setResetDelay(400);
    QSignalSpy spy(&feedback, &CopyFeedback::copiedChanged);
    QElapsedTimer clock;
    clock.start();
    feedback.copy(QStringLiteral("  code\n"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("  code\n"));
    QVERIFY(feedback.copied());
    QTest::qWait(250);
    feedback.copy(QStringLiteral("again"));
    QVERIFY(feedback.copied());
    // The first press's reset is not cancelled by the second.
    QTRY_VERIFY_WITH_TIMEOUT(!feedback.copied(), 2000);
    QVERIFY2(clock.elapsed() < 600, qPrintable(QString::number(clock.elapsed())));
    QTest::qWait(300);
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

PLOQ_TEST_MAIN(TestAnswerView)
#include "tst_answerview.moc"
