// Replays a 57 KB mixed answer (text, lists, tables, code, math) in
// 10-character chunks through the real answer view offscreen and prints:
//   chunk_gui_ms_p50, chunk_gui_ms_p99  GUI-thread time per chunk (set the text,
//                                       run the events it causes: formatting,
//                                       model update, layout, frame)
//   rows_relaid_per_chunk               rows changed or added per chunk (mean)
//   stream_amplification                formatting time over the whole stream
//                                       (parse and walk, rich text, formula
//                                       images, code chunks) / the same for
//                                       the final text formatted once with
//                                       every piece built once; each side the
//                                       best of three runs
//   part_design_amplification           the same estimated for re-parsing and
//                                       re-walking the whole text on every chunk
// and, each as the longest single GUI-thread turn (a 1 ms probe timer's
// longest gap) while the event loop runs as in the app:
//   open_57k_gui_max_ms                 showing a stored 57 KB answer at once
//   paced_stream_gui_max_ms             57 KB streamed at one chunk per 20 ms
//   hostile_gui_max_ms                  the worst of 40 KB of "$", 200 KB of
//                                       "*a _b ", a 1 MB code block and
//                                       10,000 nested "> "
//
// bench_answerview [--interval-ms 2] [--chunk 10] [--kb 57] [--only NAME]
// With --only, just one responsiveness figure: open_57k, paced_stream or a
// hostile case (dollars_40k, emphasis_200k, code_1m, quotes_10k); or "stream"
// for the streaming figures alone.
// Chunks arrive every --interval-ms (default 2 ms, a fast stream).
// PLOQ_BENCH_EVENTS=1 lists the GUI events within each figure's longest turn.

#include "answerhost.h"

#include "formatting/markdown/parseoptions.h"
#include "formatting/views/answerformatter.h"
#include "formatting/views/formattedcontentrenderer.h"
#include "formatting/views/piecesmodel.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>

using namespace ploq::formatting;

namespace {

// Notes the GUI thread's events, to tell what a long turn was made of.
class BenchApplication : public QGuiApplication
{
public:
    struct Event
    {
        qint64 startNs;
        qint64 ns;
        QByteArray what;
    };

    BenchApplication(int &argc, char **argv)
        : QGuiApplication(argc, argv)
    {
        m_clock.start();
    }

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!m_list || m_depth > 0 || QThread::currentThread() != thread())
            return QGuiApplication::notify(receiver, event);
        ++m_depth;
        const char *className = receiver->metaObject()->className();
        const int type = int(event->type());
        const qint64 start = m_clock.nsecsElapsed();
        const bool done = QGuiApplication::notify(receiver, event);
        --m_depth;
        const qint64 ns = m_clock.nsecsElapsed() - start;
        if (ns > 300000)
            events.push_back({start, ns, QByteArray(className) + " event " + QByteArray::number(type)});
        return done;
    }

    qint64 now() const { return m_clock.nsecsElapsed(); }
    // Lists the noted events within [from, to].
    void list(qint64 from, qint64 to) const
    {
        if (!m_list)
            return;
        for (const Event &e : events) {
            if (e.startNs + e.ns >= from && e.startNs <= to)
                std::fprintf(stderr, "  at %+.1f ms: %.1f ms %s\n", double(e.startNs - from) / 1e6, double(e.ns) / 1e6,
                             e.what.constData());
        }
    }

    std::vector<Event> events;

private:
    const bool m_list = qEnvironmentVariableIntValue("PLOQ_BENCH_EVENTS") == 1;
    QElapsedTimer m_clock;
    int m_depth = 0;
};

BenchApplication *benchApp()
{
    return static_cast<BenchApplication *>(QCoreApplication::instance());
}

QString readFixture(const char *name)
{
    QFile f(QStringLiteral(PLOQ_SOURCE_DIR "/tests/formatting/views/fixtures/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_answerview: missing fixture %s\n", name);
        std::exit(1);
    }
    return QString::fromUtf8(f.readAll());
}

// Sections of the fixtures, numbered so that no two are alike, up to `bytes`.
QString mixedAnswer(int bytes)
{
    const QString parts[] = {readFixture("mixed.md"), readFixture("allkinds.md")};
    QString out;
    for (int i = 0; out.toUtf8().size() < bytes; ++i) {
        QString part = parts[i % 2];
        part.replace(QStringLiteral("Python"), QStringLiteral("Python %1").arg(i));
        part.replace(QStringLiteral("Ada"), QStringLiteral("Ada%1").arg(i));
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

qint64 wholeFormatNs(const QString &text)
{
    QElapsedTimer t;
    t.start();
    AnswerFormatter::formatWhole(text, false, ploq::md::chatAnswerParseOptions, 1.0);
    return t.nsecsElapsed();
}

// The longest single turn of the GUI thread while `drive` runs in the event
// loop: a precise 1 ms timer notes the gaps between its ticks. `drive` gets
// a function to call when it is done; the loop then runs `settleMs` more.
double longestTurnMs(const std::function<void(const std::function<void()> &)> &drive, int settleMs)
{
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    double worst = 0;
    qint64 worstFrom = 0, worstTo = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        const double gap = double(now - last) / 1e6 - 1.0;
        if (gap > worst) {
            worst = gap;
            worstTo = benchApp()->now();
            worstFrom = worstTo - (now - last);
        }
        last = now;
    });
    probe.start();
    QTimer::singleShot(0, [&] { drive([&] { QTimer::singleShot(settleMs, &loop, &QEventLoop::quit); }); });
    loop.exec();
    benchApp()->list(worstFrom, worstTo);
    return std::max(0.0, worst);
}

