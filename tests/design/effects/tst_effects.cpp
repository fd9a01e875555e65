// The shared effects: the conic bitmap, the turning glow that pauses while it
// cannot be seen, the row hover, the first-appearance action and the scroll
// bounce.
#include "design/effects/compatiblescrollbouncebehavior.h"
#include "design/effects/conicgradientimage.h"
#include "design/effects/glowring.h"
#include "installedservices.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

// The tests drive the shared effects in two ways: directly from C++, for the gradient image and
// the bounce mapping, and through small QML scenes shown in real windows. load() turns a QML
// string into a window, and the tests then find items inside it, change their properties or the
// window state, and read the result back. Each scene test declares its QQmlEngine before the
// window, so the window is destroyed first and never outlives its engine. The macro links in the
// static plugin that the import of Ploq.Design in those scenes needs.
Q_IMPORT_QML_PLUGIN(Ploq_DesignPlugin)

namespace {
// Sum of the red, green and blue differences, from 0 to 765; alpha is ignored. For #0090ff against
// #30a46c it is 48 + 20 + 147 = 215, so the limit of 12 used below means nearly the same colour.
int colorDistance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}
}

// Qt Test runs the private slots in the order they are declared. A slot ending in _data only fills
// the rows for the slot of the same name.
class TestEffects : public QObject
{
    Q_OBJECT

private slots:
    void conicImage();
    void glowPausesWhileHiddenAndGoesOn();
    void glowWithoutWidthDrawsNothing();
    void hoverAndDidLoad();
    void scrollBounceMapping_data();
    void scrollBounceMapping();
    void scrollBounceRawValues();
    void scrollBounceOnAFlickable();

private:
    std::unique_ptr<QQuickWindow> load(QQmlEngine &engine, const QByteArray &qml);
};

// Builds a scene from QML without its import lines. Two of them are put in front, so line numbers
// in an error message are two higher than in the string passed in. The result is null when the QML
// does not compile or its root is not a window, so callers check it before use.
std::unique_ptr<QQuickWindow> TestEffects::load(QQmlEngine &engine, const QByteArray &qml)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Ploq.Design\n" + qml, QUrl());
    std::unique_ptr<QObject> obj(component.create());
    if (!obj)
        qWarning() << component.errorString();
    auto *window = qobject_cast<QQuickWindow *>(obj.get());
    // Ownership moves to the returned pointer only when the root is a window; without the release
    // both pointers would delete it. Any other root stays with obj and is deleted here.
    if (window)
        obj.release();
    return std::unique_ptr<QQuickWindow>(window);
}

void TestEffects::conicImage()
{
    const QList<QColor> four {QColor("#0090ff"), QColor("#30a46c"), QColor("#ffc53d"), QColor("#e54d2e")};
    // One colour alone gives no image, and neither does a list holding an invalid colour, so a
    // caller has to be ready for a null QImage.
    QVERIFY(ConicGradientImage::image({QColor(Qt::red)}).isNull());
    QVERIFY(ConicGradientImage::image({QColor(Qt::red), QColor()}).isNull());
    // Copies of one QImage share a cacheKey, while a bitmap painted again gets a new one.
    // Comparing the keys below therefore proves reuse, which equal pixels would not.
    const QImage a = ConicGradientImage::image(four);
    QCOMPARE(a.size(), QSize(512, 512));
    // The same colours give the very same cached bitmap.
    QCOMPARE(ConicGradientImage::image(four).cacheKey(), a.cacheKey());
    // Angle 0 (right of the centre) is the first colour; just above it, going
    // round through the bottom, the last: the seam.
    QVERIFY(colorDistance(a.pixelColor(511, 256), four.first()) < 12);
    // The seam runs between rows 255 and 256. Each pixel centre is half a pixel from it at a
    // radius of about 255, some 0.1 degrees, so only a trace of blending has to fit in the
    // tolerance.
    QVERIFY(colorDistance(a.pixelColor(511, 255), four.last()) < 12);
    // Half way round (left of the centre) lies between the 2nd and 3rd colours.
    const QColor half = a.pixelColor(0, 256);
    // With evenly spread stops the blend here is about (152, 181, 85), which is 144 away from the
    // second colour and 359 from the first. Comparing the two distances avoids fixing the exact
    // blend.
    QVERIFY(colorDistance(half, four.at(1)) < colorDistance(half, four.first()));
}

