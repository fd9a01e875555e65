/*
 * Exercises the prompt catalogue from its JSON source to the screen: loading, ids, failed loads,
 * translations and the list model. A test builds a view model on a path, either the bundled
 * resource or a file that writeFile() puts into the temporary directory, and then inspects its
 * categories. One console capture serves the whole run: it is installed before the first test and
 * emptied before every test and data row. Assertions about logged lines therefore concern only the
 * loading done by the current row.
 */
#include "consolecapture.h"
#include "design/l10n/languages.h"
#include "design/l10n/translationcatalog.h"
#include "testmain.h"
#include "writing/documents/aidocgeneratorviewmodel.h"
#include "writing/screens/headingtext.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>

class TestCatalogue : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<ConsoleCapture> m_console; // installed after the test framework's own handler

    // Returns an empty path when opening fails or fewer bytes than asked are written. Opening with
    // WriteOnly truncates, so the rows that reuse one file name leave nothing behind for each
    // other. The QFile closes on return, so the content is on disk before a view model opens it.
    QString writeFile(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return {};
        return path;
    }

    // A view model without network services: only the catalogue is exercised.
    static std::unique_ptr<AIDocGeneratorViewModel> viewModel(const QString &path)
    {
        return std::make_unique<AIDocGeneratorViewModel>(ToolServices {}, nullptr, path);
    }