// A fresh answer view given `text` at once.
double openTurnMs(const QString &text)
{
    AnswerHost host({800, false, 16, true});
    QString error;
    if (!host.load(&error))
        return -1;
    host.waitForServices(20000);
    host.settle(300, 2000);
    return longestTurnMs(
        [&](const std::function<void()> &done) {
            host.setText(text);
            done();
        },
        3000);
}

// Responsiveness, as the longest GUI turn; `only` picks one figure.
int responsiveness(const QString &text, const QString &only)
{
    const auto wanted = [&](const char *name) { return only.isEmpty() || only == QLatin1String(name); };
    if (wanted("open_57k")) {
        std::printf("open_57k_gui_max_ms %.1f\n", openTurnMs(text));
        std::fflush(stdout);
    }
    if (wanted("paced_stream")) {
        AnswerHost paced({800, false, 16, true});
        QString error;
        paced.load(&error);
        paced.waitForServices(20000);
        const qsizetype piece = 400; // what one network read brings, about
        qsizetype shown = 0;
        QTimer feed;
        feed.setInterval(20);
        const double worst = longestTurnMs(
            [&](const std::function<void()> &done) {
                QObject::connect(&feed, &QTimer::timeout, [&, done] {
                    shown = std::min(text.size(), shown + piece);
                    paced.setText(text.left(shown));
                    if (shown == text.size()) {
                        feed.stop();
                        done();
                    }
                });
                feed.start();
            },
            2000);
        std::printf("paced_stream_gui_max_ms %.1f\n", worst);
        std::fflush(stdout);
    }
    const std::pair<const char *, QString> hostile[] = {
        {"dollars_40k", QString(40 * 1024, QLatin1Char('$'))},
        {"emphasis_200k", QStringLiteral("*a _b ").repeated(200 * 1024 / 6)},
        {"code_1m",
         QStringLiteral("```python\n") + QStringLiteral("value = compute(x, y)  # step\n").repeated(1024 * 1024 / 31)
             + QStringLiteral("```\n")},
        {"quotes_10k", QStringLiteral("> ").repeated(10000) + QStringLiteral("deep")},
    };
    double hostileWorst = 0;
    for (const auto &[name, answer] : hostile) {
        if (!wanted(name))
            continue;
        const double ms = openTurnMs(answer);
        std::printf("hostile_%s_gui_max_ms %.1f\n", name, ms);
        std::printf("hostile_%s_format_ms %.1f\n", name, double(wholeFormatNs(answer)) / 1e6);
        std::fflush(stdout);
        hostileWorst = std::max(hostileWorst, ms);
    }
    if (only.isEmpty())
        std::printf("hostile_gui_max_ms %.1f\n", hostileWorst);
    return 0;
}

constexpr int kRuns = 3;

struct StreamRun
{
    std::vector<double> chunkMs; // GUI-thread time of each chunk
    qint64 formattingNs = 0;
    qint64 deriveNs = 0; // of which rich text
    qint64 relaidRows = 0;
    int updates = 0;
};

