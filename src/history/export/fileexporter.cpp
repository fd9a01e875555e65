/*
 * Takes an export from request to finished file in one synchronous pass: ask for a path, build the
 * content with exportlayouts, write it through QSaveFile, then report. Session exports enter
 * through exportSession, which picks the writer by format and scope and wraps the completion so
 * that saved() is emitted on success. The humanizer and single-answer exports are called directly
 * and emit saved() themselves. The overloads returning bool run the completion versions and hand
 * back the result. Failures to write meet in writeOrReport, which logs them and informs the
 * notice.
 */
#include "fileexporter.h"

#include "exportlayouts.h"
#include "exportnames.h"
#include "exportnotice.h"
#include "markdownpdf.h"
#include "pdfdocument.h"
#include "rtfwriter.h"

#include "common/logging.h"
#include "common/serviceslot.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcExport, PLOQ_APP_ID ".FileExporter")

namespace {
// One slot for the whole process, filled by setInstance and read by instance() and by the QML
// factory.
ploq::ServiceSlot<FileExporter> s_installed("FileExporter");
}

namespace {
// Turns a completion into a return value. The result starts as false because a cancelled panel or
// a null session may never call the completion. `run` must call it before returning and must not
// keep it, since the lambda refers to a local variable.
bool returned(const std::function<void(FileExporter::Completion)> &run)
{
    bool written = false;
    run([&written](bool ok) { written = ok; });
    return written;
}

// Calling an empty std::function throws, so callers may pass none only because of this check.
void complete(const FileExporter::Completion &completion, bool written)
{
    if (completion)
        completion(written);
}

// Writes a file whole or not at all: `fill` writes the content and says why
// it could not.
bool saveFile(const QString &path, QString *error, const std::function<bool(QSaveFile &, QString *)> &fill)
{
    // QSaveFile writes to a temporary file beside the target and replaces the target on commit().
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    if (!fill(file, error)) {
        // After cancelWriting(), commit() discards the temporary file and leaves any existing file
        // untouched. The reason was already set by `fill`, so it is not read again here.
        file.cancelWriting();
        file.commit();
        return false;
    }
    // Flushing and renaming happen in commit(), so it can fail although every write before it
    // succeeded.
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
} // namespace

FileExporter::FileExporter(FilePanels *panels, ExportNotice *notice, QObject *parent)
    : QObject(parent)
    , m_panels(panels)
    , m_notice(notice)
{
}

FileExporter::~FileExporter() = default;

void FileExporter::setInstance(FileExporter *exporter)
{
    s_installed.install(exporter);
}

FileExporter *FileExporter::instance()
{
    return s_installed.get();
}

FileExporter *FileExporter::create(QQmlEngine *, QJSEngine *)
{
    FileExporter *exporter = instance();
    // The QML engine takes ownership of what a singleton factory returns and would delete it on
    // shutdown; this leaves the installed instance to its C++ owner.
    QQmlEngine::setObjectOwnership(exporter, QQmlEngine::CppOwnership);
    return exporter;
}

// The comparison is exact and case-sensitive, so "PDF" gives no format.
std::optional<FileExporter::Format> FileExporter::formatNamed(QStringView name)
{
    if (name == u"pdf")
        return Format::Pdf;
    if (name == u"txt")
        return Format::Txt;
    if (name == u"doc")
        return Format::Doc;
    return std::nullopt;
}

void FileExporter::exportSession(ChatSession *session, Format format, Scope scope, const Completion &userCompletion)
{
    const Saved what = scope == Scope::ToolRun ? Saved::File : Saved::Chat;
    // Session writers only call their completion, so saved() is emitted here, before the caller's
    // own completion runs. The scope and the completion are captured by value. A writer that never
    // calls back, as on a cancel, brings neither.
    const Completion completion = [this, what, userCompletion](bool written) {
        if (written)
            emit saved(what);
        complete(userCompletion, written);
    };
    switch (format) {
    case Format::Pdf:
        return scope == Scope::Conversation ? exportAsPDFFullSession(session, completion)
                                            : exportAsPDF(session, completion);
    case Format::Txt:
        return scope == Scope::Conversation ? exportAsTxtFullSession(session, completion)
                                            : exportAsTXT(session, completion);
    case Format::Doc:
        return scope == Scope::Conversation ? exportAsDocFullSession(session, completion)
                                            : exportAsDOC(session, completion);
    }
}

void FileExporter::exportSession(ChatSession *session, QStringView formatName, Scope scope,
                                 const Completion &completion)
{
    const std::optional<Format> format = formatNamed(formatName);
    if (!format) {
        qCWarning(lcExport) << "no export format named" << formatName;
        // The name is rejected before a panel opens, so the user sees nothing and the caller gets
        // false.
        if (completion)
            completion(false);
        return;
    }
    exportSession(session, *format, scope, completion);
}

StyledText FileExporter::parseMarkdownPDF(const QString &text)
{
    return markdownpdf::parse(text);
}

QString FileExporter::askForPath(const QString &title, FilePanels::SaveType type, const QString &proposedName)
{
    // Without panels the result is an empty path, which callers handle exactly like a cancel.
    if (!m_panels)
        return {};
    const FilePanels::Choice choice = m_panels->saveFile({title, type, proposedName});
    // A confirmed choice that is not a local file also counts as a cancel, because QSaveFile needs
    // a path on disk.
    if (!choice.confirmed || !choice.url.isLocalFile())
        return {};
    return choice.url.toLocalFile();
}

bool FileExporter::writeOrReport(const QString &path, const QByteArray &bytes, const QString &errorLine,
                                 const QString &failedLine)
{
    QString error;
    const bool written = saveFile(path, &error, [&bytes](QSaveFile &file, QString *error) {
        // write() returns the number of bytes taken, or -1 on error, so a short write fails as
        // well and the partial file is dropped by saveFile.
        if (file.write(bytes) == bytes.size())
            return true;
        *error = file.errorString();
        return false;
    });
    // The console lines come before the notice, which may be modal and hold up the rest until the
    // user closes it.
    if (!written) {
        ploq::consoleLine(errorLine + error);
        if (!failedLine.isEmpty())
            ploq::consoleLine(failedLine);
        reportFailure(error);
    }
    return written;
}

bool FileExporter::writeOrReport(const QString &path, const ExportPdfDocument &doc)
{
    QString error;
    // The document writes straight into the save file and sets the reason itself; returning false
    // makes saveFile discard what was written so far.
    const bool written
        = saveFile(path, &error, [&doc](QSaveFile &file, QString *error) { return doc.generate(&file, error); });
    if (!written) {
        ploq::consoleLine(QStringLiteral("Error generating PDF: ") + error);
        reportFailure(error);
    }
    return written;
}

// With no notice installed, the console line is the only trace of a failure.
void FileExporter::reportFailure(const QString &detail)
{
    if (m_notice)
        m_notice->showExportFailed(detail);
}

// The completion is called only after a successful write; a null session, a cancel and a failure
// all return without it. A cancel is still logged as a failed export, but the notice is not shown.
void FileExporter::exportAsTXT(ChatSession *session, const Completion &completion)
{
    if (!session)
        return;
    const QString path = askForPath(QStringLiteral("Save as TXT"), FilePanels::SaveType::PlainText,
                                    exportnames::proposedName(session->firstTitle(), QStringLiteral("AI_Document")));
    if (path.isEmpty()) {
        ploq::consoleLine(QStringLiteral("TXT Export Failed"));
        return;
    }
    if (!writeOrReport(path, exportlayouts::labelledText(*session).toUtf8(), QStringLiteral("Error writing TXT: "),
                       QStringLiteral("TXT Export Failed")))
        return;
    ploq::consoleLine(QStringLiteral("TXT saved successfully at: ") + path);
    complete(completion, true);
}

void FileExporter::exportAsDOC(ChatSession *session, const Completion &completion)
{
    if (!session)
        return;
    const QString path = askForPath(QStringLiteral("Save as Word Document"), FilePanels::SaveType::Rtf,
                                    exportnames::proposedName(session->firstTitle(), QStringLiteral("AI_Document")));
    if (path.isEmpty()) {
        ploq::consoleLine(QStringLiteral("DOC Export Failed"));
        return;
    }
    // The RTF names the font family that the PDF export uses, so both formats ask for the same
    // typeface.
    const QByteArray rtf
        = rtfwriter::write(exportlayouts::labelledStyledText(*session), ExportPdfDocument::fontFamily());
    if (!writeOrReport(path, rtf, QStringLiteral("Error generating DOC: "), QStringLiteral("DOC Export Failed")))
        return;
    ploq::consoleLine(QStringLiteral("DOC (RTF) saved successfully at: ") + path);
    complete(completion, true);
}

void FileExporter::exportAsPDF(ChatSession *session, const Completion &completion)
{
    if (!session)
        return;
    const QString path = askForPath(QStringLiteral("Save as PDF"), FilePanels::SaveType::Pdf,
                                    exportnames::proposedName(session->firstTitle(), QStringLiteral("File")));
    if (path.isEmpty())
        return;
    // The document is built only once a path is known, so a cancel costs no layout work.
    ExportPdfDocument doc;
    exportlayouts::sessionPdf(*session, doc);
    if (!writeOrReport(path, doc))
        return;
    ploq::consoleLine(QStringLiteral("PDF saved at: ") + path);
    complete(completion, true);
}

// A cancel returns without calling the completion, while a failed write reports false.
void FileExporter::exportAsPDFHumanize(const QString &inputTextHumanizer, const QString &humanizeResult,
                                       const Completion &completion)
{
    const QString path
        = askForPath(QStringLiteral("Save as PDF"), FilePanels::SaveType::Pdf, QStringLiteral("Humanize"));
    if (path.isEmpty())
        return;
    ExportPdfDocument doc;
    exportlayouts::humanizePdf(inputTextHumanizer, humanizeResult, doc);
    if (!writeOrReport(path, doc)) {
        complete(completion, false);
        return;
    }
    ploq::consoleLine(QStringLiteral("Grelt PDF saved at: ") + path);
    // This export does not pass through exportSession, so it announces itself, and does so before
    // the completion.
    emit saved(Saved::Chat);
    complete(completion, true);
}

void FileExporter::exportAsPDF(const QString &question, const QString &response, const QString &fileName,
                               const Completion &completion)
{
    // The given name is cleaned like a title: "../" loses its slash and its leading dots, is left
    // empty and becomes "Chat".
    const QString path = askForPath(QStringLiteral("Save as PDF"), FilePanels::SaveType::Pdf,
                                    exportnames::proposedName(fileName, QStringLiteral("Chat")));
    if (path.isEmpty()) {
        complete(completion, false);
        return;
    }
    ExportPdfDocument doc;
    exportlayouts::answerPdf(question, response, doc);
    if (!writeOrReport(path, doc)) {
        complete(completion, false);
        return;
    }
    ploq::consoleLine(QStringLiteral("PDF saved at: ") + path);
    emit saved(Saved::Chat);
    complete(completion, true);
}

// As in the tool-run PDF, only success calls the completion. The difference lies in the layout,
// which includes the session's picture, and in the fallback name.
void FileExporter::exportAsPDFFullSession(ChatSession *session, const Completion &completion)
{
    if (!session)
        return;
    const QString path = askForPath(QStringLiteral("Save as PDF"), FilePanels::SaveType::Pdf,
                                    exportnames::proposedName(session->firstTitle(), QStringLiteral("Chat")));
    if (path.isEmpty())
        return;
    ExportPdfDocument doc;
    exportlayouts::fullSessionPdf(*session, doc);
    if (!writeOrReport(path, doc))
        return;
    ploq::consoleLine(QStringLiteral("PDF saved at: ") + path);
    complete(completion, true);
}

void FileExporter::exportAsTxtFullSession(ChatSession *session, const Completion &completion)
{
    if (!session)
        return;
    // The extension is added after cleaning, so the name's length limit does not cut it off: the
    // title "Plan" proposes "Plan.txt".
    const QString path
        = askForPath(QStringLiteral("Save as TXT"), FilePanels::SaveType::PlainText,
                     exportnames::proposedName(session->firstTitle(), QStringLiteral("Chat")) + QStringLiteral(".txt"));
    if (path.isEmpty())
        return;
    // A failed write reports false here, but a null session or a cancel stays silent. No second
    // console line is given, so only the reason is logged.
    if (!writeOrReport(path, exportlayouts::rawSessionText(*session).toUtf8(), QStringLiteral("TXT Save Error: "))) {
        complete(completion, false);
        return;
    }
    complete(completion, true);
}

void FileExporter::exportAsDocFullSession(ChatSession *session, const Completion &completion)
{
    if (!session)
        return;
    const QString path
        = askForPath(QStringLiteral("Save as DOC"), FilePanels::SaveType::Doc,
                     exportnames::proposedName(session->firstTitle(), QStringLiteral("Chat")) + QStringLiteral(".doc"));
    if (path.isEmpty())
        return;
    // The content is the same raw UTF-8 text as in the TXT export of a conversation; RTF is
    // written only by exportAsDOC.
    if (!writeOrReport(path, exportlayouts::rawSessionText(*session).toUtf8(), QStringLiteral("DOC Save Error: "))) {
        complete(completion, false);
        return;
    }
    complete(completion, true);
}

bool FileExporter::exportAsTXT(ChatSession *session)
{
    // Passing `done` selects the overload with a completion. False covers a null session, a cancel
    // and a failed write alike, and since exportSession is bypassed, no saved() is emitted.
    return returned([&](Completion done) { exportAsTXT(session, done); });
}

bool FileExporter::exportAsDOC(ChatSession *session)
{
    return returned([&](Completion done) { exportAsDOC(session, done); });
}

bool FileExporter::exportAsPDF(ChatSession *session)
{
    return returned([&](Completion done) { exportAsPDF(session, done); });
}

bool FileExporter::exportAsPDFHumanize(const QString &inputTextHumanizer, const QString &humanizeResult)
{
    // saved() is emitted inside the call, so its directly connected receivers run before the
    // result is returned.
    return returned([&](Completion done) { exportAsPDFHumanize(inputTextHumanizer, humanizeResult, done); });
}

bool FileExporter::exportAsPDF(const QString &question, const QString &response, const QString &fileName)
{
    // Here every outcome calls the completion, so false is an explicit answer and not just the
    // starting value.
    return returned([&](Completion done) { exportAsPDF(question, response, fileName, done); });
}

bool FileExporter::exportAsPDFFullSession(ChatSession *session)
{
    return returned([&](Completion done) { exportAsPDFFullSession(session, done); });
}

bool FileExporter::exportAsTxtFullSession(ChatSession *session)
{
    return returned([&](Completion done) { exportAsTxtFullSession(session, done); });
}

bool FileExporter::exportAsDocFullSession(ChatSession *session)
{
    // A cancel leaves the starting false in place, while a failed write sets it explicitly; the
    // caller cannot tell them apart.
    return returned([&](Completion done) { exportAsDocFullSession(session, done); });
}
