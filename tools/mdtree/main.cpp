// mdtree: prints the Markdown tree of a file (or of standard input).
//
//   mdtree [--options N] [--ranges] [--plain] [FILE]
//
// --options takes the raw parse options (default 33, the chat answer view's:
// block directives and math); --ranges adds source ranges; --plain parses
// with options 0.

#include "formatting/markdown/markdown.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("mdtree"));

    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Prints the Markdown tree of a file."));
    cli.addHelpOption();
    const QCommandLineOption optionsOpt(QStringLiteral("options"), QStringLiteral("Raw parse options (default 33)."),
                                        QStringLiteral("N"), QStringLiteral("33"));
    const QCommandLineOption rangesOpt(QStringLiteral("ranges"), QStringLiteral("Show source ranges."));
    const QCommandLineOption plainOpt(QStringLiteral("plain"), QStringLiteral("Parse with options 0."));
    cli.addOption(optionsOpt);
    cli.addOption(rangesOpt);
    cli.addOption(plainOpt);
    cli.addPositionalArgument(QStringLiteral("file"), QStringLiteral("Markdown file; standard input when absent."));
    // process() exits by itself for --help and for unknown options, so the code below sees only
    // arguments that parsed.
    cli.process(app);

    bool ok = true;
    // The conversion is decimal, so "12" is accepted while "0x21" or "abc" clears ok and ends with
    // status 2. The default string takes the same path.
    ploq::md::ParseOptions options {cli.value(optionsOpt).toULongLong(&ok)};
    if (!ok) {
        std::fprintf(stderr, "mdtree: --options takes a number\n");
        return 2;
    }
    // Takes precedence over --options, but only after the number was checked: "--plain --options
    // abc" still fails.
    if (cli.isSet(plainOpt))
        options = {};

    // One QFile serves both sources, so the reading below need not know which was opened. An
    // unreadable source ends with status 1.
    QFile file;
    const QStringList args = cli.positionalArguments();
    if (args.isEmpty()) {
        if (!file.open(stdin, QIODevice::ReadOnly)) {
            std::fprintf(stderr, "mdtree: cannot read standard input\n");
            return 1;
        }
    } else {
        // Only the first positional argument is read; further ones are ignored.
        file.setFileName(args.first());
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "mdtree: cannot open %s: %s\n", qPrintable(args.first()),
                         qPrintable(file.errorString()));
            return 1;
        }
    }
    // Reads to the end of input before parsing, so typed standard input shows nothing until it is
    // closed. Invalid UTF-8 becomes replacement characters instead of an error.
    const QString text = QString::fromUtf8(file.readAll());
    const auto doc = ploq::md::Document::parse(text, {}, options);
    ploq::md::DumpOptions dump;
    dump.sourceRanges = cli.isSet(rangesOpt);
    // The temporary stream flushes when it is destroyed at the end of this statement.
    QTextStream(stdout) << ploq::md::dumpTree(*doc, dump);
    return 0;
}
