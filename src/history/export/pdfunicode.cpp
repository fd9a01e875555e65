/*
 * Completes the ToUnicode maps of one face by working on the bytes of a finished PDF.
 * addWideCharacters() reads the last trailer, finds the Type0 fonts whose name has the given
 * prefix and fetches the map stream of each. extendedCmap() compares that map with the drawing
 * order and adds the missing entries. Changed streams go after the old end of the file under their
 * old object numbers, followed by a cross-reference section that links back to the previous one.
 * Nothing is appended unless at least one stream gained entries.
 */
#include "pdfunicode.h"

#include <QMap>
#include <QRegularExpression>

namespace PdfUnicode {
namespace {

struct Object
{
    // Stays -1 when the object was not found, which callers must test.
    qsizetype start = -1; // of "N 0 obj"
    qsizetype end = -1; // after "endobj"
    QByteArray body;
};

Object findObject(const QByteArray &pdf, int number)
{
    // The leading newline keeps a search for object 12 from matching inside "112 0 obj".
    const QByteArray head = '\n' + QByteArray::number(number) + " 0 obj";
    // The last copy counts: in a file with appended updates, a later object replaces an earlier
    // one of the same number.
    qsizetype at = pdf.lastIndexOf(head);
    if (at < 0)
        return {};
    ++at;
    const qsizetype end = pdf.indexOf("endobj", at);
    if (end < 0)
        return {};
    Object object;
    object.start = at;
    object.end = end + 6;
    object.body = pdf.mid(at, object.end - at);
    return object;
}

// CIDs the writer mapped, with the first character of each.
QMap<uint, uint> mappedCids(const QByteArray &cmap)
{
    QMap<uint, uint> mapped;
    // The third part is either a bracketed list with one target per CID or a single target for the
    // first CID.
    static const QRegularExpression range(
        QStringLiteral(R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*(\[[^\]]*\]|<[0-9A-Fa-f]+>))"));
    static const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]+)>"));
    const QString text = QString::fromLatin1(cmap);
    qsizetype from = 0;
    while (true) {
        const qsizetype begin = text.indexOf(QLatin1String("beginbfrange"), from);
        if (begin < 0)
            break;
        const qsizetype end = text.indexOf(QLatin1String("endbfrange"), begin);
        if (end < 0)
            break;
        const QString block = text.mid(begin, end - begin);
        for (auto it = range.globalMatch(block); it.hasNext();) {
            const auto m = it.next();
            const uint first = m.captured(1).toUInt(nullptr, 16);
            const uint last = m.captured(2).toUInt(nullptr, 16);
            const QString target = m.captured(3);
            if (target.startsWith(u'[')) {
                uint cid = first;
                // Stops at the shorter of list and range: "<0001> <0003> [<0041> <0042>]" maps 1
                // to 0x41 and 2 to 0x42 and leaves 3 unmapped. Only the first four hex digits, one
                // UTF-16 unit, are kept.
                for (auto values = hex.globalMatch(target); values.hasNext() && cid <= last; ++cid)
                    mapped.insert(cid, values.next().captured(1).left(4).toUInt(nullptr, 16));
            } else {
                const uint value = target.mid(1, 4).toUInt(nullptr, 16);
                // Targets count up with the CID: "<0005> <0007> <0061>" maps 5, 6 and 7 to 0x61,
                // 0x62 and 0x63. The cap bounds the loop on a malformed range, even if cid wraps
                // around.
                for (uint cid = first; cid <= last && cid - first < 0x10000; ++cid)
                    mapped.insert(cid, value + (cid - first));
            }
        }
        from = end;
    }
    // Single entries are read second, so they replace a range's value for the same CID.
    for (from = 0;;) {
        const qsizetype begin = text.indexOf(QLatin1String("beginbfchar"), from);
        if (begin < 0)
            break;
        const qsizetype end = text.indexOf(QLatin1String("endbfchar"), begin);
        if (end < 0)
            break;
        static const QRegularExpression pair(QStringLiteral(R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>)"));
        for (auto it = pair.globalMatch(text.mid(begin, end - begin)); it.hasNext();) {
            const auto m = it.next();
            mapped.insert(m.captured(1).toUInt(nullptr, 16), m.captured(2).left(4).toUInt(nullptr, 16));
        }
        from = end;
    }
    return mapped;
}

// Valid only above U+FFFF, where a character is a surrogate pair: U+1F600 gives "D83DDE00".
QByteArray utf16Hex(char32_t c)
{
    const char16_t units[2] = {QChar::highSurrogate(c), QChar::lowSurrogate(c)};
    return QByteArray::number(units[0], 16).toUpper().rightJustified(4, '0')
        + QByteArray::number(units[1], 16).toUpper().rightJustified(4, '0');
}

// The new body of one ToUnicode stream, or empty when it needs nothing or
// does not agree with the drawing order.
QByteArray extendedCmap(const QByteArray &cmap, const FaceUse &use)
{
    const QMap<uint, uint> mapped = mappedCids(cmap);
    QByteArray entries;
    int count = 0;
    for (qsizetype i = 0; i < use.glyphOrder.size(); ++i) {
        // Position in the drawing order gives the CID: the first glyph is 1, not 0.
        const uint cid = uint(i + 1);
        const quint32 glyph = use.glyphOrder[i];
        // Looked up before the wide characters, so a glyph that draws both kinds keeps the
        // writer's own entry.
        if (const auto narrow = use.narrowCharacters.constFind(glyph); narrow != use.narrowCharacters.cend()) {
            // A missing entry reads as 0 and also fails here. One mismatch rejects the whole
            // stream, since a shifted numbering would attach the new characters to the wrong
            // glyphs.
            if (mapped.value(cid) != *narrow)
                return {}; // numbered otherwise than drawn
            continue;
        }
        const auto wide = use.wideCharacters.constFind(glyph);
        // Zero means absent or mapped to nothing; any other existing value is kept.
        if (wide == use.wideCharacters.cend() || mapped.value(cid, 0) != 0)
            continue;
        // U+1F600 drawn as the third glyph gives "<0003> <D83DDE00>".
        entries += '<' + QByteArray::number(cid, 16).toUpper().rightJustified(4, '0') + "> <" + utf16Hex(*wide) + ">\n";
        ++count;
    }
    if (count == 0)
        return {};
    const qsizetype end = cmap.lastIndexOf("endcmap");
    if (end < 0)
        return {};
    QByteArray result = cmap.left(end);
    // A bfchar block holds at most 100 entries; ours are few, but split anyway.
    const QList<QByteArray> lines = entries.split('\n');
    // 250 entries make blocks of 100, 100 and 50. Bounding by count also leaves out the empty item
    // that split() yields after the last newline.
    for (qsizetype i = 0; i < count; i += 100) {
        const qsizetype n = qMin<qsizetype>(100, count - i);
        result += QByteArray::number(n) + " beginbfchar\n";
        for (qsizetype j = i; j < i + n; ++j)
            result += lines[j] + '\n';
        result += "endbfchar\n";
    }
    result += cmap.mid(end);
    return result;
}

} // namespace

