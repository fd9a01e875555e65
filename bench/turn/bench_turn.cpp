// A whole chat turn against the stand-in, streaming a 57 KB answer in
// 10-character pieces. Prints:
//   turn_overhead_ms        wall time of the turn minus the stand-in's own send
//                           time (a bare client reading the same stream)
//   gui_per_piece_median_us GUI-thread time the engine spends per piece
//   gui_per_piece_p99_us    (network delivery + its row and record update)
#include "benchapp.h"
#include "benchbackend.h"
#include "benchstats.h"
#include "chat/home/homescreenviewmodel.h"
#include "common/appevents.h"
#include "engine/chat/queryanswerlistmodel.h"
#include "engine/crypto/payloadcrypto.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QNetworkRequest>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// 58,368 characters, which at 10 a piece makes 5,837 pieces, the last one shorter.
constexpr int AnswerBytes = 57 * 1024;
constexpr int PieceSize = 10;
constexpr double PieceDelay = 0.0002;
constexpr int Runs = 5;

// One recorded turn: its wall time and how many pieces arrived and row changes happened within it.
// Either count may be 0, but not both.
struct Sample
{
    qint64 ns;
    int pieces;
    int updates;
};

// Keeps the GUI thread's turns in which a piece arrived or the rows changed.
class TimingApp : public ploqbench::TimedApplication
{
public:
    using TimedApplication::TimedApplication;

    // Raised by the signal handlers in main; this class only compares the values before and after
    // a turn.
    int pieces = 0;
    int updates = 0;
    std::vector<Sample> samples;

protected:
    // Notes the counters before the event, so that turnEnded can tell what this turn added.
    void turnStarting() override
    {
        m_pieces = pieces;
        m_updates = updates;
    }
    void turnEnded(const ploqbench::GuiTurn &turn) override
    {
        // Turns that changed neither counter are dropped. If pieces went from 7 to 9 and updates
        // stayed, the sample holds 2 and 0.
        if (pieces != m_pieces || updates != m_updates)
            samples.push_back({turn.wallNs, pieces - m_pieces, updates - m_updates});
    }

private:
    int m_pieces = 0;
    int m_updates = 0;
};

// Repeats the paragraph and cuts the text to the exact length, perhaps in mid-word. The text is
// plain ASCII, so its characters and UTF-8 bytes are equal in number.
QString makeAnswer()
{
    const QString para = QStringLiteral(
        "## Section\n\nA paragraph with **bold**, `code` and $x^2$ math, long enough to wrap a line or two. "
        "- item one\n- item two\n\n```cpp\nint main() { return 0; }\n```\n\n");
    QString text;
    while (text.size() < AnswerBytes)
        text += para;
    text.truncate(AnswerBytes);
    return text;
}

// Used for both the bare stream and the real turn, so that the two send the same answer at the
// same pace and can be subtracted.
QJsonObject fault(const QString &answer)
{
    return {{"answer", answer}, {"pieceSize", PieceSize}, {"pieceDelay", PieceDelay}, {"streamMode", "raw"}};
}

// The stand-in's own time to send the stream, read by a bare client.
double bareStreamMs(StandIn &standIn, HttpClient &http, Settings &settings, const QString &answer)
{
    standIn.pushFault(fault(answer));
    PostRequestGemini request;
    request.prompt = QStringLiteral("bench");
    request.model = QStringLiteral("gemini-2.5-flash");
    // Sealed before the clock starts, so encryption is not part of the bare time; in the real turn
    // it counts as overhead.
    const SealResult sealed = PayloadCrypto::encrypt(request, settings);
    QNetworkRequest req(QUrl(settings.backendBaseURL() + QStringLiteral("/api/gemini/ourlocaldeveoplomenturl")));
    req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QElapsedTimer t;
    t.start();
    bool done = false;
    qint64 received = 0;
    HttpCall *call = http.postStream(req, sealed.envelope().toJsonBytes());
    QObject::connect(call, &HttpCall::piece, [&](const QString &p) { received += p.size(); });
    QObject::connect(call, &HttpCall::finished, [&](const HttpResult &) { done = true; });
    (void)QTest::qWaitFor([&] { return done; }, 60000);
    return t.nsecsElapsed() / 1e6;
}
}

