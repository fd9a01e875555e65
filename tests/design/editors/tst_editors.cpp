// The prompt editors, the edit sheet and the hover tool tips in real windows,
// driven with key and input-method events.
#include "design/editors/characterlimit.h"
#include "design/tooltips/tooltipdwell.h"
#include "installedservices.h"
#include "testmain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

// Runs the prompt editor, the edit sheet and the tool tip in windows built from QML strings, with
// the text limit and the dwell timing also tested directly in C++. Each test asks load() for its
// own Scene, an engine plus an exposed window, then types through the window and compares both the
// text shown and the text reported. Focus comes first in the typing tests, since keys reach only
// the item that has it. Where something must not happen, the tests wait a fixed time or make the
// delay far longer than the test, because polling would succeed at once.
Q_IMPORT_QML_PLUGIN(Ploq_DesignPlugin)

static void typeText(QWindow *window, const QString &text)
{
    // A line break is sent as Shift+Return, because plain Return submits the prompt or saves the
    // sheet. Other characters must be Latin-1, since toLatin1() gives 0 for the rest.
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(window, Qt::Key_Return, Qt::ShiftModifier);
        else
            QTest::keyClick(window, c.toLatin1());
    }
}

class TestEditors : public QObject
{
    Q_OBJECT

private:
    // Keeps a window together with its engine. Members are destroyed in reverse order, so the
    // window goes before the engine that its QML objects depend on; the two declarations must not
    // be swapped.
    struct Scene
    {
        QQmlEngine engine;
        std::unique_ptr<QQuickWindow> window;
        // Searches the QObject tree and returns only items, or null when there is no match. Plain
        // objects need findChild<QObject *>() instead.
        QQuickItem *find(const char *name) const { return window->findChild<QQuickItem *>(QLatin1String(name)); }
    };
    // Places the body inside an ApplicationWindow, so a body may also declare window properties.
    // Returns null if the QML fails to load or the window is not exposed in time, and callers must
    // check that first.
    std::unique_ptr<Scene> load(const QByteArray &body)
    {
        auto s = std::make_unique<Scene>();
        s->engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent c(&s->engine);
        c.setData("import QtQuick\nimport QtQuick.Controls.Basic\nimport Ploq.Design\n"
                  "ApplicationWindow { width: 700; height: 500; visible: true\n"
                      + body + "\n}",
                  QUrl());
        if (c.isError())
            qWarning() << c.errors();
        s->window.reset(qobject_cast<QQuickWindow *>(c.create()));
        if (!s->window || !QTest::qWaitForWindowExposed(s->window.get()))
            return nullptr;
        return s;
    }
    // The scene plays the editor's owner: it writes each reported edit back into text, and counts
    // submits in a window property that the tests read. Height follows implicitHeight, so the
    // editor can grow with its lines.
    static QByteArray chatEditor(bool disabled = false)
    {
        return QByteArray(R"(
    property int submits: 0
    CustomTextEditor {
        objectName: "editor"
        width: 500
        height: implicitHeight
        placeholder: "Enter your Prompt here..."
        isDisabled: )")
            + (disabled ? "true" : "false") + R"(
        onEdited: t => text = t
        onSubmitted: parent.Window.window.submits++
    })";
    }

