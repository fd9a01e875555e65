// The splash's pictures: where a picture lands in its item, that it draws in
// its own colours at any resolution, and that a missing file draws nothing.
#include "installedservices.h"
#include "shell/launch/splashpicture.h"
#include "testmain.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {
const QUrl kLogo(QStringLiteral("qrc:/ploq/brand/LaunchLogo.svg")); // 164 x 164
const QUrl kPowered(QStringLiteral("qrc:/ploq/brand/LaunchPowered.svg")); // 184 x 46
const QUrl kBack(QStringLiteral("qrc:/ploq/brand/SplashBack.svg")); // 1250 x 700
// Pure red is the "nothing drawn here" marker: a sampled pixel equal to it counts as bare window,
// so the pictures may not be pure red at the sampled points.
const QColor kWindow(255, 0, 0);

// A small red window that holds the picture under test. show() returns before the window is on
// screen, so tests wait for it to be exposed between building the scene and calling grab().
struct Scene
{
    Scene()
    {
        window.setColor(kWindow);
        window.resize(300, 200);
        window.show();
    }
    SplashPicture *add(const QUrl &source, const QRectF &geometry)
    {
        auto *picture = new SplashPicture(window.contentItem());
        picture->setSource(source);
        picture->setPosition(geometry.topLeft());
        picture->setSize(geometry.size());
        return picture;
    }
    QImage grab()
    {
        window.update();
        return window.grabWindow();
    }
    QQuickWindow window;
};
}

class TestSplashPicture : public QObject
{
    Q_OBJECT

private slots:
    void pictureRect_data();
    void pictureRect();
    void drawsInItsOwnColours_data();
    void drawsInItsOwnColours();
    void missingFileDrawsNothing();
};

void TestSplashPicture::pictureRect_data()
{
    QTest::addColumn<QUrl>("source");
    QTest::addColumn<bool>("fit");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QRectF>("expected");

    // The picture is 4:1, so a width of 100 gives a height of 25; the 75 left over is split
    // evenly, which puts the top at 37.5.
    QTest::newRow("wide in a square, fitted") << kPowered << true << QSizeF(100, 100) << QRectF(0, 37.5, 100, 25);
    // Here the height is the limit: a square picture becomes 82 x 82, and (200 - 82) / 2 = 59 is
    // its left edge.
    QTest::newRow("square in a wide box, fitted") << kLogo << true << QSizeF(200, 82) << QRectF(59, 0, 82, 82);
    QTest::newRow("exact proportions") << kPowered << true << QSizeF(184, 46) << QRectF(0, 0, 184, 46);
    QTest::newRow("stretched when not fitted") << kPowered << false << QSizeF(100, 100) << QRectF(0, 0, 100, 100);
    // With no file there are no proportions to keep, so the whole item is the rectangle although
    // fitting is on.
    QTest::newRow("missing file fills the item")
        << QUrl(QStringLiteral("qrc:/nothing.svg")) << true << QSizeF(50, 20) << QRectF(0, 0, 50, 20);
}

void TestSplashPicture::pictureRect()
{
    QFETCH(QUrl, source);
    QFETCH(bool, fit);
    QFETCH(QSizeF, size);
    QFETCH(QRectF, expected);

    // No window or parent item is needed: the rectangle follows from source, fit and size alone.
    SplashPicture picture;
    picture.setSource(source);
    picture.setPreserveAspectFit(fit);
    picture.setSize(size);
    QCOMPARE(picture.pictureRect(), expected);
}

void TestSplashPicture::drawsInItsOwnColours_data()
{
    QTest::addColumn<QUrl>("source");
    QTest::addColumn<qreal>("renderScale");

    QTest::newRow("full resolution") << kLogo << 1.0;
    QTest::newRow("quarter resolution") << kLogo << 0.25;
    // This picture is wider than high: fitted into 100 x 100 it is 100 x 56, starting 22 below the
    // item's top.
    QTest::newRow("soft background, quarter") << kBack << 0.25;
}

void TestSplashPicture::drawsInItsOwnColours()
{
    QFETCH(QUrl, source);
    QFETCH(qreal, renderScale);

    Scene scene;
    SplashPicture *picture = scene.add(source, QRectF(50, 50, 100, 100));
    picture->setRenderScale(renderScale);
    picture->setPreserveAspectFit(true);
    QVERIFY(picture->isValid());
    QVERIFY(QTest::qWaitForWindowExposed(&scene.window));

    const QImage shot = scene.grab();
    // For the background row the item at (50, 50) gives a drawn rectangle of (50, 72, 100, 56) in
    // the scene, the same coordinates the samples below use.
    const QRect drawn = picture->mapRectToScene(picture->pictureRect()).toRect();
    // The picture covers its rectangle with its own colours...
    for (const QPoint &p : {drawn.center(), drawn.topLeft() + QPoint(drawn.width() / 2, drawn.height() / 3)}) {
        const QColor c = shot.pixelColor(p);
        QVERIFY2(c != kWindow && c.alpha() == 255, qPrintable(c.name()));
    }
    // ...and nothing outside it.
    QCOMPARE(shot.pixelColor(drawn.left() - 5, drawn.center().y()), kWindow);
    // QRect::bottom() is the last row inside, 127 for the background. The sample at 132 is still
    // within the item, which ends at 150, so it shows that the band left by fitting stays
    // unpainted.
    QCOMPARE(shot.pixelColor(drawn.center().x(), drawn.bottom() + 5), kWindow);
}

void TestSplashPicture::missingFileDrawsNothing()
{
    Scene scene;
    // Starting from a valid picture makes the missing file a real change of state; the spy is
    // attached afterwards, so loading the logo is not counted.
    SplashPicture *picture = scene.add(kLogo, QRectF(0, 0, 300, 200));
    QVERIFY(picture->isValid());
    QSignalSpy validity(picture, &SplashPicture::validChanged);

    picture->setSource(QUrl(QStringLiteral("qrc:/ploq/brand/NoSuchPicture.svg")));
    // Validity is checked straight after setSource(), without running the event loop, so it has to
    // change within that call.
    QVERIFY(!picture->isValid());
    QCOMPARE(validity.count(), 1);
    QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
    const QImage shot = scene.grab();
    // The item covers the whole window, so a leftover of the logo would show at the centre and a
    // filled background near the corner.
    QCOMPARE(shot.pixelColor(150, 100), kWindow);
    QCOMPARE(shot.pixelColor(5, 5), kWindow);
}

PLOQ_TEST_MAIN_WITH_SERVICES(TestSplashPicture)
#include "tst_splashpicture.moc"
