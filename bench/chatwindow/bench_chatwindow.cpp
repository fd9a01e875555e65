// The real chat window (offscreen) against the stand-in. Prints:
//   frame_ms_p99, frame_ms_max          GUI-thread CPU time per frame while the
//                                       58 KB answer streams in 10-character
//                                       pieces: from the window's update request
//                                       to the swap (polish, sync and the
//                                       software renderer's drawing)
//   chunk_gui_ms_p99                    GUI-thread CPU time of the event that
//                                       delivers a piece to the shown rows: the
//                                       engine's append and everything the rows
//                                       run at once (the frame's work is in
//                                       frame_ms)
//   stream_amplification                formatting time of the streamed answer
//                                       over the whole stream (every view that
//                                       showed it) / formatting it once
//   stream_gui_event_max_ms,            the longest single GUI-thread event
//   turn_end_gui_event_max_ms           during the stream, and in the second
//                                       after it (the turn's end)
//   scroll_200_turns_frame_ms_p99       frame time while a stored 200-turn
//                                       conversation scrolls 40 points a frame
//   reopen_long_chat_ms                 wall time from switching to a stored
//                                       chat of four 30,000-character answers
//                                       (from another chat, having shown it
//                                       once before) until its last row is
//                                       drawn at the bottom; beside it
//                                       first_open_long_chat_ms, its first
//                                       opening
//   end_key_error_px                    distance between where End lands in
//                                       that chat, from its top, and the true
//                                       bottom (the last row's end and the
//                                       margin below it)
// CPU time rather than wall time, so that other processes on the machine do
// not inflate the figures; the wall-clock figures are printed beside them.
//
// bench_chatwindow [--kb 58] [--no-scroll]
#include "benchapp.h"
#include "benchbackend.h"
#include "benchstats.h"
#include "chatwindow.h"
#include "installedservices.h"

#include "chat/fixtures/sampleconversation.h"
#include "chat/scroll/chatscrollpin.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "formatting/views/formattedcontentrenderer.h"
#include "installedservices.h"
#include "testmain.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <time.h>

using ploq::formatting::FormattedContentRenderer;

namespace {

QString readFixture(const char *name)
{
    QFile f(QStringLiteral(PLOQ_SOURCE_DIR "/tests/formatting/views/fixtures/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_chatwindow: missing fixture %s\n", name);
        std::exit(1);
    }
    return QString::fromUtf8(f.readAll());
}

QString mixedAnswer(int bytes)
{
    const QString parts[] = {readFixture("mixed.md"), readFixture("allkinds.md")};
    QString out;
    for (int i = 0; out.toUtf8().size() < bytes; ++i) {
        QString part = parts[i % 2];
        part.replace(QStringLiteral("Python"), QStringLiteral("Python %1").arg(i));
        part.replace(QStringLiteral("x^2"), QStringLiteral("x^{%1}").arg(i + 2));
        out += part + QStringLiteral("\n\n");
    }
    return out;
}

using ploqbench::percentile;
using ploqbench::threadCpuNs;

// GUI-thread time of each frame: from the window's update request (the
// render loop then polishes, syncs and draws on the GUI thread) to the swap.
class FrameClock : public QObject
{
public:
    explicit FrameClock(QQuickWindow *window)
    {
        window->installEventFilter(this);
        // Direct connections: the software renderer syncs and draws on the
        // GUI thread.
        connect(
            window, &QQuickWindow::beforeSynchronizing, this, [this] { m_syncCpu = threadCpuNs(); },
            Qt::DirectConnection);
        connect(
            window, &QQuickWindow::afterSynchronizing, this, [this] { m_renderCpu = threadCpuNs(); },
            Qt::DirectConnection);
        connect(window, &QQuickWindow::frameSwapped, this, [this] {
            if (!m_on || m_startCpu < 0)
                return;
            const qint64 end = threadCpuNs();
            frames.push_back(double(end - m_startCpu) / 1e6);
            wallFrames.push_back(double(m_wall.nsecsElapsed()) / 1e6);
            // Polish and animations, then sync, then drawing.
            const bool phases = m_syncCpu >= m_startCpu && m_renderCpu >= m_syncCpu;
            polishMs.push_back(phases ? double(m_syncCpu - m_startCpu) / 1e6 : 0);
            syncMs.push_back(phases ? double(m_renderCpu - m_syncCpu) / 1e6 : 0);
            renderMs.push_back(phases ? double(end - m_renderCpu) / 1e6 : 0);
            m_startCpu = -1;
        });
    }
    void setOn(bool on) { m_on = on; }
    std::vector<double> frames;
    std::vector<double> wallFrames;
    std::vector<double> polishMs, syncMs, renderMs;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest) {
            m_startCpu = threadCpuNs();
            m_wall.start();
        }
        return false;
    }

