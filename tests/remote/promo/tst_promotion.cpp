// The promotional alert: its texts, the store link, the icon loader over a
// loopback server, the once-per-version decision of the store, and the alert
// itself in a real window.
#include "common/httpclient.h"
#include "common/settings.h"
#include "installedservices.h"
#include "remote/config/remoteconfigstore.h"
#include "remote/promo/imageloader.h"
#include "remote/promo/promotionalalertpresenter.h"
#include "statichttpserver.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

// Checks the promotional alert from its pure helpers up to a clicked button in a window. The text,
// link and address builders are tested as tables, and ImageLoader runs against loopback servers
// for its caching, error and retry rules. PromoRun then joins a store, a loader and a presenter
// over a settings file that the test keeps, so building a second PromoRun acts as the next launch.
// In that path the store decides whether the alert is due, asks for the icon and hands both to the
// presenter, and finish() reports the button pressed. The stored version is what links one run to
// the next.
Q_IMPORT_QML_PLUGIN(Ploq_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_RemotePlugin)

using namespace ploq::remote;

namespace {

// JSON that does not parse gives an empty object and no error, so a typo in a literal looks like a
// promotion with no fields.
QJsonObject object(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// Port 0 makes the system choose a free port, and the probe stops listening when it goes out of
// scope. The number returned is then one where a connection is refused at once and does not time
// out.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// One run of the app's promotion: a store with its loader and presenter over
// a settings file that outlives the run.
struct PromoRun
{
    // The order of the members matters: the loader points to the client, and the store is given
    // the loader and the presenter. Members are destroyed in reverse, so each user goes before
    // what it uses.
    HttpClient http;
    ImageLoader icons {&http};
    PromotionalAlertPresenter presenter {nullptr};
    // A pointer, because the services must be filled in before the store is built, and because one
    // test destroys the store while the presenter lives on.
    std::unique_ptr<RemoteConfigStore> store;
    QList<QUrl> opened;

    PromoRun(Settings *settings, const QString &storageBase)
    {
        icons.setRetryDelays({100, 200, 400});
        presenter.setStoreBase(QStringLiteral("https://apps.example.com"));
        // Records links so that no browser is opened. The lambda holds this, so a PromoRun must
        // stay at its address.
        presenter.setUrlOpener([this](const QUrl &url) { opened << url; });
        RemoteConfigStore::Services s;
        s.settings = settings;
        s.iconLoader = &icons;
        s.promotionalAlert = &presenter;
        // An empty base means that no icon is requested and the alert comes without one.
        s.storageBaseURL = storageBase;
        store = std::make_unique<RemoteConfigStore>(s);
    }
    // Returns false if the store has not loaded within ten seconds. After an earlier load
    // isLoaded() may already be true, so a caller that applies a second value must wait for that
    // value itself, as onlyTheFirstCallOfARunCounts does.
    bool load(const QByteArray &promotion)
    {
        store->applyNodeValue(QJsonObject {{"PromotionalPopup", object(promotion)}});
        return QTest::qWaitFor([this] { return store->isLoaded(); }, 10000);
    }
};

// In the raw string "\\n" is JSON for a backslash followed by the letter n, not for a line feed,
// and alertText() later turns that pair into a paragraph break. Tests edit this literal by exact
// text, such as "PopupVersion":3 without a space, so a change of spacing would make their
// replacements do nothing.
const QByteArray kPromo = R"({"ShouldShowPopup":true,"PopupVersion":3,"AppId":"6450000001","Title":"Try Notes",
                              "Subtitle":"One.\\nTwo.","ButtonTitle":"Try Now"})";

} // namespace

