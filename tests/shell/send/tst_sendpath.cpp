// The send path against the real engine, store and stand-in backend: what is
// sent, with which system prompt, and what is refused.
#include "chat/home/homescreenviewmodel.h"
#include "common/appevents.h"
#include "common/httpclient.h"
#include "common/settings.h"
#include "engine/chat/remotemodelcatalog.h"
#include "engine/session/filepanels.h"
#include "engine/store/persistencecontroller.h"
#include "navigation/navigationstate.h"
#include "shell/send/sendpath.h"
#include "silentdevices.h"
#include "standin.h"
#include "testmain.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
// Answers an open request at once, without a dialog, as confirmed with whatever next holds. A test
// sets next before it asks the view model to open a panel; the requested kind is ignored.
class ChosenFilePanels : public FilePanels
{
public:
    QUrl next;
    Choice openFile(Kind) override { return {true, next}; }
};

// Hashes the UTF-8 bytes and returns lower-case hex, so the expected hashes have to be lower case
// too, and two texts that look alike but differ in one byte do not match.
QByteArray sha256(const QString &text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex();
}
}

class TestSendPath : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<StandIn> m_standIn;
    QTemporaryDir m_dir;
    // Later members hold raw pointers to earlier ones, and members are destroyed in reverse order,
    // so this order of declaration keeps those pointers valid at the end.
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<HttpClient> m_http;
    std::unique_ptr<AppEvents> m_events;
    std::unique_ptr<PersistenceController> m_store;
    std::unique_ptr<RemoteModelCatalog> m_catalog;
    ChosenFilePanels m_panels;
    std::unique_ptr<HomeScreenViewModel> m_vm;
    std::unique_ptr<NavigationState> m_nav;
    std::unique_ptr<SendPath> m_send;
    bool m_connected = true;
    QString m_png;

    QList<QJsonObject> chatRequests() const
    {
        QList<QJsonObject> out;
        for (const QJsonObject &r : m_standIn->requests()) {
            if (r.value(QStringLiteral("route")).toString() == u"chat")
                out.append(r.value(QStringLiteral("request")).toObject());
        }
        return out;
    }

    // Runs the event loop until no session is generating, for at most 15 seconds; false means it
    // timed out. It returns true at once when nothing is generating, so a call straight after a
    // submit relies on the submit having marked the session busy before it returns.
    bool waitIdle()
    {
        return QTest::qWaitFor([this] { return !m_vm->isAnyResponseGenerating(); }, 15000);
    }

