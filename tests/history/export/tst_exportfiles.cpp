// Every export through the real store, a save panel the test answers, and the
// written files read back by outside tools (poppler, qpdf, unrtf).
#include "exportfixture.h"

#include "history/export/exportnames.h"
#include "history/export/fileexporter.h"

#include "consolecapture.h"
#include "testmain.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace exporttest;

namespace {

// What a call reported through its completion.
struct Reported
{
    // A count rather than a flag: some exports do not call back on a cancel, and the tests compare
    // with exactly 0 or 1.
    int calls = 0;
    bool written = false;
};

// Calls one export by a short name; texts stand in for the humanizer's and the
// answer row's inputs.
void runExport(FileExporter &exporter, const QString &function, ChatSession *session, Reported &reported,
               const QString &question = QStringLiteral("Question"), const QString &answer = QStringLiteral("Answer"),
               const QString &fileName = QString())
{
    // The completion holds the caller's Reported by reference, so that object has to outlive the
    // export. When one Reported serves several exports, calls adds up while written keeps the last
    // result.
    const FileExporter::Completion done = [&reported](bool ok) {
        ++reported.calls;
        reported.written = ok;
    };
    // The humanize and answer branches do not use the session, so tests may pass nullptr for them,
    // and fileName reaches only the answer form. An unknown name aborts the run, so a typo in a
    // data row cannot look like an export that stayed silent.
    if (function == u"txt")
        exporter.exportAsTXT(session, done);
    else if (function == u"doc")
        exporter.exportAsDOC(session, done);
    else if (function == u"pdf")
        exporter.exportAsPDF(session, done);
    else if (function == u"humanize")
        exporter.exportAsPDFHumanize(question, answer, done);
    else if (function == u"answer")
        exporter.exportAsPDF(question, answer, fileName, done);
    else if (function == u"pdfFull")
        exporter.exportAsPDFFullSession(session, done);
    else if (function == u"txtFull")
        exporter.exportAsTxtFullSession(session, done);
    else if (function == u"docFull")
        exporter.exportAsDocFullSession(session, done);
    else
        qFatal("unknown export %s", qPrintable(function));
}

QByteArray pngOf(const QSize &size, const QColor &color)
{
    // RGB32 has no transparency, so the page behind the image cannot mix into the colour that
    // colourBox searches for.
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives a marker instead of empty bytes, so a missing export is
    // not mistaken for an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed QVERIFY returns from this helper only; the test is marked as failed but its next
    // line still runs.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString pdfText(const QString &path)
{
    // The last argument "-" sends the text to standard output, where runTool collects it, so no
    // extra file appears beside the PDF.
    const ToolResult text = runTool(QStringLiteral("pdftotext"),
                                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    // The failure is returned as text, so the check that looks for a phrase prints the tool's own
    // error in its message.
    if (!text.started || text.exitCode != 0)
        return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromUtf8(text.err));
    return QString::fromUtf8(text.out);
}

// Fails the test unless the outside readers accept the PDF as an A4 file with
// every font embedded.
void checkPdfAccepted(const QString &path, int *pages = nullptr)
{
    // As in writeFile, a failed check leaves only this helper and the calling test goes on.
    // started is false for a tool that is not installed as well as for one that ran past runTool's
    // time limit.
    const ToolResult check = runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    QVERIFY2(check.started, "qpdf is missing: run scripts/install-deps");
    QVERIFY2(check.exitCode == 0, check.out + check.err);
    const ToolResult info = runTool(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.started, "poppler-utils is missing: run scripts/install-deps");
    // pdfinfo pads its labels with spaces; simplified() reduces each run to one, so the expected
    // line can be written plainly. The size is A4 in points.
    QVERIFY2(info.out.simplified().contains("Page size: 595.28 x 841.89 pts (A4)"), info.out);
    if (pages) {
        // 6 is the length of "Pages:". The slice may run into the next line, so only what stands
        // before the first line break is turned into a number.
        const qsizetype at = info.out.indexOf("Pages:");
        *pages = QByteArray(info.out.mid(at + 6, 12)).trimmed().split('\n').first().toInt();
    }
    const ToolResult fonts = runTool(QStringLiteral("pdffonts"), {path});
    const QList<QByteArray> lines = fonts.out.split('\n');
    // The first two lines are the column titles and the dashes below them.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        // Columns: name type encoding emb sub uni object ID.
        const QList<QByteArray> columns = lines[i].simplified().split(' ');
        // Columns are counted from the end because a font type may hold a space and the object ID
        // is two numbers. "ABC+Sans CID TrueType Identity-H yes yes yes 12 0" splits into 9 parts,
        // and part 9 - 5 = 4 is the first "yes", the embedded column.
        QVERIFY2(columns.size() >= 7 && columns[columns.size() - 5] == "yes", "font not embedded: " + lines[i]);
    }
}

// The bounding box of the pixels close to `color` on a page rendered at 72 dpi
// by poppler, so one pixel is one point.
QRect colourBox(const QString &pdf, const QColor &color, int pageNumber = 1)
{
    const QString number = QString::number(pageNumber);
    const QString prefix = pdf + QStringLiteral("-page");
    // With -singlefile the tool writes exactly prefix.png and adds no page number, so the name
    // read back below is known. Giving the same number to -f and -l renders just that page.
    const ToolResult render
        = runTool(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                   QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdf, prefix});
    // The picture is loaded before the result is checked: a page that does not exist or a failed
    // run gives a null image, and the caller gets an empty box.
    const QImage page(prefix + QStringLiteral(".png"));
    if (!render.started || page.isNull())
        return {};
    // PLOQ_EXPORT_SHOTS=<folder> keeps the rendered page for a look.
    if (const QString shots = qEnvironmentVariable("PLOQ_EXPORT_SHOTS"); !shots.isEmpty())
        page.save(shots + u'/' + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-')
                  + QStringLiteral(".png"));
    // The box starts as a null rectangle, and united() with a null rectangle returns the other
    // one, so the first matching pixel sets the box and later ones widen it.
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // Each channel may be off by up to 39, which allows for blended edges. For pure red
            // that accepts red from 216 to 255 with green and blue from 0 to 39.
            if (qAbs(c.red() - color.red()) < 40 && qAbs(c.green() - color.green()) < 40
                && qAbs(c.blue() - color.blue()) < 40)
                box = box.united(QRect(x, y, 1, 1));
        }
    }
    return box;
}

