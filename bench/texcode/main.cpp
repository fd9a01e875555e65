// Math typesetting and code highlighting figures, printed as "name: value".
//
//   tex_startup_ms, hl_startup_ms   service start-up on the worker threads
//   tex_cold_ms_per_formula         60 distinct formulas, first typeset
//   tex_warm_hit_us                 the same 60 again (cache hits), per request
//   tex_later_ms_per_formula        60 more distinct formulas after 240 others
//                                   (a long answer: the cost must not grow;
//                                   wall time, so the extra engines a backlog
//                                   this long starts share it)
//   hl_explicit_ms                  a 200-line C++ file, language named
//   hl_auto_ms                      the same file, language detected
//   gui_block_max_ms                longest GUI-thread stall while both services
//                                   start and 60 formulas and 10 code blocks are
//                                   requested at once (goal: under 8 ms)

#include "formatting/code/codehighlighter.h"
#include "formatting/math/mathtypesetter.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QSet>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace ploq::formatting;

namespace {

// Flushes each figure, so those already measured are out even if a later step ends the program.
void print(const char *name, double value)
{
    std::printf("%s: %.3f\n", name, value);
    std::fflush(stdout);
}

// Makes 60 formulas from ten shapes, six of each. The number and the salt together replace %1, so
// the texts differ within a call and between salts: i = 12 with the salt "later" puts "12later"
// into the third shape.
QStringList formulas(const QString &salt)
{
    const QStringList shapes = {
        QStringLiteral("\\frac{a_{%1}}{b+%1}"),
        QStringLiteral("\\sqrt{x^2+%1}"),
        QStringLiteral("\\sum_{i=1}^{%1} i^2"),
        QStringLiteral("\\int_0^{%1} e^{-t}\\,dt"),
        QStringLiteral("\\begin{pmatrix} %1 & 0 \\\\ 0 & 1 \\end{pmatrix}"),
        QStringLiteral("\\alpha_{%1} + \\beta \\cdot \\gamma"),
        QStringLiteral("\\text{step } %1 \\Rightarrow x_{n+1} = x_n - \\frac{f(x_n)}{f'(x_n)}"),
        QStringLiteral("\\lim_{n \\to \\infty} \\left(1 + \\frac{1}{n}\\right)^{n %1}"),
        QStringLiteral("P(A \\mid B) = \\frac{P(B \\mid A) P(A)}{P(B)} + %1"),
        QStringLiteral("\\mathbb{R}^{%1} \\times \\mathcal{O}(n \\log n)"),
    };
    QStringList out;
    for (int i = 0; i < 60; ++i)
        out << shapes.at(i % shapes.size()).arg(QString::number(i) + salt);
    return out;
}

// Adds whole blocks until there are at least the wanted number of lines. The head has 4 line ends
// and each block 9, so 200 asks for 22 blocks and gives 202 lines, while 40 gives exactly 40. The
// variant number makes otherwise equal files differ.
QString cppFile(int lines, int variant)
{
    QString code = QStringLiteral("// variant %1\n#include <vector>\n#include <string>\n\n").arg(variant);
    int i = 0;
    while (code.count(QLatin1Char('\n')) < lines) {
        code += QStringLiteral("/* Accumulates the values of block %1. */\n"
                               "template <typename T>\nT sum%1(const std::vector<T> &values, T start = T{}) {\n"
                               "    for (const auto &v : values) {\n        if (v > 0) start += v; // positives only\n"
                               "    }\n    return start * %1;\n}\n\n")
                    .arg(i++);
    }
    return code;
}

// Runs the event loop until done() or the timeout; returns false on timeout.
bool waitFor(const std::function<bool()> &done, int timeoutMs = 120000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        // A short nested loop lets timers and queued signals run, and the 1 ms shot ends it so
        // that done() is asked again without spinning.
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Requests all texts at once and returns the wall time in ms until the last pending one has
// finished. The caller divides by the number of texts, so work done in parallel lowers the figure
// per formula.
double typesetAll(MathTypesetter &math, const QStringList &texts)
{
    QSet<QString> waiting;
    auto conn = QObject::connect(&math, &MathTypesetter::finished,
                                 [&](const QString &key, const MathResult &) { waiting.remove(key); });
    QElapsedTimer clock;
    clock.start();
    for (const QString &tex : texts) {
        const MathResult r = math.request({tex, false, 2.0});
        // Only pending requests are waited for. One answered at once may send no signal, and its
        // key would hold up the wait until the timeout.
        if (r.status == MathResult::Status::Pending)
            waiting.insert(r.key);
    }
    waitFor([&] { return waiting.isEmpty(); });
    QObject::disconnect(conn);
    return clock.nsecsElapsed() / 1e6;
}

// Returns the ms for one request, from the call to its finished signal, or to the call's return
// when the answer is there at once.
double highlightOnce(CodeHighlighter &code, const QString &text, const QString &language)
{
    bool done = false;
    QString key;
    auto conn = QObject::connect(&code, &CodeHighlighter::finished,
                                 [&](const QString &k, const CodeHighlightResult &) { done = done || k == key; });
    QElapsedTimer clock;
    clock.start();
    const CodeHighlightResult r = code.request(text, language);
    // The handler holds key by reference, so it matches once this is set; signals for other
    // requests do not end the wait.
    key = r.key;
    if (r.status == CodeHighlightResult::Status::Pending)
        waitFor([&] { return done; });
    QObject::disconnect(conn);
    return clock.nsecsElapsed() / 1e6;
}

// Returns the longest stall in ms. The services are made inside a timer callback while the event
// loop runs, so their construction, the requests and the delivery of results all fall under the
// probe.
double guiBlockMax()
{
    // Measures stalls of the GUI thread: a 1 ms timer whose late firings show
    // how long the thread was busy.
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    double worst = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        // The gap between two firings includes the timer's own 1 ms, so an idle thread shows about
        // 1 and one that was busy for 9 ms shows at least 9.
        worst = std::max(worst, (now - last) / 1e6);
        last = now;
    });
    probe.start(1);

