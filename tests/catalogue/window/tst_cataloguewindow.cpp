// The tool catalogue in the real window, offscreen, against the stand-in
// backend: a chip fills the chat input and the tool page's send starts a chat
// turn; the trending cards open their tools and Plant Care opens the photo
// sheet; files dropped on the sheet are taken, refused silently or refused
// with the red line, which stays 2.0 s after the last bad drop.
#include "catalogue/toolcatalogueviewmodel.h"
#include "chat/home/homescreenviewmodel.h"
#include "common/localization.h"
#include "common/settings.h"
#include "consolecapture.h"
#include "engine/session/attachments.h"
#include "shell/app/ploqapplication.h"
#include "shell/root/mainappview.h"
#include "standin.h"
#include "testmain.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QMimeData>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <unistd.h>

using Tab = NavigationState::SideBarType;

namespace {
// Opacity is each item's own value and is not passed down, so the walk goes up to the root: a
// child at 1.0 inside a parent at 0 counts as not shown. A half-faded item does count as shown.
// Null skips the loop and gives false.
bool shown(QQuickItem *item)
{
    for (QQuickItem *i = item; i; i = i->parentItem()) {
        if (!i->isVisible() || i->opacity() <= 0)
            return false;
    }
    return item != nullptr;
}

// A real, decodable 8 by 8 image, encoded in memory, so a refusal in a test comes from the size or
// the permissions and not from the content.
QByteArray pngBytes()
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
}

class TestCatalogueWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void chipFillsInputAndSendStartsTurn_data();
    void chipFillsInputAndSendStartsTurn();
    void trendingCardOpensItsTool_data();
    void trendingCardOpensItsTool();
    void plantPhotoAtTheSizeLimit();
    void invalidTypeLineRestarts();
    void unusableDropsShowTheLine_data();
    void unusableDropsShowTheLine();

private:
    QQuickItem *find(const QString &name, bool visibleOnly = false) const;
    void click(QQuickItem *item);
    QObject *plantSheet() const;
    void openPlantSheet();
    void dropOnSheet(const QList<QUrl> &urls);
    QString writeFile(const QString &name, const QByteArray &bytes);
    // Both shortcuts go through m_app, so they hold only between init() and cleanup().
    HomeScreenViewModel *engine() const { return m_app->mainAppView()->homeScreenVM(); }
    NavigationState *navigation() const { return m_app->mainAppView()->navigation(); }

    std::unique_ptr<StandIn> m_standIn;
    QTemporaryDir m_dir;
    std::unique_ptr<PloqApplication> m_app;
    // Counts the runs of init(), which comes before every data row, to give each its own store
    // folder.
    int m_round = 0;
};

void TestCatalogueWindow::initTestCase()
{
    m_standIn = std::make_unique<StandIn>();
    QVERIFY(m_standIn->isRunning());
    Settings settings;
    m_standIn->applyTo(settings);
    settings.setValue(Settings::HasShownDisclaimer, true);
    // The settings must be written out before init() makes the first application, which works with
    // a settings object of its own.
    settings.sync();
}

void TestCatalogueWindow::init()
{
    // The chip test expects an empty request list until it sends, so nothing from an earlier row
    // may be left.
    QVERIFY(m_standIn->reset());
    QVERIFY(m_standIn->setOptions({{QStringLiteral("pieceDelay"), 0.001}}));
    PloqApplication::Options options;
    // The increment comes first, so the folders are store1, store2 and so on, and no row meets the
    // chats of another.
    options.storeFolder = m_dir.filePath(QStringLiteral("store%1").arg(++m_round));
    options.singleInstance = false;
    m_app = std::make_unique<PloqApplication>(options);
    QVERIFY(m_app->start());
    // Some tests leave the language on "de" or "ja"; the rest count on English, such as the plant
    // question compared in plantPhotoAtTheSizeLimit().
    m_app->settings()->setValue(Settings::SelectedLanguage, QStringLiteral("en"));
    m_app->mainAppView()->skipSplash();
    QVERIFY(QTest::qWaitForWindowExposed(m_app->window()));
    QTRY_VERIFY(find(QStringLiteral("sidebarExplore"), true));
}

void TestCatalogueWindow::cleanup()
{
    m_app.reset();
}

// Breadth first through the visual children, so the match nearest the root wins. With visibleOnly
// a hidden item of the same name is passed over and the search goes on. Null means not there yet,
// which lets callers poll it with QTRY_VERIFY.
QQuickItem *TestCatalogueWindow::find(const QString &name, bool visibleOnly) const
{
    QList<QQuickItem *> pending {m_app->window()->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (item->objectName() == name && (!visibleOnly || shown(item)))
            return item;
        pending.append(item->childItems());
    }
    return nullptr;
}