class TestPromotion : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void paddedButtonTitle_data();
    void paddedButtonTitle();
    void alertText_data();
    void alertText();
    void storePageUrl_data();
    void storePageUrl();
    void iconUrl_data();
    void iconUrl();
    void iconLoadsOnceIntoTheCache();
    void serverErrorsAreNotRetried_data();
    void serverErrorsAreNotRetried();
    void refusedConnectionIsTriedFourTimes();
    void emptyBaseAnswersAtOnce();
    void alertShowsOncePerVersion_data();
    void alertShowsOncePerVersion();
    void actionOpensTheStorePage();
    void onlyTheFirstCallOfARunCounts();
    void alertWaitsForTheIcon();
    void alertInAWindowShowsPlainText();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Settings> m_settings;
};

void TestPromotion::init()
{
    m_settings = std::make_unique<Settings>(m_dir.filePath(QStringLiteral("%1.ini").arg(QTest::currentTestFunction())));
    // The rows of alertShowsOncePerVersion share one file, since its name holds only the function.
    // Without this line the 3 stored by one row would keep the alert from showing in the next.
    m_settings->remove(Settings::PromotionalPopupVersion);
}

void TestPromotion::paddedButtonTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("pad");
    // Each side gets half of what is missing to 24 characters, rounded up. For 23 that is 0.5, so
    // 1; for the 7 of "Try Now" it is 8.5, so 9; for an empty title it is 12. Longer titles get no
    // padding and are not cut.
    QTest::newRow("24 characters: none") << QString(24, u'x') << 0;
    QTest::newRow("23 characters: one") << QString(23, u'x') << 1;
    QTest::newRow("empty: twelve") << QString() << 12;
    QTest::newRow("Try Now: nine") << QStringLiteral("Try Now") << 9;
    QTest::newRow("25 characters: none") << QString(25, u'x') << 0;
    QTest::newRow("40 characters: none") << QString(40, u'x') << 0;
    // User-perceived characters: a flag and an accented letter count once.
    QTest::newRow("flag and combining mark") << QStringLiteral("\U0001F1E9\U0001F1EA e\u0301") << 11;
    // One visible character made of five code points, or eight UTF-16 units. Counted as one it
    // gets 11.5, so 12 spaces on each side; counted by QString::size() it would get 8.
    QTest::newRow("family emoji") << QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467") << 12;
}

void TestPromotion::paddedButtonTitle()
{
    QFETCH(QString, title);
    QFETCH(int, pad);
    const QString spaces(pad, u' ');
    // The zero-width non-joiner comes last in every case, even with no padding, so the trailing
    // spaces are never the end of the string.
    QCOMPARE(PromotionalAlertPresenter::paddedButtonTitle(title), spaces + title + spaces + QChar(0x200C));
}

void TestPromotion::alertText_data()
{
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QString>("text");
    // The C++ literal holds a backslash and an n, as the parsed configuration does. The pair
    // becomes two line feeds, while a real line feed in the next row stays single.
    QTest::newRow("backslash-n makes a paragraph") << QStringLiteral("One.\\nTwo.") << QStringLiteral("One.\n\nTwo.");
    QTest::newRow("a real line feed stays") << QStringLiteral("One.\nTwo.") << QStringLiteral("One.\nTwo.");
    QTest::newRow("every pair") << QStringLiteral("a\\nb\\nc") << QStringLiteral("a\n\nb\n\nc");
    QTest::newRow("a lone backslash stays") << QStringLiteral("a\\b") << QStringLiteral("a\\b");
    // Nothing is escaped at this stage. The markup stays harmless to the layout because the
    // alert's items use the PlainText format, which the window test checks.
    QTest::newRow("markup stays text") << QStringLiteral("<b>x</b>") << QStringLiteral("<b>x</b>");
}

void TestPromotion::alertText()
{
    QFETCH(QString, subtitle);
    QFETCH(QString, text);
    QCOMPARE(PromotionalAlertPresenter::alertText(subtitle), text);
}

