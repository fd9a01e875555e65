// The math tutor in a real window (offscreen).
#include "chatwindowcase.h"
#include "design/l10n/localizer.h"
#include "installedservices.h"
#include "navigation/navigationstate.h"
#include "testmain.h"

#include <QTest>

class TestMathTutorWindow : public ChatWindowCase
{
    Q_OBJECT

private slots:
    // A tapped row puts its long prompt into the tutor's own editor in the
    // chosen language, replacing the draft; send goes down the chat's road.
    void mathPromptLandsInTheEditorAndSends()
    {
        // Set before the tutor opens, so the view comes up in Japanese and the prompt is looked up
        // in that language.
        setLanguage(QStringLiteral("ja"));
        h->vm().setInputFieldText(QStringLiteral("draft"));
        w->navigation()->setIsShownMathTutor(true);
        QTRY_VERIFY(visible(QStringLiteral("mathTutorView")));
        QTRY_VERIFY(visible(QStringLiteral("mathTutorRow_4")));
        QQuickItem *row = visible(QStringLiteral("mathTutorRow_4"));
        // Rows are revealed one after the other; waiting for full opacity makes sure that row 4
        // has finished appearing before it is clicked.
        QTRY_COMPARE_WITH_TIMEOUT(row->opacity(), 1.0, 3000);
        // The click goes to the bubble inside the row, the part that reacts to a tap.
        QQuickItem *bubble = row->findChild<QQuickItem *>(QStringLiteral("mathTutorRowBubble"));
        QVERIFY(bubble);
        w->click(bubble);
        // The English text is the lookup key and must match the prompt list letter for letter; row
        // 4 is the fifth prompt.
        QCOMPARE(h->vm().inputFieldText(),
                 Localizer::instance()->lookup(QStringLiteral("Calculate the area of a circle using the provided "
                                                              "radius. Show the complete formula, explain each "
                                                              "calculation step, substitute the values correctly, "
                                                              "and provide the final answer with the appropriate "
                                                              "units."),
                                               QStringLiteral("ja")));
        // The lookup result alone could be English on both sides; the Japanese character for
        // circle shows that a translation was really used.
        QVERIFY(h->vm().inputFieldText().contains(QStringLiteral("円")));
        // Choosing a prompt only fills the editor, so the count must still be zero before the send
        // button is clicked.
        QCOMPARE(w->sendCount(), 0);

        QQuickItem *bar = visible(QStringLiteral("mathTutorInputBar"));
        QVERIFY(bar);
        QQuickItem *send = nullptr;
        // More than one item can carry this name in the window, so hidden ones are passed over and
        // a visible one is clicked.
        for (QQuickItem *item : w->findAll(QStringLiteral("sendButton"))) {
            if (item->isVisible())
                send = item;
        }
        QVERIFY(send && send->isEnabled());
        w->click(send);
        QCOMPARE(w->sendCount(), 1);
        QVERIFY(h->waitIdle());
        QVERIFY(h->chatRequests().last().value("prompt").toString().contains(QStringLiteral("円")));
    }
};

PLOQ_TEST_MAIN_WITH_FORMATTING(TestMathTutorWindow)
#include "tst_mathtutorwindow.moc"
