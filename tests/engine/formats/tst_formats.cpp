// JSON rules of the request, row and catalogue records.
#include "engine/formats/compactjson.h"
#include "engine/formats/docprompts.h"
#include "engine/formats/imagerecords.h"
#include "engine/formats/queryanswermodel.h"
#include "engine/formats/requestformats.h"
#include "testmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTest>
#include <cmath>
#include <limits>

namespace {
// JSON fixtures are written with single quotes for readability.
QByteArray q(const char *text)
{
    // Every single quote is swapped, so a fixture cannot have an apostrophe inside a value.
    return QByteArray(text).replace('\'', '"');
}

// Qt's own compact form, which also serves as the yardstick for the length of directly written
// requests.
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Gives an empty object, without an error, when the text is broken or not an object. A typo in a
// fixture would therefore show up only as an odd comparison.
QJsonObject parse(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// Sorted, so the lists it is compared with must be in alphabetical order too.
QStringList sortedKeys(const QJsonObject &object)
{
    QStringList keys = object.keys();
    keys.sort();
    return keys;
}

// Fills each optional member. The id is new on every call, so two calls never give equal rows;
// tests that need an equal row copy one. The time is local and has milliseconds, which lets the
// tests notice a lost fraction or a mishandled time zone.
QueryAnswerModel fullRow()
{
    return QueryAnswerModel {
        .id = QUuid::createUuid(),
        .question = QStringLiteral("What is $x$?"),
        .response = QStringLiteral("An answer ✓"),
        .createdAt = QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0, 123), Qt::LocalTime),
        .imageName = QStringLiteral("photo.png"),
        .pdfFileName = QStringLiteral("doc.pdf"),
        .imageBase64 = QStringLiteral("aW1n"),
        .pdfBase64 = QStringLiteral("cGRm"),
        .plantImageBase64 = QStringLiteral("cGxhbnQ="),
        .plantImageName = QStringLiteral("leaf.jpg"),
    };
}
}

// Tests of plain value records. The class has no members, so each test builds what it needs and
// none depends on the order they run in.
class TestFormats : public QObject
{
    Q_OBJECT

private slots:
    void requestAttachments_data()
    {
        QTest::addColumn<bool>("withImage");
        QTest::addColumn<bool>("withFile");
        QTest::newRow("none") << false << false;
        QTest::newRow("image only") << true << false;
        QTest::newRow("file only") << false << true;
        QTest::newRow("both") << true << true;
    }

    // Absent attachments are left out altogether: never null, never "".
    void requestAttachments()
    {
        QFETCH(bool, withImage);
        QFETCH(bool, withFile);
        // A null QString for the system prompt must still be written, as "". Only image and file
        // may be missing.
        PostRequestGemini request {
            .prompt = QStringLiteral("p"), .systemPrompt = QString(), .model = QStringLiteral("m")};
        if (withImage)
            request.image = QStringLiteral("aW1hZ2U=");
        if (withFile)
            request.file = QStringLiteral("ZmlsZQ==");
        // The text is kept beside the parsed object, because spacing and the exact spelling of an
        // empty list can be seen only there.
        const QByteArray text = compact(request.toJson());
        const QJsonObject object = parse(text);

        QStringList expected {"chatHistory", "isWebSearchEnabled", "model", "prompt", "systemPrompt"};
        if (withImage)
            expected << "image";
        if (withFile)
            expected << "file";
        expected.sort();
        QCOMPARE(sortedKeys(object), expected);
        // No fixture value contains these letters, so a hit could only be a JSON null.
        QVERIFY(!text.contains("null"));
        QCOMPARE(object.value("systemPrompt"), QJsonValue(QString()));
        QCOMPARE(object.value("chatHistory"), QJsonValue(QJsonArray()));
        QVERIFY(text.contains("\"chatHistory\":[]"));
        QVERIFY(object.value("isWebSearchEnabled").isBool());
        // The fixture values hold no spaces either, so a space would have to come from formatting.
        QVERIFY(!text.contains(' '));
    }