void TestPromotion::storePageUrl_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("appId");
    QTest::addColumn<QString>("url"); // empty: no link
    QTest::newRow("digits") << "https://apps.example.com"
                            << "6450000001"
                            << "https://apps.example.com/app/id6450000001";
    // A slash at the end of the base is not doubled, and in the next row a path in the base is
    // kept in front of "/app/id".
    QTest::newRow("base with a slash") << "https://apps.example.com/"
                                       << "12"
                                       << "https://apps.example.com/app/id12";
    QTest::newRow("base with a path") << "https://example.com/store"
                                      << "12"
                                      << "https://example.com/store/app/id12";
    QTest::newRow("empty id") << "https://apps.example.com"
                              << ""
                              << "";
    QTest::newRow("letters") << "https://apps.example.com"
                             << "12ab"
                             << "";
    // An id with anything but digits is refused as a whole, not encoded. Encoding would still
    // produce a link, but to no real store page.
    QTest::newRow("a path in the id") << "https://apps.example.com"
                                      << "1/../../evil"
                                      << "";
    QTest::newRow("a query in the id") << "https://apps.example.com"
                                       << "1?x=2"
                                       << "";
    // QChar::isDigit() accepts these characters, so the check has to be limited to 0 to 9.
    QTest::newRow("Arabic-Indic digits") << "https://apps.example.com" << QStringLiteral("\u0661\u0662") << "";
    // Only an https base gives a link, even when the id is good.
    QTest::newRow("http base") << "http://apps.example.com"
                               << "12"
                               << "";
    QTest::newRow("no base") << ""
                             << "12"
                             << "";
}

void TestPromotion::storePageUrl()
{
    QFETCH(QString, base);
    QFETCH(QString, appId);
    QFETCH(QString, url);
    // An empty QUrl prints as an empty string, so one column covers both the links and the
    // refusals.
    QCOMPARE(PromotionalAlertPresenter::storePageUrl(base, appId).toString(), url);
}

void TestPromotion::iconUrl_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("url"); // empty: none
    QTest::newRow("base with a slash") << "https://s.example.com/storage/"
                                       << "PromotionalIcon"
                                       << "https://s.example.com/storage/Images/PromotionalContent/PromotionalIcon.png";
    QTest::newRow("base without a slash") << "https://s.example.com/storage"
                                          << "Sun"
                                          << "https://s.example.com/storage/Images/PromotionalContent/Sun.png";
    // Slashes in the name become %2F, so the dots cannot climb out of the image folder: the name
    // remains a single segment ending in ".png".
    QTest::newRow("a path in the name stays one segment")
        << "https://s.example.com/storage/"
        << "../../secret"
        << "https://s.example.com/storage/Images/PromotionalContent/..%2F..%2Fsecret.png";
    QTest::newRow("query and fragment characters")
        << "https://s.example.com/storage/"
        << "a?b#c"
        << "https://s.example.com/storage/Images/PromotionalContent/a%3Fb%23c.png";
    // The name is encoded as UTF-8: the accented letter takes two bytes, C3 A9, and the space
    // becomes %20.
    QTest::newRow("spaces and non-ASCII")
        << "https://s.example.com/storage/" << QStringLiteral("Caf\u00e9 Icon")
        << "https://s.example.com/storage/Images/PromotionalContent/Caf%C3%A9%20Icon.png";
    QTest::newRow("empty base") << ""
                                << "Sun"
                                << "";
    // "storage" parses as a relative address. It has no host to ask, so it counts as no base at
    // all.
    QTest::newRow("no host") << "storage"
                             << "Sun"
                             << "";
}

void TestPromotion::iconUrl()
{
    QFETCH(QString, base);
    QFETCH(QString, name);
    QFETCH(QString, url);
    // The default form of toString() decodes some escapes, such as %20, for reading. The fully
    // encoded form shows what goes into the request.
    QCOMPARE(ImageLoader::promotionalIconUrl(base, name).toString(QUrl::FullyEncoded), url);
}