int main(int argc, char *argv[])
{
    // Must come before the application and the settings are made, so that they see the isolated
    // environment.
    ploqtest::isolateEnvironment();
    TimingApp app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("app.ploq.Ploq.*.debug=false"));

    ploqbench::Backend backend;
    if (!backend.start("stand-in"))
        return 1;
    StandIn &standIn = backend.standIn;
    Settings &settings = backend.settings;
    HttpClient &http = backend.http;
    PersistenceController &store = backend.store;
    AppEvents events;
    SilentPanels panels;

    HomeScreenViewModel::Services services;
    services.context = store.viewContext();
    services.http = &http;
    services.settings = &settings;
    services.events = &events;
    services.catalog = &backend.catalog();
    services.filePanels = &panels;
    services.speech = new SilentSpeech;
    HomeScreenViewModel vm(services);
    // Counts change signals, not rows: one signal covering several rows adds 1.
    QObject::connect(vm.queryAnswer(), &QAbstractItemModel::dataChanged, [&] { ++app.updates; });

    const QString answer = makeAnswer();
    std::vector<double> overheads;
    std::vector<double> perPieceUs;
    int piecesSeen = 0;
    for (int run = 0; run < Runs; ++run) {
        // Measured anew just before each turn, so that both times come from similar conditions on
        // the machine.
        const double bare = bareStreamMs(standIn, http, settings, answer);

        // A titled conversation, so the turn posts only its own request.
        ChatSession *session = store.viewContext()->insertSession();
        session->setId(QUuid::createUuid());
        session->setCreatedAt(QDateTime::currentDateTime());
        session->setFirstTitle(QStringLiteral("Benchmark"));
        // Saved before the clock starts, so storing the new session is not charged to the turn.
        store.viewContext()->saveOrLog(QStringLiteral("bench"));
        vm.setCurrentChatSession(session);
        vm.loadSessionMessages(session);
        standIn.pushFault(fault(answer));

        // Cleared while recording is off, so nothing from the setup or the bare stream gets into
        // this run's samples.
        app.samples.clear();
        app.pieces = 0;
        app.updates = 0;
        QElapsedTimer wall;
        // Starts before the send, so preparing the request counts in the turn's time.
        wall.start();
        vm.sendPromptAPIGemini(QStringLiteral("Benchmark question"), QStringLiteral("sys"));
        // The send task runs on the next pass of the event loop; follow its request.
        (void)QTest::qWaitFor([&] { return !http.findChildren<HttpCall *>().isEmpty(); }, 5000);
        // Connected once the request exists, so that its pieces are counted beside the engine's
        // own handling of them.
        for (HttpCall *call : http.findChildren<HttpCall *>())
            QObject::connect(call, &HttpCall::piece, [&] { ++app.pieces; });
        app.recording = true;
        (void)QTest::qWaitFor([&] { return !vm.isAnyResponseGenerating(); }, 120000);
        // Read before the answer is compared, so the check costs the turn nothing.
        const double turnMs = wall.nsecsElapsed() / 1e6;
        app.recording = false;

        // The answer is the last row; a row without a response gives an empty string and so fails
        // the check below.
        const QString shown = vm.queryAnswer()->at(vm.queryAnswer()->count() - 1).response.value_or(QString());
        // Compares the whole text, so a lost or reordered piece fails the run even when the length
        // is right.
        if (shown != answer) {
            std::fprintf(stderr, "answer mismatch: %lld of %lld characters\n", qlonglong(shown.size()),
                         qlonglong(answer.size()));
            return 1;
        }
        // A turn of 1,300 ms over a bare stream of 1,250 ms gives 50.
        overheads.push_back(turnMs - bare);
        piecesSeen += app.pieces;
        // Each delivery with the row and record update that follows it.
        const auto &s = app.samples;
        for (size_t i = 0; i < s.size(); ++i) {
            // Turns with updates alone are not entries of their own; their time is added to the
            // delivery just before them, if that one had no update.
            if (s[i].pieces == 0)
                continue;
            double ns = double(s[i].ns);
            // Only the very next sample is joined. A delivery of 30,000 ns without updates,
            // followed by an update turn of 50,000 ns, counts as 80,000 ns.
            if (s[i].updates == 0 && i + 1 < s.size() && s[i + 1].pieces == 0 && s[i + 1].updates > 0)
                ns += double(s[i + 1].ns);
            // One entry per piece, so that large deliveries weigh by their pieces: 80,000 ns for
            // two pieces adds 40 µs twice.
            for (int k = 0; k < s[i].pieces; ++k)
                perPieceUs.push_back(ns / s[i].pieces / 1000.0);
        }
        std::printf("run %d: turn %.1f ms, stand-in send %.1f ms, %d network pieces\n", run + 1, turnMs, bare,
                    app.pieces);
    }

    std::printf("answer_bytes: %d, piece_size: %d, pieces_per_run: %d\n", AnswerBytes, PieceSize, piecesSeen / Runs);
    // The middle one of the five runs, so a single slow run does not move the figure.
    std::printf("turn_overhead_ms: %.1f\n", ploqbench::percentile(overheads, 0.5));
    // Taken over the pieces of all runs together, not as a median of each run's median.
    std::printf("gui_per_piece_median_us: %.1f\n", ploqbench::percentile(perPieceUs, 0.5));
    std::printf("gui_per_piece_p99_us: %.1f\n", ploqbench::percentile(perPieceUs, 0.99));
    return 0;
}
