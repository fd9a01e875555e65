// The real chat window (offscreen) against the stand-in: what answers cost
// once shown. Each figure is taken against a baseline of the same process,
// read with a short chat shown and the window quiet. Prints:
//   idle_cpu_pct_after_long_stream   the process's CPU time over the 10 s
//                                    after a 30 KB answer finished streaming,
//                                    with no input, as a share of one core
//                                    (idle_frames_after_long_stream: the
//                                    frames drawn meanwhile, and those from
//                                    its third second on)
//   rss_after_leave_mb               RSS growth left after a chat of three
//                                    30,000-character answers was opened,
//                                    scrolled top to bottom and left for the
//                                    short chat (rss_after_reopen_leave_mb:
//                                    the same after opening it again;
//                                    leave_formula_images_mb: what the
//                                    formula image stores hold then;
//                                    leave_heap_used_mb and leave_heap_free_mb:
//                                    growth of the C heap's blocks in use and
//                                    of the freed ones it keeps;
//                                    leave_objects_kept: objects reachable
//                                    from the app and the window beyond the
//                                    baseline's, by class where more)
//   table_5000_first_rows_ms         from switching to a stored chat whose
//                                    answer is a 5,000-row, 3-column table to
//                                    the first frame that shows the table's
//                                    rows in view painted
//   table_5000_rss_mb                RSS growth with that table shown and
//                                    scrolled top to bottom (and
//                                    table_5000_rss_peak_mb, the highest
//                                    during the scroll)
//
// bench_answercost [--only idle|leave|table] [--idle-focus prompt|list]
#include "benchbackend.h"
#include "benchstats.h"
#include "chatwindow.h"
#include "installedservices.h"

#include "chat/fixtures/sampleconversation.h"
#include "chat/scroll/chatscrollpin.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "formatting/code/codehighlighter.h"
#include "formatting/math/mathtypesetter.h"
#include "formatting/views/formattedcontentrenderer.h"
#include "formatting/views/formattingimages.h"
#include "formatting/views/formattingservices.h"
#include "formatting/views/piecesmodel.h"
#include "formatting/views/tablecontent.h"
#include "formatting/views/tablerowsview.h"
#include "testmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <time.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <unistd.h>

using ploq::formatting::CodeHighlighter;
using ploq::formatting::FormattedContentRenderer;
using ploq::formatting::FormattingImages;
using ploq::formatting::FormattingServices;
using ploq::formatting::MathTypesetter;
using ploq::formatting::PiecesModel;
using ploq::formatting::TableRowsView;

namespace {

using ploqbench::processCpuNs;
using ploqbench::rssMb;

// CPU time of each of the process's threads by name, in ns.
QMap<QByteArray, qint64> threadCpuNs()
{
    QMap<QByteArray, qint64> out;
    QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(tid + QStringLiteral("/comm")));
        QFile stat(tasks.filePath(tid + QStringLiteral("/stat")));
        if (!name.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // Fields after the command's closing parenthesis: utime and stime are the 12th and 13th.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13)
            continue;
        const qint64 ticks = fields[11].toLongLong() + fields[12].toLongLong();
        out[name.readAll().trimmed()] += ticks * 1000000000 / sysconf(_SC_CLK_TCK);
    }
    return out;
}

// Runs the event loop for `ms` as the app's own loop runs: asleep while
// nothing is due (QTest::qWait wakes every 10 ms, which alone costs about
// 2 % of a core).
void runEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The C heap in MB: blocks in use (mapped ones included) and freed blocks it keeps.
struct Heap
{
    double used = 0;
    double free = 0;
};
Heap heap()
{
    Heap out;
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    out.used = double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
    out.free = double(info.fordblks) / (1024.0 * 1024.0);
#endif
    return out;
}

// Objects reachable from the application and the window, by class.
QMap<QByteArray, int> objectsByClass(QQuickWindow *window)
{
    QMap<QByteArray, int> out;
    QSet<QObject *> seen;
    std::function<void(QObject *)> walk = [&](QObject *o) {
        if (!o || seen.contains(o))
            return;
        seen.insert(o);
        ++out[o->metaObject()->className()];
        for (QObject *child : o->children())
            walk(child);
        if (auto *item = qobject_cast<QQuickItem *>(o)) {
            for (QQuickItem *child : item->childItems())
                walk(child);
        }
    };
    walk(QCoreApplication::instance());
    walk(window);
    walk(window->contentItem());
    return out;
}