    void requestHistory()
    {
        // The last history item has no parts. It must still appear, with "parts":[], and not be
        // skipped.
        const PostRequestGemini request {
            .prompt = QStringLiteral("now"),
            .systemPrompt = QStringLiteral("s"),
            .model = QStringLiteral("m"),
            .isWebSearchEnabled = true,
            .chatHistory = {{QStringLiteral("user"), {{QStringLiteral("Q")}}},
                            {QStringLiteral("model"), {{QStringLiteral("A")}}},
                            {QStringLiteral("user"), {}}},
        };
        const QJsonObject expected
            = parse(q("{'prompt':'now','systemPrompt':'s','model':'m','isWebSearchEnabled':true,"
                      "'chatHistory':[{'role':'user','parts':[{'text':'Q'}]},{'role':'model','parts':[{'text':'A'}]},"
                      "{'role':'user','parts':[]}]}"));
        // parse() returns an empty object for a broken fixture; this reports the typo here and not
        // as a mismatch further down.
        QVERIFY(!expected.isEmpty());
        // Key order carries no meaning: objects compare by content.
        QCOMPARE(request.toJson(), expected);
        QCOMPARE(request.toJson().value("isWebSearchEnabled"), QJsonValue(true));
    }

    void imageRequestAndEnvelopeKeys()
    {
        // steps is 0 on purpose: a zero is a value and must be written, unlike an unset
        // attachment.
        const RunwareImageRequest image {.model = QStringLiteral("runware:100@1"),
                                         .positivePrompt = QStringLiteral("a cat"),
                                         .width = 1024,
                                         .height = 576,
                                         .steps = 0,
                                         .CFGScale = 7.5};
        const QJsonObject expectedImage = parse(q("{'model':'runware:100@1','positivePrompt':'a cat','width':1024,"
                                                  "'height':576,'steps':0,'CFGScale':7.5}"));
        QCOMPARE(image.toJson(), expectedImage);
        // Every key is present even for the emptiest envelope.
        QCOMPARE(sortedKeys(EncryptedEnvelope {}.toJson()), (QStringList {"data", "epk", "iv", "tag"}));
        const EncryptedEnvelope envelope {.epk = "e", .iv = "i", .tag = "t", .data = "d"};
        const QJsonObject expectedEnvelope = parse(q("{'tag':'t','data':'d','iv':'i','epk':'e'}"));
        // Parsed before comparing, so the order in which toJsonBytes() writes the four members
        // does not matter.
        QCOMPARE(parse(envelope.toJsonBytes()), expectedEnvelope);
    }

    // The fast writer used for sealed bodies says the same as Qt's own.
    void compactWriter_data()
    {
        QTest::addColumn<QJsonObject>("object");
        QTest::newRow("escapes") << QJsonObject {
            {"t", QStringLiteral("quote \" backslash \\ tab\t nl\n cr\r \x01\x1f end")}};
        // The emoji is a surrogate pair in UTF-16 and one four-byte sequence in UTF-8, so its
        // halves must be converted together. The second member puts non-ASCII text into a key as
        // well.
        QTest::newRow("unicode") << QJsonObject {{"t", QStringLiteral("ü ✓ 😀 ∑")}, {"ключ", "значение"}};
        // The test compares lengths with Qt's output, so 1e-7 has to match in the length of its
        // spelling and not only in its value.
        QTest::newRow("numbers") << QJsonObject {{"i", 1024},    {"n", -3},  {"d", 7.5}, {"big", qint64(1700000000)},
                                                 {"tiny", 1e-7}, {"zero", 0}};
        QTest::newRow("nesting") << PostRequestGemini {.prompt = "p",
                                                       .systemPrompt = "",
                                                       .model = "m",
                                                       .image = "aQ==",
                                                       .chatHistory = {{"user", {{"a"}, {""}}}, {"model", {}}}}
                                        .toJson();
        // Empty containers have to come out as {} and [], with no stray comma or null.
        QTest::newRow("literals") << QJsonObject {
            {"t", true}, {"f", false}, {"z", QJsonValue::Null}, {"e", QJsonObject {}}, {"a", QJsonArray {}}};
        // Escapes and non-ASCII on either side of the writer's 16-character blocks.
        QTest::newRow("block edges") << QJsonObject {{"t",
                                                      QString(15, u'a') + u'"' + QString(16, u'b') + QStringLiteral("ü")
                                                          + QString(14, u'c') + QStringLiteral("\n\x7f")
                                                          + QString(16, u'd') + QStringLiteral("😀∑") + QString(31, u'e')
                                                          + u'\\' + QString(40, u'f')}};
        // The same at every offset of the 32-character blocks.
        QString offsets;
        // A quote, a backslash and a line feed need escaping; \x7f does not. The last three take
        // two, three and four bytes in UTF-8.
        const QStringList specials {"\"", "\\", "\n", "\x7f", "\u00fc", "\u2713", "\U0001F600"};
        // Each round shifts the special character one place further within its run. For k = 8 that
        // is eight x, the backslash (8 % 7 = 1) and 40 y, a filler longer than one block, so fast
        // and slow paths alternate.
        for (int k = 0; k <= 40; ++k)
            offsets += QString(k, u'x') + specials.at(k % specials.size()) + QString(40, u'y');
        QTest::newRow("every block offset") << QJsonObject {{"t", offsets}};
    }

