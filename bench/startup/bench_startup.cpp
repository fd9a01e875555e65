// bench_startup: prints
//   empty_first_frame_ms   process start to the first frame of an empty Qt Quick window (QML)
//   window_first_frame_ms  process start to the first frame of the real window
//   startup_ratio          the second over the first (goal <= 2)
//   idle_rss_mb            resident memory of the real window once it has
//                          settled, over 1,000 stored chats with MathJax loaded (goal <= 100)
// Each start is a fresh process (this program run again in a child mode);
// medians of several starts. Offscreen, in a throw-away home.
// To profile one start by hand: --make-store DIR, then --child-window DIR or
// --child-memory DIR (QT_LOGGING_RULES="app.ploq.Ploq.Startup.debug=true"
// prints the steps).
#include "common/settings.h"
#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "engine/store/persistencecontroller.h"
#include "formatting/math/mathtypesetter.h"
#include "formatting/views/formattingservices.h"
#include "shell/app/ploqapplication.h"
#include "testmain.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QUuid>
#include <algorithm>
#include <cstdio>

namespace {
constexpr int kRuns = 5;
constexpr int kChats = 1000;

void say(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

void announceFirstFrame(QQuickWindow *window)
{
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [] { say("FRAME"); }, Qt::SingleShotConnection);
}

// An empty Qt Quick window of the same size, made from QML.
int emptyChild(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 1250; height: 700; visible: true }");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    announceFirstFrame(window);
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    return app.exec();
}

int windowChild(int argc, char *argv[], const QString &store, bool measureMemory)
{
    QApplication app(argc, argv);
    PloqApplication::configureProcess();
    PloqApplication::Options options;
    options.storeFolder = store;
    options.singleInstance = false;
    if (qEnvironmentVariableIsSet("PLOQ_ROOT_QML"))
        options.rootQml = QUrl::fromLocalFile(qEnvironmentVariable("PLOQ_ROOT_QML"));
    PloqApplication ploq(options);
    if (!ploq.start())
        return 1;
    announceFirstFrame(ploq.window());
    if (!measureMemory) {
        QObject::connect(ploq.window(), &QQuickWindow::frameSwapped, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        return app.exec();
    }
    // After the splash, with MathJax loaded, once nothing moves: memory.
    QTimer poll;
    QElapsedTimer since;
    since.start();
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        // The formatting services are installed after the first frame.
        using ploq::formatting::FormattingServices;
        auto *math = FormattingServices::isInstalled() ? FormattingServices::math() : nullptr;
        const bool mathDone = FormattingServices::isInstalled()
            && (!math || math->state() != ploq::formatting::MathTypesetter::State::Starting);
        if (mathDone && since.elapsed() > 4000) {
            say("RSS " + QByteArray::number(residentKb()));
            app.quit();
        }
    });
    poll.start(100);
    return app.exec();
}

void buildStore(const QString &folder)
{
    PersistenceController store(folder);
    ObjectContext *context = store.viewContext();
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-100);
    for (int s = 0; s < kChats; ++s) {
        ChatSession *session = context->insertSession();
        session->setId(QUuid::createUuid());
        session->setCreatedAt(start.addSecs(s * 60));
        session->setFirstTitle(QStringLiteral("Conversation %1").arg(s));
        for (int r = 0; r < 4; ++r) {
            ChatRecord *record = context->insertRecord();
            record->setId(QUuid::createUuid());
            record->setCreatedAt(start.addSecs(s * 60).addMSecs(r * 100));
            record->setSenderType(r % 2 ? QStringLiteral("assistant") : QStringLiteral("user"));
            if (r % 2)
                record->setResponse(QStringLiteral("An answer with **Markdown** and $x^2$ math. ").repeated(10));
            else
                record->setQuestion(QStringLiteral("Question %1?").arg(r));
            session->addToMessages(record);
        }
    }
    if (!context->save()) {
        std::fprintf(stderr, "bench_startup: could not build the store\n");
        std::exit(1);
    }
}

// Runs this program in a child mode; returns ms to "FRAME" and the RSS line's value.
bool runChild(const QStringList &args, qint64 *frameMs, qint64 *rssKb)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), args);
    QByteArray buffer;
    *frameMs = -1;
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        if (!child.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())))) {
            if (child.state() == QProcess::NotRunning)
                break;
            continue;
        }
        buffer += child.readAllStandardOutput();
        if (*frameMs < 0 && buffer.contains("FRAME\n"))
            *frameMs = clock.elapsed();
        if (rssKb) {
            const qsizetype at = buffer.indexOf("RSS ");
            if (at >= 0 && buffer.indexOf('\n', at) > at) {
                *rssKb = buffer.mid(at + 4, buffer.indexOf('\n', at) - at - 4).toLongLong();
                break;
            }
        }
        if (!rssKb && *frameMs >= 0)
            break;
    }
    child.waitForFinished(30000);
    return *frameMs >= 0;
}

qint64 median(QList<qint64> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}
}

int main(int argc, char *argv[])
{
    if (argc >= 2 && qstrcmp(argv[1], "--child-empty") == 0)
        return emptyChild(argc, argv);
    if (argc >= 3 && qstrcmp(argv[1], "--child-window") == 0)
        return windowChild(argc, argv, QString::fromLocal8Bit(argv[2]), false);
    if (argc >= 3 && qstrcmp(argv[1], "--child-memory") == 0)
        return windowChild(argc, argv, QString::fromLocal8Bit(argv[2]), true);
    // For profiling a child by hand: the 1,000-chat store in a given folder.
    if (argc >= 3 && qstrcmp(argv[1], "--make-store") == 0) {
        QCoreApplication app(argc, argv);
        buildStore(QString::fromLocal8Bit(argv[2]));
        return 0;
    }

    // The children inherit the throw-away home and the offscreen platform.
    const QString home = ploqtest::isolateEnvironment();
    QCoreApplication app(argc, argv);
    {
        Settings settings;
        settings.setValue(Settings::StorageHost, QStringLiteral("http://127.0.0.1:9"));
        settings.setValue(Settings::HasShownDisclaimer, true);
        settings.setValue(Settings::RatingPopupShown, true);
        settings.sync();
    }
    const QString emptyStore = home + QStringLiteral("/store-empty");
    const QString fullStore = home + QStringLiteral("/store-1000");
    buildStore(fullStore);

    QList<qint64> empty, real;
    for (int i = 0; i < kRuns; ++i) {
        qint64 e = -1, w = -1;
        // Alternate, so that caches warm both alike.
        if (!runChild({QStringLiteral("--child-empty")}, &e, nullptr)
            || !runChild({QStringLiteral("--child-window"), emptyStore}, &w, nullptr)) {
            std::fprintf(stderr, "bench_startup: a child did not draw its first frame\n");
            return 1;
        }
        empty << e;
        real << w;
    }
    qint64 frame = -1, rss = -1;
    if (!runChild({QStringLiteral("--child-memory"), fullStore}, &frame, &rss) || rss < 0) {
        std::fprintf(stderr, "bench_startup: the memory run did not finish\n");
        return 1;
    }
    const qint64 e = median(empty);
    const qint64 w = median(real);
    std::printf("empty_first_frame_ms %lld\n", static_cast<long long>(e));
    std::printf("window_first_frame_ms %lld\n", static_cast<long long>(w));
    std::printf("startup_ratio %.2f\n", e > 0 ? double(w) / double(e) : 0.0);
    std::printf("idle_rss_mb %.1f\n", double(rss) / 1024.0);
    return 0;
}