void TestCatalogueWindow::click(QQuickItem *item)
{
    // A failed QVERIFY returns from this helper only: the test is marked failed, but its next
    // lines still run.
    QVERIFY(item);
    // The click is given in window coordinates: for an item 40 by 20 the local point (20, 10) is
    // mapped through all its parents.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_app->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// Searches by object ownership, unlike find(), which follows visual items. If the window does not
// own the sheet, the engine's root objects are tried. The result is a plain QObject, so its state
// is read through the "opened" property.
QObject *TestCatalogueWindow::plantSheet() const
{
    const QString name = QStringLiteral("plantUploadSheet");
    if (QObject *sheet = m_app->window()->findChild<QObject *>(name))
        return sheet;
    for (QObject *root : m_app->engine()->rootObjects()) {
        if (QObject *sheet = root->findChild<QObject *>(name))
            return sheet;
    }
    return nullptr;
}

void TestCatalogueWindow::openPlantSheet()
{
    navigation()->setIsPresentPlantCareView(true);
    // The null check comes first because the condition is polled and the sheet may not be found at
    // once. The drop area is waited for separately, since dropOnSheet() looks it up only once.
    QTRY_VERIFY(plantSheet() && plantSheet()->property("opened").toBool());
    QTRY_VERIFY(find(QStringLiteral("plantDropArea"), true));
}

// A drag from the desktop: enter, move and drop on the sheet's drop zone.
void TestCatalogueWindow::dropOnSheet(const QList<QUrl> &urls)
{
    QQuickItem *zone = find(QStringLiteral("plantDropArea"), true);
    QVERIFY(zone);
    // Centred across, 10 pixels above the lower edge: in a zone 300 by 200 this is (150, 190)
    // before mapping.
    const QPoint at = zone->mapToScene(QPointF(zone->width() / 2, zone->height() - 10)).toPoint();
    // The three events only point to this object. It can live on the stack because sendEvent()
    // delivers each event before it returns.
    QMimeData mime;
    mime.setUrls(urls);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_app->window(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_app->window(), &move);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_app->window(), &drop);
    // Accepted means that the zone took the drop, not that the photo was good: files refused later
    // for size or type pass here too.
    QVERIFY(drop.isAccepted());
}

// Returns an empty path on an open error or a short write, as QVERIFY cannot be used in a function
// that returns a value. The file is closed, and so flushed, before the caller uses the path. The
// folder is shared by all rows, so a repeated name overwrites.
QString TestCatalogueWindow::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// Explore, a card, a chip: the chip's full prompt lands in the chat input in
// the chosen language, the page stays; send closes the page and the explore
// screen and asks the stand-in with that prompt.
void TestCatalogueWindow::chipFillsInputAndSendStartsTurn_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("de") << QStringLiteral("de");
}
void TestCatalogueWindow::chipFillsInputAndSendStartsTurn()
{
    QFETCH(QString, language);
    m_app->settings()->setValue(Settings::SelectedLanguage, language);
    click(find(QStringLiteral("sidebarExplore"), true));
    QTRY_VERIFY(navigation()->onExplorePloqs());
    QTRY_VERIFY(find(QStringLiteral("toolCard_Summarizer"), true));
    click(find(QStringLiteral("toolCard_Summarizer"), true));
    QTRY_VERIFY(navigation()->isShowingToolPromptView());

    // The third chip comes in last; typed text is replaced by its prompt.
    engine()->setInputFieldText(QStringLiteral("typed before"));
    QTRY_VERIFY(find(QStringLiteral("toolPromptChip_2"), true));
    QQuickItem *chip = find(QStringLiteral("toolPromptChip_2"), true);
    // find() accepts any opacity above 0, so the end of the fade is awaited before the click.
    QTRY_COMPARE(chip->opacity(), 1.0);
    click(chip);
    const QString longText = QStringLiteral("Explain the text I paste next so that a ten-year-old understands it.");
    const QString expected = ploq::localized(longText, language);
    QCOMPARE(engine()->inputFieldText(), expected);
    // Without this a missing translation would go unnoticed, as both sides of the comparison above
    // would be the same English text.
    if (language != u"en")
        QVERIFY(expected != longText);
    QVERIFY(navigation()->isShowingToolPromptView());
    // Choosing a chip only fills the input; nothing may reach the backend before send.
    QVERIFY(m_standIn->requests().isEmpty());

    click(find(QStringLiteral("toolPageSend"), true));
    QTRY_VERIFY(!navigation()->isShowingToolPromptView());
    QVERIFY(!navigation()->onExplorePloqs());
    // Picks the first request on the chat route and skips others. An empty object stands for none
    // yet, so the call can be polled.
    auto chatRequest = [this] {
        for (const QJsonObject &r : m_standIn->requests()) {
            if (r.value(QStringLiteral("route")).toString() == u"chat")
                return r.value(QStringLiteral("request")).toObject();
        }
        return QJsonObject();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!chatRequest().isEmpty(), 20000);
    QVERIFY(chatRequest().value(QStringLiteral("prompt")).toString().contains(expected));
    // Waits for the turn to end, since cleanup() destroys the application right after the test.
    QTRY_VERIFY_WITH_TIMEOUT(!engine()->isGeneratingResponse(), 20000);
}

