// highlight LANG FILE out.html|out.png
// Shows what the code highlighter returns for a file: as HTML (the service's
// rich-text form) or as a PNG of the styled runs. LANG "auto" (or "") asks
// for detection.

#include "formatting/code/codehighlighter.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QTextDocument>
#include <QTextStream>

using namespace ploq::formatting;

namespace {

// Lays the text out in a QTextDocument, merges each run's format over it and paints the result at
// twice the logical size. Returns false when the image cannot be saved; QImage picks the file
// format from the suffix of path.
bool writePng(const HighlightedCode &code, const QString &path)
{
    QTextDocument doc;
    doc.setDocumentMargin(16);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(11);
    doc.setDefaultFont(font);
    doc.setPlainText(code.text);
    QTextCursor cursor(&doc);
    // Runs index into code.text by QTextCursor position, so they count UTF-16 units, not bytes. A
    // run with start 4 and length 3 selects positions 4 to 7. Merging keeps the font properties
    // that the run leaves unset.
    for (const auto &run : code.runs) {
        cursor.setPosition(run.start);
        cursor.setPosition(run.start + run.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(run.format);
    }
    // The spare unit keeps rounding from wrapping the longest line.
    doc.setTextWidth(doc.idealWidth() + 1);
    const qreal scale = 2.0;
    const QSizeF size = doc.size();
    // toSize() rounds to nearest, so the extra pixel covers a size rounded down: a height of 120.4
    // gives 240.8, then 241, then 242.
    QImage image((size * scale).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    doc.drawContents(&painter);
    // Painting has to end before the image is saved.
    painter.end();
    return image.save(path);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        err << "usage: highlight LANG FILE out.html|out.png   (LANG auto detects)\n";
        return 2;
    }
    QString language = args.at(1);
    if (language == QLatin1String("auto"))
        language.clear();
    QFile in(args.at(2));
    if (!in.open(QIODevice::ReadOnly)) {
        err << "highlight: cannot read " << args.at(2) << "\n";
        return 1;
    }
    const QString code = QString::fromUtf8(in.readAll());

    QElapsedTimer clock;
    clock.start();
    CodeHighlighter highlighter;
    CodeHighlightResult result = highlighter.request(code, language);
    // The answer can come at once or later through finished, which needs a running event loop. The
    // key comparison skips results of other requests, and the captured locals outlive the loop.
    if (result.status == CodeHighlightResult::Status::Pending) {
        QEventLoop loop;
        QObject::connect(&highlighter, &CodeHighlighter::finished, &loop,
                         [&](const QString &key, const CodeHighlightResult &r) {
                             if (key == result.key) {
                                 result = r;
                                 loop.quit();
                             }
                         });
        loop.exec();
    }
    if (result.status != CodeHighlightResult::Status::Ready) {
        err << "highlight: no highlighting (unknown language or highlighter unavailable); the code shows plain\n";
        return 1;
    }

    const QString out = args.at(3);
    bool ok = false;
    if (out.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        ok = writePng(result.code, out);
    } else {
        QFile file(out);
        // write() returns -1 on error, so zero bytes written still counts as success.
        ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(result.code.toHtml().toUtf8()) >= 0;
    }
    if (!ok) {
        err << "highlight: cannot write " << out << "\n";
        return 1;
    }
    // The report goes to stderr. The total runs from before the highlighter was constructed until
    // after the output was written.
    err << "highlight: " << result.code.runs.size() << " runs, language "
        << (result.code.language.isEmpty() ? QStringLiteral("(none)") : result.code.language) << ", highlight.js start "
        << highlighter.startupMs() << " ms, total " << clock.elapsed() << " ms\n";
    return 0;
}