void TestEffects::glowPausesWhileHiddenAndGoesOn()
{
    // Not in a window: nothing turns.
    GlowRing loose;
    // The size rules out an empty item as the reason for standing still.
    loose.setSize(QSizeF(100, 40));
    QVERIFY(!loose.isRunning());

    QQmlEngine engine;
    auto window = load(engine,
                       "Window { width: 300; height: 200; visible: true\n"
                       "  Rectangle { objectName: \"bar\"; x: 40; y: 60; width: 200; height: 50; radius: 12\n"
                       "    AnimatedOuterGlow { objectName: \"glow\"; anchors.fill: parent; z: -1 } } }");
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *ring = window->findChild<GlowRing *>();
    QVERIFY(ring);
    // The glow reaches past the outline by 4 x 3.5 + 3.
    QCOMPARE(ring->margin(), 17.0);
    // The margin counts on both sides: 200 + 34 = 234, wider than the bar that the glow fills.
    QCOMPARE(ring->width(), 200 + 2 * 17.0);
    QTRY_VERIFY(ring->isRunning());
    QTRY_VERIFY(ring->angle() < -5);
    // One turn in 6 s, towards negative angles. The turn follows the
    // animation clock, which may lag a busy machine's real time but never
    // runs ahead of it: the ring turns, and never faster than 60 degrees a second.
    QCOMPARE(ring->duration(), 6000);
    // Degrees turned since an earlier angle, read afresh from the ring at each call. From -350 to
    // -10 the difference is -340, and adding 360 gives the true 20. Whole turns cannot be told
    // apart, so it holds for less than one turn.
    const auto turnedSince = [ring](qreal from) {
        const qreal turned = from - ring->angle();
        return turned < 0 ? turned + 360 : turned; // one wrap at most past -360
    };
    {
        const qreal a0 = ring->angle();
        QElapsedTimer clock;
        clock.start();
        // At full speed 10 degrees take about 167 ms; the long timeout is for a slow animation
        // clock. The upper bound of 180 keeps the sample well short of a full turn, where
        // turnedSince() would start again from 0.
        QTRY_VERIFY_WITH_TIMEOUT(turnedSince(a0) >= 10 && turnedSince(a0) < 180, 60000);
        // The angle is read before the clock, so the measured time covers all of the turn. In the
        // other order a late step could look too fast.
        const qreal turned = turnedSince(a0);
        const qint64 ms = clock.elapsed();
        // 360 degrees in 6000 ms is 0.06 per ms, and the extra 6 degrees allow for 100 ms of
        // timing error. After 500 ms the limit is 30 + 6 = 36 degrees.
        QVERIFY2(turned <= 0.06 * qreal(ms) + 6, qPrintable(QStringLiteral("%1 degrees in %2 ms").arg(turned).arg(ms)));
    }

    // Minimised: paused where it was; shown again: goes on from there.
    window->showMinimized();
    QTRY_VERIFY(!ring->isRunning());
    const qreal paused = ring->angle();
    // A ring still turning at full speed would move 18 degrees in this time, so an equal angle
    // means it really stopped.
    QTest::qWait(300);
    QCOMPARE(ring->angle(), paused);
    QElapsedTimer resumed;
    qreal firstAfter = paused;
    // -1 means that no step has been seen yet; the handler below records the first change and
    // ignores later ones.
    qint64 firstAfterMs = -1;
    // Context object for the connection. It is declared after the variables the lambda captures by
    // reference, so it is destroyed before them and the connection goes with it.
    QObject guard;
    connect(ring, &GlowRing::angleChanged, &guard, [&] {
        if (firstAfterMs < 0) {
            firstAfter = ring->angle();
            firstAfterMs = resumed.elapsed();
        }
    });
    // The clock and the connection are ready before the window returns, so a step made during
    // showNormal() is still caught and timed.
    resumed.start();
    window->showNormal();
    QTRY_VERIFY(ring->isRunning());
    // Running alone does not prove a step was made, and the check below needs the angle of the
    // first one.
    QTRY_VERIFY(firstAfterMs >= 0);
    // Its first step after the pause starts at the paused angle, not at 0.
    const qreal step = paused - firstAfter < 0 ? paused - firstAfter + 360 : paused - firstAfter;
    // Paused at -120 with a first step to -123 after 50 ms, the step is 3 and the limit 9. A
    // restart from 0 would give -120 + 360 = 240 and fail.
    QVERIFY2(step <= 0.06 * qreal(firstAfterMs) + 6,
             qPrintable(QStringLiteral("from %1 to %2 in %3 ms").arg(paused).arg(firstAfter).arg(firstAfterMs)));

    // Hidden in the scene: paused too.
    auto *bar = window->findChild<QQuickItem *>(QStringLiteral("bar"));
    // The ring's ancestor is hidden, not the ring itself. The checks do not wait, so the ring has
    // to react within the setVisible() call.
    bar->setVisible(false);
    QVERIFY(!ring->isRunning());
    bar->setVisible(true);
    QVERIFY(ring->isRunning());
}

