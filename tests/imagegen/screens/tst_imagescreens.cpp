// The image generator and the generated-image screen in the real window,
// offscreen, against the stand-in backend and a real store in a temporary
// folder: a run from the typed prompt to the stored result, Recreate, an
// offline Generate, a failed run, and the result reopened after a restart.
#include "common/settings.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "engine/store/persistencecontroller.h"
#include "history/panel/sidebarpanel.h"
#include "imagegen/viewmodel/aiimagenerationviewmodel.h"
#include "shell/app/ploqapplication.h"
#include "shell/root/mainappview.h"
#include "standin.h"
#include "testmain.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using Tab = NavigationState::SideBarType;

namespace {
const QString Prompt = QStringLiteral("A snow leopard prowling along a rocky mountain ridge.");

// Walks from the item up to the window's root, because opacity is not inherited as a property: a
// screen faded out to 0 leaves its children reporting opacity 1. A null item skips the loop and
// the last line answers false, so a failed find can be passed straight in.
bool shown(QQuickItem *item)
{
    for (QQuickItem *i = item; i; i = i->parentItem()) {
        if (!i->isVisible() || i->opacity() <= 0)
            return false;
    }
    return item != nullptr;
}
}

class TestImageScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<StandIn> m_standIn;
    // Declared before m_app, so the folder outlives the application that keeps its store in it.
    QTemporaryDir m_dir;
    std::unique_ptr<PloqApplication> m_app;
    QString m_storeFolder;
    // Numbers the store folders: the first test gets store1, the next store2, so no test sees
    // another's sessions.
    int m_round = 0;

    // Used by init and by the restart in the middle of a test. It returns once the window is
    // exposed and the sidebar exists in the item tree, which the clicks that follow rely on.
    void startApp()
    {
        PloqApplication::Options options;
        options.storeFolder = m_storeFolder;
        options.singleInstance = false;
        m_app = std::make_unique<PloqApplication>(options);
        QVERIFY(m_app->start());
        m_app->mainAppView()->skipSplash();
        QVERIFY(QTest::qWaitForWindowExposed(m_app->window()));
        QTRY_VERIFY(find(QStringLiteral("sideBarPanelView")));
    }
    AIImagenerationViewModel *vm() const { return m_app->mainAppView()->aiImageGenerationVM(); }
    // Searches breadth first through visual children, so the match nearest the root wins. With
    // visibleOnly a hidden match is passed over, but its children are still searched. Passing
    // under limits the search to one screen. The result is null when nothing matches.
    QQuickItem *find(const QString &name, bool visibleOnly = false, QQuickItem *under = nullptr) const
    {
        QList<QQuickItem *> pending {under ? under : m_app->window()->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            if (item->objectName() == name && (!visibleOnly || shown(item)))
                return item;
            pending.append(item->childItems());
        }
        return nullptr;
    }
    // The same walk as find, starting at the sidebar list and matching the row's session by
    // pointer. An item without that property reads as null, so session must not be null. A missing
    // list gives null, as the loop then never starts.
    QQuickItem *historyRow(ChatSession *session) const
    {
        QQuickItem *list = find(QStringLiteral("sidebarHistoryList"));
        QList<QQuickItem *> pending {list};
        while (list && !pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            if (item->property("session").value<ChatSession *>() == session && shown(item))
                return item;
            pending.append(item->childItems());
        }
        return nullptr;
    }
    // Clicks at mid height and at most 40 pixels from the left edge: an item 300 wide is hit at x
    // 40, one 60 wide at x 30. The point is mapped to scene coordinates, which are those of the
    // window that receives the event.
    void click(QQuickItem *item)
    {
        QVERIFY2(item, "no item to click");
        const QPointF at(std::min(item->width() / 2, 40.0), item->height() / 2);
        QTest::mouseClick(m_app->window(), Qt::LeftButton, {}, item->mapToScene(at).toPoint());
    }
    int imagePosts() const
    {
        int posts = 0;
        for (const QJsonObject &a : m_standIn->access())
            posts += a.value(QStringLiteral("path")).toString().startsWith(QStringLiteral("/api/image/"));
        return posts;
    }
    // The generator from the sidebar, the prompt typed into its editor.
    void openAndType()
    {
        click(find(QStringLiteral("sidebarImageGenerator")));
        QTRY_VERIFY(shown(find(QStringLiteral("imageGeneratorScreen"))));
        QQuickItem *editor = find(QStringLiteral("imagePromptEditor"));
        QVERIFY(editor);
        // Key events are sent to the window, which passes them to the item with active focus;
        // without this the text would not reach the editor.
        editor->forceActiveFocus();
        // One key click per character works because the prompt is plain ASCII, so toLatin1 loses
        // nothing.
        for (const QChar c : Prompt)
            QTest::keyClick(m_app->window(), c.toLatin1());
        QTRY_COMPARE(vm()->prompt(), Prompt);
    }

