// The image generator's rules that need no network: presets and ratio labels,
// the nearest preset, the query and request, how replies and failures are
// judged, which image addresses may be fetched, the style catalogue, the
// example prompts, the stored picture format and the stored session.
#include "../../engine/store/storefixture.h"
#include "consolecapture.h"
#include "imagegen/catalogue/stylecatalogue.h"
#include "imagegen/catalogue/surpriseprompts.h"
#include "imagegen/run/imagerequest.h"
#include "imagegen/screens/generatedimagepresenter.h"
#include "imagegen/store/imagecodec.h"
#include "imagegen/store/imagesessions.h"
#include "testmain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

using imagerequest::Failure;

namespace {
// Red rises from left to right and green from top to bottom, so a flipped, rescaled or
// channel-swapped copy no longer compares equal. The divisions are integer ones: at width 1024 the
// last column gives 1023 * 255 / 1024 = 254, so red and green stay below 255 and never overflow a
// channel.
QImage gradient(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // RGB32 keeps one 32-bit QRgb per pixel, which makes the cast valid. Asking for each row's
        // start leaves any row padding to QImage.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb(x * 255 / width, y * 255 / height, 128);
    }
    return image;
}
}

// Qt Test runs the private slots in the order declared. A slot ending in _data fills a table, and
// the slot it is named after then runs once for each row. The console capture is shared by all of
// them, so checks on logged text rely on init() having emptied it.
class TestImageLogic : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConsoleCapture> m_console;

