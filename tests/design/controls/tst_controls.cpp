// The styled controls: where menus and popovers open, that popovers and modal
// surfaces keep input from what lies beneath, where focus goes when they
// close, the alert's roles and text that shrinks before it elides.
#include "design/controls/surfaceplacement.h"
#include "installedservices.h"
#include "testmain.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

// Checks a placement calculation with plain numbers, then loads QML scenes into real windows and
// drives them with synthetic mouse, wheel and key events. Each window test follows one path:
// load() builds the scene, the test waits until the window is exposed, finds objects by
// objectName, opens a surface through its QML method, and reads the result back from properties.
// The scenes count clicks and signals in window properties, so C++ needs no handlers of its own.
// All scenes share one QML engine, while each test owns its window. Opening and closing take time,
// so those states are polled before anything that depends on them is checked.
Q_IMPORT_QML_PLUGIN(Ploq_DesignPlugin)

namespace {

// QTest has no keyClicks() for a QWindow: one key click per character.
void typeText(QWindow *window, const QString &text)
{
    // toLatin1() gives 0 for a character outside Latin-1, so this helper suits only Latin-1 text.
    // The key goes to the window, which passes it to whichever item has the active focus; that is
    // what makes typing a test of focus.
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// Walks the visual tree, not the QObject tree, so it also reaches list delegates and the contents
// of an open popup. Hidden items are found too. The result is null if the name is absent, and
// callers mostly use it unchecked.
QQuickItem *find(QQuickWindow *window, const QString &name)
{
    // The list serves as a stack: takeLast() takes the child appended last, so later siblings are
    // searched before earlier ones. With duplicate names the match nearest the end wins.
    QList<QQuickItem *> stack {window->contentItem()};
    while (!stack.isEmpty()) {
        QQuickItem *item = stack.takeLast();
        if (item->objectName() == name)
            return item;
        stack.append(item->childItems());
    }
    return nullptr;
}

QPoint centreOf(QQuickItem *item)
{
    // Scene coordinates equal window coordinates here, which is what QTest::mouseClick() expects.
    // An item at 20,20 of size 120 x 30 would give 80,35.
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// A window with a button, a text field and a scrolling list under whatever
// surface the test opens; each counts what reaches it.
const QByteArray Beneath = R"(
    Window {
        id: win
        width: 480; height: 360; visible: true
        property int underClicks: 0
        AppButton {
            objectName: "under"; x: 20; y: 20; width: 120; text: "Under"
            onClicked: win.underClicks++
        }
        AppTextField { objectName: "underField"; x: 20; y: 70; width: 200; focus: true }
        ListView {
            objectName: "underList"; x: 260; y: 20; width: 200; height: 200; clip: true
            model: 100
            delegate: AppText { required property int index; text: "Row " + index; height: 24 }
        }
)";

} // namespace

// QTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending.
class TestControls : public QObject
{
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void placementBeside_data();
    void placementBeside();
    void outsideClickOnlyCloses_data();
    void outsideClickOnlyCloses();
    void menuOnTheLastRowStaysInside_data();
    void menuOnTheLastRowStaysInside();
    void sheetHoldsInputAndGivesFocusBack();
    void alertRoles_data();
    void alertRoles();
    void textShrinksBeforeEliding();

private:
    std::unique_ptr<QQuickWindow> load(const QByteArray &qml);
    // Outlives every window, because the windows are held by local variables of the test slots.
    // QML objects must not outlast the engine that created them.
    QQmlEngine m_engine;
};

// Prepends the imports, so callers pass only the body of the document. Returns null when the QML
// does not compile or its root is not a window; the QVERIFY that follows in each caller then ends
// the test.
std::unique_ptr<QQuickWindow> TestControls::load(const QByteArray &qml)
{
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick\nimport QtQuick.Window\nimport Ploq.Design\n" + qml, QUrl());
    std::unique_ptr<QObject> obj(component.create());
    if (!obj)
        qWarning() << component.errorString();
    // Ownership moves only if the cast succeeds. Otherwise obj still holds the object and deletes
    // it on return, and the caller receives null.
    auto *window = qobject_cast<QQuickWindow *>(obj.get());
    if (window)
        obj.release();
    return std::unique_ptr<QQuickWindow>(window);
}

void TestControls::placement_data()
{
    QTest::addColumn<QRectF>("anchor");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QPointF>("expected");
    // Window 400 x 300, gap 4, margin 8.
    QTest::newRow("room below") << QRectF(50, 50, 30, 20) << QSizeF(100, 80) << int(Qt::AlignLeft) << QPointF(50, 74);
    // Below, the surface would start at 250 + 20 + 4 = 274 and end at 354, past the limit of 300 -
    // 8 = 292. Above, it starts at 250 - 4 - 80 = 166.
    QTest::newRow("last row flips above")
        << QRectF(50, 250, 30, 20) << QSizeF(100, 80) << int(Qt::AlignLeft) << QPointF(50, 166);
    // Starting at the anchor's left edge it would end at 350 + 100 = 450, so x moves back to 400 -
    // 8 - 100 = 292. The vertical position is unaffected.
    QTest::newRow("right edge shifts left")
        << QRectF(350, 50, 30, 20) << QSizeF(100, 80) << int(Qt::AlignLeft) << QPointF(292, 74);
    // The right edges line up: 200 + 30 - 100 = 130.
    QTest::newRow("aligned to the end") << QRectF(200, 50, 30, 20) << QSizeF(100, 80) << int(Qt::AlignRight)
                                        << QPointF(130, 74);
    // The same sum gives 10 + 30 - 100 = -60, which is raised to the margin of 8.
    QTest::newRow("end-aligned at the left edge")
        << QRectF(10, 50, 30, 20) << QSizeF(100, 80) << int(Qt::AlignRight) << QPointF(8, 74);
    // The anchor's middle is at 215, and half the surface's width is 50, hence 165.
    QTest::newRow("centred") << QRectF(200, 50, 30, 20) << QSizeF(100, 80) << int(Qt::AlignHCenter) << QPointF(165, 74);
    QTest::newRow("centred at the right edge")
        << QRectF(360, 50, 30, 20) << QSizeF(100, 80) << int(Qt::AlignHCenter) << QPointF(292, 74);
    // 500 exceeds the 384 left between the margins, so both edges cannot be kept. The left margin
    // wins and the surface runs out on the right.
    QTest::newRow("wider than the window")
        << QRectF(50, 50, 30, 20) << QSizeF(500, 80) << int(Qt::AlignLeft) << QPointF(8, 74);
    // There are 200 - 4 - 8 = 188 pixels above and 292 - 224 = 68 below, both short of 250. The
    // side above is chosen, and 200 - 4 - 250 = -54 is raised to 8, so the surface covers the
    // anchor.
    QTest::newRow("fits nowhere, more room above")
        << QRectF(50, 200, 30, 20) << QSizeF(100, 250) << int(Qt::AlignLeft) << QPointF(50, 8);
    // Here 208 pixels are free below and 48 above. Starting at 84 the surface would end at 334, so
    // it is pushed up to 292 - 250 = 42, again over the anchor.
    QTest::newRow("fits nowhere, more room below")
        << QRectF(50, 60, 30, 20) << QSizeF(100, 250) << int(Qt::AlignLeft) << QPointF(50, 42);
}

void TestControls::placement()
{
    QFETCH(QRectF, anchor);
    QFETCH(QSizeF, size);
    QFETCH(int, alignment);
    QFETCH(QPointF, expected);
    const QPointF p = SurfacePlacement::place(anchor, size, QSizeF(400, 300), 4, 8, alignment);
    QCOMPARE(p, expected);
    // Whatever the case, a surface that fits the window lies inside it.
    if (size.width() <= 384 && size.height() <= 284)
        QVERIFY(QRectF(p, size).adjusted(-8, -8, 8, 8).intersected(QRectF(0, 0, 400, 300))
                == QRectF(p, size).adjusted(-8, -8, 8, 8));
}

void TestControls::placementBeside_data()
{
    QTest::addColumn<QRectF>("anchor");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QPointF>("expected");
    // Window 400 x 300, gap 8, margin 8.
    QTest::newRow("after, centred") << QRectF(50, 100, 20, 20) << QSizeF(100, 60) << QPointF(78, 80);
    // After the anchor the surface would span 358 to 458, so it goes before it: 330 - 8 - 100 =
    // 222. The vertical centre stays level with the anchor's: 110 - 30 = 80.
    QTest::newRow("before at the right edge") << QRectF(330, 100, 20, 20) << QSizeF(100, 60) << QPointF(222, 80);
    // Centring gives 20 - 100 = -80, raised to the margin. In the next row it gives 280 - 100 =
    // 180, which would end at 380, so y becomes 292 - 200 = 92.
    QTest::newRow("tall list moved down") << QRectF(50, 10, 20, 20) << QSizeF(100, 200) << QPointF(78, 8);
    QTest::newRow("tall list moved up") << QRectF(50, 270, 20, 20) << QSizeF(100, 200) << QPointF(78, 92);
    // After it would end at 458 and before it would start at -58. The result is the rightmost
    // place inside the margin, 392 - 200 = 192, even though that covers part of the anchor.
    QTest::newRow("no room on either side") << QRectF(150, 100, 100, 20) << QSizeF(200, 60) << QPointF(192, 80);
}

void TestControls::placementBeside()
{
    QFETCH(QRectF, anchor);
    QFETCH(QSizeF, size);
    QFETCH(QPointF, expected);
    QCOMPARE(SurfacePlacement::placeBeside(anchor, size, QSizeF(400, 300), 8, 8), expected);
}

void TestControls::outsideClickOnlyCloses_data()
{
    QTest::addColumn<QByteArray>("surface");
    QTest::newRow("popover") << QByteArray(R"(PopoverSurface { objectName: "surface"
        contentItem: AppText { text: "Inside" } })");
    QTest::newRow("menu") << QByteArray(R"(AppMenu { objectName: "surface"
        AppMenuItem { text: "One" } AppMenuItem { text: "Two" } })");
}