void TestPromotion::iconLoadsOnceIntoTheCache()
{
    StaticHttpServer server;
    server.setReply(200, testPng(48));
    HttpClient http;
    ImageLoader loader(&http);
    QList<QImage> got;
    bool calledDuringTheCall = false;
    // True only while a load call is on the stack. The callbacks OR it into calledDuringTheCall,
    // so a single early callback stays on record until the check at the end.
    bool inCall = true;
    loader.loadPromotionalIcon(server.baseUrl(), QStringLiteral("Icon"), [&](const QImage &image) {
        calledDuringTheCall |= inCall;
        got << image;
    });
    inCall = false;
    // The count of images tells when the callback has run, since the loader answers from the event
    // loop.
    QTRY_COMPARE_WITH_TIMEOUT(got.size(), 1, 10000);
    QCOMPARE(got.constFirst().size(), QSize(48, 48));
    QCOMPARE(server.paths(), QList<QByteArray> {"/Images/PromotionalContent/Icon.png"});

    // From the cache: no request, and still never during the call.
    inCall = true;
    loader.loadPromotionalIcon(server.baseUrl(), QStringLiteral("Icon"), [&](const QImage &image) {
        calledDuringTheCall |= inCall;
        got << image;
    });
    inCall = false;
    QTRY_COMPARE_WITH_TIMEOUT(got.size(), 2, 10000);
    QVERIFY(!got.at(1).isNull());
    QVERIFY(!calledDuringTheCall);
    // Still one request after two loads, so the second image came from memory.
    QCOMPARE(server.requestCount(), 1);
    QCOMPARE(ImageLoader::CacheEntries, 100);
}

void TestPromotion::serverErrorsAreNotRetried_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("kind");
    QTest::newRow("404") << 404 << QByteArray("<html>Not Found</html>") << int(ImageLoader::ErrorKind::Server);
    QTest::newRow("500") << 500 << QByteArray("boom") << int(ImageLoader::ErrorKind::Server);
    // A successful status is not enough: an empty body, or one that cannot be decoded, is reported
    // as InvalidData and not as a server error.
    QTest::newRow("empty body") << 200 << QByteArray() << int(ImageLoader::ErrorKind::InvalidData);
    QTest::newRow("not an image") << 200 << QByteArray("GIF? no, text") << int(ImageLoader::ErrorKind::InvalidData);
}

void TestPromotion::serverErrorsAreNotRetried()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, kind);
    StaticHttpServer server;
    server.setReply(status, body, "text/html");
    HttpClient http;
    ImageLoader loader(&http);
    // Short pauses, so that if a retry were made it would not hold the test up for the seconds the
    // app waits.
    loader.setRetryDelays({50, 50, 50});
    std::optional<ImageLoader::Result> result;
    loader.loadURLImage(QUrl(server.baseUrl() + QStringLiteral("/x.png")),
                        [&](const ImageLoader::Result &r) { result = r; });
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 10000);
    // Must pass before the error's fields are read, because the optional is empty on success.
    QVERIFY(result->error);
    QCOMPARE(int(result->error->kind), kind);
    if (result->error->kind == ImageLoader::ErrorKind::Server)
        QCOMPARE(result->error->status, status);

    // Through the icon path: one request, then no icon.
    std::optional<QImage> icon;
    // The icon's address differs from /x.png, so this is a new request and not an answer to the
    // first one.
    loader.loadPromotionalIcon(server.baseUrl(), QStringLiteral("Icon"), [&](const QImage &i) { icon = i; });
    QTRY_VERIFY_WITH_TIMEOUT(icon.has_value(), 10000);
    // The icon callback carries no error: a null image is how a failure reaches the caller.
    QVERIFY(icon->isNull());
    // One request for /x.png and one for the icon. The server and the loader count separately and
    // must agree, so a retry would show up in either count.
    QCOMPARE(server.requestCount(), 2);
    QCOMPARE(loader.requestCount(), 2);
}

