// A 100 MB signed update from the stand-in. Prints:
//   verify_ms, sha512_ms and "verify_ratio: X": the archive's length and
//     Ed25519 check against `openssl dgst -sha512` of the same file, same run
//     (goal <= 1.5);
//   update_gui_max_ms: the longest GUI-thread turn while the update manager
//     checks, downloads, verifies and unpacks it (goal <= 16).
#include "standin.h"
#include "updates/engine/appcast.h"
#include "updates/engine/archivecheck.h"
#include "updates/engine/signedupdaterengine.h"
#include "updates/manager/appupdatemanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace ploq::updates;

namespace {
// An odd count gives the median a true middle sample. With an even one, the helper below would
// return the upper of the two middle values.
constexpr int kRounds = 5;
constexpr qint64 kFiller = 100 * 1000 * 1000;

// Takes the samples by value, so the sort leaves the caller's vector in order. Five samples give
// index 2, the third smallest, so one slow round cannot shift the result much. The vector must not
// be empty, since the index is used unchecked.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A plain exchange without a deadline: making a 100 MB archive takes the
// stand-in a while on a busy machine.
int exchange(QNetworkAccessManager &network, const QByteArray &method, const QUrl &url, const QByteArray &body,
             QByteArray *reply = nullptr)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // Zero turns the transfer timeout off.
    request.setTransferTimeout(0);
    QNetworkReply *r = network.sendCustomRequest(request, method, body);
    // The call blocks in a nested loop until the reply finishes. The signal is connected before
    // the loop runs, so its quit reaches a running loop.
    QEventLoop loop;
    QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    if (reply)
        *reply = r->readAll();
    // Without an HTTP response the attribute is an invalid variant and converts to 0, so a caller
    // comparing with 200 also catches network failures.
    const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r->deleteLater();
    return status;
}