void TestControls::outsideClickOnlyCloses()
{
    QFETCH(QByteArray, surface);
    // Beneath leaves its Window open on purpose: the opener and the surface are added as further
    // children, and the last brace closes it. The opener stands well away from the button at
    // 20,20, so the click on that button falls outside the surface.
    auto window
        = load(Beneath + "Item { objectName: \"opener\"; x: 300; y: 250; width: 40; height: 20 }\n" + surface + "\n}");
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // A popup is a QObject but not an item, so the visual walk in find() cannot return it;
    // findChild() searches the object tree instead.
    QObject *popup = window->findChild<QObject *>(QStringLiteral("surface"));
    QVERIFY(popup);
    QQuickItem *opener = find(window.get(), QStringLiteral("opener"));
    // The method is looked up by name and argument type at run time, and the result of the call is
    // ignored. A failed lookup shows up as a timeout on the next line.
    QMetaObject::invokeMethod(popup, "openFor", Q_ARG(QQuickItem *, opener));
    QTRY_VERIFY(popup->property("opened").toBool());

    QQuickItem *under = find(window.get(), QStringLiteral("under"));
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, centreOf(under));
    QTRY_VERIFY(!popup->property("visible").toBool());
    // The click closed the surface and went no further.
    QCOMPARE(window->property("underClicks").toInt(), 0);
    // The next click reaches the button again.
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, centreOf(under));
    // This second click matters as much as the first: it shows that the closed surface leaves
    // nothing behind that still swallows input.
    QTRY_COMPARE(window->property("underClicks").toInt(), 1);
}

