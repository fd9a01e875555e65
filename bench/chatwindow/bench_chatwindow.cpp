// The real chat window (offscreen) against the stand-in. Prints:
//   frame_ms_p99, frame_ms_max          GUI-thread time per frame while the
//                                       58 KB answer streams in 10-character
//                                       pieces (polish, sync and the software
//                                       renderer's drawing)
//   chunk_gui_ms_p99                    GUI-thread time from a piece's arrival in
//                                       the shown rows until the loop is idle
//   stream_amplification                formatting time of the answer row while
//                                       streaming / formatting the answer once
//   scroll_200_turns_frame_ms_p99       frame time while a stored 200-turn
//                                       conversation scrolls 40 points a frame
//
// bench_chatwindow [--kb 58]
#include "chatwindow.h"

#include "chat/fixtures/sampleconversation.h"
#include "chat/scroll/chatscrollpin.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "formatting/views/formattedcontentrenderer.h"
#include "testmain.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>
#include <limits>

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

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

// GUI-thread time of each frame: from the start of its animation step to the
// swap (the offscreen loop polishes, syncs and draws on the GUI thread).
class FrameClock : public QObject
{
public:
    explicit FrameClock(QQuickWindow *window)
    {
        connect(window, &QQuickWindow::afterAnimating, this, [this] { m_frame.start(); });
        connect(window, &QQuickWindow::frameSwapped, this, [this] {
            if (m_on && m_frame.isValid())
                frames.push_back(double(m_frame.nsecsElapsed()) / 1e6);
        });
    }
    void setOn(bool on) { m_on = on; }
    std::vector<double> frames;

private:
    QElapsedTimer m_frame;
    bool m_on = false;
};

void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &out)
{
    if (item->objectName() == name)
        out.append(item);
    for (QQuickItem *child : item->childItems())
        collect(child, name, out);
}

} // namespace

int main(int argc, char *argv[])
{
    ploqtest::isolateEnvironment();
    QApplication app(argc, argv);
    int kb = 58;
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--kb") == 0)
            kb = QByteArray(argv[i + 1]).toInt();
    }

    StandIn standIn({QStringLiteral("--quiet")});
    if (!standIn.isRunning()) {
        std::fprintf(stderr, "bench_chatwindow: %s\n", qPrintable(standIn.errorString()));
        return 1;
    }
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
        std::vector<double> chunkMs;
        QElapsedTimer chunk;
        bool waiting = false;
        // From the piece's arrival in the rows until the events it posted have run.
        QObject::connect(vm.queryAnswer(), &QAbstractItemModel::dataChanged, &app, [&] {
            if (waiting)
                return;
            chunk.start();
            waiting = true;
            QMetaObject::invokeMethod(
                &app,
                [&] {
                    chunkMs.push_back(double(chunk.nsecsElapsed()) / 1e6);
                    waiting = false;
                },
                Qt::QueuedConnection);
        });

        standIn.pushFault({{"answer", answer}, {"pieceSize", 10}, {"pieceDelay", 0.001}, {"streamMode", "raw"}});
        vm.setInputFieldText(QStringLiteral("the long one"));
        clock.setOn(true);
        vm.sendPromptAPIGemini(QStringLiteral("the long one"), QStringLiteral("You are a helpful AI assistant.\n"));
        QTest::qWait(50);
        harness.waitIdle(120000);
        clock.setOn(false);
        QObject::disconnect(vm.queryAnswer(), nullptr, &app, nullptr);

        // The streamed row's renderer, and the same text formatted once.
        QList<QQuickItem *> views;
        collect(window.window()->contentItem(), QStringLiteral("answerView"), views);
        qint64 streamNs = 0;
        for (QQuickItem *view : views) {
            auto *renderer = view->property("renderer").value<FormattedContentRenderer *>();
            if (renderer && renderer->text().size() > answer.size() / 2)
                streamNs = renderer->formattingNs();
        }
        QTest::qWait(1000);
        qint64 onceNs = std::numeric_limits<qint64>::max();
        for (int i = 0; i < 5; ++i) {
            FormattedContentRenderer once;
            once.setText(vm.queryAnswer()->at(vm.queryAnswer()->count() - 1).response.value_or(QString()));
            once.flush();
            onceNs = std::min(onceNs, std::max<qint64>(1, once.formattingNs()));
        }
        frameP99 = percentile(clock.frames, 0.99);
        frameMax = percentile(clock.frames, 1.0);
        chunkP99 = percentile(chunkMs, 0.99);
        amplification = double(streamNs) / double(onceNs);
        std::printf("answer_bytes %lld\n", qlonglong(answer.toUtf8().size()));
        std::printf("frames %lld\n", qlonglong(clock.frames.size()));
        std::printf("chunks %lld\n", qlonglong(chunkMs.size()));
        std::printf("frame_ms_p50 %.3f\n", percentile(clock.frames, 0.5));
        std::printf("frame_ms_p99 %.3f\n", frameP99);
        std::printf("frame_ms_max %.3f\n", frameMax);
        std::printf("chunk_gui_ms_p50 %.3f\n", percentile(chunkMs, 0.5));
        std::printf("chunk_gui_ms_p99 %.3f\n", chunkP99);
        std::printf("stream_formatting_ms %.3f\n", double(streamNs) / 1e6);
        std::printf("one_shot_formatting_ms %.3f\n", double(onceNs) / 1e6);
        std::printf("stream_amplification %.2f\n", amplification);
        if (qEnvironmentVariableIsSet("PLOQ_BENCH_FRAMES")) {
            for (size_t i = 0; i < clock.frames.size(); ++i) {
                if (clock.frames[i] > 8)
                    std::printf("slow_frame %zu %.3f\n", i, clock.frames[i]);
            }
        }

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
    }
    return 0;
}