    // Requests still open: each pending one adds 1 and each finished signal takes 1 away.
    int remaining = 0;
    std::unique_ptr<MathTypesetter> math;
    std::unique_ptr<CodeHighlighter> code;
    // The 20 ms delay lets the probe fire a few times first, so that last is recent when the work
    // starts.
    QTimer::singleShot(20, [&] {
        const qint64 start = clock.nsecsElapsed();
        math = std::make_unique<MathTypesetter>();
        code = std::make_unique<CodeHighlighter>();
        QObject::connect(math.get(), &MathTypesetter::finished,
                         [&](const QString &, const MathResult &) { --remaining; });
        QObject::connect(code.get(), &CodeHighlighter::finished,
                         [&](const QString &, const CodeHighlightResult &) { --remaining; });
        for (const QString &tex : formulas(QStringLiteral("g")))
            remaining += math->request({tex, false, 2.0}).status == MathResult::Status::Pending;
        for (int i = 0; i < 10; ++i)
            remaining += code->request(cppFile(40, 100 + i), QStringLiteral("cpp")).status
                == CodeHighlightResult::Status::Pending;
        // The probe cannot fire inside this callback, so the callback's own length is also taken
        // directly as a stall.
        worst = std::max(worst, (clock.nsecsElapsed() - start) / 1e6);
    });
    // The count is 0 before the callback has run as well, so both pointers are tested to keep the
    // wait from ending too early.
    waitFor([&] { return math && code && remaining == 0; });
    probe.stop();
    code.reset();
    math.reset();
    return worst;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);

    // Comes first, before main makes its own services, as the stall to be measured includes their
    // start-up.
    print("gui_block_max_ms", guiBlockMax());

    MathTypesetter math;
    // Waits for the state to leave Starting, whichever way that ends; the check below then tells
    // success from failure.
    waitFor([&] { return math.state() != MathTypesetter::State::Starting; });
    if (math.state() != MathTypesetter::State::Ready) {
        std::fprintf(stderr, "MathJax did not start\n");
        return 1;
    }
    print("tex_startup_ms", double(math.startupMs()));

    // Kept for the warm rounds below, which must ask for the very same texts to hit the cache.
    const QStringList texts = formulas(QString());
    print("tex_cold_ms_per_formula", typesetAll(math, texts) / texts.size());
    QElapsedTimer warm;
    warm.start();
    // 50 rounds of 60 make 3,000 requests, enough to time a single hit of very short length. The
    // requests are not waited for, as their results are already there.
    const int rounds = 50;
    for (int r = 0; r < rounds; ++r) {
        for (const QString &tex : texts)
            math.request({tex, false, 2.0});
    }
    print("tex_warm_hit_us", warm.nsecsElapsed() / 1e3 / (rounds * texts.size()));
    // Four salts, w0 to w3, give the 240 other formulas; their times are dropped.
    for (int i = 0; i < 4; ++i)
        typesetAll(math, formulas(QStringLiteral("w%1").arg(i)));
    const QStringList later = formulas(QStringLiteral("later"));
    print("tex_later_ms_per_formula", typesetAll(math, later) / later.size());

    CodeHighlighter code;
    waitFor([&] { return code.state() != CodeHighlighter::State::Starting; });
    if (code.state() != CodeHighlighter::State::Ready) {
        std::fprintf(stderr, "highlight.js did not start\n");
        return 1;
    }
    print("hl_startup_ms", double(code.startupMs()));

    double explicitMs = 0, autoMs = 0;
    const int runs = 5;
    for (int i = 0; i < runs; ++i) {
        // Variants 0 to 4 go with the named language and 50 to 54 with detection, so no text is
        // asked for twice and each run does the full work.
        explicitMs += highlightOnce(code, cppFile(200, i), QStringLiteral("cpp"));
        autoMs += highlightOnce(code, cppFile(200, 50 + i), QString());
    }
    print("hl_explicit_ms", explicitMs / runs);
    print("hl_auto_ms", autoMs / runs);
    return 0;
}