void TestPromotion::refusedConnectionIsTriedFourTimes()
{
    HttpClient http;
    ImageLoader loader(&http);
    QCOMPARE(loader.retryDelays(), (QList<int> {2000, 4000, 8000})); // what the app waits
    // Each pause is longer than the one before, so using a shorter delay in place of a later one
    // fails the check below.
    const QList<int> delays {150, 300, 600};
    loader.setRetryDelays(delays);
    QElapsedTimer clock;
    QList<qint64> starts;
    // Connected before the load so that the first attempt is recorded as well.
    connect(&loader, &ImageLoader::requestStarted, this, [&] { starts << clock.elapsed(); });
    std::optional<QImage> icon;
    clock.start();
    // A refused connection brings no HTTP answer at all, which is the case the loader retries,
    // unlike the 404 and 500 answers above.
    loader.loadPromotionalIcon(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort()), QStringLiteral("Icon"),
                               [&](const QImage &i) { icon = i; });
    QTRY_VERIFY_WITH_TIMEOUT(icon.has_value(), 20000);
    QVERIFY(icon->isNull());
    // One first attempt and one more after each of the three delays. Only then does the callback
    // get its null image.
    QCOMPARE(starts.size(), 4);
    // At about 0, d1, d1+d2 and d1+d2+d3 (2, 6 and 14 s in the app), plus
    // request times: each pause is at least its delay.
    for (int i = 1; i < 4; ++i)
        QVERIFY2(starts.at(i) - starts.at(i - 1) >= delays.at(i - 1),
                 qPrintable(QStringLiteral("pause %1 was %2 ms").arg(i).arg(starts.at(i) - starts.at(i - 1))));
}

void TestPromotion::emptyBaseAnswersAtOnce()
{
    HttpClient http;
    ImageLoader loader(&http);
    int calls = 0;
    // With no address the callback runs inside the call, while a cached icon is delivered later.
    // Callers have to cope with both orders.
    loader.loadPromotionalIcon(QString(), QStringLiteral("Icon"), [&](const QImage &i) {
        QVERIFY(i.isNull());
        ++calls;
    });
    QCOMPARE(calls, 1); // synchronously
    loader.loadPromotionalIcon(QStringLiteral("not a url"), QStringLiteral("Icon"), [&](const QImage &) { ++calls; });
    QCOMPARE(calls, 2);
    // Both calls were answered without a request being started, so no retry pauses apply either.
    QCOMPARE(loader.requestCount(), 0);
}

void TestPromotion::alertShowsOncePerVersion_data()
{
    QTest::addColumn<QByteArray>("promotion");
    QTest::addColumn<bool>("action");
    QTest::addColumn<bool>("shownAgain");
    QTest::newRow("version 3, Cancel") << kPromo << false << false;
    QTest::newRow("version 3, action") << kPromo << true << false;
    QByteArray every = kPromo;
    // Adds the switch and leaves the version at 3, so the second run shows the alert although that
    // version is already stored.
    every.replace("\"PopupVersion\":3", "\"PopupVersion\":3,\"ShouldShowAtEveryLaunch\":true");
    QTest::newRow("at every launch") << every << false << true;
}