    // Requests that write themselves straight as JSON say what their
    // QJsonObject form says, byte for byte in length.
    void directWriterMatchesJson_data()
    {
        QTest::addColumn<PostRequestGemini>("request");
        // The strings are null and the attachments unset, so this shows that both forms agree on
        // which members are written regardless.
        QTest::newRow("empty") << PostRequestGemini {};
        // The 70 plain characters after the special ones make the text longer than two
        // 32-character blocks. The history has an empty text as well as an item without parts.
        QTest::newRow("full") << PostRequestGemini {.prompt = QStringLiteral("Line one\nline \"two\" ✓ 😀\t")
                                                        + QString(70, u'x'),
                                                    .systemPrompt = QStringLiteral("You are \\ helpful"),
                                                    .model = QStringLiteral("gemini-2.5-flash"),
                                                    .image = QStringLiteral("iVBORw0KGgo="),
                                                    .file = QStringLiteral("JVBERi0x"),
                                                    .isWebSearchEnabled = true,
                                                    .chatHistory = {{"user", {{"Q ü"}, {""}}}, {"model", {}}}};
        // Both attachments are set but hold an empty string, which is not the same as unset. The
        // two forms must treat that case alike.
        QTest::newRow("empty attachments") << PostRequestGemini {.prompt = "p", .image = QString(), .file = QString()};
    }