// Classes of which more objects are alive than in `before`, with how many more.
void printObjectGrowth(const char *figure, const QMap<QByteArray, int> &before, const QMap<QByteArray, int> &after)
{
    int total = 0;
    for (auto it = after.begin(); it != after.end(); ++it) {
        const int more = it.value() - before.value(it.key());
        total += more;
        if (more > 0)
            std::printf("%s[%s] %d\n", figure, it.key().constData(), more);
    }
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (!after.contains(it.key()))
            total -= it.value();
    }
    std::printf("%s %d\n", figure, total);
}

template<typename T> void collect(QQuickItem *item, QList<T *> &out)
{
    if (auto *t = qobject_cast<T *>(item))
        out.append(t);
    for (QQuickItem *child : item->childItems())
        collect(child, out);
}

class Bench
{
public:
    Bench(ChatHarness &harness, ChatWindow &window)
        : m_harness(harness)
        , m_window(window)
    {
    }

    // Runs the event loop until no frame was drawn for `quietMs` (at most `maxMs`).
    void waitQuiet(int quietMs, int maxMs)
    {
        QElapsedTimer clock, quiet;
        clock.start();
        quiet.start();
        const QMetaObject::Connection c
            = QObject::connect(m_window.window(), &QQuickWindow::frameSwapped, [&] { quiet.restart(); });
        while (clock.elapsed() < maxMs && quiet.elapsed() < quietMs)
            QTest::qWait(50);
        QObject::disconnect(c);
        // Deferred deletes of the rows just left.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QQuickItem *list() const
    {
        for (QQuickItem *list : m_window.findAll(QStringLiteral("conversationList"))) {
            if (list->isVisible())
                return list;
        }
        return nullptr;
    }

    void open(ChatSession *session)
    {
        m_harness.vm().setCurrentChatSession(session);
        m_harness.vm().loadSessionMessages(session);
    }

    // The short chat shown and the window quiet; returns the RSS then.
    double baseline()
    {
        if (!m_short)
            m_short = SampleConversation::store(m_harness.context(), 2, QStringLiteral("Short"));
        open(m_short);
        waitQuiet(1500, 20000);
        // MathJax's extra engines go a few seconds after their last formula:
        // what the window keeps at rest is measured once they went.
        if (MathTypesetter *math = FormattingServices::math()) {
            if (math->engineCount() > 1) {
                (void)QTest::qWaitFor([math] { return math->engineCount() <= 1; }, 60000);
                waitQuiet(1500, 20000);
            }
        }
        return rssMb();
    }

    // Scrolls the shown list from its top to its bottom, a page a frame; calls
    // `each` after every frame.
    void scrollThrough(const std::function<void()> &each)
    {
        QQuickItem *view = list();
        if (!view)
            return;
        for (ChatScrollPin *pin : m_window.home()->findChildren<ChatScrollPin *>())
            pin->setPinnedToBottom(false);
        view->setProperty("contentY", view->property("originY").toReal() - view->property("topMargin").toReal());
        waitQuiet(300, 10000);
        const auto maxY = [&] {
            return view->property("originY").toReal() + view->property("contentHeight").toReal()
                + view->property("bottomMargin").toReal() - view->height();
        };
        for (int step = 0; step < 5000 && view->property("contentY").toReal() < maxY() - 1; ++step) {
            view->setProperty("contentY", std::min(maxY(), view->property("contentY").toReal() + view->height()));
            bool swapped = false;
            const QMetaObject::Connection c
                = QObject::connect(m_window.window(), &QQuickWindow::frameSwapped, [&] { swapped = true; });
            m_window.window()->update();
            (void)QTest::qWaitFor([&] { return swapped; }, 5000);
            QObject::disconnect(c);
            if (each)
                each();
        }
        waitQuiet(1000, 30000);
    }

    void idleAfterStream()
    {
        open(SampleConversation::storeAnswers(m_harness.context(), {QStringLiteral("Ready.")},
                                              QStringLiteral("Streaming")));
        waitQuiet(1000, 20000);
        m_harness.standIn.pushFault({{"answer", SampleConversation::longAnswer(30000, 7)},
                                     {"pieceSize", 40},
                                     {"pieceDelay", 0.004},
                                     {"streamMode", "raw"}});
        const int typesetBefore = FormattingServices::math() ? FormattingServices::math()->typesetCount() : 0;
        m_harness.vm().setInputFieldText(QStringLiteral("a long one"));
        m_harness.vm().sendPromptAPIGemini(QStringLiteral("a long one"),
                                           QStringLiteral("You are a helpful AI assistant.\n"));
        QTest::qWait(50);
        if (!m_harness.waitIdle(180000)) {
            std::printf("idle_cpu_pct_after_long_stream -1\n");
            return;
        }
        if (m_idleFocus == "list") {
            if (QQuickItem *view = list())
                view->forceActiveFocus();
        }
        // Each frame is put down to what asked for it since the frame before:
        // the turning glow, a late formula image or code highlight, another
        // change of an answer's rows, else something outside the answers
        // (the prompt's blinking caret when it has the focus).
        enum Cause { Glow, Math, Highlight, Rows, Other, Causes };
        const char *const names[Causes] = {"glow", "math", "highlight", "rows", "other"};
        int byCause[Causes] = {};
        int lateByCause[Causes] = {};
        bool asked[Causes] = {};
        QList<QMetaObject::Connection> hooks;
        if (MathTypesetter *math = FormattingServices::math())
            hooks << QObject::connect(math, &MathTypesetter::finished, [&] { asked[Math] = true; });
        if (CodeHighlighter *code = FormattingServices::code())
            hooks << QObject::connect(code, &CodeHighlighter::finished, [&] { asked[Highlight] = true; });
        for (FormattedContentRenderer *renderer :
             m_window.window()->contentItem()->findChildren<FormattedContentRenderer *>()) {
            PiecesModel *model = renderer->pieces();
            hooks << QObject::connect(model, &QAbstractItemModel::dataChanged, [&] { asked[Rows] = true; });
            hooks << QObject::connect(model, &QAbstractItemModel::rowsInserted, [&] { asked[Rows] = true; });
            hooks << QObject::connect(model, &QAbstractItemModel::rowsRemoved, [&] { asked[Rows] = true; });
        }
        const QList<QQuickItem *> glows = m_window.findAll(QStringLiteral("assistantGlow"));
        int frames = 0, lateFrames = 0;
        QElapsedTimer wall;
        hooks << QObject::connect(m_window.window(), &QQuickWindow::frameSwapped, [&] {
            ++frames;
            lateFrames += wall.elapsed() >= 2000 ? 1 : 0;
            for (QQuickItem *glow : glows) {
                if (glow->isVisible())
                    asked[Glow] = true;
            }
            int cause = Other;
            for (int i = 0; i < Other; ++i) {
                if (asked[i]) {
                    cause = i;
                    break;
                }
            }
            ++byCause[cause];
            lateByCause[cause] += wall.elapsed() >= 2000 ? 1 : 0;
            std::fill(std::begin(asked), std::end(asked), false);
        });
        const int typesetAtEnd = FormattingServices::math() ? FormattingServices::math()->typesetCount() : 0;
        const qint64 cpu = processCpuNs();
        const QMap<QByteArray, qint64> threadsBefore = threadCpuNs();
        wall.start();
        runEventLoop(10000);
        const double pct = 100.0 * double(processCpuNs() - cpu) / double(wall.nsecsElapsed());
        const QMap<QByteArray, qint64> threadsAfter = threadCpuNs();
        for (const QMetaObject::Connection &hook : std::as_const(hooks))
            QObject::disconnect(hook);
        std::printf("idle_cpu_pct_after_long_stream %.2f\n", pct);
        std::printf("idle_frames_after_long_stream %d\n", frames);
        // The turn's end (glow, rows reloaded) is in the first seconds.
        std::printf("idle_frames_after_long_stream_from_2s %d\n", lateFrames);
        for (int i = 0; i < Causes; ++i) {
            std::printf("idle_frames_after_long_stream_%s %d (from 2s: %d)\n", names[i], byCause[i], lateByCause[i]);
        }
        if (FormattingServices::math()) {
            std::printf("idle_formulas_typeset_during_stream %d\n", typesetAtEnd - typesetBefore);
            std::printf("idle_formulas_typeset_after_stream %d\n",
                        FormattingServices::math()->typesetCount() - typesetAtEnd);
        }
        // Where the CPU time went, by thread (those that used 10 ms or more).
        for (auto it = threadsAfter.begin(); it != threadsAfter.end(); ++it) {
            const qint64 used = it.value() - threadsBefore.value(it.key());
            if (used >= 10000000)
                std::printf("idle_cpu_ms_thread[%s] %lld\n", it.key().constData(), qlonglong(used / 1000000));
        }
        // The next 10 s, once no formula is left to typeset: what the window
        // costs when truly nothing is left to do.
        (void)QTest::qWaitFor(
            [] { return !FormattingServices::math() || FormattingServices::math()->pendingCount() == 0; }, 60000);
        int restFrames = 0;
        const QMetaObject::Connection rest
            = QObject::connect(m_window.window(), &QQuickWindow::frameSwapped, [&] { ++restFrames; });
        const qint64 restCpu = processCpuNs();
        const QMap<QByteArray, qint64> restBefore = threadCpuNs();
        wall.restart();
        runEventLoop(10000);
        const double restPct = 100.0 * double(processCpuNs() - restCpu) / double(wall.nsecsElapsed());
        const QMap<QByteArray, qint64> restAfter = threadCpuNs();
        QObject::disconnect(rest);
        std::printf("idle_cpu_pct_at_rest %.2f\n", restPct);
        std::printf("idle_frames_at_rest %d\n", restFrames);
        for (auto it = restAfter.begin(); it != restAfter.end(); ++it) {
            const qint64 used = it.value() - restBefore.value(it.key());
            if (used >= 10000000)
                std::printf("idle_cpu_ms_at_rest_thread[%s] %lld\n", it.key().constData(), qlonglong(used / 1000000));
        }
        std::fflush(stdout);
    }

    // Where the focus is left after the stream: "prompt" (as a user leaves
    // it) or "list".
    QByteArray m_idleFocus = "prompt";

    void leave()
    {
        const double before = baseline();
        const Heap heapBefore = heap();
        const QMap<QByteArray, int> objectsBefore = objectsByClass(m_window.window());
        QStringList answers;
        for (int i = 0; i < 3; ++i)
            answers << SampleConversation::longAnswer(30000, i + 11);
        ChatSession *session
            = SampleConversation::storeAnswers(m_harness.context(), answers, QStringLiteral("Three long"));
        open(session);
        waitQuiet(1500, 60000);
        scrollThrough({});
        const double shown = rssMb();
        const double after = baseline();
        const Heap heapAfter = heap();
        std::printf("rss_baseline_mb %.1f\n", before);
        std::printf("rss_three_long_answers_shown_mb %.1f\n", shown - before);
        std::printf("rss_after_leave_mb %.1f\n", after - before);
        std::printf("leave_heap_used_mb %.1f\n", heapAfter.used - heapBefore.used);
        std::printf("leave_heap_free_mb %.1f\n", heapAfter.free - heapBefore.free);
        const QMap<QByteArray, int> objectsAfter = objectsByClass(m_window.window());
        printObjectGrowth("leave_objects_kept", objectsBefore, objectsAfter);
        std::fflush(stdout);
        MathTypesetter *math = FormattingServices::math();
        const qsizetype images = FormattingImages::instance().totalCost() + (math ? math->cache().totalCost() : 0);
        std::printf("leave_formula_images_mb %.1f\n", double(images) / (1024.0 * 1024.0));
        open(session);
        waitQuiet(1500, 60000);
        scrollThrough({});
        std::printf("rss_after_reopen_leave_mb %.1f\n", baseline() - before);
        const Heap heapReopen = heap();
        std::printf("reopen_leave_heap_used_mb %.1f\n", heapReopen.used - heapBefore.used);
        std::printf("reopen_leave_heap_free_mb %.1f\n", heapReopen.free - heapBefore.free);
        printObjectGrowth("reopen_leave_objects_kept", objectsAfter, objectsByClass(m_window.window()));
        std::fflush(stdout);
    }

    void table()
    {
        const double before = baseline();
        QString text = QStringLiteral("Here are the measurements:\n\n| Sample | Reading | Note |\n|---|---|---|\n");
        for (int i = 0; i < 5000; ++i)
            text += QStringLiteral("| sample %1 | %2.%3 | *checked* |\n").arg(i + 1).arg(i % 97).arg(i % 10);
        ChatSession *session = SampleConversation::storeAnswers(m_harness.context(), {text}, QStringLiteral("Table"));

        // The first frame in which the list shows table rows, all painted.
        const auto rowsPainted = [&] {
            QQuickItem *view = list();
            if (!view)
                return false;
            QList<TableRowsView *> tables;
            collect(view, tables);
            const QRectF shown = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
            for (TableRowsView *table : std::as_const(tables)) {
                const QRectF r = table->mapRectToScene(QRectF(0, 0, table->width(), table->height()));
                if (table->isVisible() && r.intersects(shown) && table->pictureCount() > 0
                    && !table->isPaintPending(true))
                    return true;
            }
            return false;
        };
        QElapsedTimer clock;
        qint64 firstRowsMs = -1;
        const QMetaObject::Connection c = QObject::connect(m_window.window(), &QQuickWindow::frameSwapped, [&] {
            if (firstRowsMs < 0 && rowsPainted())
                firstRowsMs = clock.elapsed();
        });
        clock.start();
        open(session);
        (void)QTest::qWaitFor([&] { return firstRowsMs >= 0; }, 60000);
        QObject::disconnect(c);
        waitQuiet(1500, 60000);
        double peak = rssMb();
        scrollThrough([&] { peak = std::max(peak, rssMb()); });
        const double shown = rssMb();
        const double after = baseline();
        std::printf("table_5000_first_rows_ms %lld\n", qlonglong(firstRowsMs));
        std::printf("table_5000_rss_mb %.1f\n", shown - before);
        std::printf("table_5000_rss_peak_mb %.1f\n", peak - before);
        std::printf("table_5000_rss_after_leave_mb %.1f\n", after - before);
        std::fflush(stdout);
    }

private:
    ChatHarness &m_harness;
    ChatWindow &m_window;
    ChatSession *m_short = nullptr;
};

} // namespace

