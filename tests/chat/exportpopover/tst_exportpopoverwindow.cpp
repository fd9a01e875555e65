// The "Export Chat" button and the export-format popover in a real window
// (offscreen).
#include "chatwindowcase.h"
#include "installedservices.h"
#include "testmain.h"

#include <QQmlListReference>
#include <QSignalSpy>
#include <QTest>

class TestExportPopoverWindow : public ChatWindowCase
{
    Q_OBJECT

private slots:
    // The "Export Chat" button carries its icon in the colour outline; while
    // the chat answers it is disabled and plainly looks it.
    void exportButtonShowsWhenItIsDisabled()
    {
        QVERIFY(m_standIn->setOptions({{"pieceDelay", 0.0}, {"pieceSize", 200}}));
        h->vm().sendPromptAPIGemini(QStringLiteral("hello"), QString());
        QVERIFY(h->waitIdle());
        QTRY_VERIFY(visible(QStringLiteral("exportChatButton")));
        QQuickItem *button = visible(QStringLiteral("exportChatButton"));
        QVERIFY(visible(QStringLiteral("exportChatIcon")));
        QObject *gradient = button->findChild<QObject *>(QStringLiteral("exportChatGradient"));
        QVERIFY(gradient);
        QCOMPARE(QQmlListReference(gradient, "stops").count(), 5);
        QVERIFY(button->isEnabled());
        QTRY_COMPARE(button->opacity(), 1.0);

        QVERIFY(m_standIn->setOptions({{"pieceDelay", 0.2}, {"pieceSize", 2}}));
        h->vm().sendPromptAPIGemini(QStringLiteral("and again"), QString());
        QTRY_VERIFY(!button->isEnabled());
        QTRY_COMPARE(button->opacity(), 0.5);
        w->click(button);
        QVERIFY(!visible(QStringLiteral("saveAsButton")));
        h->vm().stopGenerating(h->vm().currentChatSession());
        QTRY_VERIFY(button->isEnabled());
        QTRY_COMPARE(button->opacity(), 1.0);
    }

    // "Export Chat" opens the popover at PDF; the button names the choice;
    // confirm hands it on once and closes; an outside click exports nothing.
    void exportPopoverDefaultAndButtonTexts()
    {
        QVERIFY(m_standIn->setOptions({{"pieceDelay", 0.0}, {"pieceSize", 200}}));
        h->vm().setInputFieldText(QStringLiteral("hello"));
        h->vm().sendPromptAPIGemini(QStringLiteral("hello"), QString());
        QVERIFY(h->waitIdle());
        QSignalSpy exports(w->home(), SIGNAL(exportRequested(QString)));

        QTRY_VERIFY(visible(QStringLiteral("exportChatButton")));
        w->click(visible(QStringLiteral("exportChatButton")));
        QTRY_VERIFY(visible(QStringLiteral("saveAsButton")));
        QQuickItem *save = visible(QStringLiteral("saveAsButton"));
        QCOMPARE(save->property("text").toString(), QStringLiteral("Save as .PDF"));
        QVERIFY(
            visible(QStringLiteral("pdfCard"))->findChild<QQuickItem *>(QStringLiteral("cardOutline"))->isVisible());

        w->click(visible(QStringLiteral("docCard")));
        QCOMPARE(save->property("text").toString(), QStringLiteral("Save as .DOCX"));
        QVERIFY(
            !visible(QStringLiteral("pdfCard"))->findChild<QQuickItem *>(QStringLiteral("cardOutline"))->isVisible());
        w->click(visible(QStringLiteral("txtCard")));
        QCOMPARE(save->property("text").toString(), QStringLiteral("Save as .TXT"));
        w->click(visible(QStringLiteral("docCard")));
        w->click(save);
        QCOMPARE(exports.size(), 1);
        QCOMPARE(exports.first().first().toString(), QStringLiteral("doc"));
        QTRY_VERIFY(!visible(QStringLiteral("saveAsButton")));

        // Opened anew it starts at PDF again; in another language the prefix
        // is translated and the extension is not.
        setLanguage(QStringLiteral("de"));
        w->click(visible(QStringLiteral("exportChatButton")));
        QTRY_VERIFY(visible(QStringLiteral("saveAsButton")));
        QCOMPARE(visible(QStringLiteral("saveAsButton"))->property("text").toString(),
                 QStringLiteral("Speichern als .PDF"));
        // A click outside closes it and exports nothing.
        QTest::mouseClick(w->window(), Qt::LeftButton, {}, QPoint(60, w->window()->height() / 2));
        QTRY_VERIFY(!visible(QStringLiteral("saveAsButton")));
        QCOMPARE(exports.size(), 1);
    }
};

PLOQ_TEST_MAIN_WITH_FORMATTING(TestExportPopoverWindow)
#include "tst_exportpopoverwindow.moc"
