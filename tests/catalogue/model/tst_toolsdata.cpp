/*
 * Tests the tool catalogue from its JSON text up to the list models and the grid's column count.
 * Most decoding cases take one small valid catalogue and change a single spot, so a failure points
 * to that spot. The tests of the bundled catalogue load the real data and check its size,
 * uniqueness, icons and translations. Console output is captured for the whole run and cleared
 * before each test, because the loader reports its errors there and tests count the lines.
 */
#include "catalogue/model/cataloguemodels.h"
#include "catalogue/model/dataloader.h"
#include "catalogue/toolcatalogueviewmodel.h"
#include "consolecapture.h"
#include "design/l10n/languages.h"
#include "design/l10n/translationcatalog.h"
#include "testmain.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace {

// JSON written with single quotes, to keep the fixtures readable.
QByteArray j(const char *text)
{
    // Every single quote is converted, so fixture texts cannot contain an apostrophe.
    return QByteArray(text).replace('\'', '"');
}

// A well-formed catalogue: two categories, the second one empty.
const QByteArray validCatalogue
    = j("{\n"
        "  'categories': [\n"
        "    {'title': 'Writing', 'description': 'Texts.', 'tools': [\n"
        "      {'name': 'Mailer', 'description': 'Mails.', 'icon': 'mail', 'prompts': [\n"
        "        {'short': 'Reply', 'long': 'Write a reply.'},\n"
        "        {'short': 'Thank', 'long': 'Write a thank-you note.'}]},\n"
        "      {'name': 'Empty', 'description': 'No prompts.', 'icon': 'list', 'prompts': []}]},\n"
        "    {'title': 'Later', 'description': 'Nothing yet.', 'tools': []}\n"
        "  ]\n"
        "}");

// Returns a changed copy of the valid catalogue. The assertion catches a pattern that no longer
// matches after the fixture was edited, which would otherwise leave the JSON valid and the case
// pointless. All occurrences are replaced, so a pattern has to be specific enough to hit one
// place.
QByteArray replaced(const QByteArray &from, const QByteArray &to)
{
    QByteArray text = validCatalogue;
    Q_ASSERT(text.contains(from));
    return text.replace(from, to);
}

} // namespace

// Qt Test runs the private slots as tests and feeds each one the rows of the slot with the same
// name plus "_data".
class TestToolsData : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<ConsoleCapture> m_console;

    // Writes into the temporary directory, which is removed with the test object. An existing file
    // of that name is overwritten, and a failed or short write gives an empty path.
    QString writeFile(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return {};
        return path;
    }

