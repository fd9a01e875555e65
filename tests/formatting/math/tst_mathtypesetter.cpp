// MathTypesetter: MathJax on its worker thread, the image cache, and the
// placeholder-then-image protocol. One service (one MathJax start) serves all cases.

#include "formatting/math/mathimagecache.h"
#include "formatting/math/mathsvg.h"
#include "formatting/math/mathtypesetter.h"
#include "testmain.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace ploq::formatting;

namespace {

// Pixel counts by colour. Red and other are parts of pixels; whatever remains is black or nearly
// black.
struct Ink
{
    int pixels = 0; // any coverage
    int red = 0; // clearly red (MathJax's error colour)
    int other = 0; // non-black, non-red
};

Ink inkOf(const QImage &image)
{
    Ink ink;
    // ARGB32 is not premultiplied, so a half-covered red pixel still reads as full red, and its
    // 32-bit pixels allow the QRgb cast below. Images kept as coverage alone come out black.
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = line[x];
            // Pixels covered less than half are left out, so faint antialiased edges do not affect
            // the colour counts.
            if (qAlpha(p) < 128)
                continue;
            ++ink.pixels;
            // Pure red counts as red. A light red such as 255, 149, 146 does not, since its green
            // is not below 80, and it lands in other.
            if (qRed(p) > 180 && qGreen(p) < 80 && qBlue(p) < 80)
                ++ink.red;
            else if (qRed(p) + qGreen(p) + qBlue(p) > 60)
                ++ink.other;
        }
    }
    return ink;
}

// Builds a cache entry of a known size: 1024 x 1024 points at scale 1 make 1024 x 1024 pixels of 4
// bytes.
MathImage solidImage(int widthPt, int heightPt, qreal scale)
{
    MathImage m;
    m.size = QSizeF(widthPt, heightPt);
    m.image = QImage(qRound(widthPt * scale), qRound(heightPt * scale), QImage::Format_ARGB32_Premultiplied);
    m.image.fill(Qt::black);
    m.image.setDevicePixelRatio(scale);
    return m;
}

} // namespace

// The cases run in declaration order on one service and share its cache. A formula that must start
// out pending therefore has to differ from those typeset before it.
class TestMathTypesetter : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase() and destroyed in cleanupTestCase(); the cases between rely on it
    // being there.
    std::unique_ptr<MathTypesetter> m_service;

    // Requests and, when pending, waits for the finished() of its key.
    MathResult typeset(const MathRequest &request)
    {
        // The spy is attached before the request, so the signal cannot be missed.
        QSignalSpy spy(m_service.get(), &MathTypesetter::finished);
        MathResult first = m_service->request(request);
        // A cached formula is answered directly and sends no signal, so waiting for one would only
        // run into the timeout.
        if (first.status != MathResult::Status::Pending)
            return first;
        // At most 200 waits of 100 ms, about 20 seconds. Any finished() ends a wait early, so
        // signals for other formulas use up rounds too.
        for (int i = 0; i < 200; ++i) {
            // Results of earlier requests may arrive here as well, so the whole list is searched
            // for the right key.
            for (const auto &args : spy) {
                if (args.at(0).toString() == first.key)
                    return args.at(1).value<MathResult>();
            }
            spy.wait(100);
        }
        // On a timeout this is still the Pending result, so a caller that checks for Ready fails
        // there instead of hanging.
        return first;
    }