private:
    QElapsedTimer m_wall;
    qint64 m_startCpu = -1;
    qint64 m_syncCpu = -1;
    qint64 m_renderCpu = -1;
    bool m_on = false;
};

// Times each event the loop dispatches and keeps those in which a piece
// reached the shown rows.
class BenchApplication : public ploqbench::TimedApplication
{
public:
    using TimedApplication::TimedApplication;

    void setOn(bool on) { recording = on; }
    void pieceArrived() { m_sawPiece = true; }

    std::vector<double> chunkMs;
    std::vector<double> chunkWallMs;
    // Slices in which the engine made items between frames.
    std::vector<double> incubationMs;
    // The longest single event on the GUI thread.
    double longestMs = 0;
    QByteArray longestWhat;

protected:
    void turnStarting() override { m_sawPiece = false; }
    void turnEnded(const ploqbench::GuiTurn &turn) override
    {
        const double ms = double(turn.cpuNs) / 1e6;
        if (ms > longestMs) {
            longestMs = ms;
            longestWhat = QByteArray(turn.className) + " event " + QByteArray::number(turn.eventType)
                + (m_sawPiece ? " (piece)" : "");
        }
        if (qstrcmp(turn.className, "QQuickWindowIncubationController") == 0
            || qstrcmp(turn.className, "ploq::formatting::IncubationSlicer") == 0)
            incubationMs.push_back(ms);
        if (m_sawPiece) {
            chunkMs.push_back(ms);
            chunkWallMs.push_back(double(turn.wallNs) / 1e6);
        }
    }

private:
    bool m_sawPiece = false;
};

// Formatting time of every answer view that showed one row while it
// streamed; a view that the list replaced keeps what it had spent.
class FormattingMeter : public QObject
{
public:
    FormattingMeter(QQuickWindow *window, int row)
        : m_window(window)
        , m_row(row)
    {
    }
    // Finds the row's current view when it changed; cheap otherwise.
    void sample();
    qint64 totalNs() const
    {
        qint64 sum = m_retired;
        for (const auto &[view, ns] : m_spent)
            sum += ns;
        return sum;
    }
    int views() const { return m_views; }

private:
    void record(FormattedContentRenderer *renderer) { m_spent[renderer] = renderer->formattingNs(); }

    QQuickWindow *m_window;
    int m_row;
    QPointer<FormattedContentRenderer> m_current;
    std::map<const void *, qint64> m_spent;
    qint64 m_retired = 0;
    int m_views = 0;
};

void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &out)
{
    if (item->objectName() == name)
        out.append(item);
    for (QQuickItem *child : item->childItems())
        collect(child, name, out);
}