void TestPromotion::alertShowsOncePerVersion()
{
    QFETCH(QByteArray, promotion);
    QFETCH(bool, action);
    QFETCH(bool, shownAgain);
    {
        // The block ends the first run before the next one is built. Only m_settings carries over,
        // as between two launches of the app.
        PromoRun run(m_settings.get(), QString());
        QVERIFY(run.load(promotion));
        run.store->showPromotionalAlertIfNeeded();
        QVERIFY(!run.presenter.isShown()); // shown from the event loop
        QTRY_VERIFY_WITH_TIMEOUT(run.presenter.isShown(), 10000);
        QCOMPARE(run.presenter.title(), QStringLiteral("Try Notes"));
        QCOMPARE(run.presenter.message(), QStringLiteral("One.\n\nTwo."));
        // "Try Now" has 7 characters, so 17 are missing to 24 and each side gets 9 spaces.
        QCOMPARE(run.presenter.buttonTitle(),
                 QString(9, u' ') + QStringLiteral("Try Now") + QString(9, u' ') + QChar(0x200C));
        QVERIFY(!run.presenter.hasIcon()); // no storage address
        // Both buttons must have the same effect on the stored version: Cancel uses up the
        // promotion just as the action does.
        run.presenter.finish(action);
        QVERIFY(!run.presenter.isShown());
        QCOMPARE(m_settings->value(Settings::PromotionalPopupVersion).toLongLong(), 3);
    }
    // The next run.
    PromoRun next(m_settings.get(), QString());
    QVERIFY(next.load(promotion));
    // Created before the call, so that an alert shown and closed again would be counted too.
    QSignalSpy shown(&next.presenter, &PromotionalAlertPresenter::shownChanged);
    next.store->showPromotionalAlertIfNeeded();
    if (shownAgain) {
        QTRY_VERIFY_WITH_TIMEOUT(next.presenter.isShown(), 10000);
    } else {
        // Nothing was asked of the loader or the presenter.
        QCoreApplication::processEvents();
        QCOMPARE(shown.size(), 0);
    }
}

void TestPromotion::actionOpensTheStorePage()
{
    PromoRun run(m_settings.get(), QString());
    QVERIFY(run.load(kPromo));
    run.store->showPromotionalAlertIfNeeded();
    QTRY_VERIFY_WITH_TIMEOUT(run.presenter.isShown(), 10000);
    run.presenter.finish(true);
    // The link is built from the presenter's store base and the AppId in the configuration. It is
    // opened inside finish(), so no wait is needed.
    QCOMPARE(run.opened, QList<QUrl> {QUrl(QStringLiteral("https://apps.example.com/app/id6450000001"))});

    // An id that is not all digits builds no link: the button only closes.
    PromoRun other(m_settings.get(), QString());
    QByteArray bad = kPromo;
    // The version goes up to 4 because the first half has already used version 3 in the same
    // settings file. The id becomes "64/../x", which storePageUrl() refuses.
    bad.replace("\"PopupVersion\":3", "\"PopupVersion\":4").replace("6450000001", "64/../x");
    QVERIFY(other.load(bad));
    other.store->showPromotionalAlertIfNeeded();
    QTRY_VERIFY_WITH_TIMEOUT(other.presenter.isShown(), 10000);
    other.presenter.finish(true);
    QVERIFY(other.opened.isEmpty());
    // The version is stored even though no link was opened, so a promotion with a bad id does not
    // come back at each launch.
    QCOMPARE(m_settings->value(Settings::PromotionalPopupVersion).toLongLong(), 4);
}

void TestPromotion::onlyTheFirstCallOfARunCounts()
{
    // Version 0 with nothing stored equals the absent value: no alert.
    {
        PromoRun run(m_settings.get(), QString());
        // PopupVersion is left out and so reads as 0, the same as the value when no version is
        // stored.
        QVERIFY(run.load(R"({"ShouldShowPopup":true})"));
        QSignalSpy shown(&run.presenter, &PromotionalAlertPresenter::shownChanged);
        run.store->showPromotionalAlertIfNeeded();
        QCoreApplication::processEvents();
        QCOMPARE(shown.size(), 0);
    }
    // The first call finds the promotion off; switched on later, the same
    // run still shows nothing.
    PromoRun run(m_settings.get(), QString());
    QVERIFY(run.load(R"({"ShouldShowPopup":false,"PopupVersion":3})"));
    QSignalSpy shown(&run.presenter, &PromotionalAlertPresenter::shownChanged);
    run.store->showPromotionalAlertIfNeeded();
    QVERIFY(run.load(kPromo));
    // load() can return at once here, because the store was loaded before. This wait makes sure
    // the new promotion has arrived, so that the missing alert is not just a late value.
    QTRY_VERIFY_WITH_TIMEOUT(run.store->promotion().shouldShowPopup, 10000);
    run.store->showPromotionalAlertIfNeeded();
    QCoreApplication::processEvents();
    QCOMPARE(shown.size(), 0);
    // The call that found the promotion off stored nothing, so version 3 is still due in the next
    // run.
    QVERIFY(!m_settings->contains(Settings::PromotionalPopupVersion));
}

