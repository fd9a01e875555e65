// Text in scripts the brand font lacks: every weight is drawn by one
// proportional face of the brand font's line height.
#include "design/theme/brandfont.h"
#include "formatting/views/formattingfonts.h"
#include "testmain.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>

namespace {
// What laying out one piece of text showed. A script is well served when fallbackFamilies holds a
// single family, no glyph is missing and the line is about as high as a Latin one.
struct Laid
{
    QSet<QString> fallbackFamilies; // faces other than the brand font
    bool missingGlyph = false;
    qreal lineHeight = 0;
};

// Asks for the brand font only and lets Qt choose fallbacks. Each glyph run has one raw font, so
// looking at the runs reveals every face that took part.
Laid layOut(const QString &text, QFont::Weight weight)
{
    QFont font(ploq::design::brandFontFamily());
    font.setPixelSize(20);
    font.setWeight(weight);
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    Laid laid;
    laid.lineHeight = line.height();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QString family = run.rawFont().familyName();
        if (family != ploq::design::brandFontFamily())
            laid.fallbackFamilies.insert(family);
        // Glyph 0 is the font's placeholder for a character it lacks.
        if (run.glyphIndexes().contains(0))
            laid.missingGlyph = true;
    }
    return laid;
}
}

class TestBrandFont : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scriptsWithoutBrandGlyphs_data();
    void scriptsWithoutBrandGlyphs();
};

// Runs once before the rows, and a failure here skips them. Fonts are loaded first, or the family
// check would miss those the application brings itself.
void TestBrandFont::initTestCase()
{
    ploq::formatting::FormattingFonts::ensureLoaded();
    for (const QString &family : ploq::design::brandFontFallbacks())
        QVERIFY2(QFontDatabase::hasFamily(family), qPrintable(family + " is missing: run scripts/install-deps"));
}

void TestBrandFont::scriptsWithoutBrandGlyphs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("weight");

    // script only names the rows, such as "arabic light"; two scripts in four weights make eight
    // rows.
    const struct
    {
        const char *script;
        const char *text;
        const char *family;
    } scripts[] = {
        {"arabic", "تطبيق مستقل تابع لجهة خارجية، لسنا تابعين لها؟", "Noto Sans Arabic UI"},
        {"hebrew", "אפליקציה עצמאית של צד שלישי", "Noto Sans Hebrew"},
    };
    const std::pair<const char *, QFont::Weight> weights[]
        = {{"light", QFont::Light}, {"regular", QFont::Normal}, {"medium", QFont::Medium}, {"bold", QFont::Bold}};
    for (const auto &script : scripts) {
        for (const auto &[name, weight] : weights) {
            QTest::addRow("%s %s", script.script, name)
                << QString::fromUtf8(script.text) << QString::fromLatin1(script.family) << int(weight);
        }
    }
}

void TestBrandFont::scriptsWithoutBrandGlyphs()
{
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(int, weight);

    const Laid laid = layOut(text, QFont::Weight(weight));
    // Comparing the whole set also fails when a second fallback drew part of the text, such as its
    // punctuation, or when no fallback was used at all.
    QCOMPARE(laid.fallbackFamilies, QSet<QString> {family});
    QVERIFY(!laid.missingGlyph);
    QVERIFY(!QFontDatabase::isFixedPitch(family));
    // A taller line would shrink labels that fit their text to a fixed line
    // height, and push rows apart.
    const Laid latin = layOut(QStringLiteral("An independent application"), QFont::Weight(weight));
    // The same weight is compared on both sides. A Latin line of 24 allows up to 26.4; a lower
    // line passes.
    QVERIFY2(laid.lineHeight <= latin.lineHeight * 1.1,
             qPrintable(QStringLiteral("%1 against %2").arg(laid.lineHeight).arg(latin.lineHeight)));
}

PLOQ_TEST_MAIN(TestBrandFont)
#include "tst_brandfont.moc"
