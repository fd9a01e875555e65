// The configuration's sections with their coercions, the version rule, and
// the store over the real client and a loopback event stream.
#include "common/httpclient.h"
#include "common/settings.h"
#include "eventstreamserver.h"
#include "remote/config/apphelper.h"
#include "remote/config/remoteconfigstore.h"
#include "remote/config/remotesections.h"
#include "remote/promo/imageloader.h"
#include "remote/stream/realtimedatabaseclient.h"
#include "statichttpserver.h"
#include "testmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace ploq::remote;

namespace {

// Text that is not a JSON object, such as a list or malformed JSON, gives an empty object here.
QJsonObject object(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// Builds the event that replaces the value at path. The data is spliced in as raw JSON, so text
// needs its own quotes: putAt("/marker", "1") carries {"path":"/marker","data":1}.
QByteArray putAt(const QByteArray &path, const QByteArray &data)
{
    return EventStreamServer::event("put", R"({"path":")" + path + R"(","data":)" + data + "}");
}

// Like putAt, but the event merges: the keys in data are set under path and their siblings stay.
QByteArray patchAt(const QByteArray &path, const QByteArray &data)
{
    return EventStreamServer::event("patch", R"({"path":")" + path + R"(","data":)" + data + "}");
}

// The quotes keep an empty text apart from a missing one: the first prints as two quote marks, the
// second as absent.
QString optionalText(const std::optional<QString> &v)
{
    return v ? QStringLiteral("\"%1\"").arg(*v) : QStringLiteral("absent");
}

// One field of a record built from `section`, as text.
QString field(const QString &name, const QJsonObject &section)
{
    // All four records are built from the same section, so one JSON object can be read through any
    // of them. AppId, for example, feeds both force.appId and promo.appId, and the prefix in name
    // picks the record.
    const ForceUpdateConfig force(section);
    const PromotionalPopupConfig promo(section);
    const RatingsFlowConfig ratings(section);
    const SupportConfig support(section);
    // The entries refer to the local records and run before this function returns. Flags print as
    // true or false, so every row can be compared as text.
    const QHash<QString, std::function<QString()>> fields {
        {"force.appId", [&] { return force.appId; }},
        {"force.appVersion", [&] { return force.appVersion; }},
        {"force.shouldForceUpdate", [&] { return QVariant(force.shouldForceUpdate).toString(); }},
        {"force.shouldShowUpdatePopup", [&] { return QVariant(force.shouldShowUpdatePopup).toString(); }},
        {"promo.appId", [&] { return promo.appId; }},
        {"promo.title", [&] { return promo.title; }},
        {"promo.subtitle", [&] { return promo.subtitle; }},
        {"promo.buttonTitle", [&] { return promo.buttonTitle; }},
        {"promo.iconName", [&] { return promo.iconName; }},
        {"promo.popupVersion", [&] { return QString::number(promo.popupVersion); }},
        {"promo.shouldShowAtEveryLaunch", [&] { return QVariant(promo.shouldShowAtEveryLaunch).toString(); }},
        {"promo.shouldShowPopup", [&] { return QVariant(promo.shouldShowPopup).toString(); }},
        {"ratings.title", [&] { return ratings.content.title; }},
        {"ratings.subtitle", [&] { return ratings.content.subtitle; }},
        {"ratings.yes", [&] { return ratings.content.yesButtonTitle; }},
        {"ratings.no", [&] { return ratings.content.noButtonTitle; }},
        {"ratings.custom", [&] { return QString::number(ratings.customFlow()); }},
        {"ratings.default", [&] { return QString::number(ratings.defaultFlow()); }},
        {"support.email", [&] { return optionalText(support.email); }},
        {"support.privacyPolicy", [&] { return optionalText(support.privacyPolicy); }},
        {"support.termsOfUse", [&] { return optionalText(support.termsOfUse); }},
    };
    // The name must be one of the keys above; an unknown one yields an empty function, and calling
    // that throws.
    return fields.value(name)();
}

// The store over a real client that follows a loopback stream.
struct StoreRig
{
    // The order of these members matters. The server exists before the client takes its URL, and
    // the folder before the settings take a path in it. Destruction runs backwards, so the store
    // goes first, while the services it was given pointers to are still alive.
    EventStreamServer server;
    QNetworkAccessManager network;
    HttpClient http;
    QTemporaryDir dir;
    Settings settings {dir.filePath(QStringLiteral("Ploq.ini"))};
    RealtimeDatabaseClient client {&network, QUrl(server.url(QString()))};
    ImageLoader icons {&http};
    std::unique_ptr<RemoteConfigStore> store;

    // Builds the store without connecting it. Tests that feed applyNodeValue directly need no
    // stream; the others call connected first. Without a storage base the store loads no icons.
    explicit StoreRig(const QString &storageBase = {})
    {
        StreamOptions fast;
        // A short first retry keeps a dropped stream from holding up a test.
        fast.firstRetryMs = 50;
        client.setStreamOptions(fast);
        RemoteConfigStore::Services s;
        s.client = &client;
        s.settings = &settings;
        s.iconLoader = &icons;
        s.storageBaseURL = storageBase;
        store = std::make_unique<RemoteConfigStore>(s);
    }
    // Starts observing, then waits until the server sees exactly one open stream. An event sent
    // earlier would have no client to receive it. False after ten seconds, so callers must check
    // the answer.
    bool connected()
    {
        store->configure();
        return QTest::qWaitFor([this] { return server.openStreams() == 1; }, 10000);
    }
};

} // namespace

// The tests fall into two groups: tables that check parsing and version comparison on plain
// values, and store tests that build their own store, so nothing carries over between them. Store
// changes arrive through the event loop, which is why those tests wait on a signal count or on
// isLoaded instead of reading at once.
class TestRemoteConfig : public QObject
{
    Q_OBJECT

private slots:
    void sectionFields_data();
    void sectionFields();
    void emptySectionsHoldDefaults();
    void recordsKeepTheWholeSection();
    void nodeSectionsOfTheWrongTypeGiveDefaults();
    void isNewerVersion_data();
    void isNewerVersion();
    void updateRule_data();
    void updateRule();
    void updatePopupIsAnsweredOncePerRun();
    void storeLoadsOnceFromTheFirstObject();
    void oneTimeObserversRunInOrderAfterTheLoad();
    void laterValuesReplaceSectionsWhole();
    void configureTwiceKeepsOneObservation();
    void noDatabaseKeepsDefaults();
    void promotionPreloadsItsIcon();
};

// Each row gives a section as JSON, the field to read and its expected text. The rows pin down
// which JSON types a field accepts; a value of another type gives the same result as a missing
// key.
void TestRemoteConfig::sectionFields_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    // A whole number gains a decimal in the version, so 2 reads as "2.0", while the text "2" below
    // stays as written. AppId has no such rule: 42 reads as "42".
    QTest::newRow("AppVersion number 2") << QByteArray(R"({"AppVersion":2})") << "force.appVersion" << "2.0";
    QTest::newRow("AppVersion text 2") << QByteArray(R"({"AppVersion":"2"})") << "force.appVersion" << "2";
    // As a JSON number 1.10 is the same value as 1.1, so the zero is lost. A tenth minor version
    // has to be sent as text.
    QTest::newRow("AppVersion 1.10") << QByteArray(R"({"AppVersion":1.10})") << "force.appVersion" << "1.1";
    QTest::newRow("AppVersion 1.5") << QByteArray(R"({"AppVersion":1.5})") << "force.appVersion" << "1.5";
    QTest::newRow("AppVersion 2.0 written as a fraction") << QByteArray(R"({"AppVersion":2.0})") << "force.appVersion"
                                                          << "2.0";
    // This is 2^53 + 1, which a double would round to 9007199254740992. The digits survive only if
    // the number is read as an integer, and in that range no ".0" is added.
    QTest::newRow("AppVersion beyond a double's whole numbers")
        << QByteArray(R"({"AppVersion":9007199254740993})") << "force.appVersion" << "9007199254740993";
    // A list, a boolean and a null are neither text nor number, so the version falls back to
    // "1.0".
    QTest::newRow("AppVersion list") << QByteArray(R"({"AppVersion":[1]})") << "force.appVersion" << "1.0";
    QTest::newRow("AppVersion true") << QByteArray(R"({"AppVersion":true})") << "force.appVersion" << "1.0";
    QTest::newRow("AppVersion null") << QByteArray(R"({"AppVersion":null})") << "force.appVersion" << "1.0";
    QTest::newRow("AppId number 42") << QByteArray(R"({"AppId":42})") << "force.appId" << "42";
    QTest::newRow("AppId 4.5") << QByteArray(R"({"AppId":4.5})") << "force.appId" << "4.5";
    QTest::newRow("AppId text") << QByteArray(R"({"AppId":"6450"})") << "force.appId" << "6450";
    QTest::newRow("AppId missing") << QByteArray("{}") << "force.appId" << "";
    QTest::newRow("ShouldForceUpdate true") << QByteArray(R"({"ShouldForceUpdate":true})") << "force.shouldForceUpdate"
                                            << "true";
    // A flag is on for true or the number 1. Other values, such as 2 or the text "true", leave it
    // off.
    QTest::newRow("ShouldShowUpdatePopup 1") << QByteArray(R"({"ShouldShowUpdatePopup":1})")
                                             << "force.shouldShowUpdatePopup" << "true";
    QTest::newRow("ShouldShowUpdatePopup 0") << QByteArray(R"({"ShouldShowUpdatePopup":0})")
                                             << "force.shouldShowUpdatePopup" << "false";
    QTest::newRow("ShouldShowUpdatePopup 2") << QByteArray(R"({"ShouldShowUpdatePopup":2})")
                                             << "force.shouldShowUpdatePopup" << "false";
    QTest::newRow("ShouldShowPopup text true") << QByteArray(R"({"ShouldShowPopup":"true"})")
                                               << "promo.shouldShowPopup" << "false";
    QTest::newRow("ShouldShowAtEveryLaunch true") << QByteArray(R"({"ShouldShowAtEveryLaunch":true})")
                                                  << "promo.shouldShowAtEveryLaunch" << "true";
    // The popup version takes whole numbers only. The text "3", the fraction 3.5 and true all give
    // 0, while 3.0 counts as 3 and negative numbers pass.
    QTest::newRow("PopupVersion text 3") << QByteArray(R"({"PopupVersion":"3"})") << "promo.popupVersion" << "0";
    QTest::newRow("PopupVersion number 3") << QByteArray(R"({"PopupVersion":3})") << "promo.popupVersion" << "3";
    QTest::newRow("PopupVersion 3.0") << QByteArray(R"({"PopupVersion":3.0})") << "promo.popupVersion" << "3";
    QTest::newRow("PopupVersion 3.5") << QByteArray(R"({"PopupVersion":3.5})") << "promo.popupVersion" << "0";
    QTest::newRow("PopupVersion negative") << QByteArray(R"({"PopupVersion":-4})") << "promo.popupVersion" << "-4";
    QTest::newRow("PopupVersion true") << QByteArray(R"({"PopupVersion":true})") << "promo.popupVersion" << "0";
    // An empty text is a given value and stays empty; only a missing or wrongly typed one brings
    // in the default "Try Now".
    QTest::newRow("ButtonTitle empty") << QByteArray(R"({"ButtonTitle":""})") << "promo.buttonTitle" << "";
    QTest::newRow("ButtonTitle number") << QByteArray(R"({"ButtonTitle":5})") << "promo.buttonTitle" << "Try Now";
    QTest::newRow("Icon missing") << QByteArray("{}") << "promo.iconName" << "PromotionalIcon";
    QTest::newRow("Icon given") << QByteArray(R"({"Icon":"Sun"})") << "promo.iconName" << "Sun";
    QTest::newRow("Title number") << QByteArray(R"({"Title":7})") << "promo.title" << "";
    // The JSON holds an escaped backslash followed by n, so the parsed subtitle has four
    // characters: a, backslash, n, b. The record must not turn the pair into a line break.
    QTest::newRow("Subtitle keeps backslash-n") << QByteArray(R"({"Subtitle":"a\\nb"})") << "promo.subtitle"
                                                << "a\\nb";
    QTest::newRow("promo AppId number") << QByteArray(R"({"AppId":6450})") << "promo.appId" << "6450";
    // Content has to be an object. Text in its place counts as an empty one, so each of its fields
    // takes its own default.
    QTest::newRow("Ratings Content as text")
        << QByteArray(R"({"Content":"x"})") << "ratings.title" << QStringLiteral("We'd love your feedback \u2764\ufe0f");
    QTest::newRow("Ratings Content subtitle default")
        << QByteArray(R"({"Content":"x"})") << "ratings.subtitle" << "Your feedback helps us improve and grow.";
    QTest::newRow("Ratings yes default") << QByteArray(R"({"Content":{}})") << "ratings.yes" << "Rate Now";
    QTest::newRow("Ratings no given") << QByteArray(R"({"Content":{"NoButtonTitle":"Later"}})") << "ratings.no"
                                      << "Later";
    // A Title beside Content is ignored; the ratings texts are read from inside Content alone.
    QTest::newRow("Ratings keys only inside Content") << QByteArray(R"({"Title":"top"})") << "ratings.title"
                                                      << QStringLiteral("We'd love your feedback \u2764\ufe0f");
    // A missing Custom gives 1 even when Flow itself is present. The row with Custom 0 shows that
    // a given zero is kept and not mistaken for a missing key.
    QTest::newRow("Flow without Custom") << QByteArray(R"({"Flow":{"Default":4}})") << "ratings.custom" << "1";
    QTest::newRow("Flow Default") << QByteArray(R"({"Flow":{"Default":4}})") << "ratings.default" << "4";
    QTest::newRow("Flow Custom 0") << QByteArray(R"({"Flow":{"Custom":0}})") << "ratings.custom" << "0";
    // Support texts are not converted from numbers as AppId is: 5 leaves the email absent. An
    // empty text still counts as present, as the PrivacyPolicy row shows.
    QTest::newRow("Support Email number") << QByteArray(R"({"Email":5})") << "support.email" << "absent";
    QTest::newRow("Support Email text") << QByteArray(R"({"Email":"a@b.c"})") << "support.email" << "\"a@b.c\"";
    QTest::newRow("Support empty PrivacyPolicy") << QByteArray(R"({"PrivacyPolicy":""})") << "support.privacyPolicy"
                                                 << "\"\"";
    QTest::newRow("Support TermsOfUse missing") << QByteArray("{}") << "support.termsOfUse" << "absent";
    QTest::newRow("keys are case-sensitive") << QByteArray(R"({"appversion":"9"})") << "force.appVersion" << "1.0";
}