private slots:
    void initTestCase()
    {
        m_service = std::make_unique<MathTypesetter>();
        // The constructor returns before MathJax has loaded, and requests are accepted from this
        // moment.
        QCOMPARE(m_service->state(), MathTypesetter::State::Starting);
    }

    void cleanupTestCase() { m_service.reset(); }

    void requestNeverWaitsForStartup()
    {
        // Runs first: MathJax is still loading, yet the request answers at once.
        QSignalSpy spy(m_service.get(), &MathTypesetter::finished);
        // The font size is left at its default, which adds nothing to the key.
        const MathResult r = m_service->request({QStringLiteral("a^2+b^2=c^2"), false, 2.0});
        QCOMPARE(r.status, MathResult::Status::Pending);
        QCOMPARE(r.key, QStringLiteral("a^2+b^2=c^2|2.0"));
        QCOMPARE(spy.count(), 0); // the image never arrives inside request()
        // The long limit covers loading MathJax as well as the formula itself.
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 20000);
        QCOMPARE(spy.at(0).at(0).toString(), r.key);
        QCOMPARE(spy.at(0).at(1).value<MathResult>().status, MathResult::Status::Ready);
        QCOMPARE(m_service->state(), MathTypesetter::State::Ready);
        QVERIFY(m_service->startupMs() > 0);
    }

    // Sizes are given as a range in points, not exact values. The last column marks TeX errors,
    // which still yield a Ready image.
    void formulas_data()
    {
        QTest::addColumn<QString>("tex");
        QTest::addColumn<bool>("display");
        QTest::addColumn<QSizeF>("minPt");
        QTest::addColumn<QSizeF>("maxPt");
        QTest::addColumn<bool>("red");

        QTest::newRow("fraction") << QStringLiteral("\\frac{a+b}{c}") << false << QSizeF(15, 15) << QSizeF(60, 40)
                                  << false;
        QTest::newRow("root") << QStringLiteral("\\sqrt{x^2+1}") << false << QSizeF(40, 12) << QSizeF(120, 30) << false;
        // Display mode puts the limits above and below the sign, hence the minimum height of 35
        // points.
        QTest::newRow("sum with limits") << QStringLiteral("\\sum_{i=1}^{n} i^2") << true << QSizeF(30, 35)
                                         << QSizeF(120, 80) << false;
        QTest::newRow("pmatrix") << QStringLiteral("\\begin{pmatrix} 1 & 2 \\\\ 3 & 4 \\end{pmatrix}") << true
                                 << QSizeF(40, 30) << QSizeF(120, 80) << false;
        QTest::newRow("text") << QStringLiteral("\\text{area } = \\pi r^2") << false << QSizeF(60, 10)
                              << QSizeF(200, 30) << false;
        QTest::newRow("greek") << QStringLiteral("\\alpha + \\beta = \\Gamma") << false << QSizeF(50, 10)
                               << QSizeF(160, 30) << false;
        QTest::newRow("stretched brace") << QStringLiteral("\\overbrace{a+b+c+d}^{n}") << true << QSizeF(50, 20)
                                         << QSizeF(150, 60) << false;
        QTest::newRow("tagged equation") << QStringLiteral("\\begin{equation} x^2 = 1 \\tag{1} \\end{equation}") << true
                                         << QSizeF(50, 10) << QSizeF(200, 40) << false;
        // An unknown command is drawn in red within the formula; the request itself does not fail.
        QTest::newRow("undefined macro") << QStringLiteral("\\foo + 1") << false << QSizeF(30, 10) << QSizeF(160, 30)
                                         << true;
        // The second argument is never closed, so the whole formula fails to parse, unlike the row
        // above.
        QTest::newRow("syntax error") << QStringLiteral("\\frac{1}{") << false << QSizeF(40, 10) << QSizeF(300, 30)
                                      << true;
    }

    void formulas()
    {
        QFETCH(QString, tex);
        QFETCH(bool, display);
        QFETCH(QSizeF, minPt);
        QFETCH(QSizeF, maxPt);
        QFETCH(bool, red);

        const MathResult r = typeset({tex, display, 2.0});
        // This holds for the error rows too, so Ready says only that there is an image, not that
        // the TeX was valid.
        QCOMPARE(r.status, MathResult::Status::Ready);
        const MathImage &m = r.image;
        QVERIFY2(m.size.width() >= minPt.width() && m.size.width() <= maxPt.width(),
                 qPrintable(QStringLiteral("width %1 pt").arg(m.size.width())));
        QVERIFY2(m.size.height() >= minPt.height() && m.size.height() <= maxPt.height(),
                 qPrintable(QStringLiteral("height %1 pt").arg(m.size.height())));
        // Bitmap at twice the point size, marked as such.
        QCOMPARE(m.image.devicePixelRatio(), 2.0);
        // Bitmaps have whole pixels while point sizes may be fractional, so one pixel of
        // difference is allowed.
        QVERIFY(qAbs(m.image.width() - m.size.width() * 2) <= 1);
        QVERIFY(qAbs(m.image.height() - m.size.height() * 2) <= 1);
        // The descent is the part of the height below the baseline, so it cannot be negative or
        // reach the full height.
        QVERIFY(m.descent >= 0 && m.descent < m.size.height());

        const Ink ink = inkOf(m.image);
        const int area = m.image.width() * m.image.height();
        // At least 2 percent of the area must be inked, which catches blank images. The check
        // after it catches an image filled edge to edge.
        QVERIFY2(ink.pixels > area / 50, "too little ink");
        QVERIFY2(ink.pixels < area, "the whole image is ink");
        if (red)
            QVERIFY2(ink.red > area / 50, "TeX errors show in MathJax's red");
        else
            QCOMPARE(ink.red + ink.other, 0); // plain formulas are pure template ink
    }

    void nestedSvgPiecesAreClippedToTheirViewport()
    {
        // MathJax places stretched pieces in nested <svg> viewports that clip them;
        // here a wide bar must show only inside its 200-unit viewport.
        const QString svg = QStringLiteral(
            "<svg style=\"vertical-align: -1ex;\" xmlns=\"http://www.w3.org/2000/svg\" width=\"10ex\" height=\"10ex\" "
            "viewBox=\"0 0 1000 1000\"><g fill=\"currentColor\"><svg width=\"200\" height=\"1000\" x=\"400\" y=\"0\" "
            "viewBox=\"0 0 200 1000\"><rect x=\"-1000\" y=\"0\" width=\"3000\" height=\"1000\"/></svg></g></svg>");
        // At 2 points per ex and scale 1, the 10ex square becomes 20 x 20 pixels, and the
        // vertical-align of -1ex becomes a descent of 2.
        const auto image = renderMathSvg(svg, 2.0, 1.0);
        QVERIFY(image);
        QCOMPARE(image->image.size(), QSize(20, 20));
        QCOMPARE(image->descent, 2.0);
        // 1000 units span 20 pixels, so the inner viewport from 400 to 600 covers columns 8 to 12.
        // Column 10 is inside; 2 and 16 lie outside, where the bar would show if it were not
        // clipped.
        QCOMPARE(qAlpha(image->image.pixel(10, 10)), 255);
        QCOMPARE(qAlpha(image->image.pixel(2, 10)), 0);
        QCOMPARE(qAlpha(image->image.pixel(16, 10)), 0);
        // Markup without an svg element gives an empty result instead of a blank image.
        QVERIFY(!renderMathSvg(QStringLiteral("<p>not svg</p>"), 8.0, 2.0));
    }

    void inlineBaselineBelowText()
    {
        // A formula with a descender sits below the baseline; one without barely does.
        const MathResult low = typeset({QStringLiteral("y_{j}"), false, 2.0});
        const MathResult flat = typeset({QStringLiteral("x+a"), false, 2.0});
        QCOMPARE(low.status, MathResult::Status::Ready);
        QCOMPARE(flat.status, MathResult::Status::Ready);
        // Both the y and the lowered j reach below the baseline.
        QVERIFY(low.image.descent > 2.0);
        QVERIFY(flat.image.descent < low.image.descent);
    }

    void cacheHitReturnsSameImageWithoutTypesetting()
    {
        const MathRequest request {QStringLiteral("\\int_0^1 x\\,dx"), false, 2.0};
        const MathResult first = typeset(request);
        QCOMPARE(first.status, MathResult::Status::Ready);
        // This local hides the typeset() helper for the rest of the function, so the second
        // request goes to the service directly. That is needed anyway, to see its immediate
        // answer.
        const int typeset = m_service->typesetCount();

        QSignalSpy spy(m_service.get(), &MathTypesetter::finished);
        const MathResult again = m_service->request(request);
        QCOMPARE(again.status, MathResult::Status::Ready);
        // Equal cache keys mean that both images share the same pixel data, so the hit was neither
        // drawn again nor deeply copied.
        QCOMPARE(again.image.image.cacheKey(), first.image.image.cacheKey());
        // Black ink is kept as its coverage alone, a quarter of the bytes.
        QCOMPARE(again.image.image.format(), QImage::Format_Alpha8);
        QCOMPARE(m_service->typesetCount(), typeset);
        // Lets the event loop run for a moment, so that a late signal would be counted.
        QTest::qWait(50);
        QCOMPARE(spy.count(), 0);
    }

    void concurrentRequestsShareOneTypeset()
    {
        const MathRequest request {QStringLiteral("e^{i\\pi}+1=0"), false, 2.0};
        QSignalSpy spy(m_service.get(), &MathTypesetter::finished);
        const int before = m_service->typesetCount();
        const MathResult a = m_service->request(request);
        // No event loop runs between the two calls, so the first request is still open and the
        // second joins it.
        const MathResult b = m_service->request(request);
        QCOMPARE(a.status, MathResult::Status::Pending);
        QCOMPARE(b.status, MathResult::Status::Pending);
        QCOMPARE(a.key, b.key);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
        // Waiting a little longer would reveal a second signal for the same key.
        QTest::qWait(50);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(m_service->typesetCount(), before + 1);
    }

    // A long answer arriving at once: extra engines share the backlog, a
    // formula the answer repeats is typeset once however the work is spread,
    // every formula arrives exactly once and drawn, and the extra engines go
    // when the work is done.
    void aBacklogIsSharedAndEachFormulaTypesetOnce()
    {
        QCOMPARE(m_service->state(), MathTypesetter::State::Ready);
        // Extra engines left from earlier work must be gone first, or the count above one further
        // down would prove nothing.
        QTRY_COMPARE_WITH_TIMEOUT(m_service->engineCount(), 1, 60000);
        QHash<QString, int> arrived;
        QHash<QString, MathResult> results;
        const QMetaObject::Connection hook = connect(m_service.get(), &MathTypesetter::finished, this,
                                                     [&](const QString &key, const MathResult &result) {
                                                         ++arrived[key];
                                                         results.insert(key, result);
                                                     });
        // The lambda writes to the local hashes by reference. A failed check returns early, so the
        // guard disconnects in that case too, before the hashes are destroyed.
        const auto unhook = qScopeGuard([hook] { disconnect(hook); });
        const int before = m_service->typesetCount();
        // Four times the backlog for one engine, enough to call for more engines.
        const int distinct = MathTypesetter::kBacklogPerEngine * 4;
        QSet<QString> keys;
        // The second round repeats the formulas of the first while they are still waiting, which
        // is what must not cause further typesetting.
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < distinct; ++i) {
                // arg() replaces all the %1 marks with i, so the formulas differ by number.
                // Display mode depends on i alone, so a repeat has the same key.
                const MathResult r = m_service->request(
                    {QStringLiteral("\\frac{x_{%1}}{1+y^{%1}} + \\sqrt{%1}").arg(i), i % 3 == 0, 2.0});
                QCOMPARE(r.status, MathResult::Status::Pending);
                keys.insert(r.key);
            }
        }
        QCOMPARE(keys.size(), distinct);
        // Engines are added while requests come in, so the count is already above one before any
        // result has been delivered.
        QVERIFY2(m_service->engineCount() > 1, "a long backlog starts another engine");
        QVERIFY(m_service->engineCount() <= MathTypesetter::kMaxEngines);

        // The hash size counts distinct keys. A formula that arrived twice would not raise it, but
        // would show up as a count of 2 in the loop below.
        QTRY_COMPARE_WITH_TIMEOUT(arrived.size(), distinct, 120000);
        QCOMPARE(m_service->pendingCount(), 0);
        for (const QString &key : std::as_const(keys)) {
            QCOMPARE(arrived.value(key), 1);
            QCOMPARE(results.value(key).status, MathResult::Status::Ready);
            QVERIFY(inkOf(results.value(key).image.image).pixels > 0);
        }
        // Repeats add nothing: twice as many requests as formulas lead to one typeset per formula.
        QCOMPARE(m_service->typesetCount(), before + distinct);

        // Nothing is asked for meanwhile; the extra engines leave by themselves after sitting
        // idle.
        QTRY_COMPARE_WITH_TIMEOUT(m_service->engineCount(), 1, 60000);
        // The engine that stays still serves.
        QCOMPARE(typeset({QStringLiteral("\\omega_{after}"), false, 2.0}).status, MathResult::Status::Ready);
    }

    // Leaving a chat frees memory: extra engines with nothing to do go at
    // once instead of after the idle delay, and the next backlog starts them again.
    void releasingMemoryLetsIdleExtraEnginesGo()
    {
        QTRY_COMPARE_WITH_TIMEOUT(m_service->engineCount(), 1, 60000);
        // The second round shows that engines start again after a release. The round number is
        // part of the formula, because otherwise the cache would answer and neither a backlog nor
        // signals would arise.
        for (int round = 0; round < 2; ++round) {
            QSignalSpy spy(m_service.get(), &MathTypesetter::finished);
            const int count = MathTypesetter::kBacklogPerEngine * 2;
            for (int i = 0; i < count; ++i)
                m_service->request({QStringLiteral("\\hat{v}_{%1} \\cdot w^{%2}").arg(i).arg(round), false, 2.0});
            QVERIFY(m_service->engineCount() > 1);
            QTRY_COMPARE_WITH_TIMEOUT(spy.count(), count, 120000);
            // The release below can bring the count to one only if no engine still has work.
            QCOMPARE(m_service->pendingCount(), 0);
            m_service->releaseMemory();
            // Checked without waiting, so the engines must be gone when releaseMemory() returns.
            QCOMPARE(m_service->engineCount(), 1);
        }
        QCOMPARE(typeset({QStringLiteral("\\hat{v}_{after}"), false, 2.0}).status, MathResult::Status::Ready);
    }

    void scalesAreSeparateEntries()
    {
        const QString tex = QStringLiteral("\\sqrt[3]{2}");
        const MathResult one = typeset({tex, false, 1.0});
        const MathResult two = typeset({tex, false, 2.0});
        // The scale is always written with one decimal, so 1 gives |1.0.
        QCOMPARE(one.key, tex + QStringLiteral("|1.0"));
        QCOMPARE(two.key, tex + QStringLiteral("|2.0"));
        QVERIFY(m_service->cache().contains(one.key));
        QVERIFY(m_service->cache().contains(two.key));
        // The size in points does not depend on the scale; only the number of pixels does.
        QCOMPARE(one.image.size, two.image.size);
        // Each width is rounded to whole pixels and the smaller one is then doubled along with its
        // rounding error, so two pixels of difference are allowed.
        QVERIFY(qAbs(two.image.image.width() - 2 * one.image.image.width()) <= 2);
    }

    void displayAndInlineDiffer()
    {
        const QString tex = QStringLiteral("\\sum_{k=0}^{\\infty} \\frac{1}{k!}");
        const MathResult in = typeset({tex, false, 2.0});
        const MathResult block = typeset({tex, true, 2.0});
        // Display mode adds a suffix to the key, so the two images cannot replace each other in
        // the cache.
        QVERIFY(in.key != block.key);
        QVERIFY(block.image.size.height() > in.image.size.height()); // limits above and below
    }

    // Styles reach a formula's parts through inherited attributes (display
    // style, script level, a letter's italic); each pair differs only there,
    // so a lookup that missed them would draw both alike. Typeset inline.
    void inheritedStylesShapeTheFormula_data()
    {
        QTest::addColumn<QString>("smaller");
        QTest::addColumn<QString>("larger");
        QTest::newRow("display style of a fraction")
            << QStringLiteral("\\frac{a+b}{c+d}") << QStringLiteral("\\dfrac{a+b}{c+d}");
        QTest::newRow("display style of a group")
            << QStringLiteral("{\\sum_{i=1}^{n} x_i}") << QStringLiteral("{\\displaystyle \\sum_{i=1}^{n} x_i}");
        QTest::newRow("script level") << QStringLiteral("x^{\\scriptscriptstyle abc}") << QStringLiteral("x^{abc}");
        QTest::newRow("text style in a script") << QStringLiteral("x^{abc}") << QStringLiteral("x^{\\textstyle abc}");
        // Both rows draw three letters f; only the slant of the italic ones makes the second
        // formula larger.
        QTest::newRow("italic letters lean past upright ones")
            << QStringLiteral("\\mathrm{f}\\mathrm{f}\\mathrm{f}") << QStringLiteral("fff");
    }

    void inheritedStylesShapeTheFormula()
    {
        QFETCH(QString, smaller);
        QFETCH(QString, larger);
        const MathResult small = typeset({smaller, false, 2.0});
        const MathResult large = typeset({larger, false, 2.0});
        QCOMPARE(small.status, MathResult::Status::Ready);
        QCOMPARE(large.status, MathResult::Status::Ready);
        const qreal smallArea = small.image.size.width() * small.image.size.height();
        const qreal largeArea = large.image.size.width() * large.image.size.height();
        // Area is compared because a style may widen a formula or make it taller. The 10 percent
        // margin keeps rounding from passing as a difference.
        QVERIFY2(largeArea > smallArea * 1.1,
                 qPrintable(QStringLiteral("%1 x %2 against %3 x %4 pt")
                                .arg(large.image.size.width())
                                .arg(large.image.size.height())
                                .arg(small.image.size.width())
                                .arg(small.image.size.height())));
    }

    void lightAndDarkShareOneTypeset()
    {
        const MathRequest request {QStringLiteral("\\lambda x . x"), false, 2.0};
        const MathResult light = typeset(request);
        const int count = m_service->typesetCount();
        // A request carries no colour, so the second appearance finds the same entry.
        const MathResult dark = m_service->request(request);
        QCOMPARE(dark.status, MathResult::Status::Ready);
        QCOMPARE(m_service->typesetCount(), count);

        // Colour is applied to the cached image afterwards, once per appearance.
        const QImage onLight = light.image.tinted(QColor(0x1d, 0x1d, 0x1f));
        const QImage onDark = dark.image.tinted(QColor(Qt::white));
        QCOMPARE(onLight.devicePixelRatio(), 2.0);
        // Fully covered pixels take exactly the run's colour.
        int checked = 0;
        for (int y = 0; y < onDark.height(); ++y) {
            for (int x = 0; x < onDark.width(); ++x) {
                // Partly covered edge pixels mix coverage into their value, so they cannot be
                // compared exactly and are skipped.
                if (qAlpha(light.image.image.pixel(x, y)) != 255)
                    continue;
                QCOMPARE(QColor(onDark.pixel(x, y)), QColor(Qt::white));
                QCOMPARE(QColor(onLight.pixel(x, y)), QColor(0x1d, 0x1d, 0x1f));
                ++checked;
            }
        }
        // Without this the test would pass even if no pixel had been fully covered.
        QVERIFY(checked > 20);
    }

    void tintKeepsErrorColours()
    {
        const MathResult r = typeset({QStringLiteral("\\undefinedthing"), false, 2.0});
        const Ink before = inkOf(r.image.image);
        // With no error colour given, tinting recolours black ink and leaves red as it is. The
        // white ink counts as other, so the red counts can be compared.
        const Ink after = inkOf(r.image.tinted(Qt::white));
        QVERIFY(before.red > 0);
        QCOMPARE(after.red, before.red);
    }

    // In an appearance with its own error colour, red error ink takes it and
    // no pure red is left; black ink still takes the text colour.
    void errorsTakeTheErrorColour_data()
    {
        QTest::addColumn<QString>("tex");
        // This row mixes black ink from x + with red ink from the unknown command, so both colours
        // take part.
        QTest::newRow("unknown command") << QStringLiteral("x + \\undefinedthing");
        QTest::newRow("parse error") << QStringLiteral("\\frac{1}{");
    }

    void errorsTakeTheErrorColour()
    {
        QFETCH(QString, tex);
        const MathResult r = typeset({tex, false, 2.0});
        QVERIFY(inkOf(r.image.image).red > 0);
        // Its green and blue are well above zero, so it cannot be mistaken for the pure red
        // counted below.
        const QColor error(0xff, 0x95, 0x92);
        const QImage out = r.image.tinted(Qt::white, error);
        int pureRed = 0, errorInk = 0;
        for (int y = 0; y < out.height(); ++y) {
            for (int x = 0; x < out.width(); ++x) {
                // fromRgba() keeps the alpha, while building a QColor straight from the pixel
                // value would make it opaque and defeat the alpha checks.
                const QColor c = QColor::fromRgba(out.pixel(x, y));
                if (c.alpha() == 255 && c.red() == 255 && c.green() == 0 && c.blue() == 0)
                    ++pureRed;
                if (c.alpha() == 255 && c.rgb() == error.rgb())
                    ++errorInk;
            }
        }
        QCOMPARE(pureRed, 0);
        QVERIFY(errorInk > 0);
    }

    void definitionsDoNotLeakBetweenFormulas()
    {
        // The macro is defined and used in one formula, and the absence of red shows that the
        // definition worked there.
        const MathResult defining = typeset({QStringLiteral("\\def\\ploqmacro{XYZ}\\ploqmacro"), false, 2.0});
        QCOMPARE(inkOf(defining.image.image).red, 0);
        // Must come after the defining formula. The same name is now unknown and has to be drawn
        // as an error.
        const MathResult later = typeset({QStringLiteral("\\ploqmacro"), false, 2.0});
        QVERIFY2(inkOf(later.image.image).red > 0, "a macro from another formula was still defined");
    }

    void emptyFormula()
    {
        const MathResult r = typeset({QString(), false, 2.0});
        // Empty input is not an error: it gives a Ready image less than a point wide, under a key
        // that starts with the bar.
        QCOMPARE(r.status, MathResult::Status::Ready);
        QCOMPARE(r.key, QStringLiteral("|2.0"));
        QVERIFY(r.image.size.width() < 1);
    }

    void placeholderHasTextMetrics()
    {
        QFont font;
        font.setPixelSize(16);
        // Static and immediate, so it needs no running engine.
        const MathImage p = MathTypesetter::placeholder(QStringLiteral("\\frac{a}{b}"), font, 2.0);
        const QFontMetricsF metrics(font);
        // Height and descent are exactly those of the font, so the placeholder sits in a line as
        // ordinary text would.
        QCOMPARE(p.size.height(), metrics.height());
        QCOMPARE(p.descent, metrics.descent());
        QVERIFY(inkOf(p.image).pixels > 0);
    }

    // A key is the TeX, a bar and the scale with one decimal. Display mode and a font size other
    // than 16 add a part each, so the common case stays short.
    void keys_data()
    {
        QTest::addColumn<QString>("tex");
        QTest::addColumn<bool>("display");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<qreal>("fontSize");
        QTest::addColumn<QString>("key");
        QTest::newRow("2x") << "x^2" << false << 2.0 << 16.0 << "x^2|2.0";
        QTest::newRow("1x") << "x^2" << false << 1.0 << 16.0 << "x^2|1.0";
        QTest::newRow("fractional") << "x" << false << 1.5 << 16.0 << "x|1.5";
        QTest::newRow("display") << "x" << true << 2.0 << 16.0 << "x|2.0|display";
        QTest::newRow("other size") << "x" << false << 2.0 << 20.0 << "x|2.0|20pt";
        // A bar in the TeX is not escaped.
        QTest::newRow("bar in tex") << "a|b" << false << 2.0 << 16.0 << "a|b|2.0";
    }

    void keys()
    {
        QFETCH(QString, tex);
        QFETCH(bool, display);
        QFETCH(qreal, scale);
        QFETCH(qreal, fontSize);
        QFETCH(QString, key);
        QCOMPARE(MathImageCache::key({tex, display, scale, fontSize}), key);
    }

    // The cost is width times height times the scale squared times 4 bytes: 40 x 12 at scale 2 is
    // 80 * 24 * 4 = 7680.
    void costs_data()
    {
        QTest::addColumn<QSizeF>("points");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<qsizetype>("cost");
        QTest::newRow("40x12 at 2") << QSizeF(40, 12) << 2.0 << qsizetype(7680);
        QTest::newRow("40x12 at 1") << QSizeF(40, 12) << 1.0 << qsizetype(1920);
        // An empty image still costs 1, so no entry is free.
        QTest::newRow("empty") << QSizeF(0, 0) << 2.0 << qsizetype(1);
        // 10.3 * 1.1 * 4 is 45.32 and becomes 45. The cut comes after the multiplication; cutting
        // the sides first would give 40.
        QTest::newRow("cut toward zero") << QSizeF(10.3, 1.1) << 1.0 << qsizetype(45);
    }

    void costs()
    {
        QFETCH(QSizeF, points);
        QFETCH(qreal, scale);
        QFETCH(qsizetype, cost);
        QCOMPARE(MathImageCache::cost(points, scale), cost);
    }

    void cacheCountLimitEvictsLeastRecentlyUsed()
    {
        MathImageCache cache;
        // Fills the cache exactly to its limit with tiny images, so that the count and not the
        // cost decides what goes.
        for (int i = 0; i < MathImageCache::kCountLimit; ++i)
            cache.insert(QString::number(i), solidImage(1, 1, 1.0), 1.0);
        QCOMPARE(cache.count(), 512);
        QVERIFY(cache.find(QStringLiteral("0"))); // touch the oldest: now recently used
        // The 513th entry pushes one out. Entry 0 was just looked up, so 1 is now the oldest.
        cache.insert(QStringLiteral("new"), solidImage(1, 1, 1.0), 1.0);
        QCOMPARE(cache.count(), 512);
        QVERIFY(cache.contains(QStringLiteral("0")));
        QVERIFY(!cache.contains(QStringLiteral("1"))); // least recently used went
        QVERIFY(cache.contains(QStringLiteral("new")));
        // The key exists already, so its image is swapped and the count stays at the limit.
        cache.insert(QStringLiteral("new"), solidImage(2, 2, 1.0), 1.0); // replacing evicts nothing
        QCOMPARE(cache.count(), 512);
    }

    void cacheCostLimitEvicts()
    {
        MathImageCache cache;
        // 1024 x 1024 points at scale 1: 4 MiB each; six fill the 24 MiB.
        for (int i = 0; i < 7; ++i)
            cache.insert(QString::number(i), solidImage(1024, 1024, 1.0), 1.0);
        QVERIFY(cache.totalCost() <= MathImageCache::kCostLimit);
        // The seventh image brings the total to 28 MiB, so the oldest one has to go.
        QCOMPARE(cache.count(), 6);
        QVERIFY(!cache.contains(QStringLiteral("0")));
        // An image dearer than the whole cache is not kept at all.
        cache.insert(QStringLiteral("huge"), solidImage(2600, 2600, 1.0), 1.0);
        // 2600 * 2600 * 4 is about 27 million bytes, more than the 24 MiB (about 25 million) the
        // cache may hold.
        QVERIFY(!cache.contains(QStringLiteral("huge")));
        QVERIFY(cache.totalCost() <= MathImageCache::kCostLimit);
    }

    void destroyWhileBusy()
    {
        // A second service torn down while it is still starting and has work queued.
        auto other = std::make_unique<MathTypesetter>();
        // None of the results is awaited, so the service still has these requests open when it is
        // destroyed.
        for (int i = 0; i < 20; ++i)
            other->request({QStringLiteral("x_{%1}").arg(i), false, 2.0});
        other.reset(); // joins the worker; must neither hang nor crash
        // Reaching this line is the actual result of the test.
        QVERIFY(true);
    }
};

// The class lives in this source file, so its moc output has to be included after it.
PLOQ_TEST_MAIN(TestMathTypesetter)
#include "tst_mathtypesetter.moc"