void TestEffects::glowWithoutWidthDrawsNothing()
{
    QQmlEngine engine;
    auto window = load(engine,
                       "Window { width: 120; height: 120; visible: true; color: \"white\"\n"
                       "  Item { x: 30; y: 30; width: 60; height: 60\n"
                       "    AnimatedOuterGlow { anchors.fill: parent; radius: 0; lineWidth: 0; circle: true } } }");
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QImage frame = window->grabWindow();
    // Sampling every third pixel both ways keeps the compares to 40 x 40 for a 120 pixel frame.
    for (int y = 0; y < frame.height(); y += 3) {
        for (int x = 0; x < frame.width(); x += 3)
            QCOMPARE(frame.pixelColor(x, y), QColor(Qt::white));
    }

    // With the defaults, a ring shows on the circle's outline and not far inside.
    auto lit = load(engine,
                    "Window { width: 120; height: 120; visible: true; color: \"white\"\n"
                    "  Item { x: 30; y: 30; width: 60; height: 60\n"
                    "    AnimatedOuterGlow { anchors.fill: parent; circle: true } } }");
    QVERIFY(QTest::qWaitForWindowExposed(lit.get()));
    // The circle has its centre at (60, 60) and a radius of 30, so (60, 30) is the top of its
    // outline. The grab is repeated until the ring has been drawn there.
    QTRY_VERIFY(lit->grabWindow().pixelColor(60, 30) != QColor(Qt::white));
    QCOMPARE(lit->grabWindow().pixelColor(60, 60), QColor(Qt::white));
}

void TestEffects::hoverAndDidLoad()
{
    QQmlEngine engine;
    auto window = load(engine,
                       "Window { width: 300; height: 200; visible: true\n"
                       "  property int loads: 0\n"
                       "  HoverEffect { objectName: \"row\"; x: 20; y: 20; width: 200\n"
                       "    Text { text: \"Row\" } }\n"
                       "  Item { objectName: \"view\"; visible: false\n"
                       "    ViewDidLoad { onLoaded: loads++ } } }");
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *row = window->findChild<QQuickItem *>(QStringLiteral("row"));
    auto *highlight = row->findChild<QQuickItem *>(QStringLiteral("hoverHighlight"));
    QVERIFY(row && highlight);
    // The pointer is first put outside the row, whose left edge is at x = 20, so the test does not
    // depend on where it was before.
    QTest::mouseMove(window.get(), QPoint(5, 190));
    QCOMPARE(highlight->property("color").value<QColor>().alpha(), 0);
    QTest::mouseMove(window.get(), QPoint(100, 30));
    QTRY_VERIFY(row->property("hovered").toBool());
    // Waits for full opacity, as the highlight may take more than one frame to get there.
    QTRY_VERIFY(highlight->property("color").value<QColor>().alpha() == 255);
    QTest::mouseMove(window.get(), QPoint(5, 190));
    QTRY_VERIFY(!row->property("hovered").toBool());

    auto *view = window->findChild<QQuickItem *>(QStringLiteral("view"));
    // The view was created hidden, so creation alone must not count as loading.
    QCOMPARE(window->property("loads").toInt(), 0);
    view->setVisible(true);
    QCOMPARE(window->property("loads").toInt(), 1);
    view->setVisible(false);
    view->setVisible(true);
    // Hiding and showing again must not fire the signal a second time.
    QCOMPARE(window->property("loads").toInt(), 1);
}