private slots:
    void initTestCase()
    {
        m_standIn = std::make_unique<StandIn>();
        QVERIFY2(m_standIn->isRunning(), qPrintable(m_standIn->errorString()));
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        m_png = m_dir.filePath(QStringLiteral("leaf.png"));
        QVERIFY(image.save(m_png));
    }

    void init()
    {
        QVERIFY(m_standIn->reset());
        // The file is named after the test function, not the data row, so the rows of one test
        // open the same settings file and store folder one after the other.
        m_settings = std::make_unique<Settings>(
            m_dir.filePath(QStringLiteral("settings-%1.ini").arg(QTest::currentTestFunction())));
        m_standIn->applyTo(*m_settings);
        m_http = std::make_unique<HttpClient>();
        m_events = std::make_unique<AppEvents>();
        m_store = std::make_unique<PersistenceController>(
            m_dir.filePath(QStringLiteral("store-%1").arg(QTest::currentTestFunction())));
        m_catalog = std::make_unique<RemoteModelCatalog>(m_http.get(), m_settings.get());
        HomeScreenViewModel::Services services;
        services.context = m_store->viewContext();
        services.http = m_http.get();
        services.settings = m_settings.get();
        services.events = m_events.get();
        services.catalog = m_catalog.get();
        services.filePanels = &m_panels;
        services.speech = new SilentSpeech;
        m_vm = std::make_unique<HomeScreenViewModel>(services);
        // The models arrive asynchronously. Waiting here keeps a test from submitting while the
        // catalog is still empty.
        QVERIFY(QTest::qWaitFor([this] { return !m_catalog->models().isEmpty(); }, 10000));
        m_nav = std::make_unique<NavigationState>();
        m_connected = true;
        m_send = std::make_unique<SendPath>(m_vm.get(), m_nav.get(), [this] { return m_connected; });
    }

    // Stops a running reply first, then takes the objects down from user to used: SendPath points
    // at the view model, which in turn works on the catalog and the store's context.
    void cleanup()
    {
        if (m_vm)
            m_vm->stopAnyGeneratingResponse();
        m_send.reset();
        m_vm.reset();
        m_catalog.reset();
        m_store.reset();
    }

    // The prompts are pinned by UTF-8 length and hash, so a changed dash, quote or line break
    // already fails. The same hashes appear in the tests of what is sent, so a deliberate change
    // of a prompt has to be made there as well.
    void promptsAreByteExact_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QByteArray>("hash");
        QTest::newRow("file analysis") << SendPath::fileAnalysisPrompt() << 757
                                       << QByteArray(
                                              "d1f1632d07b6df77e0926a5236225545f0a08a5004e690867f621d75b5e6d1b5");
        QTest::newRow("plant analysis") << SendPath::plantAnalysisPrompt() << 695
                                        << QByteArray(
                                               "127ea61fcba9cddc22f257fd9e1856ed4c37172c5780b32b2812ad4da961098d");
        QTest::newRow("plain chat") << SendPath::plainChatPrompt() << 32
                                    << QByteArray("bb50ac4555838e08b464b9e35448c67f3a7d75dd2e505e13557ebc0d8a6459b0");
    }
    void promptsAreByteExact()
    {
        QFETCH(QString, prompt);
        QFETCH(int, bytes);
        QFETCH(QByteArray, hash);
        QCOMPARE(prompt.toUtf8().size(), bytes);
        QCOMPARE(sha256(prompt), hash);
    }

    void trimming_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "hi"
                               << "hi";
        QTest::newRow("spaces and line feed") << "  hi there\n"
                                              << "hi there";
        QTest::newRow("inner line breaks kept") << "\ta\n\nb \r\n"
                                                << "a\n\nb";
        // White space is meant in the Unicode sense: U+00A0 and U+3000 go from the start and
        // U+2028, the line separator, from the end.
        QTest::newRow("no-break and ideographic spaces") << QStringLiteral("\u00a0\u3000hi\u2028") << "hi";
        QTest::newRow("only white space") << " \n\t "
                                          << "";
    }
    void trimming()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(SendPath::trimmed(input), expected);
    }

    // Empty and blank texts are included because the connection is checked before the text:
    // offline they raise the alert too, while online a blank text stops silently.
    void offlineShowsTheAlertAndKeepsTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("with text") << "hello";
        QTest::newRow("empty") << "";
        QTest::newRow("white space") << "   ";
    }
    void offlineShowsTheAlertAndKeepsTheText()
    {
        QFETCH(QString, text);
        m_connected = false;
        m_vm->setInputFieldText(text);
        m_nav->setIsShownMathTutor(true);
        m_send->onSubmitEnterButton();
        QVERIFY(m_nav->internetLostAlert());
        QCOMPARE(m_vm->inputFieldText(), text);
        QVERIFY(m_nav->isShownMathTutor());
        QVERIFY(!m_vm->isAnyResponseGenerating());
        QTest::qWait(50);
        QVERIFY(chatRequests().isEmpty());
    }

    void whiteSpaceOnlySendsNothing()
    {
        m_vm->setInputFieldText(QStringLiteral(" \n \t"));
        m_nav->setIsShownMathTutor(true);
        m_send->onSubmitEnterButton();
        QVERIFY(!m_nav->internetLostAlert());
        QCOMPARE(m_vm->inputFieldText(), QStringLiteral(" \n \t"));
        QVERIFY(m_nav->isShownMathTutor()); // an empty text stops before the tutor is left
        QVERIFY(!m_vm->isAnyResponseGenerating());
    }

    void plainSendIsTrimmedWithTheChatPrompt()
    {
        m_vm->setInputFieldText(QStringLiteral("  What is 2+2?\n"));
        m_nav->setIsShownMathTutor(true);
        m_send->onSubmitEnterButton();
        QVERIFY(!m_nav->isShownMathTutor());
        QVERIFY(waitIdle());
        const QList<QJsonObject> sent = chatRequests();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().value(QStringLiteral("prompt")).toString(), QStringLiteral("What is 2+2?"));
        QCOMPARE(sha256(sent.first().value(QStringLiteral("systemPrompt")).toString()),
                 QByteArray("bb50ac4555838e08b464b9e35448c67f3a7d75dd2e505e13557ebc0d8a6459b0"));
        QCOMPARE(m_vm->inputFieldText(), QString());
    }

    void attachmentChoosesThePrompt_data()
    {
        QTest::addColumn<bool>("file");
        QTest::addColumn<bool>("plant");
        QTest::addColumn<QByteArray>("hash");
        QTest::newRow("file") << true << false
                              << QByteArray("d1f1632d07b6df77e0926a5236225545f0a08a5004e690867f621d75b5e6d1b5");
        QTest::newRow("plant") << false << true
                               << QByteArray("127ea61fcba9cddc22f257fd9e1856ed4c37172c5780b32b2812ad4da961098d");
        QTest::newRow("file and plant: the file wins")
            << true << true << QByteArray("d1f1632d07b6df77e0926a5236225545f0a08a5004e690867f621d75b5e6d1b5");
    }
    void attachmentChoosesThePrompt()
    {
        QFETCH(bool, file);
        QFETCH(bool, plant);
        QFETCH(QByteArray, hash);
        if (plant) {
            m_panels.next = QUrl::fromLocalFile(m_png);
            m_vm->openFinderPanelForPlants();
            // The selection may appear after the panel call has returned, so wait for it;
            // submitting earlier could send without the attachment.
            QVERIFY(QTest::qWaitFor([this] { return !m_vm->selectedPlantFileURL().isEmpty(); }, 5000));
        }
        if (file) {
            m_panels.next = QUrl::fromLocalFile(m_png);
            m_vm->openFinderPanel();
            QVERIFY(QTest::qWaitFor([this] { return !m_vm->selectedFileURL().isEmpty(); }, 5000));
        }
        m_vm->setInputFieldText(QStringLiteral("Look at this"));
        m_send->onSubmitEnterButton();
        QVERIFY(waitIdle());
        const QList<QJsonObject> sent = chatRequests();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sha256(sent.first().value(QStringLiteral("systemPrompt")).toString()), hash);
        QVERIFY(sent.first().contains(QStringLiteral("image")));
    }

    void busySessionSendsNothingButLeavesTheTutor()
    {
        // Slows the reply down so that the first one is still being generated when the second
        // submit comes.
        QVERIFY(m_standIn->setOptions({{QStringLiteral("pieceDelay"), 0.05}}));
        m_vm->setInputFieldText(QStringLiteral("first"));
        m_send->onSubmitEnterButton();
        QVERIFY(QTest::qWaitFor([this] { return chatRequests().size() == 1; }, 5000));
        QVERIFY(m_vm->isGenerating(m_vm->currentChatSession()));

        m_nav->setIsShownMathTutor(true);
        m_vm->setInputFieldText(QStringLiteral(" second "));
        m_send->onSubmitEnterButton();
        // Shows the order inside the submit: the tutor is left and the trimmed text written back,
        // so " second " becomes "second", before the busy session stops the send. The text stays
        // in the field for a later try.
        QVERIFY(!m_nav->isShownMathTutor());
        QCOMPARE(m_vm->inputFieldText(), QStringLiteral("second"));
        m_vm->stopAnyGeneratingResponse();
        QVERIFY(waitIdle());
        QVERIFY(m_standIn->setOptions({{QStringLiteral("pieceDelay"), 0.001}}));
        const QList<QJsonObject> sent = chatRequests();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().value(QStringLiteral("prompt")).toString(), QStringLiteral("first"));
    }
};

PLOQ_TEST_MAIN(TestSendPath)
#include "tst_sendpath.moc"
