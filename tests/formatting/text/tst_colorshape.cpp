// Hex colours (#RRGGBBAA, opacity last) and the rounded-chosen-corners outline.

#include "testmain.h"

#include "formatting/text/hexcolor.h"
#include "formatting/text/roundedcorners.h"

#include <QTest>

using namespace ploq;

// Checks two helpers through Qt Test's data-driven slots: each `_data` slot fills a table, and the
// slot of the same name without the suffix runs once per row. The colour rows pair a text with the
// channels it must parse to, or mark it invalid. The corner rows pair a bit mask with the corner
// points that the outline must still cover. The last test fixes the radius on a rectangle too low
// for it.
class TestColorShape : public QObject
{
    Q_OBJECT

private slots:
    void hexColor_data();
    void hexColor();
    void roundedCorners_data();
    void roundedCorners();
    void radiusIsNotReduced();
};

void TestColorShape::hexColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("a");

    QTest::newRow("line colour") << "#E5E5E5" << true << 229 << 229 << 229 << 255;
    QTest::newRow("link colour") << "#0088FF" << true << 0 << 136 << 255 << 255;
    QTest::newRow("opacity last") << "#FF000080" << true << 255 << 0 << 0 << 128;
    QTest::newRow("lower case") << "#0088ff" << true << 0 << 136 << 255 << 255;
    QTest::newRow("white space around") << "  #0088FF\n" << true << 0 << 136 << 255 << 255;
    QTest::newRow("hash anywhere") << "00#88FF" << true << 0 << 136 << 255 << 255;
    QTest::newRow("no hash") << "0088FF" << true << 0 << 136 << 255 << 255;
    // Six characters pass the length check, but reading stops at G: the value is 0x12345, so red
    // is 0x01, green 0x23 (35) and blue 0x45 (69).
    QTest::newRow("digits stop early") << "12345G" << true << 1 << 35 << 69 << 255;
    // Eight characters select the form with opacity, while the value is only 0x0088FF: it splits
    // into 00, 00, 88, FF, so blue is 136 and opacity 255.
    QTest::newRow("0x prefix counts as characters") << "0x0088FF" << true << 0 << 0 << 136 << 255;
    QTest::newRow("three digits") << "#FFF" << false << 0 << 0 << 0 << 0;
    QTest::newRow("four digits") << "#FF00" << false << 0 << 0 << 0 << 0;
    QTest::newRow("seven digits") << "#FF00FF0" << false << 0 << 0 << 0 << 0;
    QTest::newRow("empty") << "" << false << 0 << 0 << 0 << 0;
    QTest::newRow("only hashes") << "###" << false << 0 << 0 << 0 << 0;
    QTest::newRow("no hex digit first") << "#GGGGGG" << false << 0 << 0 << 0 << 0;
}

void TestColorShape::hexColor()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const std::optional<QColor> c = colorFromHex(text);
    QCOMPARE(c.has_value(), valid);
    // The zeros in the invalid rows only fill the columns; there is no colour to compare them
    // with.
    if (!valid)
        return;
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(int, a);
    QCOMPARE(c->red(), r);
    QCOMPARE(c->green(), g);
    QCOMPARE(c->blue(), b);
    QCOMPARE(c->alpha(), a);
    // The getters above convert from other colour models, so only this line notices a colour not
    // stored as RGB.
    QCOMPARE(c->spec(), QColor::Rgb);
}

void TestColorShape::roundedCorners_data()
{
    QTest::addColumn<int>("corners");
    // Whether a point just inside each corner (TL, TR, BR, BL) is covered.
    QTest::addColumn<QList<bool>>("covered");
    // The mask is 1 top left, 2 top right, 4 bottom right, 8 bottom left; 3 rounds both top
    // corners, which uncovers their probes.
    QTest::newRow("header: two top corners") << 3 << QList<bool> {false, false, true, true};
    QTest::newRow("none") << 0 << QList<bool> {true, true, true, true};
    QTest::newRow("all") << 15 << QList<bool> {false, false, false, false};
    QTest::newRow("bottom right is 4") << 4 << QList<bool> {true, true, false, true};
    QTest::newRow("bottom left is 8") << 8 << QList<bool> {true, true, true, false};
}

void TestColorShape::roundedCorners()
{
    QFETCH(int, corners);
    QFETCH(QList<bool>, covered);
    const QRectF rect(0, 0, 200, 33);
    const QPainterPath path = roundedCornersPath(rect, 8, RectCorners::fromInt(corners));
    // Same order as the `covered` lists. With radius 8 the arc centre is (8, 8): (0.5, 0.5) lies
    // about 10.6 away and falls outside, while (3, 3) lies about 7.1 away and stays inside.
    const QList<QPointF> probes {{0.5, 0.5}, {199.5, 0.5}, {199.5, 32.5}, {0.5, 32.5}};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(path.contains(probes[i]), covered[i]);
    // Inside the arc, just off the corner, is covered either way.
    QVERIFY(path.contains(QPointF(3, 3)));
    QVERIFY(path.contains(QPointF(100, 16)));
    QCOMPARE(path.boundingRect(), rect);
    // Clockwise from the top-left: starts below the corner by the inset.
    QCOMPARE(path.elementAt(0).x, 0.0);
    QCOMPARE(path.elementAt(0).y, (corners & 1) ? 8.0 : 0.0);
}

void TestColorShape::radiusIsNotReduced()
{
    // A radius larger than half the height is drawn as given.
    const QPainterPath path = roundedCornersPath(QRectF(10, 10, 100, 10), 8, kAllCorners);
    // The top edge 10 plus the full radius 8; a radius cut to half the height, 5, would give 15.
    QCOMPARE(path.elementAt(0).y, 18.0);
    QVERIFY(!path.isEmpty());
}

PLOQ_TEST_MAIN(TestColorShape)
#include "tst_colorshape.moc"
