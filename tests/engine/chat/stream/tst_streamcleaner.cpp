/*
 * Feeds lists of network pieces to a StreamCleaner and compares the text that comes back with the
 * expected answer. The main table gives each row a new cleaner: its pieces go to feed() in order,
 * then finish() is called once to collect what was still held. The other tests pin the static
 * per-piece rule, check that feed() and finish() agree with it when pieces end on line ends, and
 * check that plain text leaves feed() immediately.
 */
#include "engine/chat/streamcleaner.h"
#include "testmain.h"

#include <QTest>

// Pieces as they come off the network -> the answer text they make.
class TestStreamCleaner : public QObject
{
    Q_OBJECT

private slots:
    void cleansStream_data()
    {
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QString>("expected");

        QTest::newRow("plain pieces pass unchanged")
            << QStringList {u"Hello "_qs, u" wor"_qs, u"ld\n\n  - item\n"_qs} << u"Hello  world\n\n  - item\n"_qs;
        // The line feeds of framed text go along with the prefixes, so the two words join with
        // nothing between them.
        QTest::newRow("three framed lines in one piece")
            << QStringList {u"data: Hello\n\ndata: world\n\ndata: [DONE]\n\n"_qs} << u"Helloworld"_qs;
        QTest::newRow("spaces around framed text trimmed, inner kept")
            << QStringList {u"data:   a  b \t\n\n"_qs} << u"a  b"_qs;
        // A line without the prefix keeps its text but still loses its line feed, because the
        // stream was recognised as framed by its first line.
        QTest::newRow("framed then unframed line in one piece")
            << QStringList {u"data: x\nevent: y\n"_qs} << u"xevent: y"_qs;
        QTest::newRow("event per piece") << QStringList {u"data: The \n\n"_qs, u"data: cat\n\n"_qs,
                                                         u"data: [DONE]\n\n"_qs}
                                         << u"Thecat"_qs;
        // The cuts fall inside a word and inside a prefix. A trailing "da" has to be held back
        // until "ta: " shows that it was no answer text.
        QTest::newRow("framed line split across pieces")
            << QStringList {u"data: Hel"_qs, u"lo\n\nda"_qs, u"ta: world\n\n"_qs} << u"Helloworld"_qs;
        // If "[DO" were handed on early, it could not be taken back when "NE]" arrives.
        QTest::newRow("[DONE] split across pieces")
            << QStringList {u"data: a\n\ndata: [DO"_qs, u"NE]\n\n"_qs} << u"a"_qs;
        QTest::newRow("event separator arrives in the next piece")
            << QStringList {u"data: a\n"_qs, u"\ndata: b\n"_qs, u"\n"_qs} << u"ab"_qs;
        QTest::newRow("CRLF framing") << QStringList {u"data: one\r\n\r\ndata: two\r\n\r\ndata: [DONE]\r\n\r\n"_qs}
                                      << u"onetwo"_qs;
        // The first piece ends on a lone CR, which must not end up in the answer once its line
        // feed follows.
        QTest::newRow("CRLF split between CR and LF")
            << QStringList {u"data: one\r"_qs, u"\n\r\ndata: two\r\n"_qs} << u"onetwo"_qs;
        QTest::newRow("prefix split in its middle") << QStringList {u"da"_qs, u"ta: x\n"_qs} << u"x"_qs;
        // No line feed ever closes this line, so finish() is the last chance to deliver it.
        QTest::newRow("last framed line without line feed") << QStringList {u"data: end"_qs} << u"end"_qs;
        QTest::newRow("leading blank lines before framing") << QStringList {u"\n\ndata: x\n\n"_qs} << u"x"_qs;
        // The stream ends while "da" could still grow into the prefix; the held text must come out
        // as it is.
        QTest::newRow("short plain answer shorter than the prefix") << QStringList {u"da"_qs} << u"da"_qs;
        // The fourth letter settles it: "date" is not "data", so the held "dat" is released and
        // the line feed stays.
        QTest::newRow("plain answer that starts like the prefix")
            << QStringList {u"dat"_qs, u"e: today\n"_qs} << u"date: today\n"_qs;
        // The opening of the stream decides its kind once. After a plain start, "data: 1" is
        // ordinary answer text.
        QTest::newRow("plain stream keeps later data: lines")
            << QStringList {u"Example:\n"_qs, u"data: 1\n"_qs} << u"Example:\ndata: 1\n"_qs;
        // An empty piece in front must not count as a plain start, or the prefix after it would be
        // kept.
        QTest::newRow("empty pieces") << QStringList {QString(), u"data: a\n"_qs, QString()} << u"a"_qs;
    }