void TestRemoteConfig::sectionFields()
{
    QFETCH(QByteArray, section);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    // The leading colons are needed because the fetched column named field hides the function of
    // that name.
    QCOMPARE(::field(field, object(section)), expected);
}

void TestRemoteConfig::emptySectionsHoldDefaults()
{
    // Braces are needed here: with parentheses the line would declare a function instead of a
    // record.
    const ForceUpdateConfig force {QJsonObject()};
    QCOMPARE(force.appId, QString());
    QCOMPARE(force.appVersion, QStringLiteral("1.0"));
    QVERIFY(!force.shouldForceUpdate && !force.shouldShowUpdatePopup);
    // A record built from an empty object equals one built from nothing, so code may use either to
    // mean no configuration.
    QCOMPARE(force, ForceUpdateConfig());
    QCOMPARE(PromotionalPopupConfig(QJsonObject()), PromotionalPopupConfig());
    QCOMPARE(RatingsFlowConfig(QJsonObject()), RatingsFlowConfig());
    QCOMPARE(SupportConfig(QJsonObject()), SupportConfig());
    QVERIFY(!GeneralConfig(QJsonObject()).isDeveloperModeOn);
    // The heart title is 30 bytes of UTF-8, variation selector included.
    QCOMPARE(RatingsFlowConfig().content.title.toUtf8().size(), 30);
}

