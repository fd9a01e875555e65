// The remote configuration's event path on the GUI thread: a 1 MB
// configuration arrives as one "put", then 1,000 small "patch" events. Each
// event goes through the stream's parser and tree into the store, whose
// sections are applied from the event loop; the time until they are is the
// GUI thread's cost of that event.
//
// Prints: config_put_ms (the 1 MB put), config_event_gui_ms_p50 and _p99
// (per patch; goal p99 <= 2), parse_mb_s (the event-stream parser alone).
#include "remote/config/remoteconfigstore.h"
#include "remote/stream/eventstreamparser.h"
#include "remote/stream/realtimedatabaseclient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace ploq::remote;

namespace {

QByteArray event(const QByteArray &type, const QByteArray &path, const QByteArray &data)
{
    return "event: " + type + "\ndata: {\"path\":\"" + path + "\",\"data\":" + data + "}\n\n";
}

// About 1 MB: the five sections and a large "General" section.
QByteArray bigConfiguration()
{
    QJsonObject general;
    for (int i = 0; general.size() < 8300; ++i) {
        general.insert(QStringLiteral("flag_%1").arg(i, 5, 10, QChar(u'0')),
                       QJsonObject {{"enabled", i % 2 == 0},
                                    {"note",
                                     QStringLiteral("Remote switch number %1 with a longer description text "
                                                    "to fill the node")
                                         .arg(i)},
                                    {"weight", i * 0.5}});
    }
    QJsonObject node {
        {"General", general},
        {"ForceUpdate", QJsonObject {{"AppId", "6450000001"}, {"AppVersion", "1.0"}, {"ShouldShowUpdatePopup", false}}},
        {"PromotionalPopup", QJsonObject {{"ShouldShowPopup", false}, {"PopupVersion", 1}}},
        {"Ratings", QJsonObject {{"Flow", QJsonObject {{"Custom", 1}, {"Default", 1}}}}},
        {"Support", QJsonObject {{"Email", "support@example.com"}}},
    };
    return QJsonDocument(node).toJson(QJsonDocument::Compact);
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * (v.size() - 1) + 0.5))];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QNetworkAccessManager network;
    RealtimeValueStream stream(&network, QUrl(QStringLiteral("https://db.invalid/Configurations.json")));
    RemoteConfigStore store({});
    int applied = 0;
    QObject::connect(&stream, &RealtimeValueStream::valueChanged, &store,
                     [&store](const QJsonValue &value) { store.applyNodeValue(value); });
    QObject::connect(&store, &RemoteConfigStore::supportChanged, [&applied] { ++applied; });

    // Runs one event until the store has applied it.
    auto run = [&](const QByteArray &bytes) {
        QElapsedTimer t;
        t.start();
        const int before = applied;
        stream.feed(bytes);
        while (applied == before)
            QCoreApplication::processEvents();
        return t.nsecsElapsed() / 1e6;
    };

    const QByteArray config = bigConfiguration();
    const QByteArray put = event("put", "/", config);
    std::fprintf(stderr, "configuration: %.2f MB\n", config.size() / 1048576.0);
    const double putMs = run(put);

    std::vector<double> times;
    for (int i = 0; i < 1000; ++i) {
        QByteArray e;
        switch (i % 3) {
        case 0:
            e = event("patch", "/ForceUpdate", "{\"AppVersion\":\"1." + QByteArray::number(i) + "\"}");
            break;
        case 1:
            e = event("patch", "/PromotionalPopup", "{\"PopupVersion\":" + QByteArray::number(i) + "}");
            break;
        default:
            e = event("patch", "/General/flag_" + QByteArray::number(i).rightJustified(5, '0'), "{\"enabled\":true}");
            break;
        }
        times.push_back(run(e));
    }
    if (store.forceUpdate().appVersion != QStringLiteral("1.999")) {
        std::fprintf(stderr, "the last change was not applied\n");
        return 1;
    }

    // The parser alone, over the 1 MB event in network-sized reads.
    qint64 events = 0;
    EventStreamParser parser([&events](const StreamEvent &) { ++events; });
    const int rounds = 40;
    QElapsedTimer t;
    t.start();
    for (int r = 0; r < rounds; ++r) {
        for (qsizetype i = 0; i < put.size(); i += 16384)
            parser.feed(put.mid(i, 16384));
    }
    const double seconds = t.nsecsElapsed() / 1e9;
    if (events != rounds)
        return 1;

    std::printf("config_put_ms %.2f\n", putMs);
    std::printf("config_event_gui_ms_p50 %.3f\n", percentile(times, 0.50));
    std::printf("config_event_gui_ms_p99 %.3f\n", percentile(times, 0.99));
    std::printf("parse_mb_s %.1f\n", rounds * put.size() / 1048576.0 / seconds);
    return 0;
}