    void cleansStream()
    {
        QFETCH(QStringList, pieces);
        QFETCH(QString, expected);
        StreamCleaner cleaner;
        QString answer;
        for (const QString &p : pieces)
            answer += cleaner.feed(p);
        answer += cleaner.finish();
        QCOMPARE(answer, expected);
    }

    // With whole framed lines per piece, buffering changes nothing.
    void sameAsPerPieceForWholeLines_data()
    {
        QTest::addColumn<QStringList>("pieces");
        QTest::newRow("events") << QStringList {u"data: a b\n\n"_qs, u"data:  c\n\ndata: d\n\n"_qs,
                                                u"data: [DONE]\n\n"_qs};
        // Both pieces begin with the prefix. That matters because normalizePiece() judges each
        // piece by its own start, while the cleaner remembers the start of the stream. Both ways
        // give "xevent: yz".
        QTest::newRow("mixed lines") << QStringList {u"data: x\nevent: y\n"_qs, u"data: z\n"_qs};
        QTest::newRow("unicode") << QStringList {u"data: \u00e9t\u00e9 \U0001F600\n\n"_qs, u"data: \u2014\n"_qs};
    }

    void sameAsPerPieceForWholeLines()
    {
        QFETCH(QStringList, pieces);
        StreamCleaner cleaner;
        QString buffered;
        QString perPiece;
        for (const QString &p : pieces) {
            buffered += cleaner.feed(p);
            perPiece += StreamCleaner::normalizePiece(p);
        }
        buffered += cleaner.finish();
        QCOMPARE(buffered, perPiece);
    }

    void perPieceRule_data()
    {
        QTest::addColumn<QString>("piece");
        QTest::addColumn<QString>("expected");
        QTest::newRow("not framed") << u"  text\ndata: x\n"_qs << u"  text\ndata: x\n"_qs;
        QTest::newRow("framed") << u"data: Hello\n\ndata: world\n\ndata: [DONE]\n\n"_qs << u"Helloworld"_qs;
        // A CRLF pair stays inside its line, so only the first prefix goes.
        QTest::newRow("crlf keeps later prefixes") << u"data: a\r\ndata: b\r\n"_qs << u"a\r\ndata: b\r\n"_qs;
    }

    void perPieceRule()
    {
        QFETCH(QString, piece);
        QFETCH(QString, expected);
        QCOMPARE(StreamCleaner::normalizePiece(piece), expected);
    }

    // Plain text is handed on at once, not held until a line ends.
    void plainTextIsNotDelayed()
    {
        StreamCleaner cleaner;
        QCOMPARE(cleaner.feed(u"Once upon"_qs), u"Once upon"_qs);
        QCOMPARE(cleaner.feed(u" a time"_qs), u" a time"_qs);
        // Nothing was held back, so finish() must not repeat text that feed() has already
        // returned.
        QCOMPARE(cleaner.finish(), QString());
    }
};

// The class with Q_OBJECT is defined in a .cpp, so moc's generated code has to be included by hand
// after it.
PLOQ_TEST_MAIN(TestStreamCleaner)
#include "tst_streamcleaner.moc"