void TestControls::menuOnTheLastRowStaysInside_data()
{
    QTest::addColumn<QByteArray>("surface");
    QTest::newRow("menu") << QByteArray(R"(AppMenu { objectName: "surface"
        AppMenuItem { text: "Rename" } AppMenuItem { text: "Export" } AppMenuItem { text: "Delete"; destructive: true } })");
    QTest::newRow("popover") << QByteArray(R"(PopoverSurface { objectName: "surface"
        contentItem: Item { implicitWidth: 220; implicitHeight: 140 } })");
}

void TestControls::menuOnTheLastRowStaysInside()
{
    QFETCH(QByteArray, surface);
    // A scrolled list whose last row sits at the window's bottom right.
    auto window = load(R"(
        Window {
            width: 400; height: 300; visible: true
            ListView {
                objectName: "list"; anchors.fill: parent; clip: true
                model: 40
                delegate: Item {
                    required property int index
                    width: ListView.view.width; height: 30
                    Item { objectName: "rowButton" + parent.index; anchors.right: parent.right; width: 24; height: 24 }
                }
            }
        )" + surface + "\n}");
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QQuickItem *list = find(window.get(), QStringLiteral("list"));
    // Forty rows of 30 pixels make 1200 in a window of 300, and ListView creates delegates only
    // around the visible part. The last row's button may therefore not exist until the list has
    // scrolled.
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    QQuickItem *last = nullptr;
    // The assignment sits inside the macro so that each poll searches again, and last holds the
    // item once it appears. Rows count from 0, so 39 is the last of 40.
    QTRY_VERIFY((last = find(window.get(), QStringLiteral("rowButton39"))) != nullptr);
    QObject *popup = window->findChild<QObject *>(QStringLiteral("surface"));
    QMetaObject::invokeMethod(popup, "openFor", Q_ARG(QQuickItem *, last));
    QTRY_VERIFY(popup->property("opened").toBool());
    // The popup object has no scene geometry of its own to map. Its background is a child of the
    // item that carries the whole surface, so that parent gives the rectangle to measure.
    auto *item = qvariant_cast<QQuickItem *>(popup->property("background"))->parentItem();
    const QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    // At the end of the list the last row spans 270 to 300 and its button 270 to 294. Only 6
    // pixels remain below, so the surface has to open upwards.
    const QRectF anchor = last->mapRectToScene(QRectF(0, 0, last->width(), last->height()));
    QVERIFY2(QRectF(0, 0, window->width(), window->height()).contains(shown),
             qPrintable(QStringLiteral("surface at %1,%2 %3x%4")
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(shown.width())
                            .arg(shown.height())));
    // Above the row it belongs to, not over it.
    QVERIFY(shown.bottom() <= anchor.top());
}