void FormattingMeter::sample()
{
    if (m_current && m_current->sourceRow() == m_row) {
        record(m_current);
        return;
    }
    QList<QQuickItem *> views;
    collect(m_window->contentItem(), QStringLiteral("answerView"), views);
    for (QQuickItem *view : std::as_const(views)) {
        auto *renderer = view->property("renderer").value<FormattedContentRenderer *>();
        if (!renderer || renderer->sourceRow() != m_row || m_spent.count(renderer))
            continue;
        m_current = renderer;
        ++m_views;
        connect(renderer, &QObject::destroyed, this, [this, renderer] {
            m_retired += m_spent[renderer];
            m_spent.erase(renderer);
        });
        // Every update of the view, and the rows' rich text derived after it.
        connect(renderer, &FormattedContentRenderer::updated, this, [this, renderer] { record(renderer); });
        connect(m_window, &QQuickWindow::frameSwapped, renderer, [this, renderer] { record(renderer); });
        record(renderer);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    ploqtest::isolateEnvironment();
    BenchApplication app(argc, argv);
    const ploqtest::InstalledServices services(ploqtest::InstalledServices::Formatting::Real);
    int kb = 58;
    bool scroll = true;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--kb") == 0 && i + 1 < argc)
            kb = QByteArray(argv[i + 1]).toInt();
        if (qstrcmp(argv[i], "--no-scroll") == 0)
            scroll = false;
    }

    StandIn standIn({QStringLiteral("--quiet")});
    if (!ploqbench::startStandIn(standIn, "bench_chatwindow"))
        return 1;
    const QString answer = mixedAnswer(kb * 1000);

    double frameP99 = 0, frameMax = 0, chunkP99 = 0, amplification = 0, scrollP99 = 0;
    {
        ChatHarness harness(standIn);
        if (!harness.start())
            return 1;
        HomeScreenViewModel &vm = harness.vm();
        ChatWindow window(&vm);
        if (!window.isReady())
            return 1;
        // Warm the formatting workers with a first short turn.
        standIn.pushFault({{"answer", QStringLiteral("Warm $x^2$ up:\n\n```cpp\nint x;\n```\n")}});
        vm.setInputFieldText(QStringLiteral("warm up"));
        vm.sendPromptAPIGemini(QStringLiteral("warm up"), QStringLiteral("You are a helpful AI assistant.\n"));
        harness.waitIdle(30000);
        QTest::qWait(1500);

        FrameClock clock(window.window());
        const int streamedRow = vm.queryAnswer()->count();
        FormattingMeter meter(window.window(), streamedRow);
        QObject::connect(vm.queryAnswer(), &QAbstractItemModel::dataChanged, &app, [&] {
            app.pieceArrived();
            meter.sample();
        });

        standIn.pushFault({{"answer", answer}, {"pieceSize", 10}, {"pieceDelay", 0.001}, {"streamMode", "raw"}});
        vm.setInputFieldText(QStringLiteral("the long one"));
        QElapsedTimer streamClock;
        streamClock.start();
        clock.setOn(true);
        app.setOn(true);
        vm.sendPromptAPIGemini(QStringLiteral("the long one"), QStringLiteral("You are a helpful AI assistant.\n"));
        QTest::qWait(50);
        harness.waitIdle(120000);
        clock.setOn(false);
        const qint64 streamMs = streamClock.elapsed();
        const double streamLongestMs = app.longestMs;
        const QByteArray streamLongestWhat = app.longestWhat;
        app.longestMs = 0;
        // The last text's update and its rows' rich text land a frame later,
        // and the engine reloads the shown rows when the turn ends.
        QTest::qWait(1000);
        app.setOn(false);
        const double endLongestMs = app.longestMs;
        QObject::disconnect(vm.queryAnswer(), nullptr, &app, nullptr);
        meter.sample();
        const qint64 streamNs = meter.totalNs();

        // The final text formatted once by a fresh renderer, the same way (best
        // of five; formula images and highlights are cached by then, as they
        // are for the stream's last updates).
        const QString finalText = vm.queryAnswer()->at(streamedRow).response.value_or(QString());
        qint64 onceNs = std::numeric_limits<qint64>::max();
        for (int i = 0; i < 5; ++i) {
            FormattedContentRenderer once;
            once.setText(finalText);
            once.flush();
            // Long answers join the model over several turns: count them all.
            while (once.pieces()->isCatchingUp())
                QCoreApplication::processEvents();
            onceNs = std::min(onceNs, std::max<qint64>(1, once.formattingNs()));
        }
        frameP99 = percentile(clock.frames, 0.99);
        frameMax = percentile(clock.frames, 1.0);
        chunkP99 = percentile(app.chunkMs, 0.99);
        amplification = double(streamNs) / double(onceNs);
        std::printf("answer_bytes %lld\n", qlonglong(answer.toUtf8().size()));
        std::printf("stream_wall_ms %lld\n", qlonglong(streamMs));
        std::printf("frames %lld\n", qlonglong(clock.frames.size()));
        std::printf("chunks %lld\n", qlonglong(app.chunkMs.size()));
        std::printf("frame_ms_p50 %.3f\n", percentile(clock.frames, 0.5));
        std::printf("frame_ms_p99 %.3f\n", frameP99);
        std::printf("frame_ms_max %.3f\n", frameMax);
        std::printf("frame_polish_ms_p99 %.3f\n", percentile(clock.polishMs, 0.99));
        std::printf("frame_sync_ms_p99 %.3f\n", percentile(clock.syncMs, 0.99));
        std::printf("frame_draw_ms_p99 %.3f\n", percentile(clock.renderMs, 0.99));
        std::printf("chunk_gui_ms_p50 %.3f\n", percentile(app.chunkMs, 0.5));
        std::printf("chunk_gui_ms_p99 %.3f\n", chunkP99);
        std::printf("chunk_wall_ms_p99 %.3f\n", percentile(app.chunkWallMs, 0.99));
        std::printf("frame_wall_ms_p99 %.3f\n", percentile(clock.wallFrames, 0.99));
        std::printf("stream_gui_event_max_ms %.3f\n", streamLongestMs);
        std::printf("incubation_slices %lld\n", qlonglong(app.incubationMs.size()));
        std::printf("incubation_slice_ms_p99 %.3f\n", percentile(app.incubationMs, 0.99));
        std::printf("turn_end_gui_event_max_ms %.3f\n", endLongestMs);
        std::printf("stream_gui_event_max_in %s\n", streamLongestWhat.constData());
        std::printf("turn_end_gui_event_max_in %s\n", app.longestWhat.constData());
        std::printf("streamed_views %d\n", meter.views());
        std::printf("stream_formatting_ms %.3f\n", double(streamNs) / 1e6);
        std::printf("one_shot_formatting_ms %.3f\n", double(onceNs) / 1e6);
        std::printf("stream_amplification %.2f\n", amplification);
        if (qEnvironmentVariableIsSet("PLOQ_BENCH_FRAMES")) {
            for (size_t i = 0; i < clock.frames.size(); ++i) {
                if (clock.frames[i] > 8)
                    std::printf("slow_frame %zu %.3f (polish %.3f sync %.3f draw %.3f)\n", i, clock.frames[i],
                                clock.polishMs[i], clock.syncMs[i], clock.renderMs[i]);
            }
        }

        // A stored chat of four long answers, opened from another chat.
        {
            QStringList answers;
            for (int i = 0; i < 4; ++i)
                answers << SampleConversation::longAnswer(30000, i + 1);
            ChatSession *longChat = SampleConversation::storeAnswers(harness.context(), answers);
            ChatSession *shortChat = SampleConversation::store(harness.context(), 2, QStringLiteral("Short"));
            vm.setCurrentChatSession(shortChat);
            vm.loadSessionMessages(shortChat);
            QTest::qWait(1000);
            // The list is made anew when the chat changes (the old one may
            // linger until deleted): always the shown one.
            const auto currentList = [&]() -> QQuickItem * {
                for (QQuickItem *list : window.findAll(QStringLiteral("conversationList"))) {
                    if (list->isVisible())
                        return list;
                }
                return nullptr;
            };
            if (!currentList())
                return 1;
            const auto lastTurn = [&]() -> QQuickItem * {
                QQuickItem *list = currentList();
                if (!list)
                    return nullptr;
                QQuickItem *item = nullptr;
                QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item),
                                          Q_ARG(int, list->property("count").toInt() - 1));
                return item;
            };
            // Where the true bottom is against the list's bottom edge.
            const auto endError = [&]() -> qreal {
                QQuickItem *list = currentList();
                QQuickItem *last = lastTurn();
                if (!list || !last)
                    return 1e6;
                const qreal bottom
                    = last->mapToItem(list, QPointF(0, last->height())).y() + list->property("bottomMargin").toReal();
                return bottom - list->height();
            };
            // The last row's answer shows its pieces in the list's view.
            const auto lastDrawn = [&] {
                QQuickItem *list = currentList();
                QQuickItem *last = lastTurn();
                if (!list || !last || std::abs(endError()) > 1)
                    return false;
                QList<QQuickItem *> stacks;
                collect(last, QStringLiteral("pieceStack"), stacks);
                for (QQuickItem *stack : std::as_const(stacks)) {
                    for (QQuickItem *piece : stack->childItems()) {
                        if (!piece->isVisible())
                            continue;
                        const qreal y = piece->mapToItem(list, QPointF(0, piece->height())).y();
                        if (y > 0 && y <= list->height() + 1)
                            return true;
                    }
                }
                return false;
            };
            // From the switch until the last row is drawn at the bottom.
            const auto openTimed = [&](ChatSession *session) -> qint64 {
                QElapsedTimer clock;
                bool drawn = false;
                QMetaObject::Connection frames
                    = QObject::connect(window.window(), &QQuickWindow::frameSwapped, window.window(),
                                       [&] { drawn = drawn || lastDrawn(); });
                clock.start();
                vm.setCurrentChatSession(session);
                vm.loadSessionMessages(session);
                (void)QTest::qWaitFor([&] { return drawn; }, 30000);
                const qint64 ms = clock.elapsed();
                QObject::disconnect(frames);
                return drawn ? ms : -1;
            };
            // Opened once, left for the short chat, then opened again.
            const qint64 firstOpenMs = openTimed(longChat);
            QTest::qWait(1500);
            vm.setCurrentChatSession(shortChat);
            vm.loadSessionMessages(shortChat);
            QTest::qWait(1000);
            const qint64 reopenMs = openTimed(longChat);
            QTest::qWait(1500);
            // The keys go to the list, as after a click in it (the prompt may
            // take the focus back meanwhile).
            const auto press = [&](Qt::Key key) {
                if (QQuickItem *list = currentList())
                    list->forceActiveFocus();
                QTest::keyClick(window.window(), key);
            };
            press(Qt::Key_Home);
            QTest::qWait(1000);
            press(Qt::Key_End);
            QTest::qWait(1500);
            std::printf("first_open_long_chat_ms %lld\n", qlonglong(firstOpenMs));
            std::printf("reopen_long_chat_ms %lld\n", qlonglong(reopenMs));
            std::printf("end_key_error_px %.1f\n", std::abs(endError()));
            std::fflush(stdout);
        }

        if (!scroll)
            return 0;
        // A stored 200-turn conversation, opened and scrolled from top to bottom.
        ChatSession *session = SampleConversation::store(harness.context(), 200);
        vm.setCurrentChatSession(session);
        vm.loadSessionMessages(session);
        QTest::qWait(1500);
        QQuickItem *list = window.find(QStringLiteral("conversationList"));
        auto *pin = window.home()->findChild<ChatScrollPin *>();
        if (!list || !pin)
            return 1;
        pin->setPinnedToBottom(false);
        list->setProperty("contentY", list->property("originY").toReal());
        QTest::qWait(300);
        FrameClock scrollClock(window.window());
        scrollClock.setOn(true);
        int steps = 0;
        QObject::connect(window.window(), &QQuickWindow::frameSwapped, list, [&] {
            if (steps++ > 2000)
                return;
            list->setProperty("contentY", list->property("contentY").toReal() + 40);
            window.window()->update();
        });
        window.window()->update();
        (void)QTest::qWaitFor(
            [&] {
                const qreal maxY = list->property("originY").toReal() + list->property("contentHeight").toReal()
                    + list->property("bottomMargin").toReal() - list->height();
                return list->property("contentY").toReal() >= maxY - 1 || steps > 2000;
            },
            120000);
        scrollClock.setOn(false);
        scrollP99 = percentile(scrollClock.frames, 0.99);
        std::printf("scroll_frames %lld\n", qlonglong(scrollClock.frames.size()));
        std::printf("scroll_200_turns_frame_ms_p50 %.3f\n", percentile(scrollClock.frames, 0.5));
        std::printf("scroll_200_turns_frame_ms_p99 %.3f\n", scrollP99);
        std::printf("scroll_200_turns_frame_ms_max %.3f\n", percentile(scrollClock.frames, 1.0));
        if (qEnvironmentVariableIsSet("PLOQ_BENCH_FRAMES")) {
            for (size_t i = 0; i < scrollClock.frames.size(); ++i) {
                if (scrollClock.frames[i] > 8)
                    std::printf("slow_scroll_frame %zu %.3f (polish %.3f sync %.3f draw %.3f)\n", i,
                                scrollClock.frames[i], scrollClock.polishMs[i], scrollClock.syncMs[i],
                                scrollClock.renderMs[i]);
            }
        }
    }
    return 0;
}
