// texrender 'TEX' out.png [--inline] [--scale 2] [--color #RRGGBB] [--background #RRGGBB]
// Writes what the math typesetter draws for one formula. Inline formulas get
// their baseline marked by a thin line when --baseline is given.

#include "formatting/math/mathtypesetter.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

using namespace ploq::formatting;

// The exit code is 2 for wrong arguments and 1 when the formula is empty or the file cannot be
// written. It is 0 once an image is saved, even if that image shows a placeholder or a TeX error.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Typeset one TeX formula to a PNG"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("tex"), QStringLiteral("TeX source"));
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("PNG file to write"));
    parser.addOption({QStringLiteral("inline"), QStringLiteral("Inline formula (default: display)")});
    parser.addOption(
        {QStringLiteral("scale"), QStringLiteral("Device pixel ratio"), QStringLiteral("scale"), QStringLiteral("2")});
    parser.addOption(
        {QStringLiteral("color"), QStringLiteral("Ink colour"), QStringLiteral("color"), QStringLiteral("#000000")});
    parser.addOption({QStringLiteral("background"), QStringLiteral("Background colour (default: transparent)"),
                      QStringLiteral("color")});
    parser.addOption({QStringLiteral("baseline"), QStringLiteral("Draw the baseline of an inline formula")});
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    // showHelp ends the program, so both arguments are known to exist from here on.
    if (args.size() != 2)
        parser.showHelp(2);

    QTextStream err(stderr);
    MathRequest request;
    request.tex = args.at(0);
    request.display = !parser.isSet(QStringLiteral("inline"));
    request.scale = parser.value(QStringLiteral("scale")).toDouble();
    // Text that is not a number converts to 0 and is turned away here together with negative
    // values.
    if (request.scale <= 0) {
        err << "texrender: --scale must be positive\n";
        return 2;
    }

    // Started before the typesetter is created, so the total printed at the end includes its
    // start-up.
    QElapsedTimer clock;
    clock.start();
    MathTypesetter typesetter;
    MathResult result = typesetter.request(request);
    // The request may be answered at once or later through a signal. In the second case a local
    // event loop runs until the result with the same key arrives; results with other keys are
    // ignored.
    if (result.status == MathResult::Status::Pending) {
        QEventLoop loop;
        QObject::connect(&typesetter, &MathTypesetter::finished, &loop, [&](const QString &key, const MathResult &r) {
            if (key == result.key) {
                result = r;
                loop.quit();
            }
        });
        loop.exec();
    }
    // A missing typesetter does not end the run. The source text is drawn in place of the formula,
    // and the steps below treat it like any other image.
    if (result.status != MathResult::Status::Ready) {
        err << "texrender: MathJax is unavailable; showing the source as text\n";
        result.image = MathTypesetter::placeholder(request.tex, QFont(), request.scale);
    }

    const MathImage &math = result.image;
    QImage ink = math.tinted(QColor(parser.value(QStringLiteral("color"))));
    // A null image is the sign of an empty formula. It is caught here because a canvas of no size
    // could be neither painted nor saved.
    if (ink.isNull()) {
        err << "texrender: the formula is empty\n";
        return 1;
    }
    QImage out(ink.size(), QImage::Format_ARGB32_Premultiplied);
    // The canvas takes the ratio of the formula's image before painting begins, so the two match
    // pixel for pixel. At scale 2, an image of 200 x 80 pixels covers 100 x 40 units on both.
    out.setDevicePixelRatio(ink.devicePixelRatio());
    // A new QImage holds undefined pixels, so it has to be filled even when the background is
    // transparent.
    out.fill(parser.isSet(QStringLiteral("background")) ? QColor(parser.value(QStringLiteral("background")))
                                                        : QColor(Qt::transparent));
    {
        // The painter has a block of its own so that it has ended before the image is saved.
        QPainter p(&out);
        p.drawImage(0, 0, ink);
        if (parser.isSet(QStringLiteral("baseline")) && !request.display) {
            // The descent is measured up from the bottom edge: with a height of 20 and a descent
            // of 5, the baseline lies at 15. These are logical units, which the painter scales by
            // the device pixel ratio.
            const qreal y = math.size.height() - math.descent;
            p.setPen(QColor(0, 120, 255, 160));
            p.drawLine(QPointF(0, y), QPointF(math.size.width(), y));
        }
    }
    // No format is named, so Qt picks it from the ending of the file name.
    if (!out.save(args.at(1))) {
        err << "texrender: cannot write " << args.at(1) << "\n";
        return 1;
    }
    // The report goes to the error stream. The first size is in device pixels, the second in
    // logical units, so at scale 2 the first is about twice the second.
    err << "texrender: " << out.width() << "x" << out.height() << " px, " << math.size.width() << "x"
        << math.size.height() << " pt, descent " << math.descent << " pt" << (math.hasError ? ", TeX error" : "")
        << ", MathJax start " << typesetter.startupMs() << " ms, total " << clock.elapsed() << " ms\n";
    return 0;
}