using Bounce = CompatibleScrollBounceBehavior;
using BounceType = CompatibleScrollBounceBehavior::ScrollBounceBehaviourType;
// Test columns store their values by meta type, which this declares for the optional. The macro
// has to stand at global scope.
Q_DECLARE_METATYPE(std::optional<CompatibleScrollBounceBehavior::Bounds>)

void TestEffects::scrollBounceMapping_data()
{
    QTest::addColumn<BounceType>("type");
    QTest::addColumn<Qt::Orientations>("axes");
    QTest::addColumn<QSizeF>("content");
    QTest::addColumn<std::optional<Bounce::Bounds>>("expected");

    const QSizeF view(300, 200);
    // An empty optional means that the Flickable keeps its own settings, unlike still, which
    // actively stops it.
    const std::optional<Bounce::Bounds> own;
    // The first value goes to boundsBehavior and the second to boundsMovement, as the Flickable
    // test below confirms.
    const Bounce::Bounds bounce {Bounce::DragAndOvershootBounds, Bounce::FollowBoundsBehavior};
    const Bounce::Bounds still {Bounce::StopAtBounds, Bounce::StopAtBounds};
    const Qt::Orientations vertical = Qt::Vertical;
    const Qt::Orientations horizontal = Qt::Horizontal;
    const Qt::Orientations both = Qt::Vertical | Qt::Horizontal;
    // clang-format off
    QTest::newRow("automatic keeps the flickable's own") << BounceType::Automatic << vertical << QSizeF(300, 900) << own;
    QTest::newRow("always, content fits") << BounceType::Always << vertical << QSizeF(300, 50) << std::optional(bounce);
    QTest::newRow("always, content larger") << BounceType::Always << vertical << QSizeF(300, 900) << std::optional(bounce);
    // This row and the next fix the boundary: 201 in a 200-high view bounces and exactly 200 does
    // not.
    QTest::newRow("based on size, taller") << BounceType::BasedOnSize << vertical << QSizeF(300, 201) << std::optional(bounce);
    QTest::newRow("based on size, same height") << BounceType::BasedOnSize << vertical << QSizeF(300, 200) << std::optional(still);
    QTest::newRow("based on size, shorter") << BounceType::BasedOnSize << vertical << QSizeF(300, 10) << std::optional(still);
    // Only the chosen axes count: 900 is wider than 300, but the vertical axis sees 10 against
    // 200.
    QTest::newRow("based on size, only wider, vertical axis") << BounceType::BasedOnSize << vertical << QSizeF(900, 10) << std::optional(still);
    QTest::newRow("based on size, wider, horizontal axis") << BounceType::BasedOnSize << horizontal << QSizeF(900, 10) << std::optional(bounce);
    QTest::newRow("based on size, taller, horizontal axis") << BounceType::BasedOnSize << horizontal << QSizeF(300, 900) << std::optional(still);
    // One overflowing axis is enough: the width fits exactly, the height does not.
    QTest::newRow("based on size, either axis") << BounceType::BasedOnSize << both << QSizeF(300, 900) << std::optional(bounce);
    QTest::newRow("no axes changes nothing") << BounceType::Always << Qt::Orientations() << QSizeF(300, 900) << own;
    // clang-format on
}

void TestEffects::scrollBounceMapping()
{
    QFETCH(BounceType, type);
    QFETCH(Qt::Orientations, axes);
    QFETCH(QSizeF, content);
    QFETCH(std::optional<Bounce::Bounds>, expected);
    // The view size the content sizes in the rows are chosen against.
    QCOMPARE(Bounce::boundsFor(type, axes, content, QSizeF(300, 200)), expected);
}