// Each trending card opens the tool screen of its title; Plant Care opens
// the photo sheet instead of a screen.
void TestCatalogueWindow::trendingCardOpensItsTool_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<Tab>("tab");
    QTest::newRow("image") << QStringLiteral("AI Image Generator") << Tab::AIImageGenerator;
    QTest::newRow("doc") << QStringLiteral("AI Doc Generator") << Tab::AIDocGenerator;
    QTest::newRow("humanizer") << QStringLiteral("AI Humanizer") << Tab::AIHumanizer;
    // None also marks this row for the test body, which then expects the sheet instead of a tab.
    QTest::newRow("plant") << QStringLiteral("Plant Care") << Tab::None;
    QTest::newRow("password") << QStringLiteral("Password Generator") << Tab::PasswordGenerator;
    QTest::newRow("business") << QStringLiteral("AI Business Name") << Tab::AIBusinessName;
}
void TestCatalogueWindow::trendingCardOpensItsTool()
{
    QFETCH(QString, title);
    QFETCH(Tab, tab);
    // The card hands back its untranslated title whatever the language.
    m_app->settings()->setValue(Settings::SelectedLanguage, QStringLiteral("ja"));
    click(find(QStringLiteral("sidebarTrending"), true));
    QTRY_VERIFY(navigation()->trendingTools());
    QTRY_VERIFY(find(QStringLiteral("trendingCard_") + title, true));
    click(find(QStringLiteral("trendingCard_") + title, true));
    QTRY_VERIFY(!navigation()->trendingTools());
    QCOMPARE(navigation()->selectedTab(), tab);
    if (tab == Tab::None) {
        QTRY_VERIFY(plantSheet() && plantSheet()->property("opened").toBool());
        QVERIFY(navigation()->isPresentPlantCareView());
    } else {
        QVERIFY(!navigation()->isPresentPlantCareView());
        // The sheet object exists while closed, so the next check reads a real "opened" value.
        QVERIFY(plantSheet());
        QVERIFY(!plantSheet()->property("opened").toBool());
    }
}

// A PNG of exactly 10 MiB, named in capitals, is taken: the plant question
// fills the input, web search goes off, a file attachment goes and the sheet
// closes. One byte more is refused with a console line only.
void TestCatalogueWindow::plantPhotoAtTheSizeLimit()
{
    ConsoleCapture console;
    // The file, the image and the web search are set beforehand so that the checks after the drop
    // prove they were cleared.
    engine()->attachments()->setSelectedFileURL(QUrl::fromLocalFile(writeFile(QStringLiteral("f.png"), pngBytes())));
    engine()->attachments()->setSelectedImageBase64(QStringLiteral("AAAA"));
    engine()->setWebSearchEnabled(true);
    QByteArray exact = pngBytes();
    // 10485760 is 10 * 1024 * 1024. Zeros fill the rest after the end of the PNG data, so the
    // image itself stays intact.
    exact.append(QByteArray(10485760 - exact.size(), '\0'));
    const QString leaf = writeFile(QStringLiteral("leaf.PNG"), exact);
    QCOMPARE(QFileInfo(leaf).size(), 10485760);

    openPlantSheet();
    dropOnSheet({QUrl::fromLocalFile(leaf)});
    QTRY_VERIFY(!navigation()->isPresentPlantCareView());
    // The navigation flag falls first; the sheet may still be closing, so its own state is awaited
    // too.
    QTRY_VERIFY(!plantSheet()->property("opened").toBool());
    QCOMPARE(engine()->selectedPlantFileURL(), QUrl::fromLocalFile(leaf));
    QCOMPARE(engine()->inputFieldText(), Attachments::plantQuestion(QStringLiteral("en")));
    QVERIFY(!engine()->isWebSearchEnabled());
    QVERIFY(engine()->selectedFileURL().isEmpty());
    QVERIFY(engine()->selectedImageBase64().isEmpty());
    QVERIFY(!engine()->didSelectImage());

    // Drops the accepted photo, so that the empty URL checked below speaks for the refused file.
    engine()->clearPlantAttachment();
    // Now 10485761 bytes, which still prints as 10.00 MB with two decimals.
    exact.append('\0');
    const QString big = writeFile(QStringLiteral("big.png"), exact);
    openPlantSheet();
    dropOnSheet({QUrl::fromLocalFile(big)});
    QTRY_VERIFY(console.hasLineStartingWith(QStringLiteral("Dropped file exceeds 10 MB limit (10.00 MB).")));
    // The checks below expect that nothing changed, so pending drop work and its queued results
    // must finish first, or they would pass too early.
    engine()->attachments()->waitForDrops();
    QCoreApplication::processEvents();
    QVERIFY(plantSheet()->property("opened").toBool());
    QVERIFY(engine()->selectedPlantFileURL().isEmpty());
    QVERIFY(!engine()->invalidPlantImageTypeError());
    QVERIFY(!find(QStringLiteral("plantInvalidType"), true));
}

