// The scroll pin's rules, and the reader that feeds it only from the user's
// own scrolling of a real Flickable.
#include "chat/scroll/chatscrollpin.h"
#include "chat/scroll/scrollactivityreader.h"
#include "installedservices.h"
#include "testmain.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <memory>

// Cases that need a real Flickable build their own window, pin and reader, place contentY from
// code, then move it with wheel events or between beginUserScroll() and endUserScroll(). A new pin
// is expected to start pinned, so a case that proves pinning has to see it unpinned first.
class TestScrollPin : public QObject
{
    Q_OBJECT

private:
    struct Scene
    {
        // Declared before the window so that it is destroyed after it: members go in reverse
        // order, and the QML objects need their engine while they are torn down.
        QQmlEngine engine;
        std::unique_ptr<QQuickWindow> window;
        QQuickItem *flick = nullptr;
    };
    // Gives null when the QML does not yield a window or the window is not exposed in time, so
    // callers check the result before using it.
    std::unique_ptr<Scene> makeScene()
    {
        auto s = std::make_unique<Scene>();
        QQmlComponent c(&s->engine);
        c.setData(R"(
import QtQuick
Window {
    width: 400; height: 300; visible: true
    Flickable {
        objectName: "flick"
        anchors.fill: parent
        contentHeight: 3000
        boundsBehavior: Flickable.StopAtBounds
    }
})",
                  QUrl());
        s->window.reset(qobject_cast<QQuickWindow *>(c.create()));
        if (!s->window)
            return nullptr;
        s->flick = s->window->findChild<QQuickItem *>(QStringLiteral("flick"));
        if (!QTest::qWaitForWindowExposed(s->window.get()))
            return nullptr;
        return s;
    }
    // The largest contentY: at the declared height of 300 it is 3000 - 300 = 2700. The distance
    // from the bottom is this value minus contentY.
    static qreal bottomY(QQuickItem *flick) { return 3000 - flick->height(); }
    // One wheel notch is 120, and a positive dy scrolls towards the top. The event is delivered at
    // once, but the Flickable may move over later frames, so callers poll for the effect.
    void wheel(Scene &s, int dy)
    {
        const QPointF pos(200, 150);
        QWheelEvent event(pos, s.window->mapToGlobal(pos), QPoint(), QPoint(0, dy), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(s.window.get(), &event);
    }

private slots:
    void rules_data()
    {
        QTest::addColumn<qreal>("distance");
        QTest::addColumn<qreal>("previous"); // < 0: no previous report
        QTest::addColumn<int>("decision");
        using D = ChatScrollPin::Decision;
        QTest::newRow("at the bottom") << 0.0 << -1.0 << int(D::Pin);
        QTest::newRow("within 8 while moving away") << 8.0 << 2.0 << int(D::Pin);
        // 8.6 - 8.0 is 0.6, more than half a point, and 8.6 is past 8. Unpinning takes both: the
        // row above fails the second condition and the row below the first.
        QTest::newRow("moving away past 8") << 8.6 << 8.0 << int(D::Unpin);
        QTest::newRow("half a point is not moving away") << 30.5 << 30.0 << int(D::Pin);
        QTest::newRow("moving back within 60") << 40.0 << 50.0 << int(D::Pin);
        QTest::newRow("first report within 60") << 59.0 << -1.0 << int(D::Pin);
        QTest::newRow("first report far away keeps") << 400.0 << -1.0 << int(D::Keep);
        QTest::newRow("far away, coming back keeps") << 300.0 << 400.0 << int(D::Keep);
        // The same 400 as the far first report, but the previous 300 shows a move away, which
        // turns Keep into Unpin.
        QTest::newRow("far away, moving away unpins") << 400.0 << 300.0 << int(D::Unpin);
    }
    void rules()
    {
        QFETCH(qreal, distance);
        QFETCH(qreal, previous);
        QFETCH(int, decision);
        // Only a negative value stands for no previous report; 0 is a real one, at the very
        // bottom.
        const std::optional<qreal> p = previous < 0 ? std::nullopt : std::optional<qreal>(previous);
        QCOMPARE(int(ChatScrollPin::decide(distance, p)), decision);
    }

    void pinToBottomScrollsNowNextTurnAndAfterEachDelayWhilePinned()
    {
        ChatScrollPin pin;
        QSignalSpy scrolls(&pin, &ChatScrollPin::scrollToBottomRequested);
        pin.setPinnedToBottom(false);
        pin.pinToBottom();
        QVERIFY(pin.isPinnedToBottom());
        QCOMPARE(scrolls.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(scrolls.size(), 2, 100); // next turn
        QTRY_COMPARE_WITH_TIMEOUT(scrolls.size(), 3, 400); // 0.15 s
        // The user scrolls away: the later re-pins do nothing.
        pin.setPinnedToBottom(false);
        // The wait has to outlast the delays still queued, or the unchanged count would prove
        // nothing.
        QTest::qWait(1100);
        QCOMPARE(scrolls.size(), 3);

        pin.contentGrew();
        QCOMPARE(scrolls.size(), 3);
        // Pinning alone requests no scroll and contentGrew() requests one at once, so the count
        // goes from 3 to exactly 4 without waiting.
        pin.setPinnedToBottom(true);
        pin.contentGrew();
        QCOMPARE(scrolls.size(), 4);
    }

    void programmaticScrollsNeverUnpin()
    {
        auto s = makeScene();
        QVERIFY(s);
        ChatScrollPin pin;
        ScrollActivityReader reader;
        reader.setPin(&pin);
        reader.setFlickable(s->flick);
        // At a height of 300 these three positions are 0, 2600 and 2650 from the bottom. Had the
        // reader reported them, the steps away would have unpinned.
        s->flick->setProperty("contentY", bottomY(s->flick));
        s->flick->setProperty("contentY", 100);
        s->flick->setProperty("contentY", 50);
        QVERIFY(pin.isPinnedToBottom());
        QVERIFY(!reader.isUserScrolling());
    }

    void wheelAwayFromTheBottomUnpinsAndBackPins()
    {
        auto s = makeScene();
        QVERIFY(s);
        ChatScrollPin pin;
        ScrollActivityReader reader;
        reader.setPin(&pin);
        reader.setFlickable(s->flick);
        s->flick->setProperty("contentY", bottomY(s->flick));

        wheel(*s, 120);
        // The second notch is sent only once the first has visibly moved the list.
        QTRY_VERIFY(s->flick->property("contentY").toReal() < bottomY(s->flick));
        wheel(*s, 120);
        QTRY_VERIFY(!pin.isPinnedToBottom());
        QVERIFY(reader.isUserScrolling());
        // After the gesture and its settle time, the program's scrolls are not
        // the user's: they leave the pin alone.
        QTRY_VERIFY_WITH_TIMEOUT(!reader.isUserScrolling(), 1000);
        s->flick->setProperty("contentY", bottomY(s->flick));
        QVERIFY(!pin.isPinnedToBottom());

        // A key or scroll-bar scroll that ends at the bottom pins again.
        s->flick->setProperty("contentY", 0);
        reader.beginUserScroll();
        // A distance of 4 is within 8, which pins whatever the previous distance was.
        s->flick->setProperty("contentY", bottomY(s->flick) - 4);
        reader.endUserScroll();
        QVERIFY(pin.isPinnedToBottom());

        // A page up from the bottom moves away from it: unpinned.
        QTRY_VERIFY_WITH_TIMEOUT(!reader.isUserScrolling(), 1000);
        // Set after the settle time, so this jump is not the user's. The page up then goes from 0
        // to 300 away, a growing distance past 8, which unpins.
        s->flick->setProperty("contentY", bottomY(s->flick));
        reader.beginUserScroll();
        s->flick->setProperty("contentY", bottomY(s->flick) - 300);
        reader.endUserScroll();
        QVERIFY(!pin.isPinnedToBottom());
    }

    void boundsChangesDuringTheSettleTimeStillReport()
    {
        auto s = makeScene();
        QVERIFY(s);
        ChatScrollPin pin;
        // Unpinned at the start, and still 2200 from the bottom at contentY 500, so the pin seen
        // below must come from the move made after endUserScroll().
        pin.setPinnedToBottom(false);
        ScrollActivityReader reader;
        reader.setPin(&pin);
        reader.setFlickable(s->flick);
        reader.beginUserScroll();
        s->flick->setProperty("contentY", 500);
        reader.endUserScroll();
        QVERIFY(reader.isUserScrolling());
        // Within 0.2 s of the end, a move to the bottom still counts.
        s->flick->setProperty("contentY", bottomY(s->flick));
        QVERIFY(pin.isPinnedToBottom());
        QTRY_VERIFY_WITH_TIMEOUT(!reader.isUserScrolling(), 1000);
    }
};

PLOQ_TEST_MAIN_WITH_FORMATTING(TestScrollPin)
#include "tst_scrollpin.moc"