int main(int argc, char *argv[])
{
    ploqtest::isolateEnvironment();
    QApplication app(argc, argv);
    const ploqtest::InstalledServices services(ploqtest::InstalledServices::Formatting::Real);
    QByteArray only, idleFocus = "prompt";
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--only") == 0)
            only = argv[i + 1];
        if (qstrcmp(argv[i], "--idle-focus") == 0)
            idleFocus = argv[i + 1];
    }

    StandIn standIn({QStringLiteral("--quiet")});
    if (!ploqbench::startStandIn(standIn, "bench_answercost"))
        return 1;
    ChatHarness harness(standIn);
    if (!harness.start())
        return 1;
    HomeScreenViewModel &vm = harness.vm();
    ChatWindow window(&vm);
    if (!window.isReady())
        return 1;
    // Warm the formatting workers with a first short turn.
    standIn.pushFault(
        {{"answer", QStringLiteral("Warm $x^2$ up:\n\n```cpp\nint x;\n```\n\n| a | b |\n|---|---|\n| 1 | 2 |\n")}});
    vm.setInputFieldText(QStringLiteral("warm up"));
    vm.sendPromptAPIGemini(QStringLiteral("warm up"), QStringLiteral("You are a helpful AI assistant.\n"));
    harness.waitIdle(30000);

    Bench bench(harness, window);
    bench.m_idleFocus = idleFocus;
    bench.baseline();
    if (only.isEmpty() || only == "idle")
        bench.idleAfterStream();
    if (only.isEmpty() || only == "leave")
        bench.leave();
    if (only.isEmpty() || only == "table")
        bench.table();
    return 0;
}