// Each record keeps its source object in dict, next to the typed fields. Keys that have no field,
// such as AppcastURL, can only be read from there.
void TestRemoteConfig::recordsKeepTheWholeSection()
{
    const QJsonObject section = object(R"({"AppVersion":2,"AppcastURL":"https://x/appcast.xml","Extra":[1]})");
    const ForceUpdateConfig force(section);
    QCOMPARE(force.dict, section);
    QCOMPARE(force.dict.value(u"AppcastURL").toString(), QStringLiteral("https://x/appcast.xml"));
    const SupportConfig support(object(R"({"Email":5})"));
    QVERIFY(!support.email);
    // The number was rejected for the typed field but is still in dict, so dict shows what was
    // sent and the field what was accepted.
    QCOMPARE(support.dict.value(u"Email").toInt(), 5);
    const GeneralConfig general(object(R"({"Anything":{"deep":true}})"));
    QVERIFY(general.dict.value(u"Anything").toObject().value(u"deep").toBool());
    QVERIFY(!general.isDeveloperModeOn);
}

// Sections are judged one by one: three of the wrong type take their defaults, while the valid
// Support beside them is still read. General is missing altogether and ends up with an empty dict.
void TestRemoteConfig::nodeSectionsOfTheWrongTypeGiveDefaults()
{
    const RemoteSections s = RemoteSections::fromNode(
        object(R"({"ForceUpdate":"2.0","PromotionalPopup":[1],"Ratings":5,"Support":{"Email":"a@b.c"}})"));
    QCOMPARE(s.forceUpdate, ForceUpdateConfig());
    QCOMPARE(s.promotion, PromotionalPopupConfig());
    QCOMPARE(s.ratings, RatingsFlowConfig());
    QCOMPARE(s.support.email, std::optional<QString>(QStringLiteral("a@b.c")));
    QVERIFY(s.general.dict.isEmpty());
}

// The rows describe one rule. A version is split at its dots, pieces that are not whole 64-bit
// numbers are dropped, and the rest are compared from the left as numbers, with a missing piece
// counting as 0. Equal versions are not newer.
void TestRemoteConfig::isNewerVersion_data()
{
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<bool>("newer");
    QTest::newRow("1.2.1 > 1.2") << "1.2.1" << "1.2" << true;
    QTest::newRow("1.2 = 1.2.0") << "1.2" << "1.2.0" << false;
    // Compared as numbers, 10 beats 9; compared as text, "1.10" would sort before "1.9".
    QTest::newRow("1.10 > 1.9") << "1.10" << "1.9" << true;
    QTest::newRow("1.9 < 1.10") << "1.9" << "1.10" << false;
    QTest::newRow("2.0 = 2.0") << "2.0" << "2.0" << false;
    QTest::newRow("1.0 = 1") << "1.0" << "1" << false;
    // An empty version has no pieces and so compares as zeros, which 2 beats. Two versions without
    // any number are equal, as the next rows show.
    QTest::newRow("2.0 vs empty") << "2.0" << "" << true;
    QTest::newRow("empty vs empty") << "" << "" << false;
    QTest::newRow("no numbers either side") << "beta" << "alpha" << false;
    // Dropping the middle piece leaves 1, 3 against 1, 2, and 3 beats 2. Had it counted as 0, the
    // answer would be false.
    QTest::newRow("1.a.3 > 1.2 (the dropped piece moves 3 left)") << "1.a.3" << "1.2" << true;
    // The digits in front are not rescued: the candidate has no pieces left and compares as 0
    // against 1.
    QTest::newRow("2beta is dropped whole") << "2beta" << "1" << false;
    // A sign in front of digits belongs to the number, so this compares 1, 2 with 1, 1. In the
    // next row -1 is a real negative below 0.
    QTest::newRow("1.+2 > 1.1") << "1.+2" << "1.1" << true;
    QTest::newRow("-1 < 0") << "-1" << "0" << false;
    QTest::newRow("a piece with a space is dropped") << "1. 5" << "1" << false;
    QTest::newRow("empty pieces are skipped") << "1..2" << "1.1" << true;
    QTest::newRow("leading and trailing dots") << ".2." << "1" << true;
    QTest::newRow("a lone sign is no number") << "1.+" << "1" << false;
    // The oversized piece is dropped, not clamped, which leaves 1 against 1.
    QTest::newRow("beyond 64 bits is dropped") << "1.99999999999999999999" << "1" << false;
    // The two differ only in the last digit, which a comparison through double would lose.
    QTest::newRow("largest 64-bit piece") << "9223372036854775807" << "9223372036854775806" << true;
    // The configured number 2 becomes "2.0", which equals a running "2". The added decimal must
    // not announce an update.
    QTest::newRow("remote number 2 equals running 2") << ForceUpdateConfig(object(R"({"AppVersion":2})")).appVersion
                                                      << "2" << false;
}

void TestRemoteConfig::isNewerVersion()
{
    QFETCH(QString, candidate);
    QFETCH(QString, reference);
    QFETCH(bool, newer);
    QCOMPARE(AppHelper::isNewerVersion(candidate, reference), newer);
}

// An update needs both the popup flag and a configured version newer than the running one. The
// rows turn off one condition at a time.
void TestRemoteConfig::updateRule_data()
{
    QTest::addColumn<QByteArray>("forceUpdate");
    QTest::addColumn<QString>("running");
    QTest::addColumn<bool>("update");
    QTest::newRow("popup on, newer") << QByteArray(R"({"ShouldShowUpdatePopup":true,"AppVersion":"1.2"})") << "1.1"
                                     << true;
    QTest::newRow("popup on, same") << QByteArray(R"({"ShouldShowUpdatePopup":true,"AppVersion":"1.1"})") << "1.1"
                                    << false;
    QTest::newRow("popup on, older") << QByteArray(R"({"ShouldShowUpdatePopup":true,"AppVersion":"1.0"})") << "1.1"
                                     << false;
    QTest::newRow("popup off, newer") << QByteArray(R"({"ShouldShowUpdatePopup":false,"AppVersion":"9"})") << "1.1"
                                      << false;
    // ShouldForceUpdate is not enough by itself, even against a far newer version, because the
    // popup flag is missing and so off.
    QTest::newRow("force alone does not raise it") << QByteArray(R"({"ShouldForceUpdate":true,"AppVersion":"9"})")
                                                   << "1.1" << false;
    // An unknown running version compares as zeros, so any configured version above zero counts as
    // newer.
    QTest::newRow("no running version") << QByteArray(R"({"ShouldShowUpdatePopup":true,"AppVersion":"2.0"})") << ""
                                        << true;
    QTest::newRow("number 2 against running 2") << QByteArray(R"({"ShouldShowUpdatePopup":true,"AppVersion":2})")
                                                << "2" << false;
}

void TestRemoteConfig::updateRule()
{
    QFETCH(QByteArray, forceUpdate);
    QFETCH(QString, running);
    QFETCH(bool, update);
    StoreRig rig;
    rig.store->setRunningVersion(running);
    QVERIFY(!rig.store->shouldUpdate()); // defaults before any value
    // Hands the node to the store directly, without a stream. The value is applied later by the
    // event loop, so the answer may be read only after isLoaded.
    rig.store->applyNodeValue(QJsonObject {{"ForceUpdate", object(forceUpdate)}});
    QTRY_VERIFY_WITH_TIMEOUT(rig.store->isLoaded(), 10000);
    QCOMPARE(rig.store->shouldUpdate(), update);
    QCOMPARE(rig.store->shouldUpdate(), update); // no state
}

// shouldShowUpdatePopup answers true at most once in the life of a store, while shouldUpdate keeps
// giving the plain rule. Code that only wants to know about an update must use shouldUpdate, or it
// uses up the popup.
void TestRemoteConfig::updatePopupIsAnsweredOncePerRun()
{
    StoreRig rig;
    rig.store->setRunningVersion(QStringLiteral("1.0"));
    rig.store->applyNodeValue(object(R"({"ForceUpdate":{"ShouldShowUpdatePopup":true,"AppVersion":"3"}})"));
    QTRY_VERIFY_WITH_TIMEOUT(rig.store->isLoaded(), 10000);
    QVERIFY(rig.store->shouldShowUpdatePopup());
    QVERIFY(!rig.store->shouldShowUpdatePopup());
    QVERIFY(rig.store->shouldUpdate());

    // The flag is spent even by a first answer of false.
    StoreRig other;
    // Asked before any value has arrived, the answer is false because of the defaults. The
    // configuration that follows would call for a popup, but the single answer has been given.
    QVERIFY(!other.store->shouldShowUpdatePopup());
    other.store->applyNodeValue(object(R"({"ForceUpdate":{"ShouldShowUpdatePopup":true,"AppVersion":"3"}})"));
    QTRY_VERIFY_WITH_TIMEOUT(other.store->isLoaded(), 10000);
    QVERIFY(!other.store->shouldShowUpdatePopup());
}

void TestRemoteConfig::storeLoadsOnceFromTheFirstObject()
{
    StoreRig rig;
    // The spies are attached before the stream opens, so their counts cover every notification of
    // this store.
    QSignalSpy loaded(rig.store.get(), &RemoteConfigStore::realtimeDataLoaded);
    QSignalSpy promotion(rig.store.get(), &RemoteConfigStore::promotionChanged);
    QStringList ran;
    rig.store->addOneTimeObserver([&] { ran << QStringLiteral("first"); });
    rig.store->addOneTimeObserver([&] {
        // Everything is in place when observers run.
        QVERIFY(rig.store->isLoaded());
        // The object that triggers the load is the one with the marker. It has no ForceUpdate, so
        // the default version is in place.
        QCOMPARE(rig.store->forceUpdate().appVersion, QStringLiteral("1.0"));
        ran << QStringLiteral("second");
    });
    QVERIFY(rig.connected());

    // A list is no configuration: nothing changes, the observers wait.
    rig.server.send(putAt("/", "[1,2]"));
    rig.server.send(putAt("/marker", "1")); // turns the list into {"0":1,"1":2,"marker":1}
    QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 10000);
    QCOMPARE(ran, (QStringList {"first", "second"}));
    // One change, not two, shows that the list sent first was not published. The counts below
    // build on this: 2 after the empty object, 3 after the patch, 4 after the last put.
    QCOMPARE(promotion.size(), 1);

    // put {} sets every section to its defaults; a patch then sets one field
    // without a second notification; a null root is ignored.
    rig.server.send(putAt("/", "{}"));
    QTRY_COMPARE_WITH_TIMEOUT(promotion.size(), 2, 10000);
    QCOMPARE(rig.store->promotion(), PromotionalPopupConfig());
    // The patch holds a single field. The client merges it into the node it keeps, and the store
    // publishes the section again.
    rig.server.send(patchAt("/PromotionalPopup", R"({"ShouldShowPopup":true})"));
    QTRY_COMPARE_WITH_TIMEOUT(promotion.size(), 3, 10000);
    QVERIFY(rig.store->promotion().shouldShowPopup);
    rig.server.send(putAt("/", "null"));
    rig.server.send(putAt("/", R"({"ForceUpdate":{"AppVersion":"7"}})"));
    // Two events were sent and the count rises by one, from 3 to 4, so the null root published
    // nothing.
    QTRY_COMPARE_WITH_TIMEOUT(promotion.size(), 4, 10000);
    QCOMPARE(rig.store->forceUpdate().appVersion, QStringLiteral("7"));
    // Later objects change the sections but never repeat the load, and the one-time observers stay
    // at two runs.
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(ran.size(), 2);
    QVERIFY(rig.store->isLoaded());
}