void TestPromotion::alertWaitsForTheIcon()
{
    StaticHttpServer storage;
    storage.setReply(200, testPng(160));
    PromoRun run(m_settings.get(), storage.baseUrl() + QStringLiteral("/storage/"));
    QVERIFY(run.load(kPromo));
    // The load pre-caches the icon; the alert then finds it in memory.
    QTRY_COMPARE_WITH_TIMEOUT(storage.requestCount(), 1, 10000);
    // kPromo names no icon, and PromotionalIcon is the name the store uses in that case.
    const QUrl icon = ImageLoader::promotionalIconUrl(run.store->storageBaseURL(), QStringLiteral("PromotionalIcon"));
    // The server counts the request before the loader has decoded the reply. Asking for the alert
    // between the two could send a second request and spoil the count below.
    QTRY_VERIFY_WITH_TIMEOUT(run.icons.isCached(icon), 10000);
    run.store->showPromotionalAlertIfNeeded();
    QTRY_VERIFY_WITH_TIMEOUT(run.presenter.isShown(), 10000);
    QVERIFY(run.presenter.hasIcon());
    // Still the one request made when the configuration was loaded, so the alert took its icon
    // from the cache.
    QCOMPARE(storage.requestCount(), 1);

    // A 404 icon: one request, then the alert at once without an icon.
    StaticHttpServer missing;
    missing.setReply(404, "nope", "text/plain");
    // Clears whatever the first alert may have stored, so that version 3 is due again for the new
    // store.
    m_settings->remove(Settings::PromotionalPopupVersion);
    PromoRun other(m_settings.get(), missing.baseUrl() + QStringLiteral("/storage/"));
    QVERIFY(other.load(R"({"ShouldShowPopup":false})")); // no pre-cache
    // Applied directly and not through load(), whose wait could already be satisfied. The lines
    // after it wait for the new value and for its icon request.
    other.store->applyNodeValue(QJsonObject {{"PromotionalPopup", object(kPromo)}});
    QTRY_VERIFY_WITH_TIMEOUT(other.store->promotion().shouldShowPopup, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(missing.requestCount(), 1, 10000); // the pre-cache's own request
    other.store->showPromotionalAlertIfNeeded();
    QTRY_VERIFY_WITH_TIMEOUT(other.presenter.isShown(), 10000);
    QVERIFY(!other.presenter.hasIcon());
    // A failed load is not cached, so the alert asks once more: one request for the pre-cache and
    // one for the alert. A 404 is final, and neither is repeated.
    QCOMPARE(missing.requestCount(), 2); // and the alert's: neither retried

    // A store gone before the presentation's turn shows nothing.
    m_settings->remove(Settings::PromotionalPopupVersion);
    auto gone = std::make_unique<PromoRun>(m_settings.get(), QString());
    QVERIFY(gone->load(kPromo));
    gone->store->showPromotionalAlertIfNeeded(); // no icon address: handed over at once
    QSignalSpy shown(&gone->presenter, &PromotionalAlertPresenter::shownChanged);
    // Only the store goes. The presenter lives on, so the spy would still catch an alert handed
    // over before the reset.
    gone->store.reset();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(shown.size(), 0);
}

void TestPromotion::alertInAWindowShowsPlainText()
{
    PromotionalAlertPresenter presenter {nullptr};
    // Set before the engine loads, since the PromotionalAlert item below is given no presenter.
    PromotionalAlertPresenter::setInstance(&presenter);
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Controls.Basic
        import Ploq.Remote
        ApplicationWindow { width: 800; height: 600; visible: true; PromotionalAlert {} }
    )");
    QCOMPARE(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));

    std::optional<bool> closedWith;
    // Title, subtitle and button label all carry markup, and the title also has an "&amp;" that
    // must stay five characters and not turn into an ampersand.
    PromotionalPopupConfig config(object(R"({"Title":"<b>Bold?</b> &amp;","Subtitle":"<img src=x>\\nline",
                                             "ButtonTitle":"<i>Go</i>"})"));
    // Twice as wide as it is high, while the item that shows it must still measure 80 by 80.
    QImage icon(200, 100, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    // Called without a store, so no version check or settings are involved. The presenter is shown
    // as soon as the call returns, while the store's route goes through the event loop.
    presenter.present(config, icon, [&](bool action) { closedWith = action; });
    QVERIFY(presenter.isShown());
    auto *popup = window->findChild<QObject *>("promotionalAlert");
    QVERIFY(popup);
    // Popup's opened property turns true only when the opening has finished, so the items are
    // looked up after any transition.
    QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), 10000);
    QQuickItem *title = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((title = window->findChild<QQuickItem *>("promotionalTitle")) && title->isVisible(),
                             10000);
    QCOMPARE(title->property("textFormat").toInt(), int(Qt::PlainText));
    QCOMPARE(title->property("text").toString(), QStringLiteral("<b>Bold?</b> &amp;"));
    auto *message = window->findChild<QQuickItem *>("promotionalMessage");
    QCOMPARE(message->property("textFormat").toInt(), int(Qt::PlainText));
    QCOMPARE(message->property("text").toString(), QStringLiteral("<img src=x>\n\nline"));
    auto *iconItem = window->findChild<QQuickItem *>("promotionalIcon");
    QVERIFY(iconItem && iconItem->isVisible());
    QCOMPARE(iconItem->width(), 80.0);
    QCOMPARE(iconItem->height(), 80.0);

    auto *action = window->findChild<QQuickItem *>("promotionalActionButton");
    QVERIFY(action);
    // Uses contains() because the label is padded: 9 characters leave 15 missing, so 8 spaces
    // stand on each side.
    QVERIFY(action->property("text").toString().contains(u"<i>Go</i>"));
    // The click point comes from the button's size, so the layout must have given it a width
    // first.
    QTRY_VERIFY_WITH_TIMEOUT(action->width() > 0 && action->isVisible(), 10000);
    const QPointF centre = action->mapToScene(QPointF(action->width() / 2, action->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    QTRY_VERIFY_WITH_TIMEOUT(closedWith.has_value(), 10000);
    // True stands for the action button. Closing by Escape further down must give false through
    // the same callback.
    QVERIFY(*closedWith);
    QVERIFY(!presenter.isShown());

    // Escape is "Cancel".
    closedWith.reset();
    // The null image stands for a promotion without an icon. The same presenter and popup are used
    // again, so a second presentation after a close is covered as well.
    presenter.present(config, QImage(), [&](bool a) { closedWith = a; });
    // Keys go to the item with focus, so an Escape sent before the popup is ready could be lost.
    // Waiting for the focus also shows that the action button receives it.
    QTRY_VERIFY_WITH_TIMEOUT(title->isVisible() && action->hasActiveFocus(), 10000);
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(closedWith.has_value(), 10000);
    QVERIFY(!*closedWith);
    // The presenter is a local of this test, so the shared pointer is cleared before it can point
    // to a destroyed object.
    PromotionalAlertPresenter::setInstance(nullptr);
}

PLOQ_TEST_MAIN_WITH_SERVICES(TestPromotion)
#include "tst_promotion.moc"