private slots:
    void initTestCase() { m_console = std::make_unique<ConsoleCapture>(); }
    void init() { ConsoleCapture::clear(); }

    // The shipped catalogue: groups with an emoji word before their title and
    // six to ten useful prompts each, every text filled in.
    void bundledCatalogue()
    {
        auto vm = viewModel(AIDocGeneratorViewModel::CatalogueResource);
        const QList<AIDocPromptsModel> &groups = vm->categories();
        QVERIFY(groups.size() >= 6);
        QSet<QString> shorts;
        for (const AIDocPromptsModel &group : groups) {
            // The text before the first space, which is empty if the heading starts with one; that
            // is why emptiness is tested before at(0). For an emoji beyond the 16-bit range at(0)
            // is half of a surrogate pair, which is neither letter nor number, so it passes.
            const QString firstWord = group.heading.section(QLatin1Char(' '), 0, 0);
            QVERIFY2(!firstWord.isEmpty() && !firstWord.at(0).isLetterOrNumber(), qPrintable(group.heading));
            QVERIFY(!group.heading.section(QLatin1Char(' '), 1).trimmed().isEmpty());
            QVERIFY2(group.prompts.size() >= 6 && group.prompts.size() <= 10, qPrintable(group.heading));
            for (const AIDocPromptItem &item : group.prompts) {
                QVERIFY(!item.shortText.trimmed().isEmpty());
                QVERIFY(item.longText.size() > item.shortText.size());
                // The set lives outside the group loop, so a card text may not be repeated in
                // another group either.
                QVERIFY2(!shorts.contains(item.shortText), qPrintable(item.shortText));
                shorts.insert(item.shortText);
            }
        }
        QVERIFY(ConsoleCapture::lines().isEmpty());
    }

    // Each reading gives new category ids, in file order.
    void idsAreNewPerReading()
    {
        // The first group brings an id of its own and the second has no prompts; neither may make
        // the loading fail.
        const QString path = writeFile(
            QStringLiteral("two.json"),
            "[{\"heading\":\"\U0001F4C4 A\",\"prompts\":[{\"short\":\"s\",\"long\":\"l\"}],\"id\":\"ignored\"},\n"
            "                                           {\"heading\":\"B\",\"prompts\":[]}]");
        auto first = viewModel(path);
        auto second = viewModel(path);
        QCOMPARE(first->categories().size(), 2);
        QCOMPARE(first->categories()[0].heading, QStringLiteral("\U0001F4C4 A"));
        QCOMPARE(first->categories()[1].heading, QStringLiteral("B"));
        // Compares the same group across two readings of one file, and the next line two groups
        // within one reading.
        QVERIFY(first->categories()[0].id != second->categories()[0].id);
        QVERIFY(first->categories()[0].id != first->categories()[1].id);
    }

    // A missing file keeps the list silently; a broken one keeps it with a line.
    void unreadableCatalogues_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("reported");
        // The flag also selects the path in the test below: this row writes no file at all, while
        // "empty file" writes one of zero bytes. Both carry empty content, yet only the latter
        // must be reported.
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("truncated") << QByteArray("[{\"heading\":\"A\",\"prom") << true;
        QTest::newRow("not a list") << QByteArray("{\"heading\":\"A\"}") << true;
        // One incomplete prompt is enough to refuse the whole list.
        QTest::newRow("missing long") << QByteArray("[{\"heading\":\"A\",\"prompts\":[{\"short\":\"s\"}]}]") << true;
        QTest::newRow("empty file") << QByteArray("") << true;
    }
    void unreadableCatalogues()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, reported);
        auto vm = viewModel(AIDocGeneratorViewModel::CatalogueResource);
        // Kept by value, so the comparison is with the list as it stood before the failing load.
        const QList<AIDocPromptsModel> before = vm->categories();
        QVERIFY(!before.isEmpty());
        const QString path
            = reported ? writeFile(QStringLiteral("bad.json"), content) : m_dir.filePath(QStringLiteral("none.json"));
        vm->loadPrompts(path);
        QCOMPARE(vm->categories().size(), before.size());
        // Ids are new at every reading, so an equal id shows that the old list was kept and not
        // merely read again with the same size.
        QCOMPARE(vm->categories().first().id, before.first().id);
        // Checks both directions: the line must appear for a broken file and must be absent for a
        // missing one.
        QCOMPARE(ConsoleCapture::hasLineStartingWith(QStringLiteral("Error loading JSON file: ")), reported);
        if (!reported)
            QVERIFY(ConsoleCapture::lines().isEmpty());
    }

    // Every text the catalogue puts on screen is in every string table: the
    // heading keeps its emoji and gets a title, the card text is there, and
    // the full prompt is translated with its [placeholders].
    void cataloguesTranslated_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString &code : ploq::l10n::supportedLanguages()) {
            // The catalogue's own texts serve as lookup keys, and the long texts below must differ
            // from their keys, which English could not satisfy.
            if (code != u"en")
                QTest::newRow(qPrintable(code)) << code;
        }
    }
    void cataloguesTranslated()
    {
        QFETCH(QString, code);
        auto &tables = ploq::l10n::TranslationCatalog::instance();
        QVERIFY(tables.hasTable(code));
        auto vm = viewModel(AIDocGeneratorViewModel::CatalogueResource);
        int unchangedShorts = 0;
        for (const AIDocPromptsModel &group : vm->categories()) {
            const QString heading = tables.lookup(group.heading, code);
            // Fails if a translation drops or changes the emoji, and also if it loses the space
            // after it, since without a space there is no prefix.
            QCOMPARE(ploq::writing::emojiPrefix(heading), ploq::writing::emojiPrefix(group.heading));
            QVERIFY(!ploq::writing::strippedOfLeadingEmoji(heading).isEmpty());
            for (const AIDocPromptItem &item : group.prompts) {
                const QString shortText = tables.lookup(item.shortText, code);
                QVERIFY(!shortText.trimmed().isEmpty());
                // Only a loanword ("Marketing", "Newsletter") may stay as it is.
                if (shortText == item.shortText)
                    ++unchangedShorts;
                const QString longText = tables.lookup(item.longText, code);
                QVERIFY2(longText != item.longText, qPrintable(item.longText));
                // Only the number of brackets is compared, so a translator may reword or reorder
                // placeholders: "[Name] at [Company]" needs two of each bracket in every language.
                QCOMPARE(longText.count(QLatin1Char('[')), item.longText.count(QLatin1Char('[')));
                QCOMPARE(longText.count(QLatin1Char(']')), item.longText.count(QLatin1Char(']')));
            }
        }
        // The counter is local to the row, so the allowance of two applies to each language
        // separately.
        QVERIFY2(unchangedShorts <= 2, qPrintable(QString::number(unchangedShorts)));
    }

    void listModel()
    {
        auto vm = viewModel(AIDocGeneratorViewModel::CatalogueResource);
        DocPromptCatalogModel *model = vm->categoryModel();
        // Attached before the reload at the end, so the model's reset signals are checked for
        // consistency as well.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model->rowCount(), vm->categories().size());
        const QModelIndex first = model->index(0, 0);
        const AIDocPromptsModel &group = vm->categories().first();
        QCOMPARE(model->data(first, DocPromptCatalogModel::HeadingRole).toString(), group.heading);
        QCOMPARE(model->data(first, DocPromptCatalogModel::CategoryIdRole).toUuid(), group.id);
        const QVariantList prompts = model->data(first, DocPromptCatalogModel::PromptsRole).toList();
        QCOMPARE(prompts.size(), group.prompts.size());
        // A variant of another type would convert to a default item, which the text comparisons
        // below would then expose.
        const DocPromptItem item = prompts.first().value<DocPromptItem>();
        QCOMPARE(item.shortText, group.prompts.first().shortText);
        QCOMPARE(item.longText, group.prompts.first().longText);
        // One row past the end must give an invalid variant.
        QVERIFY(!model->data(model->index(model->rowCount(), 0), DocPromptCatalogModel::HeadingRole).isValid());

        // A catalogue read again replaces the rows as a whole.
        const QString path = writeFile(QStringLiteral("one.json"), "[{\"heading\":\"X\",\"prompts\":[]}]");
        // Created only now, so the initial load is not counted.
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        vm->loadPrompts(path);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model->rowCount(), 1);
    }
};

PLOQ_TEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