// An unreadable file and an empty one both give an empty array; callers cannot tell them apart.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("app.ploq.Ploq.Updater.info=false"));
    QTemporaryDir home;
    // Paths derived from these variables now fall inside the temporary directory, which goes away
    // with this object at the end of the run. They are set before the engine and manager are
    // created.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));

    StandIn standIn;
    if (!standIn.isRunning()) {
        std::fprintf(stderr, "stand-in: %s\n", qPrintable(standIn.errorString()));
        return 1;
    }
    const QByteArray spec = QJsonDocument(QJsonObject {{QStringLiteral("mode"), QStringLiteral("newer")},
                                                       {QStringLiteral("version"), QStringLiteral("2.0.0")},
                                                       {QStringLiteral("filler"), kFiller}})
                                .toJson();
    QNetworkAccessManager network;
    if (exchange(network, "POST", standIn.url(QStringLiteral("/control/updates")), spec) != 200)
        return 1;
    QByteArray feedBody;
    exchange(network, "GET", standIn.url(QStringLiteral("/download/appcast.xml")), {}, &feedBody);
    // The same feed entry supplies the download address here and the length and signature checked
    // later. An empty result ends the run before it is dereferenced.
    const auto item = parseAppcast(feedBody).newestAbove(QStringLiteral("1.0.0"));
    if (!item)
        return 1;
    QByteArray archive;
    exchange(network, "GET", item->url, {}, &archive);
    const QString archivePath = home.filePath(QStringLiteral("update.tar.xz"));
    {
        // The inner scope closes the file, flushing buffered bytes before the check and openssl
        // open it by path. A short write counts as failure.
        QFile file(archivePath);
        if (!file.open(QIODevice::WriteOnly) || file.write(archive) != archive.size())
            return 1;
    }
    const QByteArray key = readFile(QStringLiteral(PLOQ_SOURCE_DIR "/tests/standin/keys/update-test-public.pem"));
    std::printf("archive_bytes: %lld\n", static_cast<long long>(archive.size()));
    // Both measurements read the file from disk, so the copy of about 100 MB in memory is released
    // before timing starts.
    archive.clear();

    // The check against a plain SHA-512 of the same bytes.
    std::vector<double> verify;
    std::vector<double> sha512;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        // The archive is passed by path, so reading it is part of the measured time, as it is for
        // openssl. The elapsed time is taken before the error is examined, and one failed check
        // ends the whole run instead of entering the median.
        const QString error = verifyArchive(archivePath, item->length, item->signature, key);
        verify.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "verify: %s\n", qPrintable(error));
            return 1;
        }
        QProcess openssl;
        // The timer restarts before the process does, so the SHA-512 figure includes launching
        // openssl as well as hashing. The wait of -1 has no time limit.
        timer.start();
        openssl.start(QStringLiteral("openssl"), {QStringLiteral("dgst"), QStringLiteral("-sha512"), archivePath});
        openssl.waitForFinished(-1);
        sha512.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const double verifyMs = median(verify);
    const double sha512Ms = median(sha512);
    // A median check of 300 ms against a median hash of 250 ms prints a ratio of 1.20. The ratio
    // is of the two medians, not a median of per-round ratios.
    std::printf("verify_ms: %.1f\nsha512_ms: %.1f\nverify_ratio: %.2f\n", verifyMs, sha512Ms, verifyMs / sha512Ms);

    // The whole update through the manager, timing the GUI thread's turns.
    const QString prefix = home.filePath(QStringLiteral("prefix"));
    // Builds a small installed tree for the engine: a version directory holding an executable
    // script, and a link named current beside it. The version in the path matches the running
    // version given to the engine and manager, so 2.0.0 counts as newer.
    const QString bin = prefix + QStringLiteral("/lib/ploq/1.0.0/bin");
    QDir().mkpath(bin);
    QFile program(bin + QStringLiteral("/ploq"));
    program.open(QIODevice::WriteOnly);
    program.write("#!/bin/sh\n");
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
    program.close();
    // The link target is relative, so it resolves from the link's own directory to lib/ploq/1.0.0
    // under the prefix.
    QFile::link(QStringLiteral("1.0.0"), prefix + QStringLiteral("/lib/ploq/current"));

    SignedUpdaterEngine::Options options;
    options.prefix = prefix;
    options.runningVersion = QStringLiteral("1.0.0");
    options.executablePath = program.fileName();
    options.publicKeyPem = key;
    options.relaunch = false;
    // Declared before the manager that holds its address, so it is destroyed after it.
    SignedUpdaterEngine engine(options);
    AppUpdateManager manager(&engine, QStringLiteral("1.0.0"), standIn.url(QStringLiteral("/download/appcast.xml")));

    QElapsedTimer turn;
    QElapsedTimer total;
    qint64 longestNs = 0;
    // A zero-interval timer fires each time the event loop comes round, so the gap between two
    // ticks shows how long the GUI thread was held by other work.
    QTimer probe;
    probe.setInterval(0);
    qint64 longestAtMs = 0;
    // Ticks at 10 ms and 34 ms give a turn of 24 ms, recorded at 34 ms, the end of the turn. The
    // stopwatch restarts last, so this handler's own bookkeeping is left out of the next gap.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (turn.nsecsElapsed() > longestNs) {
            longestNs = turn.nsecsElapsed();
            longestAtMs = total.elapsed();
        }
        turn.start();
    });
    QObject::connect(&engine, &SignedUpdaterEngine::step, [&](const QString &line) {
        std::fprintf(stderr, "%6lld ms  %s\n", static_cast<long long>(total.elapsed()), qPrintable(line));
    });
    // A loop of its own: quitting the application would install the update.
    QEventLoop loop;
    // Both outcomes quit the loop, so this flag records which one was reached. Once set it stays
    // set, whatever state follows.
    bool staged = false;
    QObject::connect(&manager, &AppUpdateManager::stateChanged, [&] {
        const auto kind = manager.stateKind();
        staged = staged || kind == AppUpdateManager::Kind::ReadyToInstall;
        if (kind == AppUpdateManager::Kind::ReadyToInstall || kind == AppUpdateManager::Kind::Failed)
            loop.quit();
    });
    // Starting from inside the loop puts the manager's start call within a measured turn. It also
    // means a state change raised during that call can quit the loop; a quit before exec would be
    // lost.
    QTimer::singleShot(0, [&] {
        total.start();
        turn.start();
        probe.start();
        manager.start();
    });
    loop.exec();
    probe.stop();
    if (!staged) {
        std::fprintf(stderr, "update: %s\n", qPrintable(manager.stateMessage()));
        return 1;
    }
    std::printf("update_total_ms: %lld\nupdate_gui_max_ms: %.1f\nupdate_gui_max_at_ms: %lld\n",
                static_cast<long long>(total.elapsed()), double(longestNs) / 1e6, static_cast<long long>(longestAtMs));
    return 0;
}