private slots:
    // Runs once, before the first init, so the backend is up and the settings are stored before
    // any application starts.
    void initTestCase()
    {
        qRegisterMetaType<ChatSession *>();
        m_standIn = std::make_unique<StandIn>();
        QVERIFY(m_standIn->isRunning());
        Settings settings;
        m_standIn->applyTo(settings);
        settings.setValue(Settings::HasShownDisclaimer, true);
        settings.sync();
    }
    void init()
    {
        QVERIFY(m_standIn->reset());
        m_storeFolder = m_dir.filePath(QStringLiteral("store%1").arg(++m_round));
        startApp();
    }
    void cleanup() { m_app.reset(); }

    // Typed prompt, a style and a size, Generate: the pending result, then the
    // stored result; Recreate refills the generator; after a restart the
    // sidebar reopens the same picture.
    void runToStoredResultAndBack()
    {
        openAndType();
        click(find(QStringLiteral("styleCell_Watercolor")));
        QTRY_COMPARE(vm()->selectedStyleName(), QStringLiteral("Watercolor"));
        click(find(QStringLiteral("presetChip_Square")));
        QTRY_COMPARE(vm()->selectedAspectRatio()->name, QStringLiteral("Square"));

        // The image path holds its reply a moment, so the pending screen shows.
        QVERIFY(m_standIn->pushFault({{"stall", 1.5}}, QStringLiteral("image")));
        click(find(QStringLiteral("generateButton")));
        QTRY_VERIFY(vm()->hasPendingResult());
        QVERIFY(vm()->pendingResult() && !vm()->pendingResult()->uiImage);

        // A whole run has to finish here, so it gets 30 seconds instead of the macro's default of
        // five.
        QTRY_VERIFY_WITH_TIMEOUT(shown(find(QStringLiteral("imageResultScreen"))), 30000);
        ChatSession *session = m_app->mainAppView()->navigation()->selectedImageSession();
        QVERIFY(session);
        QTRY_VERIFY(shown(find(QStringLiteral("imagePreview"))));
        // Once the result is on screen the navigation request is spent and the prompt is cleared.
        // The prompt seen after Recreate therefore has to come from the stored result.
        QVERIFY(!vm()->shouldNavigateToOutput());
        QVERIFY(vm()->prompt().isEmpty());
        const QString resolution = QString::fromUtf8("1:1 (1024 \u00D7 1024)");
        // The lookups below stay under this screen, so an item of the same name elsewhere in the
        // window cannot match.
        QQuickItem *result = find(QStringLiteral("imageResultScreen"));
        QTRY_COMPARE(find(QStringLiteral("resolutionText"), false, result)->property("text").toString(), resolution);
        QCOMPARE(find(QStringLiteral("promptText"), false, result)->property("text").toString(), Prompt);
        QTRY_VERIFY(historyRow(session));

        click(find(QStringLiteral("recreateButton"), false, result));
        QTRY_VERIFY(shown(find(QStringLiteral("imageGeneratorScreen"))));
        QCOMPARE(vm()->prompt(), Prompt);
        QCOMPARE(vm()->selectedStyleName(), QStringLiteral("Watercolor"));
        QCOMPARE(vm()->selectedAspectRatio()->name, QStringLiteral("Square"));

        // A restart: the sidebar reopens the stored picture with its details.
        const QUuid id = *session->safeID();
        m_app.reset();
        startApp();
        ChatSession *stored = nullptr;
        // The fresh application has no image selected, so the result screen that shows later comes
        // from the click on the row.
        QTRY_VERIFY((stored = m_app->mainAppView()->navigation()->selectedImageSession()) == nullptr);
        for (ChatSession *s : m_app->store()->viewContext()->fetchSessionsNewestFirst())
            if (s->safeID() == id)
                stored = s;
        QVERIFY(stored);
        QTRY_VERIFY(historyRow(stored));
        click(historyRow(stored));
        QTRY_VERIFY(shown(find(QStringLiteral("imageResultScreen"))));
        QTRY_VERIFY(shown(find(QStringLiteral("imagePreview"))));
        // The earlier pointer belonged to the window that was destroyed, so the screen is looked
        // up again.
        result = find(QStringLiteral("imageResultScreen"));
        QTRY_COMPARE(find(QStringLiteral("resolutionText"), false, result)->property("text").toString(), resolution);
        QCOMPARE(find(QStringLiteral("promptText"), false, result)->property("text").toString(), Prompt);
        QCOMPARE(find(QStringLiteral("styleNameText"), false, result)->property("text").toString(),
                 QStringLiteral("Watercolor"));
    }

    // Offline: Generate shows the alert and sends nothing.
    void offlineGenerateSendsNothing()
    {
        openAndType();
        find(QStringLiteral("imageGeneratorScreen"))->setProperty("isConnected", false);
        click(find(QStringLiteral("generateButton")));
        // The alert is looked up among the window's QObject children, not through the visual items
        // that find walks.
        QTRY_VERIFY(
            m_app->window()->findChild<QObject *>(QStringLiteral("offlineAlert"))->property("visible").toBool());
        QVERIFY(!vm()->isGenerating());
        QVERIFY(!vm()->hasPendingResult());
        QCOMPARE(imagePosts(), 0);
    }

    // A failed run shows the fixed alert and keeps prompt, style and size.
    void failedRunKeepsInputs()
    {
        openAndType();
        click(find(QStringLiteral("styleCell_Anime")));
        click(find(QStringLiteral("presetChip_Cinema")));
        QTRY_COMPARE(vm()->selectedAspectRatio()->name, QStringLiteral("Cinema"));
        QVERIFY(m_standIn->pushFault({{"status", 429}, {"body", "slow down"}}, QStringLiteral("image")));
        click(find(QStringLiteral("generateButton")));
        QTRY_VERIFY_WITH_TIMEOUT(vm()->hasGenerationError(), 30000);
        QTRY_VERIFY(shown(find(QStringLiteral("imageGeneratorScreen"))));
        QObject *alert = m_app->window()->findChild<QObject *>(QStringLiteral("imageErrorAlert"));
        QVERIFY(alert);
        QTRY_VERIFY(alert->property("visible").toBool());
        QCOMPARE(find(QStringLiteral("imagePromptEditor"))->property("text").toString(), Prompt);
        QCOMPARE(vm()->selectedStyleName(), QStringLiteral("Anime"));
        QCOMPARE(vm()->selectedAspectRatio()->name, QStringLiteral("Cinema"));
        // Exactly one request: the 429 reply is reported and not followed by another attempt.
        QCOMPARE(imagePosts(), 1);
    }
};

PLOQ_TEST_MAIN(TestImageScreens)
#include "tst_imagescreens.moc"