void TestControls::sheetHoldsInputAndGivesFocusBack()
{
    auto window = load(Beneath + R"(
        ModalSheet {
            objectName: "sheet"
            initialFocusItem: sheetField
            contentItem: Column {
                AppTextField { id: sheetField; objectName: "sheetField"; width: 200 }
                AppButton { objectName: "done"; text: "Done" }
            }
        }
    })");
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QQuickItem *underField = find(window.get(), QStringLiteral("underField"));
    // The field must really hold the focus before the sheet opens, or the check at the end that it
    // comes back would prove nothing.
    QTRY_VERIFY(underField->hasActiveFocus());
    auto *list = find(window.get(), QStringLiteral("underList"));
    QObject *sheet = window->findChild<QObject *>(QStringLiteral("sheet"));
    QMetaObject::invokeMethod(sheet, "open");
    QTRY_VERIFY(sheet->property("opened").toBool());

    // Looked up only after the sheet is open, because its contents are then part of the window's
    // visual tree, where find() searches.
    QQuickItem *sheetField = find(window.get(), QStringLiteral("sheetField"));
    QTRY_VERIFY(sheetField->hasActiveFocus());
    typeText(window.get(), QStringLiteral("abc"));
    QCOMPARE(sheetField->property("text").toString(), QStringLiteral("abc"));
    // The keys were sent to the window, not to a field, so an empty field beneath shows that the
    // sheet kept the focus for every one of them.
    QCOMPARE(underField->property("text").toString(), QString());

    // Clicks and wheel turns beneath the sheet go nowhere.
    QQuickItem *under = find(window.get(), QStringLiteral("under"));
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, centreOf(under));
    const QPointF listPoint = centreOf(list);
    // An angle delta of -360 is three wheel notches of 120 towards the end of the list. The list
    // starts at 0 and has 100 rows, so a leaked event would have room to scroll it.
    QWheelEvent wheel(listPoint, window->mapToGlobal(listPoint), QPoint(), QPoint(0, -360), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window.get(), &wheel);
    // Unlike the popover and the menu, the sheet must stay open after a click outside it.
    QTRY_VERIFY(sheet->property("opened").toBool());
    QCOMPARE(window->property("underClicks").toInt(), 0);
    QCOMPARE(list->property("contentY").toReal(), 0.0);

    // Escape closes it and the focus goes back to the field it came from.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!sheet->property("visible").toBool());
    QTRY_VERIFY(underField->hasActiveFocus());
    typeText(window.get(), QStringLiteral("x"));
    // The text is exactly "x": the focus works for typing again, and nothing typed into the sheet
    // arrived late.
    QCOMPARE(underField->property("text").toString(), QStringLiteral("x"));
}

void TestControls::alertRoles_data()
{
    QTest::addColumn<bool>("destructive");
    QTest::addColumn<QString>("cancelText");
    QTest::addColumn<QString>("focused");
    // Name of the Theme colour expected behind the confirm button. It is pasted into the QML, so
    // the test compares against the theme itself and no colour value is repeated here.
    QTest::addColumn<QString>("fill");
    QTest::newRow("destructive") << true << QStringLiteral("Cancel") << QStringLiteral("alertCancelButton")
                                 << QStringLiteral("systemRed");
    QTest::newRow("confirmation") << false << QStringLiteral("Cancel") << QStringLiteral("alertConfirmButton")
                                  << QStringLiteral("olympicBlueColor");
    QTest::newRow("single button") << false << QString() << QStringLiteral("alertConfirmButton")
                                   << QStringLiteral("olympicBlueColor");
}