// Streams `text` into a fresh answer view in chunks of `chunk` characters,
// one every `intervalMs`, and waits until its formulas and highlights are in.
std::optional<StreamRun> streamOnce(const QString &text, int intervalMs, int chunk)
{
    AnswerHost host({800, false, 16, true});
    QString error;
    if (!host.load(&error)) {
        std::fprintf(stderr, "bench_answerview: %s\n", qPrintable(error));
        return std::nullopt;
    }
    host.waitForServices(20000);
    FormattedContentRenderer *renderer = host.renderer();
    PiecesModel *model = renderer->pieces();

    StreamRun run;
    QElapsedTimer clock;
    clock.start();
    qint64 due = 0;
    const qint64 relaidBefore = model->relaidRows();
    const qint64 formattingBefore = renderer->formattingNs();
    const qint64 deriveBefore = model->deriveNs();
    for (qsizetype n = chunk; n < text.size() + chunk; n += chunk) {
        while (clock.elapsed() < due)
            QThread::usleep(100);
        due += intervalMs;
        QElapsedTimer t;
        t.start();
        host.setText(text.left(n));
        QCoreApplication::processEvents();
        run.chunkMs.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    QElapsedTimer t;
    t.start();
    renderer->flush();
    QCoreApplication::processEvents();
    run.chunkMs.push_back(double(t.nsecsElapsed()) / 1e6);
    // Formula images and highlights that arrive late are part of the stream.
    host.settle(1000, 30000);
    run.formattingNs = renderer->formattingNs() - formattingBefore;
    run.deriveNs = model->deriveNs() - deriveBefore;
    run.relaidRows = model->relaidRows() - relaidBefore;
    run.updates = renderer->modelUpdateCount();
    return run;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchApplication app(argc, argv);
    int intervalMs = 2, chunk = 10, kb = 57;
    QString only;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--only"))
            only = args[i + 1];
        if (args[i] == QLatin1String("--interval-ms"))
            intervalMs = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--chunk"))
            chunk = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--kb"))
            kb = std::max(1, args[i + 1].toInt());
    }

    const QString text = mixedAnswer(kb * 1024);
    if (!only.isEmpty() && only != QLatin1String("stream"))
        return responsiveness(text, only);

    // The stream and the text formatted once are each measured three times,
    // every time in a fresh answer view with its own typesetter and
    // highlighter, and the best of each is compared: one run of either side
    // can meet a slow moment of the machine.
    std::vector<double> chunkMs;
    qint64 streamNs = std::numeric_limits<qint64>::max(), streamDeriveNs = 0;
    qint64 relaidRows = 0, updates = 0;
    for (int i = 0; i < kRuns; ++i) {
        std::optional<StreamRun> run = streamOnce(text, intervalMs, chunk);
        if (!run)
            return 1;
        chunkMs.insert(chunkMs.end(), run->chunkMs.begin(), run->chunkMs.end());
        relaidRows += run->relaidRows;
        updates += run->updates;
        if (run->formattingNs < streamNs) {
            streamNs = run->formattingNs;
            streamDeriveNs = run->deriveNs;
        }
    }
    const double relaid = double(relaidRows) / double(chunkMs.size());

    // The final text formatted once, completely: a fresh answer view of the
    // same size is given the whole text, and then every row's rich text,
    // formula image and code chunks are built once, as a view that showed
    // every piece would build them. The stream builds them too, for every
    // piece, as the answer's end passes through the window; a lazy view
    // opened on the final text builds only the pieces it shows, which would
    // count less work on this side than on the stream's.
    qint64 oneShotNs = std::numeric_limits<qint64>::max();
    for (int i = 0; i < kRuns; ++i) {
        AnswerHost once({800, false, 16, true});
        QString error;
        if (!once.load(&error)) {
            std::fprintf(stderr, "bench_answerview: %s\n", qPrintable(error));
            return 1;
        }
        once.waitForServices(20000);
        once.setText(text);
        once.settle(300, 30000);
        PiecesModel *all = once.renderer()->pieces();
        for (int row = 0; row < all->rowCount(); ++row)
            all->data(all->index(row), PiecesModel::HtmlRole);
        oneShotNs = std::min(oneShotNs, std::max<qint64>(1, once.renderer()->formattingNs()));
    }

    // The whole text re-parsed and re-walked for each chunk, estimated from
    // 40 evenly spaced prefixes.
    double partNs = 0;
    const int samples = 40;
    const qsizetype chunks = (text.size() + chunk - 1) / chunk;
    for (int i = 1; i <= samples; ++i)
        partNs += double(wholeFormatNs(text.left(text.size() * i / samples)));
    partNs = partNs / samples * double(chunks);

    // The formatter alone (parse and walk, no rich text or views), chunk by chunk.
    AnswerFormatter formatter;
    QElapsedTimer ft;
    qint64 formatterNs = 0;
    for (qsizetype n = chunk; n < text.size() + chunk; n += chunk) {
        const QString prefix = text.left(n);
        ft.start();
        formatter.format(prefix, false, ploq::md::chatAnswerParseOptions, 1.0);
        formatterNs += ft.nsecsElapsed();
    }

    std::printf("answer_bytes %lld\n", qlonglong(text.toUtf8().size()));
    std::printf("chunks %lld\n", qlonglong(chunkMs.size() / kRuns));
    std::printf("model_updates %lld\n", updates / kRuns);
    std::printf("chunk_gui_ms_p50 %.3f\n", percentile(chunkMs, 0.50));
    std::printf("chunk_gui_ms_p99 %.3f\n", percentile(chunkMs, 0.99));
    std::printf("chunk_gui_ms_max %.3f\n", percentile(chunkMs, 1.0));
    std::printf("rows_relaid_per_chunk %.3f\n", relaid);
    std::printf("one_shot_formatting_ms %.3f\n", double(oneShotNs) / 1e6);
    std::printf("stream_formatting_ms %.3f\n", double(streamNs) / 1e6);
    std::printf("stream_amplification %.2f\n", double(streamNs) / double(oneShotNs));
    std::printf("stream_rich_text_ms %.3f\n", double(streamDeriveNs) / 1e6);
    const double wholeNs = double(wholeFormatNs(text));
    std::printf("formatter_every_chunk_amplification %.2f\n", double(formatterNs) / wholeNs);
    std::printf("formatter_parsed_chars_per_chunk %.0f\n", double(formatter.parsedChars()) / double(chunks));
    std::printf("part_design_amplification %.0f\n", partNs / wholeNs);
    std::fflush(stdout);

    return only.isEmpty() ? responsiveness(text, QString()) : 0;
}