// unrtf's HTML with its entities decoded; numeric entities are UTF-16 units,
// so a surrogate pair comes back as the character it encodes.
QString unrtfHtmlText(const QByteArray &html)
{
    // Tags are kept, since the caller looks for bold runs. Callers strip tags after decoding, so
    // the text under test must hold no angle brackets of its own: a decoded '<' would then be
    // taken for the start of a tag.
    QString text = QString::fromUtf8(html);
    static const QRegularExpression entity(QStringLiteral("&(#\\d+|[a-z]+);"));
    QString out;
    qsizetype last = 0;
    auto it = entity.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(last, m.capturedStart() - last);
        const QString name = m.captured(1);
        // One entity gives one UTF-16 unit, and two in a row join into a pair by themselves: 55357
        // and 56516 are D83D and DCC4, together U+1F4C4.
        if (name.startsWith(u'#'))
            out += QChar(char16_t(name.mid(1).toUInt()));
        else if (name == u"eacute")
            out += QChar(0xE9);
        else if (name == u"bull")
            out += QChar(0x2022);
        else if (name == u"amp")
            out += u'&';
        else if (name == u"lt")
            out += u'<';
        else if (name == u"gt")
            out += u'>';
        else if (name == u"quot")
            out += u'"';
        else
            out += m.captured(0);
        // An unknown entity was copied as written above, so moving past the match loses nothing.
        last = m.capturedEnd();
    }
    // The tail after the last entity is added here; with no entity at all this is the whole text.
    return out + text.mid(last);
}

} // namespace

// Each test builds a session in a real store, queues the save panel's answer, runs one export
// through runExport and then reads the written file, the completion count, the console lines and
// the notices. Rows name sessions and exports by short strings, which sessionByKind and runExport
// turn into calls. The answer has to be queued before the export, because the fake panel replies
// at once and treats an empty queue as a cancel.
class TestExportFiles : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Store> m_store;
    std::unique_ptr<QTemporaryDir> m_out;
    // The exporter is given the addresses of these two fakes, so they are plain members that stay
    // in place for the whole run; init() replaces their contents, not the objects.
    FakeSavePanels m_panels;
    FakeNotice m_notice;
    std::unique_ptr<FileExporter> m_exporter;

    QString outPath(const QString &name) const { return m_out->filePath(name); }

    ChatSession *twoTurnChat()
    {
        // The last record is an answer with empty text, so the expected files also fix what an
        // export does with a turn that got no reply.
        ChatSession *s = m_store->session(QStringLiteral("Trip plans"));
        // Inserted out of order: every export sorts by creation time.
        m_store->record(s, QStringLiteral("user"), 2000, QStringLiteral("And in winter?"));
        m_store->record(s, QStringLiteral("assistant"), 1000, QStringLiteral("Try **Lisbon**.\n- trams\n- tiles"));
        m_store->record(s, QStringLiteral("user"), 0, QStringLiteral("Where should I go?"));
        m_store->record(s, QStringLiteral("assistant"), 3000, QString());
        return s;
    }
    ChatSession *imageSession(const QSize &size = QSize(800, 400))
    {
        // The session has no records: its content is the prompt and the picture. The picture is
        // pure red so that colourBox can find it on a rendered page.
        ChatSession *s = m_store->session(QStringLiteral("Fox"));
        s->setQueryType(QStringLiteral("image"));
        s->setPrompt(QStringLiteral("A red fox in snow"));
        s->setImageData(pngOf(size, Qt::red));
        return s;
    }
    ChatSession *toolSession()
    {
        ChatSession *s = m_store->session(QStringLiteral("Cover letter"));
        s->setQueryType(QStringLiteral("AIDoc"));
        // The answer is inserted first but dated later. Its sender is not "assistant", so the
        // store helper puts its text in the question field, which decides the label it gets in the
        // session PDFs.
        m_store->record(s, QStringLiteral("AIDoc"), 100, QStringLiteral("# Dear team\nI am *keen*.\n- `Qt` skills"));
        m_store->record(s, QStringLiteral("user"), 0, QStringLiteral("Write a **cover** letter"));
        return s;
    }
    ChatSession *sessionByKind(const QString &kind)
    {
        if (kind == u"twoturn")
            return twoTurnChat();
        if (kind == u"image")
            return imageSession();
        if (kind == u"tool")
            return toolSession();
        // Any other kind, such as "empty" in the data rows, gives a session with neither title nor
        // records.
        return m_store->session();
    }