bool addWideCharacters(QByteArray &pdf, const QByteArray &baseFontPrefix, const FaceUse &use)
{
    if (use.wideCharacters.isEmpty() || baseFontPrefix.isEmpty())
        return false;
    const qsizetype startxrefAt = pdf.lastIndexOf("startxref");
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    if (startxrefAt < 0 || trailerAt < 0 || trailerAt > startxrefAt)
        return false;
    const QByteArray trailer = pdf.mid(trailerAt, startxrefAt - trailerAt);
    static const QRegularExpression sizeRe(QStringLiteral(R"(/Size\s+(\d+))"));
    static const QRegularExpression rootRe(QStringLiteral(R"(/Root\s+(\d+\s+\d+\s+R))"));
    static const QRegularExpression infoRe(QStringLiteral(R"(/Info\s+(\d+\s+\d+\s+R))"));
    const auto size = sizeRe.match(QString::fromLatin1(trailer));
    const auto root = rootRe.match(QString::fromLatin1(trailer));
    const auto info = infoRe.match(QString::fromLatin1(trailer));
    bool ok = false;
    // Skips the 9 letters of "startxref" and reads the first line after it:
    // "startxref\n5120\n%%EOF" gives 5120.
    const qint64 previousXref = pdf.mid(startxrefAt + 9, 24).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    // The new trailer has to repeat /Size and /Root and point to the old table, so without these
    // no update can be written. /Info is optional.
    if (!size.hasMatch() || !root.hasMatch() || !ok)
        return false;

    // Type0 fonts of the face, and the ToUnicode stream each names.
    static const QRegularExpression fontRe(
        QStringLiteral(R"(/Subtype\s*/Type0\s*/BaseFont\s*/([^\s/]+)[^>]*?/ToUnicode\s+(\d+)\s+0\s+R)"));
    QList<int> streams;
    for (auto it = fontRe.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1).toLatin1().startsWith(baseFontPrefix))
            streams.append(m.captured(2).toInt());
    }

    QByteArray update;
    QList<QPair<int, qint64>> offsets;
    // Counts the newline added below when the file lacks a final one: 1000 bytes without it give a
    // base of 1001. Both places must agree, or every new offset is off by one.
    const qint64 base = pdf.size() + (pdf.endsWith('\n') ? 0 : 1);
    for (const int number : std::as_const(streams)) {
        const Object object = findObject(pdf, number);
        const qsizetype streamAt = object.body.indexOf("stream");
        const qsizetype endAt = object.body.lastIndexOf("endstream");
        // A filtered stream cannot be read as text. A stream failing a check is passed over alone;
        // the others can still be updated.
        if (object.start < 0 || streamAt < 0 || endAt < streamAt || object.body.contains("/Filter"))
            continue;
        // The data starts after the 6 letters of "stream" and one line end, CRLF or LF.
        qsizetype dataAt = streamAt + 6;
        if (object.body.mid(dataAt, 2) == "\r\n")
            dataAt += 2;
        else if (object.body.at(dataAt) == '\n')
            ++dataAt;
        const QByteArray cmap = object.body.mid(dataAt, endAt - dataAt);
        const QByteArray extended = extendedCmap(cmap, use);
        if (extended.isEmpty())
            continue;
        offsets.append({number, base + update.size()});
        // /Length counts the map alone, not the newline before "endstream".
        update += QByteArray::number(number) + " 0 obj\n<< /Length " + QByteArray::number(extended.size())
            + " >>\nstream\n" + extended + "\nendstream\nendobj\n";
    }
    if (offsets.isEmpty())
        return false;

    const qint64 xrefAt = base + update.size();
    QByteArray xref = "xref\n";
    // Each object gets a section of its own, so the numbers need not be consecutive. An entry must
    // be exactly 20 bytes: ten offset digits plus the ten characters after them.
    for (const auto &[number, offset] : std::as_const(offsets))
        xref
            += QByteArray::number(number) + " 1\n" + QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    // /Size stays as it was because no new object number is used.
    xref += "trailer\n<< /Size " + size.captured(1).toLatin1() + " /Root " + root.captured(1).toLatin1();
    if (info.hasMatch())
        xref += " /Info " + info.captured(1).toLatin1();
    // /Prev leads readers to the old table for all objects not replaced here.
    xref
        += " /Prev " + QByteArray::number(previousXref) + " >>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    // The first change to pdf; every return above leaves it untouched.
    if (!pdf.endsWith('\n'))
        pdf += '\n';
    pdf += update + xref;
    return true;
}

} // namespace PdfUnicode
