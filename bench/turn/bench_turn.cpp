// A whole chat turn against the stand-in, streaming a 57 KB answer in
// 10-character pieces. Prints:
//   turn_overhead_ms        wall time of the turn minus the stand-in's own send
//                           time (a bare client reading the same stream)
//   gui_per_piece_median_us GUI-thread time the engine spends per piece
//   gui_per_piece_p99_us    (network delivery + its row and record update)
#include "chat/home/homescreenviewmodel.h"
#include "common/appevents.h"
#include "common/httpclient.h"
#include "common/settings.h"
#include "engine/chat/queryanswerlistmodel.h"
#include "engine/chat/remotemodelcatalog.h"
#include "engine/crypto/payloadcrypto.h"
#include "engine/session/filepanels.h"
#include "engine/session/speechengine.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "engine/store/persistencecontroller.h"
#include "standin.h"
#include "testmain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int AnswerBytes = 57 * 1024;
constexpr int PieceSize = 10;
constexpr double PieceDelay = 0.0002;
constexpr int Runs = 5;

struct Sample
{
    qint64 ns;
    int pieces;
    int updates;
};

// Times every top-level event on the GUI thread while recording.
class TimingApp : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!recording || depth > 0)
            return QApplication::notify(receiver, event);
        ++depth;
        const int p = pieces;
        const int u = updates;
        QElapsedTimer t;
        t.start();
        const bool result = QApplication::notify(receiver, event);
        const qint64 ns = t.nsecsElapsed();
        --depth;
        if (pieces != p || updates != u)
            samples.push_back({ns, pieces - p, updates - u});
        return result;
    }

    bool recording = false;
    int depth = 0;
    int pieces = 0;
    int updates = 0;
    std::vector<Sample> samples;
};

class NoPanels : public FilePanels
{
public:
    Choice openFile(Kind) override { return {}; }
};

class NoSpeech : public SpeechEngine
{
public:
    void speak(quint64, const SpeechUtterance &) override { }
    void stop() override { }
    bool isBusy() const override { return false; }
};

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

QJsonObject fault(const QString &answer)
{
    return {{"answer", answer}, {"pieceSize", PieceSize}, {"pieceDelay", PieceDelay}, {"streamMode", "raw"}};
}

double percentile(std::vector<double> v, double q)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5));
    return v[i];
}

// The stand-in's own time to send the stream, read by a bare client.
double bareStreamMs(StandIn &standIn, HttpClient &http, Settings &settings, const QString &answer)
{
    standIn.pushFault(fault(answer));
    PostRequestGemini request;
    request.prompt = QStringLiteral("bench");
    request.model = QStringLiteral("gemini-2.5-flash");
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
    ploqtest::isolateEnvironment();
    TimingApp app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("app.ploq.Ploq.*.debug=false"));

    StandIn standIn({QStringLiteral("--quiet")});
    if (!standIn.isRunning()) {
        std::fprintf(stderr, "stand-in: %s\n", qPrintable(standIn.errorString()));
        return 1;
    }
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("settings.ini")));
    standIn.applyTo(settings);
    HttpClient http;
    AppEvents events;
    PersistenceController store(dir.filePath(QStringLiteral("store")));
    RemoteModelCatalog catalog(&http, &settings);
    catalog.loadIfNeeded();
    (void)QTest::qWaitFor([&] { return !catalog.models().isEmpty(); }, 10000);
    NoPanels panels;

    HomeScreenViewModel::Services services;
    services.context = store.viewContext();
    services.http = &http;
    services.settings = &settings;
    services.events = &events;
    services.catalog = &catalog;
    services.filePanels = &panels;
    services.speech = new NoSpeech;
    HomeScreenViewModel vm(services);
    QObject::connect(vm.queryAnswer(), &QAbstractItemModel::dataChanged, [&] { ++app.updates; });

    const QString answer = makeAnswer();
    std::vector<double> overheads;
    std::vector<double> perPieceUs;
    int piecesSeen = 0;
    for (int run = 0; run < Runs; ++run) {
        const double bare = bareStreamMs(standIn, http, settings, answer);

        // A titled conversation, so the turn posts only its own request.
        ChatSession *session = store.viewContext()->insertSession();
        session->setId(QUuid::createUuid());
        session->setCreatedAt(QDateTime::currentDateTime());
        session->setFirstTitle(QStringLiteral("Benchmark"));
        store.viewContext()->saveOrLog(QStringLiteral("bench"));
        vm.setCurrentChatSession(session);
        vm.loadSessionMessages(session);
        standIn.pushFault(fault(answer));

        app.samples.clear();
        app.pieces = 0;
        app.updates = 0;
        QElapsedTimer wall;
        wall.start();
        vm.sendPromptAPIGemini(QStringLiteral("Benchmark question"), QStringLiteral("sys"));
        // The send task runs on the next pass of the event loop; follow its request.
        (void)QTest::qWaitFor([&] { return !http.findChildren<HttpCall *>().isEmpty(); }, 5000);
        for (HttpCall *call : http.findChildren<HttpCall *>())
            QObject::connect(call, &HttpCall::piece, [&] { ++app.pieces; });
        app.recording = true;
        (void)QTest::qWaitFor([&] { return !vm.isAnyResponseGenerating(); }, 120000);
        const double turnMs = wall.nsecsElapsed() / 1e6;
        app.recording = false;

        const QString shown = vm.queryAnswer()->at(vm.queryAnswer()->count() - 1).response.value_or(QString());
        if (shown != answer) {
            std::fprintf(stderr, "answer mismatch: %lld of %lld characters\n", qlonglong(shown.size()),
                         qlonglong(answer.size()));
            return 1;
        }
        overheads.push_back(turnMs - bare);
        piecesSeen += app.pieces;
        // Each delivery with the row and record update that follows it.
        const auto &s = app.samples;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i].pieces == 0)
                continue;
            double ns = double(s[i].ns);
            if (s[i].updates == 0 && i + 1 < s.size() && s[i + 1].pieces == 0 && s[i + 1].updates > 0)
                ns += double(s[i + 1].ns);
            for (int k = 0; k < s[i].pieces; ++k)
                perPieceUs.push_back(ns / s[i].pieces / 1000.0);
        }
        std::printf("run %d: turn %.1f ms, stand-in send %.1f ms, %d network pieces\n", run + 1, turnMs, bare,
                    app.pieces);
    }

    std::printf("answer_bytes: %d, piece_size: %d, pieces_per_run: %d\n", AnswerBytes, PieceSize, piecesSeen / Runs);
    std::printf("turn_overhead_ms: %.1f\n", percentile(overheads, 0.5));
    std::printf("gui_per_piece_median_us: %.1f\n", percentile(perPieceUs, 0.5));
    std::printf("gui_per_piece_p99_us: %.1f\n", percentile(perPieceUs, 0.99));
    return 0;
}