private slots:
    void init()
    {
        m_store = std::make_unique<Store>();
        m_out = std::make_unique<QTemporaryDir>();
        // Fresh fakes drop the queued answers, recorded requests and notices of the row before,
        // which would otherwise shift the next test's replies.
        m_panels = FakeSavePanels();
        m_notice = FakeNotice();
        m_exporter = std::make_unique<FileExporter>(&m_panels, &m_notice);
        ConsoleCapture::clear();
    }
    void cleanup()
    {
        // Torn down in the reverse order of use: the exporter goes while the store still exists,
        // and the output folder is deleted last.
        m_exporter.reset();
        m_store.reset();
        m_out.reset();
    }

    void textLayouts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two-turn chat as TXT") << "twoturn"
                                              << "txtFull"
                                              << "twoturn-raw.txt";
        // The full DOC export is held to the same expected file as the full TXT one, so the two
        // must write identical bytes.
        QTest::newRow("two-turn chat as DOC") << "twoturn"
                                              << "docFull"
                                              << "twoturn-raw.txt";
        QTest::newRow("image session as TXT") << "image"
                                              << "txtFull"
                                              << "image-raw.txt";
        QTest::newRow("tool session as raw text") << "tool"
                                                  << "txtFull"
                                                  << "tool-raw.txt";
        // The same session as the row above through the other TXT export, which has its own
        // expected file.
        QTest::newRow("tool session labelled") << "tool"
                                               << "txt"
                                               << "tool-labelled.txt";
        QTest::newRow("empty session as TXT") << "empty"
                                              << "txtFull"
                                              << "empty.txt";
        QTest::newRow("empty session labelled") << "empty"
                                                << "txt"
                                                << "empty.txt";
    }
    void textLayouts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, function);
        QFETCH(QString, expected);
        ConsoleCapture console;
        ChatSession *session = sessionByKind(kind);
        // The DOC row is written to out.txt as well, so the path chosen in the panel has to be
        // used as it is, with no extension added.
        const QString path = outPath(QStringLiteral("out.txt"));
        // The old content is long on purpose: an export that wrote over the start of the file
        // without cutting it would leave a tail and fail the byte comparison.
        writeFile(path, QByteArray("an older and much longer file that is replaced whole").repeated(20));
        m_panels.chooseFile(path);
        Reported reported;
        runExport(*m_exporter, function, session, reported);
        QCOMPARE(reported.calls, 1);
        QVERIFY(reported.written);
        // An expected file that cannot be found gives an empty path, which is caught here before
        // the comparison.
        const QString expectedPath = QFINDTESTDATA(QStringLiteral("expected/") + expected);
        QVERIFY(!expectedPath.isEmpty());
        // Compared as raw bytes, so line ends and the final newline count too.
        QCOMPARE(readFile(path), readFile(expectedPath));
        QVERIFY(m_notice.shown.isEmpty());
        if (function == u"txt")
            QVERIFY(ConsoleCapture::contains(QStringLiteral("TXT saved successfully at: ") + path));
        // Nothing but the file is left in the folder.
        QCOMPARE(QDir(m_out->path()).entryList(QDir::Files), QStringList {QStringLiteral("out.txt")});
    }

    // Panel title, type and proposed name, and what a cancel reports.
    void panelsAndCancel_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("titled");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("cancelCalls");
        QTest::addColumn<QString>("cancelLine");
        // The enum values travel as int because the data column is declared with that type; the
        // test converts the request's type in the same way.
        const int txt = int(FilePanels::SaveType::PlainText), rtf = int(FilePanels::SaveType::Rtf),
                  pdf = int(FilePanels::SaveType::Pdf), doc = int(FilePanels::SaveType::Doc);
        // An untitled session falls back to a name that depends on the export: AI_Document for txt
        // and doc, File for pdf, Chat for the full-session forms. Only the full TXT and DOC forms
        // put the extension into the proposed name.
        QTest::newRow("txt titled") << "txt" << true << "Save as TXT" << txt << "Cover letter" << 0
                                    << "TXT Export Failed";
        QTest::newRow("txt untitled") << "txt" << false << "Save as TXT" << txt << "AI_Document" << 0
                                      << "TXT Export Failed";
        QTest::newRow("doc titled") << "doc" << true << "Save as Word Document" << rtf << "Cover letter" << 0
                                    << "DOC Export Failed";
        QTest::newRow("doc untitled") << "doc" << false << "Save as Word Document" << rtf << "AI_Document" << 0
                                      << "DOC Export Failed";
        QTest::newRow("pdf untitled") << "pdf" << false << "Save as PDF" << pdf << "File" << 0 << "";
        QTest::newRow("pdf titled") << "pdf" << true << "Save as PDF" << pdf << "Cover letter" << 0 << "";
        // The proposed name is fixed here: the row runs with a session titled "Cover letter" and
        // still expects "Humanize".
        QTest::newRow("humanize") << "humanize" << true << "Save as PDF" << pdf << "Humanize" << 0 << "";
        // The answer form is the one that calls its completion on a cancel, hence the 1 in these
        // two rows and 0 in the others.
        QTest::newRow("answer, empty name") << "answer" << false << "Save as PDF" << pdf << "Chat" << 1 << "";
        QTest::newRow("answer, named") << "answer" << true << "Save as PDF" << pdf << "Cover letter" << 1 << "";
        QTest::newRow("full pdf untitled") << "pdfFull" << false << "Save as PDF" << pdf << "Chat" << 0 << "";
        QTest::newRow("full txt untitled") << "txtFull" << false << "Save as TXT" << txt << "Chat.txt" << 0 << "";
        QTest::newRow("full txt titled") << "txtFull" << true << "Save as TXT" << txt << "Cover letter.txt" << 0 << "";
        // This form asks for the Doc type, while the shorter "doc" export above asks for Rtf.
        QTest::newRow("full doc untitled") << "docFull" << false << "Save as DOC" << doc << "Chat.doc" << 0 << "";
    }
    void panelsAndCancel()
    {
        QFETCH(QString, function);
        QFETCH(bool, titled);
        QFETCH(QString, title);
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(int, cancelCalls);
        QFETCH(QString, cancelLine);
        ConsoleCapture console;
        ChatSession *session = titled ? m_store->session(QStringLiteral("Cover letter")) : m_store->session();
        // An explicit cancel; the panel must still have been asked exactly once, which the request
        // count below checks.
        m_panels.cancel();
        Reported reported;
        // The answer form takes its name from the last argument instead of the session, so titled
        // has to steer both.
        runExport(*m_exporter, function, session, reported, QStringLiteral("Q"), QStringLiteral("A"),
                  titled ? QStringLiteral("Cover letter") : QString());
        QCOMPARE(m_panels.requests.size(), 1);
        QCOMPARE(m_panels.requests[0].title, title);
        QCOMPARE(int(m_panels.requests[0].type), type);
        QCOMPARE(m_panels.requests[0].proposedName, name);
        QCOMPARE(reported.calls, cancelCalls);
        QVERIFY(!reported.written);
        // The whole list of lines is compared, so a cancel that prints anything beyond the
        // expected line fails as well.
        QCOMPARE(ConsoleCapture::lines(), cancelLine.isEmpty() ? QStringList() : QStringList {cancelLine});
        QVERIFY(m_notice.shown.isEmpty());
        QVERIFY(QDir(m_out->path()).isEmpty());
    }

    // A confirmed panel without a file counts as a cancel.
    void panelWithoutFile()
    {
        // Accepted, but with an empty URL. The answer form is used because it reports a cancel
        // through its completion, which makes the outcome visible as one call with false.
        m_panels.answers.append(FilePanels::Choice {true, QUrl()});
        Reported reported;
        runExport(*m_exporter, QStringLiteral("answer"), nullptr, reported);
        QCOMPARE(reported.calls, 1);
        QVERIFY(!reported.written);
    }

    void hostileTitles_data()
    {
        QTest::addColumn<bool>("titled");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("proposed");
        // The expected names show the rules: slashes are dropped, dots at the start go, and a
        // title with nothing left becomes "Chat". "../x" loses both dots and the slash and leaves
        // "x".
        QTest::newRow("parent folder") << true << "../x"
                                       << "x";
        QTest::newRow("parent folder, longer") << true << "../../notes"
                                               << "notes";
        QTest::newRow("absent") << false << ""
                                << "Chat";
        QTest::newRow("empty") << true << ""
                               << "Chat";
        QTest::newRow("blank") << true << "   "
                               << "Chat";
        QTest::newRow("tab and newline") << true << "\t\n"
                                         << "Chat";
        QTest::newRow("slash inside") << true << "a/b"
                                      << "ab";
        QTest::newRow("only dots") << true << "..."
                                   << "Chat";
        QTest::newRow("only slashes") << true << "//"
                                      << "Chat";
        QTest::newRow("hidden file") << true << ".profile"
                                     << "profile";
        // The length is given explicitly, since without it the string would end at the NUL. The
        // NUL is dropped without a space, unlike the line breaks in the rows below.
        QTest::newRow("NUL inside") << true << QString::fromUtf16(u"a\0b", 3) << "ab";
        QTest::newRow("line feed inside") << true << "Plan\nfor May"
                                          << "Plan for May";
        QTest::newRow("breaks around and inside") << true << "\r\nTrip\r\n\r\nnotes\n"
                                                  << "Trip notes";
        // Controls and Unicode line separators turn into spaces, and neighbours share one: DEL
        // followed by U+0085 gives the single space between "c" and "d". The "[1m" after the
        // escape character is ordinary text and stays.
        QTest::newRow("other controls") << true << QString::fromUtf16(u"a\tb\x1b[1mc\x7f\u0085d\u2028e")
                                        << "a b [1mc d e";
        QTest::newRow("inner dots kept") << true << "v1.2 notes"
                                         << "v1.2 notes";
        // The limit counts UTF-8 bytes, not characters: "x" takes one byte, so the limit is also
        // the number of letters left. The next rows use characters of two and four bytes and
        // expect a half and a quarter of that number.
        QTest::newRow("300 ASCII") << true << QString(300, u'x') << QString(exportnames::kMaxNameBytes, u'x');
        QTest::newRow("300 two-byte") << true << QString(300, QChar(0xE9))
                                      << QString(exportnames::kMaxNameBytes / 2, QChar(0xE9));
        QTest::newRow("300 emoji, none split")
            << true << QString::fromUtf16(u"\U0001F600").repeated(300)
            << QString::fromUtf16(u"\U0001F600").repeated(exportnames::kMaxNameBytes / 4);
    }
    void hostileTitles()
    {
        QFETCH(bool, titled);
        QFETCH(QString, title);
        QFETCH(QString, proposed);
        // The panel's queue is left empty, so both exports end as cancels. Only the proposed names
        // matter here and nothing is written.
        ChatSession *session = titled ? m_store->session(title) : m_store->session();
        Reported reported;
        runExport(*m_exporter, QStringLiteral("pdfFull"), session, reported);
        runExport(*m_exporter, QStringLiteral("docFull"), session, reported);
        QCOMPARE(m_panels.requests.size(), 2);
        QCOMPARE(m_panels.requests[0].proposedName, proposed);
        // The extension comes on top of the limited name, so for the longest titles the proposal
        // is four bytes longer than kMaxNameBytes.
        QCOMPARE(m_panels.requests[1].proposedName, proposed + QStringLiteral(".doc"));
        // Checks the table itself: an expected name that held a folder part would differ from its
        // own file name.
        QVERIFY(QFileInfo(proposed).fileName() == proposed);
    }

    // unrtf reads the labels, the bold runs and text in every script.
    void rtfReadByUnrtf()
    {
        ConsoleCapture console;
        ChatSession *s = m_store->session(QStringLiteral("Caf\u00e9 plan"));
        s->setQueryType(QStringLiteral("AIDoc"));
        // Braces and the backslash are control characters in RTF, so they come back from the
        // reader only if the export escaped them. The emoji needs a surrogate pair.
        m_store->record(s, QStringLiteral("user"), 0, QStringLiteral("Plan a **party** {with} back\\slash \U0001F389"));
        m_store->record(s, QStringLiteral("AIDoc"), 100,
                        QStringLiteral("# \u65e5\u672c\u8a9e\n- \u0645\u0631\u062d\u0628\u0627 `code`"));
        const QString path = outPath(QStringLiteral("plan.rtf"));
        m_panels.chooseFile(path);
        Reported reported;
        runExport(*m_exporter, QStringLiteral("doc"), s, reported);
        QVERIFY(reported.written);
        QVERIFY(ConsoleCapture::contains(QStringLiteral("DOC (RTF) saved successfully at: ") + path));

        // unrtf writes every character outside ASCII as a numeric entity of
        // the UTF-16 unit it read; decoding them gives the text back.
        const ToolResult html = runTool(QStringLiteral("unrtf"), {QStringLiteral("--html"), path});
        QVERIFY2(html.started, "unrtf is missing: run scripts/install-deps");
        // The tool must also end normally, as its output is taken for the whole document.
        QCOMPARE(html.exitCode, 0);
        const QString marked = unrtfHtmlText(html.out);
        QString plain = marked;
        // Removing all tags joins text that the reader split over several font changes, so the
        // phrases can be found whole.
        plain.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        for (const QString &part :
             {QStringLiteral("\U0001F4C4 Caf\u00e9 plan"), QStringLiteral("\U0001F464 User:"),
              QStringLiteral("Plan a party {with} back\\slash \U0001F389"), QStringLiteral("\U0001F916 AI:"),
              QStringLiteral("\u65e5\u672c\u8a9e"), QStringLiteral("\u2022 \u0645\u0631\u062d\u0628\u0627 code")})
            QVERIFY2(plain.contains(part), qPrintable(part + QStringLiteral(" not in:\n") + plain));
        // The loop above has shown that both labels exist, so neither index is -1 and the
        // comparison really tests the order.
        QVERIFY(plain.indexOf(QStringLiteral("User:")) < plain.indexOf(QStringLiteral("AI:")));
        QString bold = marked;
        // Only font and span tags go, because they may cut through a bold run; the b tags stay and
        // must enclose exactly the marked words.
        bold.remove(QRegularExpression(QStringLiteral("</?(font|span)[^>]*>")));
        QVERIFY2(bold.contains(QStringLiteral("<b>party</b>")), qPrintable(bold));
        QVERIFY2(bold.contains(QStringLiteral("<b>\U0001F464 User: </b>")), qPrintable(bold));
    }

    // The answer row's PDF: A4, fonts embedded, text of every script in order.
    void answerPdfReadByPoppler()
    {
        ConsoleCapture console;
        const QString path = outPath(QStringLiteral("answer.pdf"));
        m_panels.chooseFile(path);
        Reported reported;
        // No session is needed: the answer form takes its texts directly. Mixing Japanese and
        // Arabic makes the PDF use fonts for several scripts, and checkPdfAccepted then wants each
        // of them embedded.
        runExport(*m_exporter, QStringLiteral("answer"), nullptr, reported, QStringLiteral("How do you greet?"),
                  QStringLiteral("# Greetings\n- Japanese: \u3053\u3093\u306b\u3061\u306f\n- Arabic: "
                                 "\u0645\u0631\u062d\u0628\u0627\nUse **both** with `care`."),
                  QStringLiteral("Greeting"));
        QCOMPARE(reported.calls, 1);
        QVERIFY(reported.written);
        QVERIFY(ConsoleCapture::contains(QStringLiteral("PDF saved at: ") + path));
        checkPdfAccepted(path);
        const QString text = pdfText(path);
        // The heading mark stays in the text, while list dashes become bullets and the bold and
        // code marks disappear. The Arabic word is left out of this list and checked on its own
        // below.
        QStringList inOrder {QStringLiteral("User: How do you greet?"), QStringLiteral("System: # Greetings"),
                             QStringLiteral("\u2022 Japanese: \u3053\u3093\u306b\u3061\u306f"),
                             QStringLiteral("\u2022 Arabic:"), QStringLiteral("Use both with care.")};
        qsizetype at = 0;
        for (const QString &part : inOrder) {
            const qsizetype found = text.indexOf(part, at);
            QVERIFY2(found >= 0, qPrintable(part + QStringLiteral(" not found in order in:\n") + text));
            // The search goes on behind the part just found, so a later part that stands earlier
            // on the page is not accepted.
            at = found + part.size();
        }
        // Arabic may come out in visual order; its letters must all be there.
        const QString arabic = QStringLiteral("\u0645\u0631\u062d\u0628\u0627");
        // Form KC turns Arabic presentation forms, which a PDF reader may return for joined
        // letters, back into the plain letters of the expected word.
        QString letters = text.normalized(QString::NormalizationForm_KC);
        QVERIFY2(
            letters.contains(arabic) ||
                [&] {
                    // Reached only when the word was not found in logical order. The whole text is
                    // reversed in place, which does no harm as it is not used again.
                    std::reverse(letters.begin(), letters.end());
                    return letters.contains(arabic);
                }(),
            qPrintable(text));
    }

    // Emoji are drawn with the outline emoji face, which the PDF embeds,
    // never with a colour face it cannot carry; a reader finds them in the
    // text. (Emoji past U+FFFF are drawn, but Qt 6.4 writes no text mapping
    // for them, so only the others are looked for.)
    void pdfEmojiAreDrawnAndExtractable()
    {
        const QString path = outPath(QStringLiteral("emoji.pdf"));
        m_panels.chooseFile(path);
        Reported reported;
        // The emoji stand in the question, in a heading line, in plain text and inside a bold run,
        // so each of these ways to draw text is tried.
        runExport(*m_exporter, QStringLiteral("answer"), nullptr, reported, QStringLiteral("Hi \U0001F44B"),
                  QStringLiteral("# Party \U0001F389\nAll done \u2705 and **ready \u2615**, \u2600 \u2764."),
                  QStringLiteral("Emoji"));
        QVERIFY(reported.written);
        checkPdfAccepted(path);
        const ToolResult fonts = runTool(QStringLiteral("pdffonts"), {path});
        // The font is looked up by name in the reader's list, so this depends on Symbola being
        // installed where the test runs.
        QVERIFY2(fonts.out.contains("Symbola"), fonts.out);
        QVERIFY2(!fonts.out.contains("Color"), fonts.out);
        const QString text = pdfText(path);
        // Emoji above U+FFFF too: the writer's own map stops at U+FFFF.
        for (const QString &part : {QStringLiteral("All done \u2705 and ready \u2615, \u2600 \u2764."),
                                    QStringLiteral("Party \U0001F389"), QStringLiteral("Hi \U0001F44B")})
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" not in:\n") + text));
    }

    // The answer PDF leaves out a blank answer; the session PDFs label by
    // field and span pages.
    void pdfLayouts()
    {
        const QString blank = outPath(QStringLiteral("blank.pdf"));
        m_panels.chooseFile(blank);
        Reported reported;
        // The answer holds only white space, not an empty string: a blank answer has to lose its
        // label as well as its text.
        runExport(*m_exporter, QStringLiteral("answer"), nullptr, reported, QStringLiteral("Only a question"),
                  QStringLiteral(" \n\t "));
        checkPdfAccepted(blank);
        QVERIFY(!pdfText(blank).contains(QStringLiteral("System")));

        const QString tool = outPath(QStringLiteral("tool.pdf"));
        m_panels.chooseFile(tool);
        runExport(*m_exporter, QStringLiteral("pdf"), toolSession(), reported);
        checkPdfAccepted(tool);
        const QString toolText = pdfText(tool);
        // The reader must find the bold word without its asterisks. This check also gives the next
        // one its footing: the position is known to be 0 or more, so a missing second label, -1,
        // cannot pass as the larger one.
        QVERIFY2(toolText.indexOf(QStringLiteral("User: Write a cover letter")) >= 0, qPrintable(toolText));
        // The answer record keeps its text in `question`, so it shows under
        // the user label too.
        QVERIFY2(toolText.indexOf(QStringLiteral("User: # Dear team"))
                     > toolText.indexOf(QStringLiteral("User: Write")),
                 qPrintable(toolText));
        QVERIFY(!toolText.contains(QStringLiteral("System")));

        ChatSession *longChat = m_store->session(QStringLiteral("Long"));
        // Forty turns are meant to fill more than one page, which the page count below confirms.
        // Times are ten apart with the answer one later, so sorting by time keeps each answer
        // right after its question.
        for (int turn = 0; turn < 40; ++turn) {
            m_store->record(longChat, QStringLiteral("user"), turn * 10, QStringLiteral("Question %1").arg(turn));
            m_store->record(longChat, QStringLiteral("assistant"), turn * 10 + 1,
                            QStringLiteral("Answer %1 with **bold** text.\n- a point").arg(turn));
        }
        const QString full = outPath(QStringLiteral("long.pdf"));
        m_panels.chooseFile(full);
        runExport(*m_exporter, QStringLiteral("pdfFull"), longChat, reported);
        int pages = 0;
        checkPdfAccepted(full, &pages);
        QVERIFY2(pages > 1, qPrintable(QString::number(pages)));
        const QString fullText = pdfText(full);
        // Positions are compared at the start and near the end, so both the order within a turn
        // and the order between turns are checked.
        QVERIFY(fullText.indexOf(QStringLiteral("User: Question 0"))
                < fullText.indexOf(QStringLiteral("System: Answer 0 with bold text.")));
        QVERIFY(fullText.indexOf(QStringLiteral("System: Answer 38"))
                < fullText.indexOf(QStringLiteral("User: Question 39")));
        QVERIFY(fullText.contains(QStringLiteral("System: Answer 39 with bold text.")));
        // Lines near a page break are on one page only.
        for (int turn = 0; turn < 40; ++turn)
            QVERIFY2(fullText.count(QStringLiteral("User: Question %1\n").arg(turn)) == 1,
                     qPrintable(QString::number(turn) + u'\n' + fullText));

        // An empty session still gives a valid one-page PDF.
        const QString empty = outPath(QStringLiteral("empty.pdf"));
        // The same Reported and page counter are used again; checkPdfAccepted overwrites the count
        // left by the long chat.
        m_panels.chooseFile(empty);
        runExport(*m_exporter, QStringLiteral("pdfFull"), m_store->session(), reported);
        checkPdfAccepted(empty, &pages);
        QCOMPARE(pages, 1);
    }

    // The image of an image session: 500 points wide, centred, below the
    // prompt; a tall one is scaled to fit the page.
    void imageSessionPdf_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<bool>("fullWidth");
        QTest::addColumn<int>("page");
        // At 500 points wide this image is 250 high and fits below the prompt on page 1. The small
        // square is enlarged to 500 by 500, so the width does not depend on the pixel count.
        QTest::newRow("landscape") << QSize(800, 400) << true << 1;
        QTest::newRow("small square") << QSize(64, 64) << true << 1;
        // At full width this one would be 500 * 1024 / 576, about 889 points high, more than the
        // 842 of the page. It is therefore scaled down, and it is expected on page 2.
        QTest::newRow("portrait 9:16") << QSize(576, 1024) << false << 2;
        QTest::newRow("very tall") << QSize(300, 1800) << false << 2;
    }
    void imageSessionPdf()
    {
        QFETCH(QSize, pixels);
        QFETCH(bool, fullWidth);
        QFETCH(int, page);
        const QString path = outPath(QStringLiteral("image.pdf"));
        m_panels.chooseFile(path);
        Reported reported;
        runExport(*m_exporter, QStringLiteral("pdfFull"), imageSession(pixels), reported);
        QVERIFY(reported.written);
        checkPdfAccepted(path);
        QVERIFY(pdfText(path).startsWith(QStringLiteral("User: A red fox in snow")));
        // The search is limited to the expected page, so an image placed on another one gives an
        // empty box and fails below.
        const QRect box = colourBox(path, Qt::red, page);
        QVERIFY2(!box.isEmpty(), "no red image on its page");
        const qreal pageWidth = 595.28;
        // QRect::center() is a whole pixel and each pixel covers a full point, hence the added
        // 0.5. A box over pixels 48 to 547 has its centre at 297, so 297.5 is compared with
        // 297.64.
        QVERIFY2(
            qAbs(box.center().x() + 0.5 - pageWidth / 2) <= 2,
            qPrintable(QStringLiteral("box %1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
        if (fullWidth) {
            // Two points of slack cover edge pixels that are only partly red and may or may not
            // count.
            QVERIFY2(qAbs(box.width() - 500) <= 2, qPrintable(QString::number(box.width())));
            QVERIFY(qAbs(box.height() - 500.0 * pixels.height() / pixels.width()) <= 2);
        } else {
            // The scaled image must keep at least 30 points free above and below. Its exact size
            // is left open; the next line only demands that the proportions stay, 0.5625 for the
            // 9:16 image.
            QVERIFY(box.top() >= 30 && box.bottom() < 842 - 30);
            QVERIFY(qAbs(qreal(box.width()) / box.height() - qreal(pixels.width()) / pixels.height()) < 0.02);
        }
    }

    // An image that does not decode is left out; the prompt stays.
    void brokenImageLeftOut()
    {
        ChatSession *s = imageSession();
        // Replaces the good picture with bytes no image reader accepts; the type and prompt still
        // mark it as an image session.
        s->setImageData(QByteArray("not an image"));
        const QString path = outPath(QStringLiteral("broken.pdf"));
        m_panels.chooseFile(path);
        Reported reported;
        runExport(*m_exporter, QStringLiteral("pdfFull"), s, reported);
        // An undecodable picture does not count as a failed export: the file is written and
        // reported as such.
        QVERIFY(reported.written);
        checkPdfAccepted(path);
        QVERIFY(pdfText(path).contains(QStringLiteral("User: A red fox in snow")));
        const ToolResult images = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
        QCOMPARE(images.out.count('\n'), 2); // the header lines only
    }

    // A write that cannot finish leaves the file being replaced untouched,
    // leaves nothing behind, and tells the user.
    void failedWriteKeepsOldFile_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("calls");
        QTest::addColumn<QString>("errorPrefix");
        QTest::addColumn<QString>("lastLine");
        // The calls differ from those for a cancel: humanize, txtFull and docFull do not call back
        // on a cancel but do so once when the write fails. The answer form calls back in both
        // cases, and the other four in neither.
        QTest::newRow("txt") << "txt" << 0 << "Error writing TXT: "
                             << "TXT Export Failed";
        QTest::newRow("doc") << "doc" << 0 << "Error generating DOC: "
                             << "DOC Export Failed";
        QTest::newRow("pdf") << "pdf" << 0 << "Error generating PDF: "
                             << "";
        QTest::newRow("humanize") << "humanize" << 1 << "Error generating PDF: "
                                  << "";
        QTest::newRow("answer") << "answer" << 1 << "Error generating PDF: "
                                << "";
        QTest::newRow("pdfFull") << "pdfFull" << 0 << "Error generating PDF: "
                                 << "";
        QTest::newRow("txtFull") << "txtFull" << 1 << "TXT Save Error: "
                                 << "";
        QTest::newRow("docFull") << "docFull" << 1 << "DOC Save Error: "
                                 << "";
    }
    void failedWriteKeepsOldFile()
    {
        QFETCH(QString, function);
        QFETCH(int, calls);
        QFETCH(QString, errorPrefix);
        QFETCH(QString, lastLine);

        // One line is 60 bytes, so 400 of them make 24000, and 22400 once the asterisks are gone.
        // Either way the text alone is past the 16384 bytes allowed below.
        const QString big
            = QStringLiteral("A line of **answer** text that fills the disk, one of many.\n").repeated(400);
        ChatSession *s = m_store->session(QStringLiteral("Big"));
        m_store->record(s, QStringLiteral("user"), 0, big);
        m_store->record(s, QStringLiteral("assistant"), 1, big);
        const QByteArray precious("precious older export\n");

        auto check = [&](const QString &folder, const QString &what) {
            const QString path = folder + QStringLiteral("/kept.out");
            // Hidden files are listed too, so a temporary file left behind under a dotted name
            // would show up in the comparison after the export.
            const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
            ConsoleCapture console;
            // The lambda runs several times in one test, so earlier console lines and notices are
            // cleared before each export and the counts below start from zero.
            ConsoleCapture::clear();
            m_notice.shown.clear();
            m_panels.chooseFile(path);
            Reported reported;
            runExport(*m_exporter, function, s, reported, big, big);
            // Either the old bytes are still there, or there was no old file and none has
            // appeared. The second case is for the missing folder; checking the earlier listing
            // keeps a deleted old file from passing as one that never existed.
            QVERIFY2(readFile(path) == precious
                         || (!QFile::exists(path) && !before.contains(QStringLiteral("kept.out"))),
                     qPrintable(what));
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);
            QCOMPARE(reported.calls, calls);
            QVERIFY(!reported.written);
            QCOMPARE(m_notice.shown.size(), 1);
            QVERIFY(!m_notice.shown[0].isEmpty());
            const QStringList lines = ConsoleCapture::lines();
            // The first line must go on after its prefix, so the reason for the failure has to be
            // printed too.
            QVERIFY2(!lines.isEmpty() && lines[0].startsWith(errorPrefix) && lines[0].size() > errorPrefix.size(),
                     qPrintable(lines.join(u'|')));
            QCOMPARE(lines.size(), lastLine.isEmpty() ? 1 : 2);
            if (!lastLine.isEmpty())
                QCOMPARE(lines[1], lastLine);
        };

        // A full disk: a file size limit makes every write past 16 KiB fail.
        {
            // The old file is written before the limit is lowered, and its few bytes are what the
            // export must not touch.
            writeFile(outPath(QStringLiteral("kept.out")), precious);
            rlimit saved {};
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
            // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets
            // the write fail with an error the exporter can handle, so this has to come before the
            // limit is set.
            const auto previous = std::signal(SIGXFSZ, SIG_IGN);
            rlimit limited = saved;
            // Only the soft limit is lowered; the hard one keeps its saved value, so an ordinary
            // user can raise the soft limit again afterwards.
            limited.rlim_cur = 16 * 1024;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
            check(m_out->path(), QStringLiteral("full disk"));
            // The limit holds for the whole process, so it is lifted before anything else writes a
            // file, and before the early return below. The signal handler comes back only after
            // that.
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, previous);
            if (QTest::currentTestFailed())
                return;
        }
        // A folder that does not exist (any more).
        check(m_out->filePath(QStringLiteral("gone")), QStringLiteral("missing folder"));
        // A failed check inside the lambda leaves only the lambda, so the test asks for the state
        // itself and stops before the next case.
        if (QTest::currentTestFailed())
            return;
        // A read-only folder; root writes anyway, so only as an ordinary user.
        if (geteuid() != 0) {
            const QString folder = m_out->filePath(QStringLiteral("readonly"));
            QVERIFY(QDir().mkpath(folder));
            writeFile(folder + QStringLiteral("/kept.out"), precious);
            // Without write permission no new file can be created in the folder, while kept.out
            // itself keeps its own permissions. An export that opened the old file directly would
            // therefore succeed and fail this check.
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            check(folder, QStringLiteral("read-only folder"));
            // Write permission is given back so that the temporary folder can be deleted with its
            // contents in cleanup().
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
    }

    // The QML forms return whether a file was written.
    void qmlFormsReturnWritten()
    {
        // These overloads take no completion and give their result as the return value, so each
        // call here must have finished when it returns.
        ChatSession *s = twoTurnChat();
        m_panels.chooseFile(outPath(QStringLiteral("a.pdf")));
        QVERIFY(m_exporter->exportAsPDFFullSession(s));
        m_panels.cancel();
        QVERIFY(!m_exporter->exportAsTxtFullSession(s));
        m_panels.chooseFile(outPath(QStringLiteral("b.pdf")));
        QVERIFY(m_exporter->exportAsPDF(QStringLiteral("q"), QStringLiteral("a"), QString()));
        QVERIFY(!m_exporter->exportAsTXT(nullptr));
        // Four exports but three requests: with a null session the export returns false before any
        // panel is opened.
        QCOMPARE(m_panels.requests.size(), 3);
    }
};

// The class carries Q_OBJECT inside a .cpp file, so moc's output for it has to be included here,
// after the full class definition.
PLOQ_TEST_MAIN(TestExportFiles)
#include "tst_exportfiles.moc"
