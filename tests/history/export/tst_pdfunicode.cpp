/*
 * Builds a minimal PDF in memory, passes it with a record of drawn glyphs to
 * PdfUnicode::addWideCharacters, and checks either the appended update or that the bytes are
 * untouched. The glyph order ties the inputs together: a glyph's place in it, counted from one, is
 * its code in the character map. Narrow characters serve to confirm that numbering against the
 * entries already there, and wide ones supply what is missing. On success the original bytes stay
 * as a prefix, followed by a new map object, cross-reference section and trailer.
 */
#include "history/export/pdfunicode.h"

#include "testmain.h"

// A hand-made file with one Type0 font and its character map, shaped as the
// PDF writer makes them.
namespace {

QByteArray sample(const QByteArray &ranges)
{
    const QByteArray cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                            "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n"
        + ranges + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    // The offset is taken before the object is appended, so it points at the object's first byte.
    // Objects must be added in number order, because the table below pairs offsets with numbers by
    // position.
    auto add = [&](const QByteArray &object) {
        offsets.append(pdf.size());
        pdf += object;
    };
    add("1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
    add("2 0 obj\n<< /Type /Pages /Kids [] /Count 0 >>\nendobj\n");
    add("3 0 obj\n<< /Type /Font\n/Subtype /Type0\n/BaseFont /Symbola\n/Encoding /Identity-H\n"
        "/DescendantFonts []\n/ToUnicode 4 0 R>>\nendobj\n");
    // The length is computed from the finished map, so callers can pass ranges of any size and the
    // stream stays consistent.
    add("4 0 obj\n<< /Length " + QByteArray::number(cmap.size()) + " >>\nstream\n" + cmap + "endstream\nendobj\n");
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 5\n0000000000 65535 f \n";
    // Cross-reference entries have a fixed width of 20 bytes, hence the zero padding to ten digits
    // and the space before the newline.
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<<\n/Size 5\n/Root 1 0 R\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace

class TestPdfUnicode : public QObject
{
    Q_OBJECT
private slots:
    // Entries are added only where the drawing order agrees with the writer's
    // own entries; anything else leaves the file as it was.
    void completesOnlyAMatchingMap_data()
    {
        QTest::addColumn<QByteArray>("ranges");
        QTest::addColumn<QList<quint32>>("order");
        QTest::addColumn<QByteArray>("expected"); // empty: file unchanged

        const QByteArray writer = "2 beginbfrange\n<0000> <0000> <0000>\n<0002> <0002> [<2705> ]\nendbfrange\n";
        // Glyph 40 takes code 1 and glyph 30 code 2. The writer maps code 2 to U+2705, which is
        // also the narrow character of glyph 30, so the order is confirmed and the gap at code 1
        // is filled with U+1F44B, written as the surrogates D83D DC4B.
        QTest::newRow("wide then narrow") << writer << QList<quint32> {40, 30} << QByteArray("<0001> <D83DDC4B>");
        // Swapped, glyph 40 lands on code 2, which the writer already maps to U+2705, and glyph 30
        // on code 1, which has no entry to confirm it.
        QTest::newRow("order disagrees") << writer << QList<quint32> {30, 40} << QByteArray();
        // The order fits, but code 1 already has an entry, and that is not overwritten.
        QTest::newRow("already mapped") << QByteArray("1 beginbfrange\n<0001> <0002> [<0041> <2705> ]\nendbfrange\n")
                                        << QList<quint32> {40, 30} << QByteArray();
    }
    void completesOnlyAMatchingMap()
    {
        QFETCH(QByteArray, ranges);
        QFETCH(QList<quint32>, order);
        QFETCH(QByteArray, expected);
        PdfUnicode::FaceUse use;
        use.glyphOrder = order;
        use.wideCharacters.insert(40, U'\U0001F44B');
        use.narrowCharacters.insert(30, U'\u2705');
        const QByteArray before = sample(ranges);
        QByteArray pdf = before;
        const bool added = PdfUnicode::addWideCharacters(pdf, "Symbola", use);
        QCOMPARE(added, !expected.isEmpty());
        if (expected.isEmpty()) {
            QCOMPARE(pdf, before);
            return;
        }
        QVERIFY(pdf.startsWith(before));
        const QByteArray update = pdf.mid(before.size());
        QVERIFY2(update.contains(expected), update);
        // Adding 10 skips "startxref" and its newline, leaving the old table's offset. The update
        // must link back to it so that readers still find objects 1 to 3.
        QVERIFY2(update.contains("/Prev " + before.mid(before.lastIndexOf("startxref") + 10).split('\n').first()),
                 update);
        // The new xref points at the new object.
        const qsizetype objectAt = pdf.lastIndexOf("4 0 obj");
        QVERIFY2(update.contains(QByteArray::number(objectAt).rightJustified(10, '0') + " 00000 n"), update);
        // The header "4 1" means one entry starting at object 4, so the update replaces the map
        // object alone.
        const qsizetype xrefAt = pdf.lastIndexOf("xref\n4 1");
        QVERIFY(pdf.trimmed().endsWith("startxref\n" + QByteArray::number(xrefAt) + "\n%%EOF"));
    }

    void otherFacesAndNoWideCharactersAreLeftAlone()
    {
        PdfUnicode::FaceUse use;
        use.glyphOrder = {40};
        use.wideCharacters.insert(40, U'\U0001F44B');
        const QByteArray before = sample("1 beginbfrange\n<0000> <0000> <0000>\nendbfrange\n");
        QByteArray pdf = before;
        // The map would accept glyph 40 at code 1, so the face name is what stops the change here.
        QVERIFY(!PdfUnicode::addWideCharacters(pdf, "NotoEmoji", use));
        QCOMPARE(pdf, before);
        use.wideCharacters.clear();
        // Now the face matches and the empty set of wide characters is the remaining reason to
        // refuse.
        QVERIFY(!PdfUnicode::addWideCharacters(pdf, "Symbola", use));
        QCOMPARE(pdf, before);
    }
};

PLOQ_TEST_MAIN(TestPdfUnicode)
#include "tst_pdfunicode.moc"
