// The model picker in the real window: a pick sets the chat's and the
// document generator's choice, and the next request of each names the
// picked model (read from the stand-in's log).
#include "chat/home/homescreenviewmodel.h"
#include "chat/modelpicker/modelpicker.h"
#include "common/settings.h"
#include "engine/chat/remotemodelcatalog.h"
#include "shell/app/ploqapplication.h"
#include "shell/root/mainappview.h"
#include "standin.h"
#include "testmain.h"
#include "writing/documents/aidocgeneratorviewmodel.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class TestModelPickerApp : public QObject
{
    Q_OBJECT

private:
    // Kept as a member so that it outlives the application, which is a local of the test and sends
    // its requests here.
    std::unique_ptr<StandIn> m_standIn;
    QTemporaryDir m_dir;

    // Searches breadth first from the content item, so a match nearer the root wins over a deeper
    // one. Hidden items with the name are skipped, though their children are still visited;
    // nullptr means that no visible item was found.
    static QQuickItem *find(QQuickWindow *window, const QString &name)
    {
        QList<QQuickItem *> pending {window->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            if (item->objectName() == name && item->isVisible())
                return item;
            pending.append(item->childItems());
        }
        return nullptr;
    }
    // Returns the request bodies of one route in the order of the log.
    QList<QJsonObject> requestsOf(const QString &route) const
    {
        QList<QJsonObject> out;
        for (const QJsonObject &entry : m_standIn->requests()) {
            if (entry.value(QStringLiteral("route")).toString() == route)
                out.append(entry.value(QStringLiteral("request")).toObject());
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        m_standIn = std::make_unique<StandIn>();
        QVERIFY2(m_standIn->isRunning(), qPrintable(m_standIn->errorString()));
        Settings settings;
        m_standIn->applyTo(settings);
        settings.setValue(Settings::HasShownDisclaimer, true);
        settings.sync();
    }

    void pickSetsTheChatAndTheDocumentGenerator()
    {
        PloqApplication::Options options;
        // The store lies in a temporary folder that is removed with the test object, so no real
        // conversations are touched.
        options.storeFolder = m_dir.filePath(QStringLiteral("store"));
        options.singleInstance = false;
        PloqApplication app(options);
        QVERIFY(app.start());
        MainAppView *view = app.mainAppView();
        view->skipSplash();
        QVERIFY(QTest::qWaitForWindowExposed(app.window()));
        // The catalogue arrives after the start, and at least two models are needed for the pick
        // to differ from another choice.
        QTRY_VERIFY_WITH_TIMEOUT(view->catalog()->models().size() > 1, 10000);

        // Waited for first, because the next line calls findChild on the result without testing it
        // for null.
        QTRY_VERIFY(find(app.window(), QStringLiteral("modelButton")));
        auto *picker = find(app.window(), QStringLiteral("modelButton"))->findChild<ModelPicker *>();
        QVERIFY(picker);
        const RemoteModelItem last = view->catalog()->models().last();
        // Neither choice may already be the last model; otherwise the comparisons after the pick
        // would hold even if it did nothing.
        QVERIFY(view->homeScreenVM()->selectedPlanText() != last.displayName);
        QVERIFY(view->aiDocGeneratorVM()->selectedPlanText() != last.displayName);

        picker->toggle();
        QTRY_VERIFY(find(app.window(), QStringLiteral("selectPlanRow")));
        picker->pick(last.displayName);
        QCOMPARE(view->homeScreenVM()->selectedPlanText(), last.displayName);
        QCOMPARE(view->aiDocGeneratorVM()->selectedPlanText(), last.displayName);
        // The document generator's choice reads back into the picker.
        QCOMPARE(picker->documentPlan(), last.displayName);

        // The next document request names the picked model.
        AIDocGeneratorViewModel *docs = view->aiDocGeneratorVM();
        // The prompt doubles as a marker by which the request is found in the log below.
        docs->setInputGenerateDocPrompt(QStringLiteral("A short memo about tea."));
        docs->sendPromptAIDocGenerator();
        QTRY_VERIFY_WITH_TIMEOUT(!docs->isGenerating(), 20000);
        bool found = false;
        // Chat requests from other parts of the application may share this route, so only those
        // that contain the marker are compared.
        for (const QJsonObject &request : requestsOf(QStringLiteral("chat"))) {
            if (request.value(QStringLiteral("prompt"))
                    .toString()
                    .contains(QStringLiteral("A short memo about tea."))) {
                // The pick was made by display name while the request carries the model id, so
                // this also covers the step from one to the other.
                QCOMPARE(request.value(QStringLiteral("model")).toString(), last.modelId);
                found = true;
            }
        }
        // Without a matching request the loop would compare nothing and pass.
        QVERIFY2(found, "no document request in the stand-in's log");

        // A document choice made elsewhere shows its row as chosen too.
        const RemoteModelItem first = view->catalog()->models().first();
        // Only the document generator's choice moves to the first model; the chat keeps the last.
        // A row counts as chosen if either choice names it, so both rows are chosen now.
        docs->setSelectedPlanText(first.displayName);
        QCOMPARE(picker->documentPlan(), first.displayName);
        QVERIFY(picker->isSelected(first.displayName));
        QVERIFY(picker->isSelected(last.displayName));
    }
};

PLOQ_TEST_MAIN(TestModelPickerApp)
#include "tst_modelpickerapp.moc"
