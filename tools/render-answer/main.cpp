// render-answer IN.md OUT.png [--width 800] [--dark] [--stream-chunk N]
// Renders an answer with the real answer view offscreen and writes a PNG.
// With --stream-chunk the answer is fed N characters at a time, as a
// streamed answer arrives, before the picture is taken.

#include "answerhost.h"

#include "formatting/views/formattedcontentrenderer.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <QThread>

using namespace ploq::formatting;

int main(int argc, char *argv[])
{
    // Must be set before QGuiApplication is constructed, which is when the platform plugin is
    // chosen. A value given by the user wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Render a Markdown answer with the answer view"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("in"), QStringLiteral("Markdown file"));
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("PNG file to write"));
    parser.addOption(
        {QStringLiteral("width"), QStringLiteral("Window width"), QStringLiteral("px"), QStringLiteral("800")});
    parser.addOption({QStringLiteral("dark"), QStringLiteral("Dark appearance")});
    parser.addOption({QStringLiteral("stream-chunk"), QStringLiteral("Feed the answer N characters at a time"),
                      QStringLiteral("n")});
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    // showHelp() ends the process, so both arguments exist from here on.
    if (args.size() != 2)
        parser.showHelp(2);

    QTextStream err(stderr);
    QFile in(args.at(0));
    if (!in.open(QIODevice::ReadOnly)) {
        err << "render-answer: cannot read " << args.at(0) << ": " << in.errorString() << "\n";
        return 1;
    }
    const QString text = QString::fromUtf8(in.readAll());

    AnswerHost::Options options;
    options.width = parser.value(QStringLiteral("width")).toInt();
    options.dark = parser.isSet(QStringLiteral("dark"));
    // toInt() gives 0 for text that is not a number, so "--width abc" is refused here too.
    if (options.width < 100) {
        err << "render-answer: --width must be at least 100\n";
        return 2;
    }
    AnswerHost host(options);
    QString error;
    if (!host.load(&error)) {
        err << "render-answer: " << error << "\n";
        return 1;
    }
    // Not fatal: the picture is still made after a timeout or a failed start.
    if (!host.waitForServices(20000))
        err << "render-answer: math or code highlighting is unavailable; showing plain text\n";

    // 0 when the option is absent or not a number, which feeds the text in one go.
    const int chunk = parser.value(QStringLiteral("stream-chunk")).toInt();
    if (chunk > 0) {
        // Each step sets a longer prefix, not just the new part. For 10 characters and a chunk of
        // 4, i is 4, 8 and 12; left(12) is the whole text, and 16 ends the loop.
        for (qsizetype i = chunk; i < text.size() + chunk; i += chunk) {
            host.setText(text.left(i));
            // Lets the view work on this prefix before the next one replaces it.
            QCoreApplication::processEvents();
            QThread::usleep(500);
        }
    } else {
        host.setText(text);
    }
    // Done once 1.2 s pass without a change, after 30 s at the latest.
    host.settle(1200, 30000);

    const QImage image = host.grab();
    if (image.isNull() || !image.save(args.at(1))) {
        err << "render-answer: cannot write " << args.at(1) << "\n";
        return 1;
    }
    return 0;
}