void TestEffects::scrollBounceRawValues()
{
    QCOMPARE(Bounce::fromRawValue(0), std::optional(BounceType::Automatic));
    QCOMPARE(Bounce::fromRawValue(1), std::optional(BounceType::Always));
    QCOMPARE(Bounce::fromRawValue(2), std::optional(BounceType::BasedOnSize));
    // Both neighbours of the valid range 0 to 2, and one value far outside it.
    for (int raw : {-1, 3, 42})
        QVERIFY(!Bounce::fromRawValue(raw));

    // A raw value without a case leaves the behaviour as it was.
    Bounce helper;
    // Always is 1, so a fallback to Automatic, which is 0, would show up below.
    helper.setBounceBehaviorType(BounceType::Always);
    // Has to come before the write that warns. The test also fails if the warning never appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("raw value 7")));
    helper.setProperty("bounceBehaviorType", 7);
    QCOMPARE(helper.bounceBehaviorType(), BounceType::Always);
}

void TestEffects::scrollBounceOnAFlickable()
{
    // A list in a 200-high view: bounces only while its content is taller,
    // following the content as it grows and shrinks; Automatic gives the
    // Flickable its own setting back. The constants must be Flickable's.
    QQmlEngine engine;
    // DragOverBounds is used by neither the bouncing nor the still pair, so finding it again later
    // proves that the declared value was restored.
    auto window = load(engine, R"(
Window {
    width: 300; height: 200
    readonly property int stopAtBounds: Flickable.StopAtBounds
    readonly property int dragAndOvershoot: Flickable.DragAndOvershootBounds
    readonly property int followBounds: Flickable.FollowBoundsBehavior
    Flickable {
        objectName: "list"
        width: 300
        height: 200
        contentHeight: 50
        boundsBehavior: Flickable.DragOverBounds
        CompatibleScrollBounceBehavior {
            objectName: "bounce"
            bounceBehaviorType: CompatibleScrollBounceBehavior.BasedOnSize
        }
    }
})");
    QVERIFY(window);
    // The C++ constants are compared with the values QML itself reports, since they are written to
    // the Flickable's properties as they stand.
    QCOMPARE(window->property("stopAtBounds").toInt(), Bounce::StopAtBounds);
    QCOMPARE(window->property("dragAndOvershoot").toInt(), Bounce::DragAndOvershootBounds);
    QCOMPARE(window->property("followBounds").toInt(), Bounce::FollowBoundsBehavior);

    auto *list = window->findChild<QQuickItem *>(QStringLiteral("list"));
    auto *bounce = window->findChild<Bounce *>(QStringLiteral("bounce"));
    QVERIFY(list && bounce);
    // The QML names no target; declaring the helper inside the Flickable is enough.
    QCOMPARE(bounce->target(), list);
    QCOMPARE(list->property("boundsBehavior").toInt(), Bounce::StopAtBounds);
    QCOMPARE(list->property("boundsMovement").toInt(), Bounce::StopAtBounds);
    QVERIFY(!bounce->bounces());

    // Attached after the first state has settled, so it counts only the two changes below: on when
    // 900 exceeds 200, off when the view reaches 1000.
    QSignalSpy changes(bounce, &Bounce::bouncesChanged);
    list->setProperty("contentHeight", 900);
    QCOMPARE(list->property("boundsBehavior").toInt(), Bounce::DragAndOvershootBounds);
    QCOMPARE(list->property("boundsMovement").toInt(), Bounce::FollowBoundsBehavior);
    QVERIFY(bounce->bounces());
    // The view grows past its content: it stops bouncing.
    list->setHeight(1000);
    QCOMPARE(list->property("boundsBehavior").toInt(), Bounce::StopAtBounds);
    QCOMPARE(changes.count(), 2);

    bounce->setBounceBehaviorType(BounceType::Automatic);
    QCOMPARE(list->property("boundsBehavior").toInt(), 1); // DragOverBounds, as declared
    bounce->setBounceBehaviorType(BounceType::Always);
    QCOMPARE(list->property("boundsBehavior").toInt(), Bounce::DragAndOvershootBounds);
    // With no axes even Always hands the declared setting back.
    bounce->setAxes({});
    QCOMPARE(list->property("boundsBehavior").toInt(), 1);
}

// The moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
PLOQ_TEST_MAIN_WITH_SERVICES(TestEffects)
#include "tst_effects.moc"