    void directWriterMatchesJson()
    {
        QFETCH(PostRequestGemini, request);
        QByteArray written;
        ploq::json::ObjectWriter writer(written);
        request.writeJsonMembers(writer);
        // finish() has to come before the bytes are read: it completes the object and reports
        // whether every member could be written.
        QVERIFY(writer.finish());
        QJsonParseError error;
        const QJsonDocument back = QJsonDocument::fromJson(written, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(back.object(), request.toJson());
        // The parsed comparison cannot see a member written twice or extra spaces; the length can.
        QCOMPARE(written.size(), compact(request.toJson()).size());
    }

    // Reserved members are dropped, so the caller's own value is the only one.
    void objectWriterReservedKeys()
    {
        QByteArray written;
        ploq::json::ObjectWriter writer(written);
        // From here until the list is cleared, members with these names are dropped without an
        // error, and the chained calls simply go on.
        writer.setReservedKeys({QLatin1StringView("ts"), QLatin1StringView("rid")});
        // The dropped member would have been the first one, so no comma may be left in front of
        // "a".
        writer.string(QLatin1StringView("ts"), u"yesterday").integer(QLatin1StringView("a"), 1);
        // The key is UTF-16 here while the reserved names are Latin-1; they must match all the
        // same.
        writer.value(u"rid", QStringLiteral("mine")).boolean(QLatin1StringView("b"), false);
        // Clearing the list lets the caller write its own "ts" and "rid" through the same methods
        // that dropped them before.
        writer.setReservedKeys({});
        writer.integer(QLatin1StringView("ts"), 1700000000).string(QLatin1StringView("rid"), u"R");
        QVERIFY(writer.finish());
        // Compared byte by byte: members stay in the order of the calls, not sorted as in a
        // QJsonObject, and the large integer is written without an exponent.
        QCOMPARE(written, q("{'a':1,'b':false,'ts':1700000000,'rid':'R'}"));

        QByteArray refused;
        ploq::json::ObjectWriter nan(refused);
        // The call itself reports nothing. The writer remembers the failure, and finish() returns
        // it.
        nan.number(QLatin1StringView("x"), std::nan(""));
        QVERIFY(!nan.finish());
    }

    void compactWriter()
    {
        QFETCH(QJsonObject, object);
        QByteArray written;
        QVERIFY(ploq::json::writeCompact(object, written));
        QJsonParseError error;
        const QJsonDocument back = QJsonDocument::fromJson(written, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(back.object(), object);
        // Only the lengths are compared, so an escape may differ in spelling, such as in the case
        // of its hex digits, but not in size.
        QCOMPARE(written.size(), QJsonDocument(object).toJson(QJsonDocument::Compact).size());
        // Control characters must not appear unescaped. The cast is needed where char is signed:
        // the UTF-8 byte 0xC3 would be -61 there and fail the check.
        for (const char c : std::as_const(written))
            QVERIFY(static_cast<unsigned char>(c) >= 0x20);
    }

    void compactWriterRefusesNonFinite()
    {
        QByteArray written;
        // One bad number sits directly in the object and the other inside an array, so the refusal
        // has to travel up from nested values too. What is left in the buffer after a refusal is
        // not examined.
        QVERIFY(!ploq::json::writeCompact(QJsonObject {{"x", std::numeric_limits<double>::infinity()}}, written));
        QVERIFY(!ploq::json::writeCompact(QJsonObject {{"a", QJsonArray {std::nan("")}}}, written));
    }

    void rowEqualityAndHash()
    {
        const QueryAnswerModel a = fullRow();
        QueryAnswerModel b = a;
        QCOMPARE(a, b);
        QCOMPARE(qHash(a), qHash(b));

        // The id stays the same and only the answer grows, so equality must look at the content
        // and not just at the id.
        b.response = QStringLiteral("An answer ✓ and more");
        QVERIFY(a != b);
        QCOMPARE(a.id, b.id);
        // Equal hashes for different rows would be allowed in general. This check asks for more:
        // response must take part in the hash.
        QVERIFY(qHash(a) != qHash(b));

        // Absent and empty are different values.
        QueryAnswerModel noAnswer = a;
        // reset() leaves the optional without a value, while the other row below gets an optional
        // that holds an empty string.
        noAnswer.response.reset();
        QueryAnswerModel emptyAnswer = a;
        emptyAnswer.response = QString();
        QVERIFY(noAnswer != emptyAnswer);
        QVERIFY(qHash(noAnswer) != qHash(emptyAnswer));

        // The same instant in another time zone is the same value with the same hash.
        QueryAnswerModel utc = a;
        utc.createdAt = a.createdAt.toUTC();
        // A QSet merges two rows only if their hashes match and == holds, so a size of 1 tests
        // both at once.
        QCOMPARE(QSet<QueryAnswerModel>({a, utc}).size(), 1);
    }

    void rowDefaults()
    {
        // The default time is set when the row is built, so it must lie between this reading and
        // the one in the check below.
        const QDateTime before = QDateTime::currentDateTime();
        const QueryAnswerModel row {.id = QUuid::createUuid(), .question = QStringLiteral("q")};
        QVERIFY(!row.response);
        QVERIFY(row.createdAt >= before && row.createdAt <= QDateTime::currentDateTime());
        // Unset optional members leave no key behind; createdAt is written although the caller
        // never set it.
        QCOMPARE(sortedKeys(row.toJson()), (QStringList {"createdAt", "id", "question"}));
    }

    void rowRoundTrip_data()
    {
        QTest::addColumn<QueryAnswerModel>("row");
        QTest::newRow("all fields") << fullRow();
        // The question is a null string, yet the key is required for decoding, so toJson() must
        // write it even when empty.
        QTest::newRow("required only") << QueryAnswerModel {.id = QUuid::createUuid(), .question = QString()};
    }

    void rowRoundTrip()
    {
        QFETCH(QueryAnswerModel, row);
        QString error;
        // Goes through real bytes and not just a QJsonObject, so the test also covers how the id
        // and the time are spelled as text.
        const auto decoded = QueryAnswerModel::fromJson(parse(compact(row.toJson())), &error);
        QVERIFY2(decoded, qPrintable(error));
        QCOMPARE(*decoded, row);
    }

    void rowDecoding_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        // Upper case here, while the test compares with a lower-case id: the case of the hex
        // digits must not matter.
        const QByteArray id = "\"id\":\"5B1E3C58-1C2B-4D0E-9A51-2F0D3E9B7A10\"";
        const QByteArray at = "\"createdAt\":\"2024-05-01T10:00:00.123Z\"";
        QTest::newRow("required only") << "{" + id + ",\"question\":\"q\"," + at + "}" << true;
        QTest::newRow("other key order") << "{" + at + ",\"question\":\"q\"," + id + "}" << true;
        // A null counts as absent, so the row decodes and response stays unset.
        QTest::newRow("null optional") << "{" + id + ",\"question\":\"q\"," + at + ",\"response\":null}" << true;
        QTest::newRow("unknown key ignored") << "{" + id + ",\"question\":\"q\"," + at + ",\"extra\":1}" << true;
        QTest::newRow("no id") << "{\"question\":\"q\"," + at + "}" << false;
        QTest::newRow("no question") << "{" + id + "," + at + "}" << false;
        QTest::newRow("no createdAt") << "{" + id + ",\"question\":\"q\"}" << false;
        QTest::newRow("bad id") << "{\"id\":\"nope\",\"question\":\"q\"," + at + "}" << false;
        QTest::newRow("bad time") << "{" + id + ",\"question\":\"q\",\"createdAt\":\"soon\"}" << false;
        QTest::newRow("question not text") << "{" + id + ",\"question\":5," + at + "}" << false;
        // Being optional excuses a missing key or a null, but not a value of the wrong type, which
        // fails the whole row.
        QTest::newRow("optional not text") << "{" + id + ",\"question\":\"q\"," + at + ",\"imageName\":[]}" << false;
    }

    void rowDecoding()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        QString error;
        const auto row = QueryAnswerModel::fromJson(parse(json), &error);
        QCOMPARE(bool(row), ok);
        // The accepted rows share one id and one time and none sets a response, so the same checks
        // fit them all.
        if (ok) {
            QVERIFY(!row->response);
            QCOMPARE(row->id, QUuid(QStringLiteral("5b1e3c58-1c2b-4d0e-9a51-2f0d3e9b7a10")));
            QCOMPARE(row->createdAt, QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0, 123), Qt::UTC));
        } else {
            // A refusal must come with a message that the caller can show or log.
            QVERIFY(!error.isEmpty());
        }
    }

    void docCatalogue()
    {
        // Covers an "id" in the file that must not be used, a prompt with its keys in the other
        // order, and a category whose list is empty but valid.
        const QByteArray file
            = q("[{'id':'ignored','heading':'Letters','prompts':[{'short':'Cover','long':'Write a cover letter'},"
                "{'long':'Resign politely','short':'Resign'}]},{'heading':'Empty','prompts':[]}]");
        QString error;
        // Decoded twice from the same bytes, so that content and identity can be compared
        // separately.
        const auto first = AIDocPromptsModel::decodeCatalogue(file, &error);
        const auto second = AIDocPromptsModel::decodeCatalogue(file, &error);
        QVERIFY2(first && second, qPrintable(error));
        QCOMPARE(first->size(), 2);
        QCOMPARE(first->at(0).heading, QStringLiteral("Letters"));
        // The second prompt shows that values are found by key and not by position: "long" came
        // first in the file.
        QCOMPARE(first->at(0).prompts,
                 (QList<AIDocPromptItem> {{"Cover", "Write a cover letter"}, {"Resign", "Resign politely"}}));
        QCOMPARE(first->at(1).prompts.size(), 0);
        // Same content, new identities on every decode.
        QCOMPARE(second->at(0).prompts, first->at(0).prompts);
        QVERIFY(!first->at(0).id.isNull());
        QVERIFY(first->at(0).id != second->at(0).id);
        // Identities also differ within one decode, not only between two.
        QVERIFY(first->at(0).id != first->at(1).id);
    }

    void docCatalogueFailsWhole_data()
    {
        QTest::addColumn<QByteArray>("json");
        // The first category is fine by itself. One incomplete category is enough to refuse the
        // whole catalogue, so no partial list is returned.
        QTest::newRow("category without prompts")
            << QByteArray("[{\"heading\":\"A\",\"prompts\":[]},{\"heading\":\"B\"}]");
        QTest::newRow("prompt without long") << QByteArray("[{\"heading\":\"A\",\"prompts\":[{\"short\":\"s\"}]}]");
        // A number is refused and not turned into the text "1".
        QTest::newRow("heading not text") << QByteArray("[{\"heading\":1,\"prompts\":[]}]");
        QTest::newRow("not a list") << QByteArray("{\"heading\":\"A\",\"prompts\":[]}");
        QTest::newRow("broken JSON") << QByteArray("[{\"heading\":\"A\",");
    }

    void docCatalogueFailsWhole()
    {
        QFETCH(QByteArray, json);
        QString error;
        QVERIFY(!AIDocPromptsModel::decodeCatalogue(json, &error));
        QVERIFY(!error.isEmpty());
    }

    void styles()
    {
        QString error;
        const auto model = StylesModel::decode(q("{'Styles':[{'name':'Anime','tags':'anime, cel shading'},"
                                                 "{'tags':'','name':'Photo'}]}"),
                                               &error);
        QVERIFY2(model, qPrintable(error));
        // An empty "tags" is a valid value; only a missing one is refused further down.
        QCOMPARE(model->styles, (QList<Style> {{"Anime", "anime, cel shading"}, {"Photo", ""}}));
        // Both sides are optionals, so a failed decode would count as unequal and not slip
        // through.
        QCOMPARE(StylesModel::fromJson(model->toJson()), model);
        QVERIFY(model->toJson().contains("Styles"));

        // The key is matched with its capital S, so this object counts as having no styles at all.
        const QByteArray smallS = q("{'styles':[{'name':'Anime','tags':'x'}]}");
        const QByteArray noTags = q("{'Styles':[{'name':'Anime'}]}");
        QVERIFY(!StylesModel::decode(smallS, &error));
        QVERIFY(!StylesModel::decode(noTags, &error));

        const Style a {"Anime", "one"};
        const Style b {"Anime", "two"};
        // Two styles with the same name share an identity even if their tags differ, while == also
        // compares the tags. Code that looks a style up has to choose between the two.
        QCOMPARE(a.identity(), b.identity());
        QVERIFY(a != b);
    }

    void presets()
    {
        const QList<AspectRatio> &list = AspectRatio::presets();
        QCOMPARE(list.size(), 5);
        // The three lists are read with the same index, so a change to the order of the presets
        // has to be made in each of them.
        const QStringList names {"Stories", "Square", "Portrait", "Classic", "Cinema"};
        const QStringList ratios {"9:16", "1:1", "4:5", "5:3", "16:9"};
        // The sizes do not always have the proportion their label names: Stories is 768 by 1024,
        // which is 3:4, but is labelled 9:16.
        const QList<QSize> sizes {{768, 1024}, {1024, 1024}, {832, 1024}, {1024, 768}, {1024, 576}};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(list[i].name, names[i]);
            QCOMPARE(list[i].iconName, names[i]);
            QCOMPARE(list[i].ratio, ratios[i]);
            QCOMPARE(QSize(list[i].width, list[i].height), sizes[i]);
        }
        // Built once: the ids stay the same.
        QCOMPARE(AspectRatio::presets().first().id, list.first().id);
        // The set drops duplicates, so a size of 5 means that no two presets share an id.
        QCOMPARE(QSet<QUuid>({list[0].id, list[1].id, list[2].id, list[3].id, list[4].id}).size(), 5);
    }

    void ratioLabel_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("label");
        // Dividing by 256 would give 3:4, but a size that equals a preset takes the label of that
        // preset.
        QTest::newRow("preset label, not the pixel ratio") << 768 << 1024 << "9:16";
        // The lookup needs the exact size. 600 by 800 has the proportion of Stories but is no
        // preset, so it is reduced by 200 to 3:4.
        QTest::newRow("same proportion, no preset") << 600 << 800 << "3:4";
        QTest::newRow("Classic preset") << 1024 << 768 << "5:3";
        // Not a preset size; dividing both sides by 120 gives 16:9.
        QTest::newRow("full HD") << 1920 << 1080 << "16:9";
        QTest::newRow("square") << 1000 << 1000 << "1:1";
        QTest::newRow("already reduced") << 7 << 3 << "7:3";
        // A side of zero or less has no ratio, and the label is empty.
        QTest::newRow("zero width") << 0 << 1024 << "";
        QTest::newRow("negative height") << 1024 << -5 << "";
    }

    void ratioLabel()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, label);
        QCOMPARE(AspectRatio::ratioLabel(width, height), label);
    }

    void generationResponse()
    {
        // Only status is set, so the JSON must have that one key and no nulls for the others.
        const GenerationResponse bare {.status = QStringLiteral("success")};
        const QJsonObject expectedBare = parse(q("{'status':'success'}"));
        QCOMPARE(bare.toJson(), expectedBare);

        const GenerationResponse full {.status = QStringLiteral("processing"),
                                       .output = QStringList {"https://x/1.png"},
                                       .fetch_result = QStringLiteral("https://x/r"),
                                       .eta = 2.5,
                                       .message = QStringLiteral("wait")};
        // fromJson() can fail, and a failed result would not equal the full record, so this checks
        // success and content together.
        QCOMPARE(GenerationResponse::fromJson(full.toJson()), full);
        QCOMPARE(GenerationResponse::fromJson(bare.toJson()), bare);
        // An empty output list cannot make up for the missing status.
        const QJsonObject noStatus = parse(q("{'output':[]}"));
        // A single address as plain text is refused and not wrapped into a list.
        const QJsonObject outputNotList = parse(q("{'status':'success','output':'https://x'}"));
        QVERIFY(!GenerationResponse::fromJson(noStatus));
        QVERIFY(!GenerationResponse::fromJson(outputNotList));
    }

    // Images compare by identity, not by pixels.
    void generatedImageEquality()
    {
        QImage pixels(4, 4, QImage::Format_RGB32);
        pixels.fill(Qt::red);
        // A second image with the same content but its own data. QImage's own == compares pixels
        // and would call the two equal, so GeneratedImage cannot simply rely on it.
        QImage samePixels(4, 4, QImage::Format_RGB32);
        samePixels.fill(Qt::red);
        const GeneratedImage a {.uiImage = pixels,
                                .prompt = QStringLiteral("cat"),
                                .style = {"None", ""},
                                .aspectRatio = AspectRatio::presets().at(1)};
        // Copying a QImage shares its data, so the copy still has the same identity and the two
        // records must be equal, hash included.
        GeneratedImage b = a;
        QCOMPARE(a, b);
        QCOMPARE(qHash(a), qHash(b));
        b.uiImage = samePixels;
        QVERIFY(a != b);
        GeneratedImage placeholder = a;
        // A record without an image differs from one with an image even when prompt, style and
        // ratio are the same.
        placeholder.uiImage.reset();
        QVERIFY(a != placeholder);
    }
};

PLOQ_TEST_MAIN(TestFormats)
#include "tst_formats.moc"