void TestRemoteConfig::oneTimeObserversRunInOrderAfterTheLoad()
{
    StoreRig rig;
    QStringList ran;
    rig.store->addOneTimeObserver([&] {
        ran << QStringLiteral("a");
        // Registered while the queue runs: the store is loaded, so at once.
        rig.store->addOneTimeObserver([&] { ran << QStringLiteral("nested"); });
    });
    rig.store->addOneTimeObserver([&] { ran << QStringLiteral("b"); });
    // Values that are no object leave the store waiting.
    rig.store->applyNodeValue(QJsonValue(QStringLiteral("text")));
    rig.store->applyNodeValue(QJsonValue(3));
    rig.store->applyNodeValue(QJsonValue(QJsonValue::Null));
    QVERIFY(!rig.store->isLoaded());
    // The hand-over goes through the event loop, never during the call.
    rig.store->applyNodeValue(QJsonObject());
    // Right after the call nothing has changed yet. A caller may therefore still register
    // observers after handing over a value, and they wait for the load like the rest.
    QVERIFY(!rig.store->isLoaded());
    QVERIFY(ran.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(rig.store->isLoaded(), 10000);
    // The nested entry comes before b because isLoaded is already true while the queue runs, so
    // the inner registration ran on the spot and was not put at the end.
    QCOMPARE(ran, (QStringList {"a", "nested", "b"}));

    // After the load a registration runs at once, synchronously, and is not kept.
    int late = 0;
    rig.store->addOneTimeObserver([&] { ++late; });
    QCOMPARE(late, 1);
    // Raising the signal by hand would run late a second time if the store had kept it.
    emit rig.store->realtimeDataLoaded(); // a later notification runs an empty list
    QCOMPARE(late, 1);
    QCOMPARE(ran.size(), 3);
}

void TestRemoteConfig::laterValuesReplaceSectionsWhole()
{
    StoreRig rig;
    QSignalSpy force(rig.store.get(), &RemoteConfigStore::forceUpdateChanged);
    // The first value fills two sections, so that the next one, holding only ForceUpdate, can show
    // what happens to a section left out and to a field left out.
    rig.store->applyNodeValue(object(R"({"PromotionalPopup":{"ShouldShowPopup":true,"Title":"Hi"},
                                         "ForceUpdate":{"AppId":"1","AppVersion":"2"}})"));
    QTRY_COMPARE_WITH_TIMEOUT(force.size(), 1, 10000);
    QVERIFY(rig.store->promotion().shouldShowPopup);
    // Without "PromotionalPopup" the promotion falls back to its defaults;
    // a section is never merged with its earlier value.
    rig.store->applyNodeValue(object(R"({"ForceUpdate":{"AppVersion":"3"}})"));
    QTRY_COMPARE_WITH_TIMEOUT(force.size(), 2, 10000);
    QVERIFY(!rig.store->promotion().shouldShowPopup);
    // The new ForceUpdate had no AppId, so the "1" from the first value is gone and the default is
    // back.
    QCOMPARE(rig.store->forceUpdate().appId, QString());
    // An equal value still publishes.
    rig.store->applyNodeValue(object(R"({"ForceUpdate":{"AppVersion":"3"}})"));
    QTRY_COMPARE_WITH_TIMEOUT(force.size(), 3, 10000);
    // Entries 2 and 1 are the third and second notifications; the first argument of each is the
    // published record. Equal records show that the store does not compare before it notifies.
    QCOMPARE(force.at(2).at(0).value<ForceUpdateConfig>(), force.at(1).at(0).value<ForceUpdateConfig>());
    // Values apply in the order they arrive: the last one stays.
    rig.store->applyNodeValue(object(R"({"ForceUpdate":{"AppVersion":"4"}})"));
    rig.store->applyNodeValue(object(R"({"ForceUpdate":{"AppVersion":"5"}})"));
    // Both values were queued before the event loop ran, yet each is published: the count goes
    // from 3 to 5, so quick successive values are not merged into one.
    QTRY_COMPARE_WITH_TIMEOUT(force.size(), 5, 10000);
    QCOMPARE(rig.store->forceUpdate().appVersion, QStringLiteral("5"));
}

// A second configure replaces the observation. If it added one, each event would be published
// twice.
void TestRemoteConfig::configureTwiceKeepsOneObservation()
{
    StoreRig rig;
    QSignalSpy force(rig.store.get(), &RemoteConfigStore::forceUpdateChanged);
    QVERIFY(rig.connected());
    // Attached after the first stream is open, so the one departure it counts is that stream
    // closing.
    QSignalSpy gone(&rig.server, &EventStreamServer::clientGone);
    rig.store->configure();
    QTRY_COMPARE_WITH_TIMEOUT(gone.size(), 1, 10000);
    // The old stream's end and the new one's start are waited for separately; only then can an
    // event reach the client again.
    QTRY_COMPARE_WITH_TIMEOUT(rig.server.openStreams(), 1, 10000);
    QCOMPARE(rig.client.observerCount(), 1);
    rig.server.send(putAt("/", R"({"ForceUpdate":{"AppVersion":"2"}})"));
    // With two observers left in place this single event would count twice.
    QTRY_COMPARE_WITH_TIMEOUT(force.size(), 1, 10000);
    rig.server.send(patchAt("/ForceUpdate", R"({"AppVersion":"3"})"));
    QTRY_COMPARE_WITH_TIMEOUT(rig.store->forceUpdate().appVersion, QStringLiteral("3"), 10000);
    QCOMPARE(force.size(), 2);
    // One request per configure call, so neither the replacement nor the events caused a
    // reconnect.
    QCOMPARE(rig.server.requestCount(), 2);
}

// A client with an empty address stands for having no database. configure then registers no
// observer, and the store keeps answering from its defaults without ever becoming loaded. Only the
// client is set in the services, so this path needs nothing else.
void TestRemoteConfig::noDatabaseKeepsDefaults()
{
    QNetworkAccessManager network;
    RealtimeDatabaseClient none(&network, QUrl());
    RemoteConfigStore::Services s;
    s.client = &none;
    RemoteConfigStore store(s);
    store.configure();
    QCOMPARE(none.observerCount(), 0);
    QVERIFY(!store.isLoaded());
    QCOMPARE(store.forceUpdate(), ForceUpdateConfig());
    QVERIFY(!store.shouldUpdate());
}

// The icon is fetched when a promotion arrives, before anything asks to show it, and only if the
// promotion is on and the store has a storage address. Each part of the test removes one of these
// conditions or checks the address that is built.
void TestRemoteConfig::promotionPreloadsItsIcon()
{
    StaticHttpServer storage;
    storage.setReply(200, testPng());
    StoreRig rig(storage.baseUrl() + QStringLiteral("/storage/"));
    rig.store->applyNodeValue(object(R"({"PromotionalPopup":{"ShouldShowPopup":false,"Icon":"Off"}})"));
    QTRY_VERIFY_WITH_TIMEOUT(rig.store->isLoaded(), 10000);
    QCOMPARE(rig.icons.requestCount(), 0); // promotion off: nothing to load
    rig.store->applyNodeValue(object(R"({"PromotionalPopup":{"ShouldShowPopup":true,"Icon":"Sun Flower"}})"));
    QTRY_COMPARE_WITH_TIMEOUT(storage.requestCount(), 1, 10000);
    // The path is the storage base, a fixed folder, the icon name and ".png". The space in the
    // name has to be percent-encoded, so Sun Flower becomes Sun%20Flower.
    QCOMPARE(storage.paths().constFirst(), QByteArray("/storage/Images/PromotionalContent/Sun%20Flower.png"));
    // The server has counted the request, but the reply still has to arrive and be stored, so the
    // cache is polled. The lookup uses the same address builder and base as the store.
    QTRY_VERIFY_WITH_TIMEOUT(rig.icons.isCached(ImageLoader::promotionalIconUrl(rig.store->storageBaseURL(),
                                                                                 QStringLiteral("Sun Flower"))),
                             10000);

    // A store without a storage address never asks for an icon.
    StoreRig bare;
    // The promotion below is on and names no icon, so it carries the default name PromotionalIcon.
    // The empty storage address alone is what keeps the request count at 0.
    QCOMPARE(bare.store->storageBaseURL(), QString());
    bare.store->applyNodeValue(object(R"({"PromotionalPopup":{"ShouldShowPopup":true}})"));
    QTRY_VERIFY_WITH_TIMEOUT(bare.store->isLoaded(), 10000);
    QCOMPARE(bare.icons.requestCount(), 0);
}

PLOQ_TEST_MAIN(TestRemoteConfig)
#include "tst_remoteconfig.moc"