private slots:
    // Every row starts by typing "ab". The composing text, if there is one, is added before the
    // key, and text is what the editor must hold after it.
    void keys_data()
    {
        QTest::addColumn<QString>("composing");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("submits");
        QTest::addColumn<QString>("text");
        QTest::newRow("Return submits, inserts nothing")
            << QString() << int(Qt::NoModifier) << 1 << QStringLiteral("ab");
        QTest::newRow("Enter submits") << QString() << int(Qt::KeypadModifier) << 1 << QStringLiteral("ab");
        QTest::newRow("Shift+Return breaks the line")
            << QString() << int(Qt::ShiftModifier) << 0 << QStringLiteral("ab\n");
        // While an input method is composing, Return belongs to the composition: "ni" is committed
        // after "ab", giving "abni", and nothing is submitted.
        QTest::newRow("Return ends a composition")
            << QStringLiteral("ni") << int(Qt::NoModifier) << 0 << QStringLiteral("abni");
    }
    void keys()
    {
        QFETCH(QString, composing);
        QFETCH(int, modifiers);
        QFETCH(int, submits);
        QFETCH(QString, text);
        auto s = load(chatEditor());
        QVERIFY(s);
        QQuickItem *area = s->find("promptTextArea");
        QTRY_VERIFY(area->hasActiveFocus()); // the editor takes the focus once by itself
        typeText(s->window.get(), QStringLiteral("ab"));
        if (!composing.isEmpty()) {
            // Sent straight to the text area and handled before sendEvent() returns, so the result
            // can be compared at once. Preedit text is shown but is not yet part of the area's
            // text.
            QInputMethodEvent preedit(composing, {});
            QGuiApplication::sendEvent(area, &preedit);
            QCOMPARE(area->property("preeditText").toString(), composing);
        }
        // Return and the keypad's Enter are different key codes, and a real Enter also carries the
        // keypad modifier, so the pair is reproduced here.
        const int key = modifiers == int(Qt::KeypadModifier) ? Qt::Key_Enter : Qt::Key_Return;
        QTest::keyClick(s->window.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(s->window->property("submits").toInt(), submits);
        // Read from the editor and not from the area: the text has gone out through onEdited and
        // come back through the binding in chatEditor().
        QCOMPARE(s->find("editor")->property("text").toString(), text);
        QVERIFY(area->property("preeditText").toString().isEmpty());
    }

    // Left alone, the caret stops blinking and stays lit where the cursor
    // is, so that the idle window draws nothing; typing wakes the blink,
    // and the lit caret follows the cursor.
    void theCaretRestsLitAndWakesOnTyping()
    {
        auto s = load(chatEditor());
        QVERIFY(s);
        // A text cursor is shown and blinks only in the active window, so activation is asked for
        // explicitly.
        s->window->requestActivate();
        QQuickItem *area = s->find("promptTextArea");
        QQuickItem *caret = s->find("restingCaret");
        QVERIFY(caret);
        QTRY_VERIFY(area->hasActiveFocus());
        typeText(s->window.get(), QStringLiteral("abc"));
        // Exactly one of the two carets may show. Right after typing it is the area's own cursor,
        // and the resting one has to be hidden.
        QVERIFY(!caret->isVisible());
        QVERIFY(area->property("cursorVisible").toBool());

        // Counts the frames presented during one full second. The event loop runs inside qWait(),
        // so a blink or animation still going on would be seen.
        const auto framesOverASecond = [&] {
            QSignalSpy frames(s->window.get(), &QQuickWindow::frameSwapped);
            QTest::qWait(1000);
            return frames.count();
        };
        QTRY_VERIFY_WITH_TIMEOUT(caret->isVisible(), 30000);
        // The expression is evaluated anew on each try, so this passes as soon as one whole second
        // goes by without a frame. A last frame drawn just as the caret came to rest does not fail
        // the test.
        QTRY_COMPARE_WITH_TIMEOUT(framesOverASecond(), 0, 10000);
        // The rectangles are compared without mapping, so the resting caret has to be placed in
        // the text area's own coordinates. The size check keeps two empty rectangles from counting
        // as a match.
        const auto atCursor = [&] {
            const QRectF cursor = area->property("cursorRectangle").toRectF();
            return cursor.width() > 0 && cursor.height() > 0
                && QRectF(caret->x(), caret->y(), caret->width(), caret->height()) == cursor;
        };
        QVERIFY(atCursor());
        // Lit, in the text's colour, on the window's pixels.
        const QImage shot = s->window->grabWindow();
        const QPointF middle = caret->mapToScene(QPointF(caret->width() / 2, caret->height() / 2));
        const QColor ink = area->property("color").value<QColor>();
        // Starts at the largest possible distance between two colours, 765, so the first pixel
        // looked at always replaces it.
        int nearest = 255 * 3;
        // A caret is only a pixel or so wide and its middle gets rounded, so five neighbouring
        // pixels are tried and the closest one counts.
        for (int dx = -2; dx <= 2; ++dx) {
            const QColor c = shot.pixelColor(middle.toPoint() + QPoint(dx, 0));
            nearest = std::min(nearest,
                               std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green())
                                   + std::abs(c.blue() - ink.blue()));
        }
        // The distance is the sum over three channels: 19 off in each makes 57 and passes, 20 in
        // each makes 60 and fails. That leaves room for edge smoothing but not for a missing caret
        // on a contrasting background.
        QVERIFY2(nearest < 60, qPrintable(QString::number(nearest)));

        const qreal restX = caret->x();
        QTest::keyClick(s->window.get(), 'd');
        QVERIFY(!caret->isVisible());
        QVERIFY(area->property("cursorVisible").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(caret->isVisible(), 30000);
        QVERIFY(atCursor());
        // Matching the cursor is not enough, as both might have stayed put; one more letter must
        // have moved the resting caret to the right.
        QVERIFY(caret->x() > restX);
        // Without the focus there is no caret.
        area->setFocus(false);
        QTRY_VERIFY(!area->hasActiveFocus());
        QVERIFY(!caret->isVisible());
    }

    // Each further line adds about 23.333 to the 66 of a single line: 89.333 for two and 112.667
    // for three. Growth stops there, so five lines expect the same height as three.
    void heightFollowsTheLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("height");
        QTest::newRow("empty") << QString() << 66.0;
        QTest::newRow("one line") << QStringLiteral("hello") << 66.0;
        QTest::newRow("two lines") << QStringLiteral("a\nb") << 89.333;
        QTest::newRow("three lines") << QStringLiteral("a\nb\nc") << 112.667;
        QTest::newRow("five lines") << QStringLiteral("a\nb\nc\nd\ne") << 112.667;
        QTest::newRow("spaces only") << QStringLiteral("   ") << 66.0;
    }
    void heightFollowsTheLines()
    {
        QFETCH(QString, text);
        QFETCH(qreal, height);
        auto s = load(chatEditor());
        QVERIFY(s);
        QQuickItem *editor = s->find("editor");
        editor->setProperty("text", text);
        // The expected values are rounded to three decimals, so both sides are compared as whole
        // thousandths: 89.3333 and 89.333 both become 89333.
        QTRY_COMPARE(qRound(editor->implicitHeight() * 1000), qRound(height * 1000));
        // Spaces hide the placeholder too: what counts is whether the text is empty, not whether
        // it is blank.
        QCOMPARE(s->find("placeholder")->isVisible(), text.isEmpty());
    }

    void disabledEditorTakesNoFocusUntilEnabled()
    {
        auto s = load(chatEditor(true));
        QVERIFY(s);
        QQuickItem *editor = s->find("editor");
        QQuickItem *area = s->find("promptTextArea");
        // A fixed wait, because there is no event to wait for. Polling for the absence of focus
        // would pass before the editor had any chance to take it.
        QTest::qWait(100);
        QVERIFY(!area->hasActiveFocus());
        typeText(s->window.get(), QStringLiteral("x"));
        QCOMPARE(editor->property("text").toString(), QString());

        editor->setProperty("isDisabled", false);
        QTRY_VERIFY(area->hasActiveFocus());
        // Only once: focus taken elsewhere stays there on the next change.
        area->setFocus(false);
        QVERIFY(!area->hasActiveFocus());
        // Disabling and enabling again repeats the change that gave the focus above. This time the
        // area must be left alone, since the automatic focus has been used up.
        editor->setProperty("isDisabled", true);
        editor->setProperty("isDisabled", false);
        QTest::qWait(100);
        QVERIFY(!area->hasActiveFocus());
    }

    // The placeholder stands where the first typed line appears: the text
    // does not jump on the first keystroke.
    void placeholderSitsOnTheFirstLine()
    {
        auto s = load(chatEditor());
        QVERIFY(s);
        QQuickItem *editor = s->find("editor");
        QQuickItem *placeholder = s->find("placeholder");
        QQuickItem *area = s->find("promptTextArea");
        QTRY_VERIFY(area->hasActiveFocus());
        QVERIFY(placeholder->isVisible());
        // Measured before typing, while the placeholder is still laid out and visible. Both
        // middles are mapped into the editor, because the two items have different parents or
        // offsets that would make their raw y values useless.
        const qreal placeholderMiddle = placeholder->mapToItem(editor, QPointF(0, placeholder->height() / 2)).y();
        typeText(s->window.get(), QStringLiteral("x"));
        QTRY_VERIFY(!placeholder->isVisible());
        const QRectF cursor = area->property("cursorRectangle").toRectF();
        const qreal lineMiddle = area->mapToItem(editor, QPointF(0, cursor.center().y())).y();
        // Up to 2 pixels of difference are allowed, since the heights of the label and the cursor
        // need not be equal.
        QVERIFY2(std::abs(placeholderMiddle - lineMiddle) < 2.0,
                 qPrintable(QStringLiteral("placeholder %1, line %2").arg(placeholderMiddle).arg(lineMiddle)));
    }

    // The count column is that of the text as typed, before any cutting, so it may exceed the
    // limit of 5: "abcdefg" counts 7 and keeps 5.
    void editSheetLimitCountsGraphemes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("count");
        // Four emoji tied by three zero-width joiners, which form one grapheme but take 11 UTF-16
        // units. A limit that went by QString::size() would cut it to pieces.
        const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");
        QTest::newRow("within") << QStringLiteral("abc") << QStringLiteral("abc") << 3;
        QTest::newRow("cut") << QStringLiteral("abcdefg") << QStringLiteral("abcde") << 7;
        QTest::newRow("family emoji is one") << family + QStringLiteral("abcd") << family + QStringLiteral("abcd") << 5;
        QTest::newRow("emoji cut whole") << QStringLiteral("abcd") + family + family << QStringLiteral("abcd") + family
                                         << 6;
        QTest::newRow("accent stays with its letter")
            << QStringLiteral("abcde\u0301f") << QStringLiteral("abcde\u0301") << 6;
    }
    void editSheetLimitCountsGraphemes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, count);
        QCOMPARE(CharacterLimit::count(typed), count);
        auto s = load(R"(
    EditPromptView {
        objectName: "sheet"
        anchors.centerIn: parent
        editTitle: "Edit Title"
        titleText: "Save"
        characterLimit: 5
    })");
        QVERIFY(s);
        QQuickItem *sheet = s->find("sheet");
        // Sets the property directly and reads it back at once, so the cut has to happen during
        // the change itself and not in a later event.
        sheet->setProperty("editedText", typed);
        QCOMPARE(sheet->property("editedText").toString(), kept);
        QCOMPARE(s->find("editPromptEditor")->property("text").toString(), kept);
    }

    void editSheetTyping()
    {
        auto s = load(R"(
    EditPromptView {
        objectName: "sheet"
        anchors.centerIn: parent
        editTitle: "Edit Title"
        titleText: "Save"
        characterLimit: 3
    })");
        QVERIFY(s);
        QQuickItem *sheet = s->find("sheet");
        QQuickItem *area = s->find("plainTextArea");
        QTRY_VERIFY(area->hasActiveFocus());
        QVERIFY(!s->find("editConfirmButton")->isEnabled());
        // A space and a line break: not empty, yet blank, so there is still nothing to confirm.
        // Cancel has to work all the same.
        typeText(s->window.get(), QStringLiteral(" \n"));
        QVERIFY(!s->find("editConfirmButton")->isEnabled());
        QVERIFY(s->find("editCancelButton")->isEnabled());
        typeText(s->window.get(), QStringLiteral("xyz"));
        // The space and the line break already use two of the three places, so x fits while y and
        // z are dropped.
        QCOMPARE(sheet->property("editedText").toString(), QStringLiteral(" \nx"));
        QVERIFY(s->find("editConfirmButton")->isEnabled());
        // Return saves (no line break); Escape cancels.
        QSignalSpy saved(sheet, SIGNAL(saved()));
        // The spies use the string form because the sheet is held as a QQuickItem, which has no
        // such signals to point to; the names are resolved at run time.
        QSignalSpy cancelled(sheet, SIGNAL(cancelled()));
        // The text already fills the limit of 3, so a line break added by Return could have been
        // cut off unnoticed. With the limit no longer 3, an unchanged text shows that Return
        // itself inserted nothing.
        sheet->setProperty("characterLimit", -1);
        QTest::keyClick(s->window.get(), Qt::Key_Return);
        QCOMPARE(sheet->property("editedText").toString(), QStringLiteral(" \nx"));
        QCOMPARE(saved.size(), 1);
        QCOMPARE(cancelled.size(), 0);
        // Both counts are checked after each key, so neither key may trigger the other's signal.
        QTest::keyClick(s->window.get(), Qt::Key_Escape);
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(saved.size(), 1);
    }

    // Return cannot save a text that is empty once trimmed.
    void editSheetReturnWithNothingToSave()
    {
        auto s = load(R"(
    EditPromptView {
        objectName: "sheet"
        anchors.centerIn: parent
        editTitle: "Edit Title"
        titleText: "Save"
        characterLimit: 30
    })");
        QVERIFY(s);
        QQuickItem *sheet = s->find("sheet");
        QTRY_VERIFY(s->find("plainTextArea")->hasActiveFocus());
        QSignalSpy saved(sheet, SIGNAL(saved()));
        typeText(s->window.get(), QStringLiteral("  "));
        QTest::keyClick(s->window.get(), Qt::Key_Return);
        // Return must neither save nor do anything else here. The two spaces are far below the
        // limit of 30, so only their being blank can hold the save back.
        QCOMPARE(saved.size(), 0);
        QCOMPARE(sheet->property("editedText").toString(), QStringLiteral("  "));
    }

    // What the editor shows is what Save stores: typed or pasted text past the
    // limit is cut in the editor itself, and typing on adds nothing.
    void editSheetShowsTheCutText_data()
    {
        // The two ways in differ: typing passes the limit one character at a time, while a paste
        // arrives as a single change of 36 characters.
        QTest::addColumn<bool>("paste");
        QTest::newRow("typed") << false;
        QTest::newRow("pasted") << true;
    }
    void editSheetShowsTheCutText()
    {
        QFETCH(bool, paste);
        auto s = load(R"(
    EditPromptView {
        objectName: "sheet"
        anchors.centerIn: parent
        editTitle: "Edit Title"
        titleText: "Save"
        characterLimit: 30
    })");
        QVERIFY(s);
        QQuickItem *sheet = s->find("sheet");
        QQuickItem *area = s->find("plainTextArea");
        QTRY_VERIFY(area->hasActiveFocus());
        const QString typed = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789"); // 36
        if (paste) {
            QGuiApplication::clipboard()->setText(typed);
            // Uses the platform's own paste shortcut, so the test does not assume Ctrl or Command.
            QTest::keySequence(s->window.get(), QKeySequence::Paste);
        } else {
            typeText(s->window.get(), typed);
        }
        // left() counts UTF-16 units, which equals graphemes only because the text is plain ASCII.
        // The kept part is the 26 letters and "0123".
        const QString kept = typed.left(30);
        QCOMPARE(sheet->property("editedText").toString(), kept);
        // This looks at the text area and not just at editedText, because the two could drift
        // apart: the property cut, the screen still showing the surplus.
        QTRY_COMPARE(area->property("text").toString(), kept);
        // At the limit, one more key must leave both texts as they are.
        typeText(s->window.get(), QStringLiteral("x"));
        QTRY_COMPARE(area->property("text").toString(), kept);
        QCOMPARE(sheet->property("editedText").toString(), kept);
    }

    void toolTipDwell()
    {
        // The dwell time is set per step (a long one where nothing may show
        // yet, a short one where it must), so no step depends on the clock.
        ToolTipDwell dwell;
        QCOMPARE(dwell.dwellMs(), 300);
        QSignalSpy shown(&dwell, &ToolTipDwell::visibleChanged);
        // Leaves before the dwell ends: nothing, then or later.
        dwell.setDwellMs(3600 * 1000);
        // With a dwell of an hour the timer cannot end during the test, however slow the machine,
        // so leaving again is certain to come first.
        dwell.setHovered(QStringLiteral("attachment"));
        QCoreApplication::processEvents();
        dwell.setHovered(QString());
        dwell.setDwellMs(1);
        dwell.setHovered(QStringLiteral("webSearch"));
        QTRY_COMPARE(dwell.visible(), QStringLiteral("webSearch"));
        // A single change means that "webSearch" was the first name ever shown, so the abandoned
        // "attachment" did not appear in between.
        QCOMPARE(shown.size(), 1);
        dwell.setHovered(QString());
        QCOMPARE(dwell.visible(), QString());
        // Rests the whole dwell: shown.
        dwell.setDwellMs(300);
        dwell.setHovered(QStringLiteral("attachment"));
        QTRY_COMPARE(dwell.visible(), QStringLiteral("attachment"));
        // Straight to a neighbour: the old bubble stays until the new dwell ends.
        dwell.setDwellMs(3600 * 1000);
        dwell.setHovered(QStringLiteral("webSearch"));
        QCoreApplication::processEvents();
        // Hovering another control restarts the dwell without clearing visible; only hovering
        // nothing clears it at once.
        QCOMPARE(dwell.visible(), QStringLiteral("attachment"));
        dwell.setDwellMs(1); // the running dwell now ends at once
        QTRY_COMPARE(dwell.visible(), QStringLiteral("webSearch"));
        // Leaving every control hides it at once.
        dwell.setHovered(QString());
        QCOMPARE(dwell.visible(), QString());
    }

    // Joins the parts as a toolbar would: the hover handler names the hovered button to the dwell
    // object, and the bubble shows while the dwell's visible name is its own. Moving the mouse is
    // all the test does to the button.
    void hoverButtonBubbleInAWindow()
    {
        auto s = load(R"(
    ToolTipDwell { id: barDwell; objectName: "dwell"; dwellMs: 3600 * 1000 }
    Rectangle {
        objectName: "target"
        x: 100; y: 100; width: 40; height: 40
        HoverHandler { onHoveredChanged: barDwell.hovered = hovered ? "copy" : "" }
        ChatToolTip { objectName: "bubble"; text: "Copy"; shown: barDwell.visible === "copy"; y: 48 }
    })");
        QVERIFY(s);
        QQuickItem *bubble = s->find("bubble");
        QVERIFY(!bubble->isVisible());
        QTest::mouseMove(s->window.get(), QPoint(118, 120));
        // Both points lie inside the target, which spans 100 to 140 in each direction.
        QTest::mouseMove(s->window.get(), QPoint(120, 120));
        // The dwell object is not an item, so Scene::find() could not return it.
        QObject *dwell = s->window->findChild<QObject *>(QStringLiteral("dwell"));
        QVERIFY(dwell);
        QTRY_COMPARE(dwell->property("hovered").toString(), QStringLiteral("copy"));
        // Still dwelling: no bubble yet.
        QVERIFY(bubble->opacity() < 0.01);
        // Shortening the time also applies to the dwell already running, so the bubble appears
        // without the mouse having to move again.
        dwell->setProperty("dwellMs", 1);
        // The opacity is polled against 0.99 and not 1, so a fade may take its time and need not
        // end on an exact value.
        QTRY_VERIFY(bubble->opacity() > 0.99);
        QTest::mouseMove(s->window.get(), QPoint(400, 400));
        QTRY_VERIFY(!bubble->isVisible());
    }
};

// The moc include has to stand below the class, because that class is declared in this .cpp file
// and not in a header.
PLOQ_TEST_MAIN_WITH_SERVICES(TestEditors)
#include "tst_editors.moc"