private slots:
    void initTestCase() { m_console = std::make_unique<ConsoleCapture>(); }
    // Runs before every test function and every data row, so line counts start from zero each
    // time.
    void init() { ConsoleCapture::clear(); }

    // Every key is required with its JSON type, anywhere in the file; one bad
    // value discards the whole catalogue and the line says where it is.
    void decoding_data()
    {
        QTest::addColumn<QByteArray>("json");
        // Holds only a part of the expected message, so a row can check the full location or just
        // the reason.
        QTest::addColumn<QString>("errorPart"); // empty: the file loads

        QTest::newRow("valid") << validCatalogue << QString();
        // An empty list is valid; only a missing or wrongly typed key is an error.
        QTest::newRow("no categories at all") << QByteArray(j("{'categories': []}")) << QString();
        // The first change works on a copy and the chained ones add to it, giving unknown keys at
        // the root, in a tool and in a prompt. One of them is null, which is accepted for a key
        // the decoder does not know.
        QTest::newRow("extra keys at every level")
            << replaced(j("'name': 'Mailer',"), j("'name': 'Mailer', 'id': 7, 'colour': '#fff',"))
                   .replace(j("'categories': ["), j("'version': 2, 'categories': ["))
                   .replace(j("'short': 'Reply',"), j("'short': 'Reply', 'tag': null,"))
            << QString();
        // Indexes in the message count from zero: the tool "Empty" is the second one of the first
        // category, hence tools[1].
        QTest::newRow("missing prompts") << replaced(j(", 'icon': 'list', 'prompts': []"), j(", 'icon': 'list'"))
                                         << QStringLiteral("categories[0].tools[1]: \"prompts\" is missing");
        // A null value is reported differently from a missing key.
        QTest::newRow("null icon") << replaced(j("'icon': 'mail'"), j("'icon': null"))
                                   << QStringLiteral("categories[0].tools[0]: \"icon\" is null");
        // The fault is in the outermost value, so the message names the root instead of a path.
        QTest::newRow("array root") << QByteArray("[" + validCatalogue + "]") << QStringLiteral("root: is an array");
        QTest::newRow("number for a title") << replaced(j("'title': 'Later'"), j("'title': 3"))
                                            << QStringLiteral("categories[1]: \"title\" is a number");
        // The element itself has the wrong type, so the path ends at the array index and no key is
        // named.
        QTest::newRow("prompt not an object")
            << replaced(j("{'short': 'Thank', 'long': 'Write a thank-you note.'}"), j("'Thank'"))
            << QStringLiteral("categories[0].tools[0].prompts[1]: is a string");
        QTest::newRow("missing long") << replaced(j(", 'long': 'Write a reply.'"), "")
                                      << QStringLiteral("prompts[0]: \"long\" is missing");
        // The key is present but capitalised, and must be reported as missing.
        QTest::newRow("key case matters") << replaced(j("'description': 'Mails.'"), j("'Description': 'Mails.'"))
                                          << QStringLiteral("\"description\" is missing");
        QTest::newRow("tools not an array")
            << replaced(j("'tools': []"), j("'tools': {}")) << QStringLiteral("\"tools\" is an object");
        // Text that cannot be parsed has no path to name; the message gives an offset instead.
        QTest::newRow("not json") << QByteArray("{\"categories\": [") << QStringLiteral("offset");
        QTest::newRow("empty file") << QByteArray() << QStringLiteral("offset");
    }
    void decoding()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, errorPart);
        const QString path = writeFile(QStringLiteral("Tools.json"), json);
        // Goes through the loader and a real file, so reading, decoding and the console line are
        // tested together.
        const std::optional<ToolsData> data = DataLoader::loadToolsData(path);
        if (errorPart.isEmpty()) {
            QVERIFY(data.has_value());
            QVERIFY(ConsoleCapture::lines().isEmpty());
            return;
        }
        QVERIFY(!data.has_value());
        // A single bad value must produce exactly one line, not one for each level it passes
        // through.
        QCOMPARE(ConsoleCapture::lines().size(), 1);
        const QString line = ConsoleCapture::lines().first();
        QVERIFY2(line.startsWith(QStringLiteral("Error decoding JSON: ")), qPrintable(line));
        QVERIFY2(line.contains(errorPart), qPrintable(line));
    }

    // Order, texts and empty lists come through as written.
    void decodedContent()
    {
        // Decodes directly from bytes, without the loader or a file.
        const std::optional<ToolsData> data = ToolsData::decode(validCatalogue);
        QVERIFY(data);
        QCOMPARE(data->categories.size(), 2);
        const Category &writing = data->categories.first();
        // The id of a category is its title, and that of a tool is its name.
        QCOMPARE(writing.id(), QStringLiteral("Writing"));
        QCOMPARE(writing.description, QStringLiteral("Texts."));
        QCOMPARE(writing.tools.size(), 2);
        QCOMPARE(writing.tools[0].id(), QStringLiteral("Mailer"));
        QCOMPARE(writing.tools[0].icon, QStringLiteral("mail"));
        QCOMPARE(writing.tools[0].prompts.size(), 2);
        QCOMPARE(writing.tools[0].prompts[1].shortText, QStringLiteral("Thank"));
        QCOMPARE(writing.tools[0].prompts[1].longText, QStringLiteral("Write a thank-you note."));
        QVERIFY(writing.tools[1].prompts.isEmpty());
        QVERIFY(data->categories[1].tools.isEmpty());

        // Encoding and decoding again gives the same values.
        const std::optional<ToolsData> again = ToolsData::decode(data->encode());
        QVERIFY(again);
        QCOMPARE(again->categories.size(), 2);
        QCOMPARE(again->categories[0].tools, writing.tools);
        QCOMPARE(again->categories[1].title, QStringLiteral("Later"));
        // Fixes the output format too: compact JSON without spaces, with keys in the order title,
        // description, tools, and the name first in a tool.
        QVERIFY(
            data->encode().startsWith(j("{'categories':[{'title':'Writing','description':'Texts.','tools':[{'name'")));
    }

    // A tool is identified by its name but compared by all of its fields.
    void toolIdentityAndEquality()
    {
        const Tool a {QStringLiteral("Mailer"),
                      QStringLiteral("d"),
                      QStringLiteral("mail"),
                      {{QStringLiteral("s"), QStringLiteral("l")}}};
        Tool b = a;
        QCOMPARE(a, b);
        // Equal tools must have equal hashes, or a QSet would keep both.
        QCOMPARE(qHash(a), qHash(b));
        b.prompts.append({QStringLiteral("s2"), QStringLiteral("l2")});
        // An added prompt leaves the id alone but breaks equality, so comparing ids cannot tell
        // whether a tool changed.
        QCOMPARE(a.id(), b.id());
        QVERIFY(a != b);
        Tool c = a;
        // Changes a text one level down, to show that equality and hash both reach into the
        // prompts.
        c.prompts[0].longText = QStringLiteral("other");
        QVERIFY(a != c);
        QVERIFY(qHash(a) != qHash(c));
        // Four entries go in, but a is listed twice, so three remain. Although a, b and c share
        // one id, the set keeps them apart.
        QSet<Tool> set {a, b, c, a};
        QCOMPARE(set.size(), 3);
    }

    // The loader keeps nothing: a missing file says so every time, and a
    // changed file is read anew.
    void loaderKeepsNoState()
    {
        const QString missing = m_dir.filePath(QStringLiteral("none.json"));
        // Loaded twice on purpose: a remembered failure would leave out the second console line.
        QVERIFY(!DataLoader::loadToolsData(missing));
        QVERIFY(!DataLoader::loadToolsData(missing));
        QCOMPARE(ConsoleCapture::lines(),
                 QStringList({QStringLiteral("JSON file not found"), QStringLiteral("JSON file not found")}));

        const QString path = writeFile(QStringLiteral("changing.json"), validCatalogue);
        QCOMPARE(DataLoader::loadToolsData(path)->categories.size(), 2);
        // Overwrites the same path with an empty catalogue; a cached result would still report two
        // categories.
        writeFile(QStringLiteral("changing.json"), j("{'categories': []}"));
        QCOMPARE(DataLoader::loadToolsData(path)->categories.size(), 0);
    }

    // The bundled catalogue: four to six categories of three to six tools with
    // three to five prompts each, names unique, icons bundled with the program.
    void bundledCatalogue()
    {
        // Without an argument the loader reads the catalogue that comes with the program.
        const std::optional<ToolsData> data = DataLoader::loadToolsData();
        QVERIFY(data);
        QVERIFY(ConsoleCapture::lines().isEmpty());
        QVERIFY(data->categories.size() >= 4 && data->categories.size() <= 6);
        // Titles and names serve as ids, so a duplicate would make two entries indistinguishable.
        // Both sets live outside the loops, which makes tool names unique across all categories
        // and not just within one.
        QSet<QString> titles;
        QSet<QString> names;
        for (const Category &category : data->categories) {
            QVERIFY(!titles.contains(category.title));
            titles.insert(category.title);
            QVERIFY2(category.tools.size() >= 3 && category.tools.size() <= 6, qPrintable(category.title));
            for (const Tool &tool : category.tools) {
                QVERIFY2(!names.contains(tool.name), qPrintable(tool.name));
                names.insert(tool.name);
                QVERIFY2(tool.prompts.size() >= 3 && tool.prompts.size() <= 5, qPrintable(tool.name));
                // Looks the icon up in the compiled-in resources, so a misspelt icon name fails
                // here instead of showing an empty spot on screen.
                QVERIFY2(QFile::exists(QStringLiteral(":/ploq/icons/%1.svg").arg(tool.icon)), qPrintable(tool.icon));
                // The long text must be longer than its chip text, which catches swapped or copied
                // entries.
                for (const ToolPromptItem &item : tool.prompts)
                    QVERIFY(item.longText.size() > item.shortText.size());
            }
        }
    }

    // Every text of the bundled catalogue is in every string table; a short
    // chip text may rightly stay as it is (a loanword), a sentence may not.
    void bundledCatalogueTranslated_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString &code : ploq::l10n::supportedLanguages()) {
            // English is left out because the catalogue's texts serve as the lookup keys, and the
            // check below demands a result that differs from the key.
            if (code != u"en")
                QTest::newRow(qPrintable(code)) << code;
        }
    }
    void bundledCatalogueTranslated()
    {
        QFETCH(QString, code);
        auto &tables = ploq::l10n::TranslationCatalog::instance();
        // Checked first, so a language without any table fails once with a clear cause.
        QVERIFY(tables.hasTable(code));
        const std::optional<ToolsData> data = DataLoader::loadToolsData();
        QVERIFY(data);
        // QVERIFY2 returns only from the lambda, so after a failed sentence the loops go on and
        // later gaps are reported as well. The message names the language and the text.
        auto sentence = [&](const QString &text) {
            const QString translated = tables.lookup(text, code);
            QVERIFY2(!translated.trimmed().isEmpty() && translated != text,
                     qPrintable(code + QStringLiteral(": ") + text));
        };
        for (const Category &category : data->categories) {
            sentence(category.description);
            for (const Tool &tool : category.tools) {
                sentence(tool.description);
                for (const ToolPromptItem &item : tool.prompts) {
                    sentence(item.longText);
                    // Only an empty result fails here; an unchanged chip text is accepted.
                    QVERIFY(!tables.lookup(item.shortText, code).trimmed().isEmpty());
                }
            }
        }
    }

    // The list models show the catalogue in file order and pass the model tester.
    void listModels()
    {
        CategoryListModel categories;
        // Attached while the model is still empty, so the tester also watches the signals that
        // setData() sends.
        QAbstractItemModelTester tester(&categories, QAbstractItemModelTester::FailureReportingMode::QtTest);
        categories.setData(*ToolsData::decode(validCatalogue));
        QCOMPARE(categories.rowCount(), 2);
        // Counts tools over all categories: two in "Writing" and none in "Later".
        QCOMPARE(categories.toolCount(), 2);
        const QModelIndex first = categories.index(0);
        QCOMPARE(first.data(CategoryListModel::TitleRole).toString(), QStringLiteral("Writing"));
        // The tools role hands out a nested model, which gets a tester of its own below.
        auto *tools = first.data(CategoryListModel::ToolsRole).value<ToolListModel *>();
        QVERIFY(tools);
        QAbstractItemModelTester toolTester(tools, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(tools->rowCount(), 2);
        QCOMPARE(tools->index(1).data(ToolListModel::NameRole).toString(), QStringLiteral("Empty"));
        QCOMPARE(tools->index(0).data(ToolListModel::IconRole).toString(), QStringLiteral("mail"));
        // The arguments are the category row and the tool row. The three refusals cover a category
        // without tools, a row past the end and a negative row.
        QVERIFY(categories.toolAt(0, 1));
        QVERIFY(!categories.toolAt(1, 0));
        QVERIFY(!categories.toolAt(2, 0));
        QVERIFY(!categories.toolAt(-1, 0));
    }

    // Columns of the explore and trending grids: max(4, floor((w - 22) / 254)).
    void gridColumns_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("columns");
        // (800 - 22) / 254 is about 3.06, which floors to 3 and is raised to the minimum of 4.
        QTest::newRow("800") << qreal(800) << 4;
        // 1016 / 254 is exactly 4, so the formula itself gives 4 from here on, without the
        // minimum.
        QTest::newRow("1038: exactly 4") << qreal(1038) << 4;
        QTest::newRow("1291") << qreal(1291) << 4;
        // 1270 / 254 is exactly 5. Together with 1291 and 1291.9, which stay at 4, this shows that
        // the result is rounded down and not to the nearest number.
        QTest::newRow("1292: exactly 5") << qreal(1292) << 5;
        QTest::newRow("1291.9") << qreal(1291.9) << 4;
        QTest::newRow("1546") << qreal(1546) << 6;
        // 2578 / 254 is about 10.1, so there is no upper limit at least up to ten columns.
        QTest::newRow("2600") << qreal(2600) << 10;
        QTest::newRow("zero") << qreal(0) << 4;
        // A width below 22 makes the quotient negative, and the minimum still gives 4.
        QTest::newRow("negative") << qreal(-500) << 4;
    }
    void gridColumns()
    {
        QFETCH(qreal, width);
        QFETCH(int, columns);
        QCOMPARE(ToolCatalogueViewModel::gridColumns(width), columns);
    }
};

PLOQ_TEST_MAIN(TestToolsData)
#include "tst_toolsdata.moc"