private slots:
    void initTestCase() { m_console = std::make_unique<ConsoleCapture>(); }
    // Runs before each test function and each data row. Without it, the save error logged by
    // sessionStore() could satisfy the same check in the locked row of
    // sessionStoredInBackground().
    void init() { ConsoleCapture::clear(); }

    // The five presets as shipped: labels shown as they stand, sizes sent as
    // they stand (three labels are not the reduced ratio of their size).
    void presetsAsShipped()
    {
        const QList<AspectRatio> &p = AspectRatio::presets();
        QCOMPARE(p.size(), 5);
        // The order is part of the contract: other tests here pick presets by index, with 0 for
        // Stories, 1 for Square and 4 for Cinema. By plain reduction 768 x 1024 would be 3:4, 832
        // x 1024 would be 13:16 and 1024 x 768 would be 4:3, so these labels cannot be computed
        // from the sizes.
        const QList<std::tuple<QString, QString, int, int>> expected {
            {"Stories", "9:16", 768, 1024}, {"Square", "1:1", 1024, 1024}, {"Portrait", "4:5", 832, 1024},
            {"Classic", "5:3", 1024, 768},  {"Cinema", "16:9", 1024, 576},
        };
        for (int i = 0; i < p.size(); ++i) {
            const auto &[name, ratio, w, h] = expected.at(i);
            QCOMPARE(p.at(i).name, name);
            QCOMPARE(p.at(i).ratio, ratio);
            QCOMPARE(p.at(i).width, w);
            QCOMPARE(p.at(i).height, h);
            // An unknown icon name and a path with no file behind it fail on separate lines, and
            // the preset's name in the message tells which entry is wrong.
            QVERIFY2(!imagegen::presetIconPath(p.at(i).iconName).isEmpty(), qPrintable(name));
            QVERIFY2(QFile::exists(imagegen::presetIconPath(p.at(i).iconName)), qPrintable(name));
        }
        // Built once: the same ids on every call.
        QCOMPARE(AspectRatio::presets().first().id, p.first().id);
    }

    // Three cases: a size equal to a preset's takes that preset's label, another positive size is
    // reduced by its greatest common divisor, and a zero or negative side gives an empty label.
    void ratioLabel_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("label");
        // The divisor of 768 and 1024 is 256, which would give 3:4; only a preset lookup made
        // before the reduction yields 9:16.
        QTest::newRow("stories by size") << 768 << 1024 << "9:16";
        QTest::newRow("portrait by size") << 832 << 1024 << "4:5";
        QTest::newRow("classic by size") << 1024 << 768 << "5:3";
        QTest::newRow("cinema by size") << 1024 << 576 << "16:9";
        // The divisor is 200, so 1000 / 200 and 600 / 200 give 5:3. It is the label Classic shows,
        // reached here by arithmetic instead of by lookup.
        QTest::newRow("no preset: reduced") << 1000 << 600 << "5:3";
        QTest::newRow("reduced full hd") << 1920 << 1080 << "16:9";
        // With no common divisor above 1 the label is simply the two sides, however long that
        // gets.
        QTest::newRow("coprime") << 1001 << 1000 << "1001:1000";
        QTest::newRow("large square") << 2048 << 2048 << "1:1";
        QTest::newRow("zero width") << 0 << 100 << "";
        QTest::newRow("negative height") << 100 << -4 << "";
    }
    void ratioLabel()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, label);
        QCOMPARE(AspectRatio::ratioLabel(width, height), label);
    }

    void queryAndRequest()
    {
        // Without style tags the prompt comes back unchanged, with no dangling separator. With
        // tags, a comma and a space join the two, and the prompt is not trimmed first, hence the
        // space before the comma in the second case.
        QCOMPARE(imagerequest::formatQuery(QStringLiteral("a cat"), QString()), QStringLiteral("a cat"));
        QCOMPARE(imagerequest::formatQuery(QStringLiteral("a cat "), QStringLiteral("anime, vivid")),
                 QStringLiteral("a cat , anime, vivid"));

        // Building the request strips white space at both ends but keeps the line break inside the
        // prompt: "  a\ncat \n" becomes "a\ncat".
        const RunwareImageRequest square
            = imagerequest::buildRequest(QStringLiteral("  a\ncat \n"), AspectRatio::presets().at(1));
        QCOMPARE(square.model, QStringLiteral("runware:400@2"));
        QCOMPARE(square.positivePrompt, QStringLiteral("a\ncat"));
        QCOMPARE(square.width, 1024);
        QCOMPARE(square.height, 1024);
        QCOMPARE(square.steps, 4);
        QCOMPARE(square.CFGScale, 3.5);
        // No chosen ratio falls back to 1024 x 1024, the same size as the Square preset.
        const RunwareImageRequest none = imagerequest::buildRequest(QStringLiteral("x"), std::nullopt);
        QCOMPARE(none.width, 1024);
        QCOMPARE(none.height, 1024);
        const RunwareImageRequest cinema
            = imagerequest::buildRequest(QStringLiteral("x"), AspectRatio::presets().at(4));
        QCOMPARE(cinema.width, 1024);
        QCOMPARE(cinema.height, 576);
        // The endpoint is the given base address with a fixed path added; the base is passed
        // without a trailing slash.
        QCOMPARE(imagerequest::endpoint(QStringLiteral("https://api.example.org")).toString(),
                 QStringLiteral("https://api.example.org/api/image/runware/ourlocaldeveoplomenturl"));
    }

    // How one reply of the image path is judged.
    void readReply_data()
    {
        // An empty "failure" marks a row that must succeed. Only then is "address" compared;
        // "retriable" is looked at only in the failing rows.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("retriable");
        const QByteArray good = "{\"data\":[{\"taskUUID\":\"t\",\"imageUUID\":\"i\","
                                "\"imageURL\":\"https://cdn.example/a.png\",\"seed\":3,\"cost\":0.5}]}";
        QTest::newRow("success") << 200 << good << "https://cdn.example/a.png"
                                 << "" << false;
        // imageUUID, seed and cost may be absent: taskUUID and imageURL are enough for a picture.
        QTest::newRow("only required") << 200
                                       << QByteArray("{\"data\":[{\"taskUUID\":\"t\",\"imageURL\":\"https://x/y\"}]}")
                                       << "https://x/y"
                                       << "" << false;
        // Of the HTTP errors, the 5xx rows may be tried again while the 4xx rows are final, 429
        // included. The description quotes the body after the status.
        QTest::newRow("503") << 503 << QByteArray("busy") << ""
                             << "HTTP 503: busy" << true;
        QTest::newRow("500 empty body") << 500 << QByteArray() << ""
                                        << "HTTP 500: No response body" << true;
        QTest::newRow("429") << 429 << QByteArray("slow down") << ""
                             << "HTTP 429: slow down" << false;
        QTest::newRow("404") << 404 << QByteArray("gone") << ""
                             << "HTTP 404: gone" << false;
        // A 200 whose body cannot be decoded is still a failure, worded like an HTTP error with
        // its own status, and it is not retried.
        QTest::newRow("200 not json") << 200 << QByteArray("oops") << ""
                                      << "HTTP 200: oops" << false;
        // Valid JSON without taskUUID counts as undecodable, even though the image address is
        // there.
        QTest::newRow("200 no taskUUID") << 200 << QByteArray("{\"data\":[{\"imageURL\":\"https://x/y\"}]}") << ""
                                         << "HTTP 200: {\"data\":[{\"imageURL\":\"https://x/y\"}]}" << false;
        // An optional field may be missing but not of the wrong type. The same entry without the
        // seed is the "no address" row, which gets another message, so here it is the text in
        // place of a number that spoils the whole reply.
        QTest::newRow("200 bad seed") << 200 << QByteArray("{\"data\":[{\"taskUUID\":\"t\",\"seed\":\"s\"}]}") << ""
                                      << "HTTP 200: {\"data\":[{\"taskUUID\":\"t\",\"seed\":\"s\"}]}" << false;
        // These two bytes are not valid UTF-8, so there is no text to quote and the message is the
        // one used for an empty body.
        QTest::newRow("200 not utf-8") << 200 << QByteArray("\xff\xfe") << ""
                                       << "HTTP 200: No response body" << false;
        QTest::newRow("empty data") << 200 << QByteArray("{\"data\":[]}") << ""
                                    << "The backend response did not include an image URL." << false;
        // Status 201 gets as far as the check for an address, so success is not limited to 200. An
        // entry without imageURL ends with the same message as an empty list.
        QTest::newRow("no address") << 201 << QByteArray("{\"data\":[{\"taskUUID\":\"t\"}]}") << ""
                                    << "The backend response did not include an image URL." << false;
        // Status 0 stands for a reply that never had an HTTP status, and it is told apart from an
        // HTTP error.
        QTest::newRow("no status") << 0 << QByteArray() << ""
                                   << "No HTTP response received." << false;
    }
    void readReply()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, address);
        QFETCH(QString, failure);
        QFETCH(bool, retriable);
        const imagerequest::Reply reply = imagerequest::readReply(status, body);
        // A reply carries either an address or a failure, not both, so each branch also checks
        // that the other one is unset.
        if (failure.isEmpty()) {
            QVERIFY(!reply.failure);
            QCOMPARE(reply.imageURL->toString(), address);
        } else {
            QVERIFY(!reply.imageURL);
            QCOMPARE(reply.failure->description, failure);
            QCOMPARE(imagerequest::isRetriable(*reply.failure), retriable);
        }
    }

    // Network errors: a lost or refused connection, a timeout and a broken
    // reply are tried again; the rest is final.
    void retriableNetworkErrors_data()
    {
        // The error code travels through the table as an int and is cast back to QNetworkReply's
        // enum in the test.
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("retriable");
        QTest::newRow("refused") << int(QNetworkReply::ConnectionRefusedError) << true;
        QTest::newRow("closed") << int(QNetworkReply::RemoteHostClosedError) << true;
        QTest::newRow("qt timeout") << int(QNetworkReply::TimeoutError) << true;
        QTest::newRow("protocol") << int(QNetworkReply::ProtocolFailure) << true;
        QTest::newRow("host not found") << int(QNetworkReply::HostNotFoundError) << false;
        QTest::newRow("tls") << int(QNetworkReply::SslHandshakeFailedError) << false;
        QTest::newRow("cancelled") << int(QNetworkReply::OperationCanceledError) << false;
        QTest::newRow("network down") << int(QNetworkReply::NetworkSessionFailedError) << false;
    }
    void retriableNetworkErrors()
    {
        QFETCH(int, error);
        QFETCH(bool, retriable);
        QCOMPARE(imagerequest::isRetriable(Failure::transport(QNetworkReply::NetworkError(error), QStringLiteral("x"))),
                 retriable);
        // Failures that do not come from a QNetworkReply error: the request's own timeout is
        // retried like Qt's, while a sealing error and an empty prompt are final.
        QVERIFY(imagerequest::isRetriable(Failure::timeout()));
        QVERIFY(!imagerequest::isRetriable(Failure::sealing(QStringLiteral("bad key"))));
        QVERIFY(!imagerequest::isRetriable(Failure::emptyPrompt()));
    }

    void imageAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://cdn.example.org/a.png" << true;
        QTest::newRow("http loopback v4") << "http://127.0.0.1:8080/a.png" << true;
        QTest::newRow("http loopback v6") << "http://[::1]:8080/a.png" << true;
        QTest::newRow("http localhost") << "http://localhost/a.png" << true;
        QTest::newRow("http elsewhere") << "http://example.com/a.png" << false;
        QTest::newRow("http private net") << "http://192.168.1.4/a.png" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("qrc") << "qrc:/ploq/data/Styles.json" << false;
        QTest::newRow("data") << "data:image/png;base64,iVBORw0KGgo=" << false;
        QTest::newRow("ftp") << "ftp://example.com/a.png" << false;
    }
    void imageAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, allowed);
        // refuseImageAddress() returns a value when it refuses and nothing when the address may be
        // fetched, hence the negation.
        QCOMPARE(!imagerequest::refuseImageAddress(QUrl(address)).has_value(), allowed);
    }

    // "None" comes first; a broken catalogue decodes to nothing.
    void styleCatalogue()
    {
        // The count includes the "None" entry, which the loader puts in front of the styles it
        // reads.
        const QList<Style> shipped = imagegen::loadStylesFromJSON();
        QVERIFY(shipped.size() >= 9 && shipped.size() <= 13);
        QCOMPARE(shipped.first(), imagegen::noneStyle());
        QSet<QString> names;
        for (const Style &style : shipped) {
            // The thumbnail is looked up by name alone, so two styles with one name would also
            // share one picture.
            QVERIFY2(!names.contains(style.name), qPrintable(style.name));
            names.insert(style.name);
            QVERIFY2(!imagegen::thumbnailUrl(style.name).isEmpty(), qPrintable(style.name));
            // Only "None" may lack tags. formatQuery() leaves the prompt as it is when the tags
            // are empty, so any other style without them would have no effect on the query.
            if (style.name != imagegen::NoneStyleName)
                QVERIFY2(!style.tags.isEmpty(), qPrintable(style.name));
        }

        // One entry in the JSON gives two styles, because "None" is put first; Ink therefore sits
        // at index 1.
        const auto decoded = imagegen::stylesFromJson("{\"Styles\":[{\"name\":\"Ink\",\"tags\":\"ink, brush\"}]}");
        QVERIFY(decoded);
        QCOMPARE(decoded->size(), 2);
        QCOMPARE(decoded->at(1), (Style {QStringLiteral("Ink"), QStringLiteral("ink, brush")}));
        QString error;
        // The key is case-sensitive: "styles" is not found, and the reason is written to the error
        // string. That argument may be left out, as the two calls below do.
        QVERIFY(!imagegen::stylesFromJson("{\"styles\":[]}", &error));
        QVERIFY(!error.isEmpty());
        // One entry without tags rejects the whole catalogue instead of being skipped.
        QVERIFY(!imagegen::stylesFromJson("{\"Styles\":[{\"name\":\"Ink\"}]}"));
        QVERIFY(!imagegen::stylesFromJson("not json"));
    }

    void examplePrompts()
    {
        const QStringList &prompts = imagegen::surprisePrompts();
        QCOMPARE(prompts.size(), 100);
        QCOMPARE(prompts.first(), QStringLiteral("A mystical forest with glowing trees under a starry sky."));
        QCOMPARE(prompts.at(4), QStringLiteral("An enchanted castle on a hilltop surrounded by mist."));
        QCOMPARE(prompts.last(), QStringLiteral("An enchanted forest where the trees sing songs of old."));
        QVERIFY(prompts.contains(QStringLiteral("A wizard's tower with books and magical artifacts.")));
        // A set drops duplicates, so equal sizes mean that no prompt appears twice.
        QCOMPARE(QSet<QString>(prompts.begin(), prompts.end()).size(), prompts.size());
        qsizetype longest = 0;
        for (const QString &p : prompts) {
            QVERIFY2(p.size() >= 36 && p.size() <= 83, qPrintable(p));
            QVERIFY2(p.endsWith(QLatin1Char('.')), qPrintable(p));
            longest = std::max(longest, p.size());
        }
        // This sentence has 83 characters, the upper bound used in the loop, so the bound is not
        // merely respected but reached.
        QCOMPARE(longest,
                 QStringLiteral("A secret underground laboratory where mad scientists conduct forbidden "
                                "experiments.")
                     .size());
    }

    // The stored picture is a compressed TIFF that reads back pixel for pixel.
    void storedFormat()
    {
        // Qt writes TIFF through an image format plugin. Checking for it first names the cause
        // when it is absent, before the encoding below comes back empty.
        QVERIFY(imagecodec::canWriteStoreFormat());
        const QImage image = gradient(1024, 1024);
        QString error;
        const QByteArray tiff = imagecodec::encodeForStore(image, &error);
        QVERIFY2(!tiff.isEmpty(), qPrintable(error));
        // A TIFF starts with its byte order, II for little-endian or MM for big-endian, and either
        // is accepted.
        QVERIFY(tiff.startsWith("II*") || tiff.startsWith("MM"));
        // At 32 bits per pixel the raw picture takes 1024 * 1024 * 4 bytes, exactly this limit.
        QVERIFY2(tiff.size() < 4 * 1024 * 1024, qPrintable(QString::number(tiff.size())));
        QCOMPARE(imagecodec::pixelSize(tiff), QSize(1024, 1024));
        const QImage back = imagecodec::decode(tiff);
        QCOMPARE(back.size(), image.size());
        // QImage treats pictures of different formats as unequal, and the decoder may choose its
        // own, so the copy is brought back to RGB32 before the comparison.
        QCOMPARE(back.convertToFormat(QImage::Format_RGB32), image);

        // decodeForStore() takes the bytes of a picture in another format, here PNG, and returns
        // both the picture to show and the bytes to keep. The size is checked on each, since they
        // are separate results.
        const imagecodec::Decoded decoded = imagecodec::decodeForStore(imagecodec::encodePng(gradient(64, 32)));
        QCOMPARE(decoded.image.size(), QSize(64, 32));
        QCOMPARE(imagecodec::pixelSize(decoded.stored), QSize(64, 32));
        // Bytes that are no picture leave both parts empty, so a caller cannot end up with
        // something to store but nothing to show.
        const imagecodec::Decoded junk = imagecodec::decodeForStore("<html>not found</html>");
        QVERIFY(junk.image.isNull());
        QVERIFY(junk.stored.isEmpty());
        QVERIFY(imagecodec::encodeForStore(QImage()).isEmpty());
    }

    // One session per picture, written in one save; a failed save leaves
    // nothing pending, so the next save of other work goes through.
    void sessionStore()
    {
        // Declared before the store so that it is destroyed after it: the folder may only go once
        // the database in it is closed.
        QTemporaryDir dir;
        PersistenceController store(dir.filePath(QStringLiteral("store")));
        ObjectContext *context = store.viewContext();
        const QByteArray tiff = imagecodec::encodeForStore(gradient(200, 100));

        imagesessions::NewSession fields {QStringLiteral("Misty Harbour Dawn"), QStringLiteral("Watercolor"),
                                          QStringLiteral("a harbour\n"), tiff};
        // The context has no changes left afterwards, so store() saves by itself and the caller
        // need not.
        ChatSession *session = imagesessions::store(*context, fields);
        QVERIFY(session);
        QVERIFY(!context->hasChanges());
        QVERIFY(imagesessions::isImageSession(session));
        QCOMPARE(session->firstTitle(), std::optional<QString>(QStringLiteral("Misty Harbour Dawn")));
        QCOMPARE(session->safeImageStyleName(), QStringLiteral("Watercolor"));
        // The prompt is kept to the letter, trailing line break included, unlike the trimmed one
        // buildRequest() sends.
        QCOMPARE(session->prompt(), QStringLiteral("a harbour\n"));
        QCOMPARE(session->messageCount(), 0);
        // Read through the file's path instead of the context, so it proves the row was written
        // and not just held in memory.
        QCOMPARE(storetest::scalar(store.storePath(),
                                   QStringLiteral("SELECT COUNT(*) FROM sessions WHERE queryType='image'")),
                 1);

        const GeneratedImage shown = imagesessions::generatedImage(session, imagecodec::decode(*session->imageData()));
        QCOMPARE(shown.style.name, QStringLiteral("Watercolor"));
        QCOMPARE(shown.uiImage->size(), QSize(200, 100));
        // A record rebuilt from the store has no preset; the resolution line then has to come from
        // the picture's own size.
        QVERIFY(!shown.aspectRatio);
        // For an image session the title carries the style name, so blanking it makes the record
        // fall back to "None".
        session->setTitle(QStringLiteral("   "));
        QCOMPARE(imagesessions::generatedImage(session, QImage()).style.name, QStringLiteral("None"));
        // Leaves the context clean again; a title change still pending would upset the
        // hasChanges() check after the failed save.
        QVERIFY(context->save());

        // The result screen decodes the stored picture; one that does not
        // decode is reported, not shown as pending for ever.
        GeneratedImagePresenter good;
        // The record is there at once, but the picture is decoded later, which is why the next
        // checks wait for it.
        good.setSession(session);
        QVERIFY(good.hasRecord());
        QTRY_VERIFY(good.hasImage());
        QVERIFY(!good.imageFailed());
        // No preset is 200 x 100, so the label is the reduced ratio, 2:1.
        QCOMPARE(good.resolutionText(), QString::fromUtf8("2:1 (200 \u00D7 100)"));
        // store() does not look at the bytes, so this row is written like any other and the damage
        // shows only when the presenter decodes it.
        imagesessions::NewSession junk = fields;
        junk.imageData = QByteArray("not a picture");
        GeneratedImagePresenter broken;
        broken.setSession(imagesessions::store(*context, junk));
        QVERIFY(broken.hasRecord());
        QTRY_VERIFY(broken.imageFailed());
        QVERIFY(!broken.hasImage());

        // The store may not grow: the picture does not fit.
        const QStringList names = QSqlDatabase::connectionNames().filter(QStringLiteral("ploq-store-"));
        // SQLite's max_page_count applies per connection, so it must be set on the store's own
        // one. Exactly one match means the limit lands on the right connection.
        QCOMPARE(names.size(), 1);
        QSqlQuery pragma(QSqlDatabase::database(names.first()));
        QVERIFY(pragma.exec(QStringLiteral("PRAGMA page_count")) && pragma.next());
        const int pages = pragma.value(0).toInt();
        // Capping the file at its present page count leaves no room to grow, and the 512 KiB
        // picture below needs new pages, so its save fails.
        QVERIFY(pragma.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
        imagesessions::NewSession big = fields;
        big.imageData = QByteArray(512 * 1024, 'x');
        QSignalSpy deleted(context, &ObjectContext::sessionsDeleted);
        QVERIFY(!imagesessions::store(*context, big));
        QVERIFY(ConsoleCapture::hasLineStartingWith(QStringLiteral("Failed to save Core Data: ")));
        // The failed session must be gone from the context too, or the next save would try to
        // insert it again and fail the same way.
        QVERIFY(context->insertedObjects().isEmpty());
        QVERIFY(!context->hasChanges());

        QVERIFY(pragma.exec(QStringLiteral("PRAGMA max_page_count = 1000000")));
        // Ends the statement before the context writes through the same connection.
        pragma.finish();
        ChatSession *chat = storetest::addSession(context, 5);
        QVERIFY(context->save());
        QVERIFY(chat->rowId() > 0);
        // The three rows are the first picture, the one with undecodable bytes and this chat; the
        // oversized one is not among them.
        QCOMPARE(storetest::scalar(store.storePath(), QStringLiteral("SELECT COUNT(*) FROM sessions")), 3);
    }
    // The picture written on a worker: the session appears (one insert
    // signal) only once the row is in the file, with every field; a write
    // that fails (another writer holds the store) leaves nothing behind, in
    // memory or in the file, and says so on the console.
    void sessionStoredInBackground_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("stored") << false;
        QTest::newRow("store locked by another writer") << true;
    }
    void sessionStoredInBackground()
    {
        QFETCH(bool, locked);
        QTemporaryDir dir;
        // Held by pointer so that the test can close the store and open it again from the same
        // folder.
        auto store = std::make_unique<PersistenceController>(dir.filePath(QStringLiteral("store")));
        ObjectContext *context = store->viewContext();
        const QString path = store->storePath();
        const QByteArray tiff = imagecodec::encodeForStore(gradient(300, 200));
        imagesessions::NewSession fields {QStringLiteral("Misty Harbour Dawn"), QStringLiteral("Watercolor"),
                                          QStringLiteral("a harbour"), tiff};

        const QString blocker = QStringLiteral("imagetest-blocker");
        std::unique_ptr<QSqlQuery> lock;
        if (locked) {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), blocker);
            other.setDatabaseName(path);
            QVERIFY(other.open());
            lock = std::make_unique<QSqlQuery>(other);
            // BEGIN IMMEDIATE takes SQLite's write lock at once, without changing anything, and
            // keeps it until the rollback below. Another connection cannot write in the meantime.
            QVERIFY(lock->exec(QStringLiteral("BEGIN IMMEDIATE")));
        }
        QSignalSpy inserted(context, &ObjectContext::sessionsInserted);
        bool called = false;
        QPointer<ChatSession> result;
        // The callback is told of success and failure alike, with a null session on failure. The
        // separate flag tells "failed" from "not answered yet".
        imagesessions::storeInBackground(*context, fields, [&](ChatSession *session) {
            called = true;
            result = session;
        });
        // The call must return before the callback runs, and until the write is done the session
        // shows up in neither signals nor fetches.
        QVERIFY(!called);
        QCOMPARE(inserted.count(), 0);
        QVERIFY(context->fetchSessionsNewestFirst().isEmpty());
        // Qt's SQLite driver by default waits up to five seconds on a busy database, as long as
        // the plain QTRY_VERIFY does, so the locked row needs a longer limit.
        QTRY_VERIFY_WITH_TIMEOUT(called, 60000);
        // The order matters: the lock is released, then the query destroyed, then the connection
        // closed and removed. Qt warns when a connection is removed while a query still uses it.
        // In the unlocked row the name was never added, and removing it does nothing.
        if (lock) {
            QVERIFY(lock->exec(QStringLiteral("ROLLBACK")));
            lock.reset();
            QSqlDatabase::database(blocker).close();
        }
        QSqlDatabase::removeDatabase(blocker);
        QVERIFY(!context->hasChanges());

        if (locked) {
            QVERIFY(!result);
            QVERIFY(ConsoleCapture::hasLineStartingWith(QStringLiteral("Failed to save Core Data: ")));
            QCOMPARE(inserted.count(), 0);
            QVERIFY(context->fetchSessionsNewestFirst().isEmpty());
            QCOMPARE(storetest::scalar(path, QStringLiteral("SELECT COUNT(*) FROM sessions")), 0);
            return;
        }
        QVERIFY(result && result->isUsable() && result->rowId() > 0);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(context->fetchSessionsNewestFirst(), QList<ChatSession *> {result.data()});
        QCOMPARE(storetest::scalar(path, QStringLiteral("SELECT COUNT(*) FROM sessions WHERE queryType='image'")), 1);
        // Copied out first, because the sessions do not outlive the store they belong to.
        const QUuid id = result->id();
        // The old store must be closed before the new one opens. Assignment alone would build the
        // second one first, leaving both open on the same file for a moment.
        store.reset();
        store = std::make_unique<PersistenceController>(dir.filePath(QStringLiteral("store")));
        ChatSession *again = store->viewContext()->fetchSession(id);
        QVERIFY(imagesessions::isImageSession(again));
        QCOMPARE(again->firstTitle(), std::optional<QString>(QStringLiteral("Misty Harbour Dawn")));
        QCOMPARE(again->safeImageStyleName(), QStringLiteral("Watercolor"));
        QCOMPARE(again->prompt(), QStringLiteral("a harbour"));
        // The bytes come back exactly as handed in, so the background write does not encode the
        // picture again.
        QCOMPARE(*again->imageData(), tiff);
    }

    // What the result screen shows of a record: the resolution line, the
    // style shown for a blank name, the date in the chosen language.
    void presenterDetails_data()
    {
        QTest::addColumn<QSize>("picture"); // invalid: no picture
        QTest::addColumn<int>("preset"); // -1: none
        QTest::addColumn<QString>("resolution");
        // While the picture is pending the line comes from the preset's label and size.
        QTest::newRow("pending square") << QSize() << 1 << QString::fromUtf8("1:1 (1024 \u00D7 1024)");
        QTest::newRow("pending stories") << QSize() << 0 << QString::fromUtf8("9:16 (768 \u00D7 1024)");
        // With a picture but no preset, label and numbers come from the picture: 1024 x 576
        // matches Cinema, while 1000 x 600 in the next row is reduced by 200 to 5:3.
        QTest::newRow("stored cinema size") << QSize(1024, 576) << -1 << QString::fromUtf8("16:9 (1024 \u00D7 576)");
        QTest::newRow("stored odd size") << QSize(1000, 600) << -1 << QString::fromUtf8("5:3 (1000 \u00D7 600)");
        QTest::newRow("nothing to size") << QSize() << -1 << QString();
    }
    void presenterDetails()
    {
        QFETCH(QSize, picture);
        QFETCH(int, preset);
        QFETCH(QString, resolution);
        GeneratedImage record;
        record.prompt = QStringLiteral("a harbour");
        // Spaces only, to check that a blank name is treated like a missing one.
        record.style.name = QStringLiteral("  ");
        if (picture.isValid())
            record.uiImage = gradient(picture.width(), picture.height());
        if (preset >= 0)
            record.aspectRatio = AspectRatio::presets().at(preset);
        record.createdAt = QDateTime(QDate(2025, 3, 5), QTime(21, 7));
        GeneratedImagePresenter presenter;
        presenter.setRecord(record);
        QCOMPARE(presenter.resolutionText(), resolution);
        // No waiting here: setRecord() is given a decoded picture, whereas setSession() has to
        // decode the stored bytes first.
        QCOMPARE(presenter.hasImage(), picture.isValid());
        QCOMPARE(presenter.styleName(), QStringLiteral("None"));
        QVERIFY(!presenter.styleThumbnail().isEmpty());
        QCOMPARE(presenter.dateText(), QStringLiteral("Mar 5, 2025, 09:07 PM"));
        // Changing the language alters the date text at once, without setting the record again.
        // Only the start of the German month is compared, which leaves the rest of the format
        // open.
        presenter.setLanguage(QStringLiteral("de"));
        QVERIFY2(presenter.dateText().startsWith(QStringLiteral("M\u00E4r")), qPrintable(presenter.dateText()));
    }

    // Copy, the viewer's private preview files, and Download's PNG.
    void presenterActions()
    {
        QTemporaryDir dir;
        QStringList opened;
        // Replaces the step that opens a file, so the test merely records the paths. The hook is
        // static and refers to a local list, so it can be used only while this function runs.
        GeneratedImagePresenter::setOpener([&](const QString &path) { opened.append(path); });
        QString chosen = dir.filePath(QStringLiteral("saved.png"));
        QStringList proposed;
        // Stands in for the save dialog and returns the current value of "chosen"; changing that
        // variable later changes the answer. An empty path means the user cancelled.
        GeneratedImagePresenter::setSavePanel([&](const QString &title, const QString &name) {
            proposed.append(title + QLatin1Char('|') + name);
            return chosen;
        });
        QStringList previews;
        {
            // The inner block ends the presenter's life early, while the list of its preview files
            // lives on outside to be checked afterwards.
            GeneratedImagePresenter presenter;
            GeneratedImage record;
            record.prompt = QStringLiteral("A red fox.");
            record.uiImage = gradient(320, 200);
            presenter.setRecord(record);
            QSignalSpy copied(&presenter, &GeneratedImagePresenter::promptCopied);
            presenter.copyPrompt();
            QCOMPARE(copied.size(), 1);
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("A red fox."));

            // Each opening writes a file of its own, so a second one does not overwrite a picture
            // that a viewer may still show.
            presenter.openInViewer();
            presenter.openInViewer();
            previews = presenter.previewFiles();
            QCOMPARE(previews.size(), 2);
            QCOMPARE(opened, previews);
            QVERIFY(previews.at(0) != previews.at(1));
            for (const QString &file : std::as_const(previews)) {
                QVERIFY(QFileInfo(file).fileName().startsWith(QStringLiteral("PreviewImage-")));
                QCOMPARE(QImageReader(file).size(), QSize(320, 200));
            }

            QSignalSpy saved(&presenter, &GeneratedImagePresenter::imageSaved);
            QVERIFY(presenter.download());
            QCOMPARE(saved.size(), 1);
            QImageReader reader(chosen);
            QCOMPARE(reader.format(), QByteArray("png"));
            QCOMPARE(reader.size(), QSize(320, 200));
            // The target already exists by now, and saving over it still succeeds. Each call
            // proposes a new name, so the two recorded entries differ.
            QVERIFY(presenter.download());
            QCOMPARE(proposed.size(), 2);
            QVERIFY(proposed.at(0) != proposed.at(1));
            // Title and name were joined with a bar, and the anchored pattern checks both: the
            // fixed title, then eight upper-case hexadecimal digits before the extension.
            QVERIFY(QRegularExpression(QStringLiteral("^Save Generated Image\\|GeneratedImage_[0-9A-F]{8}\\.png$"))
                        .match(proposed.at(0))
                        .hasMatch());

            // A cancelled panel writes nothing.
            chosen.clear();
            QVERIFY(!presenter.download());
            QVERIFY(ConsoleCapture::contains(QStringLiteral("Save cancelled by user")));
        }
        // The screen went: its preview files with it.
        for (const QString &file : std::as_const(previews))
            QVERIFY(!QFile::exists(file));

        // Nothing to save while the picture is pending.
        GeneratedImagePresenter pending;
        // An empty record has no picture to encode. The panel's answer is still empty at this
        // point, so the message matters: it shows that the missing picture, not a cancelled
        // dialog, stopped the download.
        pending.setRecord(GeneratedImage {});
        QVERIFY(!pending.download());
        QVERIFY(ConsoleCapture::contains(QStringLiteral("Failed to generate PNG data")));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here,
// after the definition, for the test to link.
PLOQ_TEST_MAIN(TestImageLogic)
#include "tst_imagelogic.moc"
