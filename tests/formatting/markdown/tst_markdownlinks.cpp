// Link collection over a parsed answer and the final link list taken off as previews.

#include "testmain.h"
#include "treeshape.h"

#include <QTest>

using namespace ploq::md;

namespace {

// A link without a destination becomes "nil" and so keeps its place in the order.
QStringList destinations(const std::vector<LinkRef> &links)
{
    QStringList out;
    for (const LinkRef &l : links)
        out << l.destination.value_or(QStringLiteral("nil"));
    return out;
}

} // namespace

// QTest finds the tests as private slots; a slot ending in _data fills the rows for the slot it is
// named after.
class TestMarkdownLinks : public QObject
{
    Q_OBJECT

private slots:
    void linkCounter_data();
    void linkCounter();
    void finalList_data();
    void finalList();
    void linkEquality();
};

void TestMarkdownLinks::linkCounter_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("collected");

    QTest::newRow("paragraph links in order") << "[a](u1) and [b](u2)" << 2 << QStringList {"u1", "u2"};
    QTest::newRow("links in list items and quotes") << "- [a](u1)\n  > [b](u2)" << 2 << QStringList {"u1", "u2"};
    // From here the two results part: a link inside strong, emphasis, a heading or a table cell
    // raises the count but is not collected, while list items and quotes don't hide one.
    QTest::newRow("inside strong counted only") << "**[a](u1)**" << 1 << QStringList {};
    QTest::newRow("inside emphasis counted only") << "*[a](u1)* [b](u2)" << 2 << QStringList {"u2"};
    QTest::newRow("heading counted only") << "# [a](u1)" << 1 << QStringList {};
    QTest::newRow("table cell counted only") << "| [a](u1) |\n|---|\n| [b](u2) |" << 2 << QStringList {};
    QTest::newRow("autolink") << "see <https://x.org>" << 1 << QStringList {"https://x.org"};
    QTest::newRow("no links") << "plain $x$" << 0 << QStringList {};
    QTest::newRow("empty") << "" << 0 << QStringList {};
}

void TestMarkdownLinks::linkCounter()
{
    QFETCH(QString, markdown);
    QFETCH(int, count);
    QFETCH(QStringList, collected);
    const auto doc = Document::parse(markdown, {}, chatAnswerParseOptions);
    LinkCounter counter;
    counter.visit(*doc);
    QCOMPARE(counter.count, count);
    QCOMPARE(destinations(counter.links), collected);
}

void TestMarkdownLinks::finalList_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<QStringList>("previews");
    QTest::addColumn<QStringList>("answerLinks");

    QTest::newRow("bulleted list of links")
        << "Intro.\n\n- [One](https://one.example)\n- [Two](https://two.example)"
        << R"(Paragraph[Text "Intro."])" << QStringList {"https://one.example", "https://two.example"}
        << QStringList {"https://one.example", "https://two.example"};
    // The list goes as a whole: items a and c have no link and vanish too, and only u comes back.
    QTest::newRow("numbered list with one link goes whole")
        << "Text\n\n1. a\n2. [b](u)\n3. c"
        << R"(Paragraph[Text "Text"])" << QStringList {"u"} << QStringList {"u"};
    // Extraction looks inside emphasis and the counter's list does not, so u1 is a preview but no
    // answer link. The list was all there was, so nothing remains.
    QTest::newRow("nested and emphasised links are picked") << "- *[a](u1)*\n  - [b](u2)"
                                                            << "" << QStringList {"u1", "u2"} << QStringList {"u2"};
    // Only a list that is the last block is taken; the paragraph after it keeps it in place.
    QTest::newRow("closing paragraph keeps the list")
        << "- [a](u)\n\nThanks."
        << R"(UnorderedList[ListItem[Paragraph[Link(u)[Text "a"]]]]; Paragraph[Text "Thanks."])" << QStringList {}
        << QStringList {"u"};
    // This list does come last, but it would give no previews, so its text must stay.
    QTest::newRow("list without links stays")
        << "- a\n- b"
        << R"(UnorderedList[ListItem[Paragraph[Text "a"]], ListItem[Paragraph[Text "b"]]])" << QStringList {}
        << QStringList {};
    QTest::newRow("empty document") << ""
                                    << "" << QStringList {} << QStringList {};
}

void TestMarkdownLinks::finalList()
{
    QFETCH(QString, markdown);
    QFETCH(QString, remaining);
    QFETCH(QStringList, previews);
    QFETCH(QStringList, answerLinks);

    auto doc = Document::parse(markdown, {}, chatAnswerParseOptions);
    // The answer's links are collected before any extraction.
    LinkCounter counter;
    // This has to run before the move below, which leaves doc empty and takes the list's links out
    // of the tree.
    counter.visit(*doc);
    QCOMPARE(destinations(counter.links), answerLinks);
    // Kept only to compare identity later; ownership passes to the extraction.
    const Document *original = doc.get();

    FinalListExtraction extracted = extractAndRemoveFinalList(std::move(doc));
    QVERIFY(extracted.document);
    QCOMPARE(shape::of(*extracted.document), remaining);
    QCOMPARE(destinations(extracted.links), previews);
    QVERIFY(shape::linksConsistent(*extracted.document));
    // No previews means that nothing was cut out, and then the very same object has to come back.
    // After a cut the document must carry no source range.
    if (previews.isEmpty())
        QCOMPARE(extracted.document.get(), original); // unchanged, the same document
    else
        QVERIFY(!extracted.document->range());
}

void TestMarkdownLinks::linkEquality()
{
    const auto doc
        = Document::parse(QStringLiteral("[first](u) [second](u \"t\") [third](v) [x]() [y]()"), {}, ParseOptions {});
    LinkCounter counter;
    counter.visit(*doc);
    // QCOMPARE leaves the function on failure, so the indexing below, up to l[4], never runs past
    // the end.
    QCOMPARE(counter.links.size(), size_t(5));
    const auto &l = counter.links;
    QCOMPARE(l[0].text, QStringLiteral("first"));
    QCOMPARE(l[1].title, std::optional<QString>(QStringLiteral("t")));
    QVERIFY(l[0] == l[1]); // same destination, other text and title
    QVERIFY(l[0] != l[2]);
    QVERIFY(l[3] == l[4]); // both without destination
    // A link without a destination equals others like it, but not one that has a destination.
    QVERIFY(l[0] != l[3]);
}

PLOQ_TEST_MAIN(TestMarkdownLinks)
#include "tst_markdownlinks.moc"