// "a.jpg" shows the red line for 2.0 s; a second bad drop 1.5 s later keeps
// it until 2.0 s after that one. Only lower bounds are checked; Qt's coarse
// timers may fire up to 5 % early.
void TestCatalogueWindow::invalidTypeLineRestarts()
{
    const QString jpeg = writeFile(QStringLiteral("a.jpg"), "jpeg");
    openPlantSheet();
    // -1 means the line has not gone yet; afterwards this holds the time, in milliseconds since
    // the first drop, when the error was last lowered.
    qint64 clearedAt = -1;
    QElapsedTimer clock;
    connect(engine(), &HomeScreenViewModel::invalidPlantImageTypeErrorChanged, this, [&] {
        if (!engine()->invalidPlantImageTypeError())
            clearedAt = clock.elapsed();
    });
    clock.start();
    dropOnSheet({QUrl::fromLocalFile(jpeg)});
    QTRY_VERIFY(find(QStringLiteral("plantInvalidType"), true));
    // Polling keeps the event loop running, so a timer that fires too soon is seen by the check
    // below.
    QTRY_VERIFY(clock.elapsed() >= 1500);
    QVERIFY2(clearedAt < 0, "the line went before the second drop");
    dropOnSheet({QUrl::fromLocalFile(jpeg)});
    QTRY_VERIFY_WITH_TIMEOUT(clearedAt >= 0, 15000);
    // The second drop comes at 1500 ms or later, so the line should go at about 3500; 5 % of the
    // 2000 ms timer leaves 3400. Had the second drop not restarted the wait, the value would be
    // near 2000.
    QVERIFY2(clearedAt >= 3400, qPrintable(QString::number(clearedAt)));
    QTRY_VERIFY(!find(QStringLiteral("plantInvalidType"), true));
    // The sheet stays open and nothing was attached.
    QVERIFY(plantSheet()->property("opened").toBool());
    QVERIFY(engine()->selectedPlantFileURL().isEmpty());
}

// A folder, a broken link or an unreadable file is refused with the red line.
void TestCatalogueWindow::unusableDropsShowTheLine_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << QStringLiteral("folder");
    QTest::newRow("broken link") << QStringLiteral("link");
    QTest::newRow("unreadable") << QStringLiteral("unreadable");
}
void TestCatalogueWindow::unusableDropsShowTheLine()
{
    QFETCH(QString, kind);
    QString path;
    if (kind == u"folder") {
        // The folder and the link both end in .png, so the name alone cannot be the reason for the
        // refusal.
        path = m_dir.filePath(QStringLiteral("photos.png"));
        QVERIFY(QDir().mkpath(path));
    } else if (kind == u"link") {
        path = m_dir.filePath(QStringLiteral("gone.png"));
        QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("nowhere.png")), path));
    } else {
        // Root ignores file permissions, so the file would be readable and the row would prove
        // nothing.
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        path = writeFile(QStringLiteral("locked.png"), pngBytes());
        // An empty permission set takes away all access. The temporary folder can still be
        // removed, as deleting a file depends on the rights of its folder.
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    }
    openPlantSheet();
    dropOnSheet({QUrl::fromLocalFile(path)});
    QTRY_VERIFY(find(QStringLiteral("plantInvalidType"), true));
    QVERIFY(plantSheet()->property("opened").toBool());
    QVERIFY(engine()->selectedPlantFileURL().isEmpty());
}

PLOQ_TEST_MAIN(TestCatalogueWindow)
#include "tst_cataloguewindow.moc"
