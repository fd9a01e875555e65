// Runs the update engine once: check the feed, download, verify, unpack and
// install into the user-install layout under --prefix, printing each step and
// the outcome ("installed V", "no update" or "refused: <reason>").
#include "updates/engine/signedupdaterengine.h"
#include "updates/engine/userinstall.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QTextStream>

using namespace ploq::updates;

// The exit code is 0 for "installed" and for "no update", 1 for a refusal, and 2 when an option is
// missing or the key file cannot be read.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("update-apply"));
    // The steps are printed below; the engine's own log lines would repeat them.
    QLoggingCategory::setFilterRules(QStringLiteral("app.ploq.Ploq.Updater.info=false"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Installs the newest signed release of an update feed."));
    parser.addHelpOption();
    const QCommandLineOption feedOption(QStringLiteral("feed"), QStringLiteral("Address of the appcast."),
                                        QStringLiteral("URL"));
    const QCommandLineOption keyOption(QStringLiteral("public-key"),
                                       QStringLiteral("PEM Ed25519 public key the archive must be signed for."),
                                       QStringLiteral("FILE"));
    const QCommandLineOption prefixOption(
        QStringLiteral("prefix"), QStringLiteral("Install prefix in place of ~/.local."), QStringLiteral("DIR"));
    const QCommandLineOption runningOption(QStringLiteral("running-version"),
                                           QStringLiteral("Version to update from (default: the installed one)."),
                                           QStringLiteral("V"));
    parser.addOptions({feedOption, keyOption, prefixOption, runningOption});
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    // All three are checked together, before any file is opened or the engine is created.
    if (!parser.isSet(feedOption) || !parser.isSet(keyOption) || !parser.isSet(prefixOption)) {
        err << "update-apply: --feed, --public-key and --prefix are required\n";
        return 2;
    }
    QFile keyFile(parser.value(keyOption));
    if (!keyFile.open(QIODevice::ReadOnly)) {
        err << "update-apply: cannot read " << keyFile.fileName() << '\n';
        return 2;
    }

    SignedUpdaterEngine::Options options;
    options.prefix = parser.value(prefixOption);
    options.publicKeyPem = keyFile.readAll();
    // The run ends with its printed outcome, so the engine is told not to start the application
    // afterwards.
    options.relaunch = false;
    // An explicit --running-version wins over the version found under the prefix. With neither,
    // "0" is used. For example, an installed 1.3.0 is taken as it is, while an empty prefix counts
    // as 0.
    const QString installed = UserInstall(options.prefix).currentVersion();
    options.runningVersion = parser.isSet(runningOption) ? parser.value(runningOption)
        : installed.isEmpty()                            ? QStringLiteral("0")
                                                         : installed;
    SignedUpdaterEngine engine(options);
    const QUrl feed(parser.value(feedOption));
    // The lambda keeps its own copy of the address, so the engine can ask for it whenever it needs
    // to.
    engine.setFeedAddressProvider([feed] { return feed; });

    int exitCode = 0;
    // Each outcome reported by a signal ends here: the line is printed and flushed, the code is
    // kept for the return statement, and the event loop is told to stop. The captured variables
    // live in main, which outlasts the loop.
    const auto finish = [&](const QString &line, int code) {
        out << line << '\n';
        out.flush();
        exitCode = code;
        QCoreApplication::exit(code);
    };
    QObject::connect(&engine, &SignedUpdaterEngine::step, &app, [&](const QString &line) {
        out << "  " << line << '\n';
        // Flushed line by line, so that progress is seen as it happens even when the output goes
        // to a pipe.
        out.flush();
    });
    QObject::connect(&engine, &UpdaterEngine::updateFound, &app,
                     [&](const UpdateItem &item, const UpdateSessionInfo &, const ChoiceReply &reply) {
                         // An item that only informs has nothing to install, so it is dismissed
                         // and counted as no update. Otherwise the reply lets the engine carry on,
                         // and the outcome comes through one of the later signals.
                         if (item.informationOnly) {
                             reply(UpdateChoice::Dismiss);
                             finish(QStringLiteral("no update"), 0);
                         } else {
                             reply(UpdateChoice::Install);
                         }
                     });
    QObject::connect(&engine, &UpdaterEngine::noUpdateFound, &app,
                     [&](const QString &, const Acknowledge &) { finish(QStringLiteral("no update"), 0); });
    QObject::connect(&engine, &UpdaterEngine::updaterError, &app, [&](const QString &message, const Acknowledge &) {
        // The prefix is 9 characters long and is cut off when the message already has it, as it is
        // added again below. "refused: bad signature" is thus printed with one "refused: " and not
        // two.
        const QString reason = message.startsWith(QLatin1String("refused: ")) ? message.mid(9) : message;
        finish(QStringLiteral("refused: ") + reason, 1);
    });
    // The engine reports here that an update is staged to be installed on quitting. The tool does
    // not wait for that but installs it at once, and the error text is used only when this fails.
    QObject::connect(&engine, &UpdaterEngine::willInstallUpdateOnQuit, &app,
                     [&](const UpdateItem &item, const Acknowledge &) {
                         QString error;
                         if (engine.installStaged(false, &error))
                             finish(QStringLiteral("installed ") + item.version, 0);
                         else
                             finish(QStringLiteral("refused: ") + error, 1);
                     });
    out << "updating " << options.prefix << " from " << options.runningVersion << '\n';
    // All signals are connected before the engine starts, so none of its reports can be missed.
    // When it cannot start there is no event loop to stop, so the code is returned directly.
    if (!engine.start(nullptr)) {
        out << "refused: the updater cannot run\n";
        return 1;
    }
    // This only begins the check. The connected functions above take over from here, and one of
    // them calls finish to end the loop below.
    engine.checkForUpdates();
    const int code = app.exec();
    // A failure code kept by finish takes precedence. When it is 0, the event loop's own code is
    // returned, so a loop ended with an error still shows.
    return exitCode ? exitCode : code;
}