void TestControls::alertRoles()
{
    QFETCH(bool, destructive);
    QFETCH(QString, cancelText);
    QFETCH(QString, focused);
    QFETCH(QString, fill);
    // The arg() call applies only to the second literal, not to Beneath, and fills its three
    // places in a single pass. The handlers use the id win declared in Beneath.
    auto window = load(Beneath
                       + QStringLiteral(R"(
        property int confirmations: 0
        property int cancellations: 0
        property color expectedFill: Theme.%1
        AppAlert {
            objectName: "alert"
            title: "Delete Chat"
            message: "This cannot be undone."
            confirmText: "Delete"
            cancelText: "%2"
            destructive: %3
            onConfirmed: win.confirmations++
            onCancelled: win.cancellations++
        }
    })")
                             .arg(fill, cancelText, destructive ? QStringLiteral("true") : QStringLiteral("false"))
                             .toUtf8());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QObject *alert = window->findChild<QObject *>(QStringLiteral("alert"));
    QMetaObject::invokeMethod(alert, "open");
    QTRY_VERIFY(alert->property("opened").toBool());

    QQuickItem *confirm = find(window.get(), QStringLiteral("alertConfirmButton"));
    QQuickItem *cancel = find(window.get(), QStringLiteral("alertCancelButton"));
    // The cancel button exists in all rows and is merely hidden when its text is empty, so find()
    // returns it even for the single button alert.
    QCOMPARE(cancel->isVisible(), !cancelText.isEmpty());
    auto *background = qvariant_cast<QQuickItem *>(confirm->property("background"));
    QCOMPARE(background->property("color").value<QColor>(), window->property("expectedFill").value<QColor>());
    QTRY_VERIFY(find(window.get(), focused)->hasActiveFocus());

    // Return presses the focused button: Cancel for a destructive choice.
    QTest::keyClick(window.get(), Qt::Key_Return);
    QTRY_VERIFY(!alert->property("visible").toBool());
    // Both counters are checked, so a key press that set off both signals, or the wrong one, fails
    // in each row.
    QCOMPARE(window->property("confirmations").toInt(), focused == QLatin1String("alertConfirmButton") ? 1 : 0);
    QCOMPARE(window->property("cancellations").toInt(), focused == QLatin1String("alertCancelButton") ? 1 : 0);
    QTRY_VERIFY(find(window.get(), QStringLiteral("underField"))->hasActiveFocus());
}

void TestControls::textShrinksBeforeEliding()
{
    // The first text has no width set and gives the natural width; the others take theirs as a
    // share of it through parent.children[0]. It must therefore stay the first child. This keeps
    // the ratios right whatever font is installed.
    auto window = load(R"(
        Window {
            width: 400; height: 200; visible: true
            AppText { objectName: "natural"; textStyle: AppText.Title2; text: "Datenschutz und Nutzung" }
            AppText {
                objectName: "fits"; y: 40; textStyle: AppText.Title2; minimumScale: 0.7; elide: Text.ElideRight
                width: 0.85 * parent.children[0].implicitWidth; text: parent.children[0].text
            }
            AppText {
                objectName: "cut"; y: 80; textStyle: AppText.Title2; minimumScale: 0.7; elide: Text.ElideRight
                width: 0.5 * parent.children[0].implicitWidth; text: parent.children[0].text
            }
            AppText {
                objectName: "plain"; y: 120; textStyle: AppText.Title2; elide: Text.ElideRight
                width: 0.85 * parent.children[0].implicitWidth; text: parent.children[0].text
            }
        }
    )");
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QQuickItem *fits = find(window.get(), QStringLiteral("fits"));
    QQuickItem *cut = find(window.get(), QStringLiteral("cut"));
    QQuickItem *plain = find(window.get(), QStringLiteral("plain"));
    // 85 % of the width: shrunk, whole.
    QTRY_VERIFY(!fits->property("truncated").toBool());
    // The line is whole and yet no wider than 0.85 of its natural width, so it must have been
    // drawn smaller. That is possible because 0.85 is above the minimum scale of 0.7.
    QVERIFY(fits->property("contentWidth").toReal() <= fits->width());
    // Without a minimum scale the same line is cut.
    QVERIFY(plain->property("truncated").toBool());
    // Half the width is below 0.7: the line is cut after shrinking.
    QVERIFY(cut->property("truncated").toBool());
    QCOMPARE(fits->property("font").value<QFont>().pixelSize(), 20);
}

// The class with Q_OBJECT is declared in a .cpp file, so the moc file has to be included below it,
// after the full declaration.
PLOQ_TEST_MAIN_WITH_SERVICES(TestControls)
#include "tst_controls.moc"
