// A real screen's scroll view in the real window, offscreen: it stays put
// while its content fits and springs past its ends once the content is taller.
#include "common/settings.h"
#include "design/effects/compatiblescrollbouncebehavior.h"
#include "navigation/navigationstate.h"
#include "shell/app/ploqapplication.h"
#include "shell/root/mainappview.h"
#include "testmain.h"
#include "writing/humanizer/aihumanizerviewmodel.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QWheelEvent>

namespace {
// Searches breadth first, starting with the root itself, so the match nearest the root wins.
// Visibility is not checked; the result is null when no item has the name.
QQuickItem *find(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> pending {root};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (item->objectName() == name)
            return item;
        pending.append(item->childItems());
    }
    return nullptr;
}

// Numbers paragraphs from 1 and puts a blank line between them, so a count of 2 gives two
// paragraphs and one separator.
QString paragraphs(int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list.append(QStringLiteral("Paragraph %1 of the humanized text, long enough to wrap once or twice inside the "
                                   "output box of the humanizer screen.")
                        .arg(i));
    return list.join(QStringLiteral("\n\n"));
}
}

class TestScreenBounce : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void humanizerOutputBouncesOnlyWhenTaller_data();
    void humanizerOutputBouncesOnlyWhenTaller();

private:
    // Scrolls the view up by `distance` with a touchpad gesture at its top end
    // and reports how far its content went past the top.
    qreal touchpadOvershoot(QQuickItem *view, qreal distance);

    // Declared before m_app so that it is destroyed after it: the application's store folder
    // outlives the application.
    QTemporaryDir m_dir;
    std::unique_ptr<PloqApplication> m_app;
};

void TestScreenBounce::initTestCase()
{
    // These values are written and synced before the application is created, so it finds them when
    // it starts. They mark the rating popup and disclaimer as already shown and keep the storage
    // host on the loopback interface.
    Settings settings;
    settings.setValue(Settings::StorageHost, QStringLiteral("http://127.0.0.1:9"));
    settings.setValue(Settings::RatingPopupShown, true);
    settings.setValue(Settings::HasShownDisclaimer, true);
    settings.sync();

    PloqApplication::Options options;
    options.storeFolder = m_dir.filePath(QStringLiteral("store"));
    options.singleInstance = false;
    m_app = std::make_unique<PloqApplication>(options);
    QVERIFY(m_app->start());
    m_app->mainAppView()->skipSplash();
    QVERIFY(QTest::qWaitForWindowExposed(m_app->window()));
    // A fixed size keeps text wrapping and the output's height predictable, which decides whether
    // a row's text fits.
    m_app->window()->resize(1250, 700);
    m_app->mainAppView()->navigation()->setSelectedTab(NavigationState::SideBarType::AIHumanizer);
    // The output item may appear only some event-loop turns after the tab change, so its lookup is
    // repeated until it succeeds.
    QTRY_VERIFY(find(m_app->window()->contentItem(), QStringLiteral("humanizedOutput")));
}

// Sends one begin event, ten updates and one end event, and keeps the largest overshoot seen on
// the way. The peak has to be sampled during the gesture because the view may already have sprung
// back when it ends.
qreal TestScreenBounce::touchpadOvershoot(QQuickItem *view, qreal distance)
{
    QQuickWindow *window = view->window();
    // Wheel events go to the window, so the point is given in scene coordinates: centred across
    // the view and 10 pixels below its top edge.
    const QPointF at = view->mapToScene(QPointF(view->width() / 2, 10));
    qreal overshoot = 0;
    const int steps = 10;
    for (int i = 0; i <= steps + 1; ++i) {
        const Qt::ScrollPhase phase = i == 0 ? Qt::ScrollBegin : i > steps ? Qt::ScrollEnd : Qt::ScrollUpdate;
        // Only updates carry movement. A distance of 200 gives ten deltas of 20; the begin and end
        // events have a delta of zero.
        const QPoint delta(0, phase == Qt::ScrollUpdate ? qRound(distance / steps) : 0);
        QWheelEvent event(at, window->mapToGlobal(at), delta, delta * 2, Qt::NoButton, Qt::NoModifier, phase, false,
                          Qt::MouseEventSynthesizedBySystem);
        QCoreApplication::sendEvent(window, &event);
        // Runs the event loop for about a frame, so the view can react before its overshoot is
        // read.
        QTest::qWait(16);
        // Overshoot past the top is negative, so it is negated: -12 counts as 12. Starting from 0
        // means a view that stays put, or goes past its bottom, reports exactly 0.
        overshoot = std::max(overshoot, -view->property("verticalOvershoot").toReal());
    }
    return overshoot;
}

// The rows share one application and run in this order; the last one relies on the tall text
// before it.
void TestScreenBounce::humanizerOutputBouncesOnlyWhenTaller_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taller");

    QTest::newRow("one line") << QStringLiteral("A short humanized answer.") << false;
    QTest::newRow("a few paragraphs") << paragraphs(2) << false;
    QTest::newRow("many paragraphs") << paragraphs(30) << true;
    // Shrinking again after a taller text stops the bounce once more.
    QTest::newRow("short after long") << QStringLiteral("Short again.") << false;
}

void TestScreenBounce::humanizerOutputBouncesOnlyWhenTaller()
{
    QFETCH(QString, text);
    QFETCH(bool, taller);

    AIHumanizerViewModel *humanizer = m_app->mainAppView()->aiHumanizerVM();
    humanizer->setHumanizedText(text);
    QQuickItem *output = find(m_app->window()->contentItem(), QStringLiteral("humanizedOutput"));
    QVERIFY(output);
    QTRY_VERIFY(output->isVisible() && output->height() > 100);
    // Confirms that the row's text really is taller or shorter than the view before its bounce is
    // judged. Polling gives the layout time to catch up with the new text.
    QTRY_COMPARE(output->property("contentHeight").toReal() > output->height(), taller);

    using Bounce = CompatibleScrollBounceBehavior;
    const int expected = taller ? Bounce::DragAndOvershootBounds : Bounce::StopAtBounds;
    QTRY_COMPARE(output->property("boundsBehavior").toInt(), expected);

    // A touchpad scroll up at the top end moves the content past it only
    // when taller.
    QTRY_VERIFY(!output->property("moving").toBool());
    // The view must be at rest here, or leftover movement would be counted as part of this
    // gesture.
    const qreal overshoot = touchpadOvershoot(output, 200);
    if (taller)
        QVERIFY2(overshoot > 0, qPrintable(QString::number(overshoot)));
    else
        QCOMPARE(overshoot, 0.0);
    // It springs back to the top.
    QTRY_VERIFY(!output->property("moving").toBool());
    QTRY_COMPARE(output->property("verticalOvershoot").toReal(), 0.0);
    // The top is originY, which need not be 0, so contentY is compared with it rather than with a
    // constant.
    QCOMPARE(output->property("contentY").toReal(), output->property("originY").toReal());
}

PLOQ_TEST_MAIN(TestScreenBounce)
#include "tst_screenbounce.moc"
