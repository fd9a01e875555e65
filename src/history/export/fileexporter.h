#pragma once

#include "styledtext.h"

#include "engine/session/filepanels.h"
#include "engine/store/chatsession.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

class ExportNotice;
class ExportPdfDocument;
class QQmlEngine;
class QJSEngine;

// Writes a stored session, a tool run or a single answer to a file that the
// user picks in a modal save panel: labelled or raw text, RTF, ".doc" or A4
// PDF. Holds no state between calls; every file is written through a save
// file, so a file being replaced stays whole unless the new one is complete.
//
// C++ callers pass a completion that learns whether the file was written (it
// is not called where a cancel or failure reports nothing). QML callers use
// the overloads without a completion, which return true when a file was
// written. Every written session export, answer and humanizer run is also
// announced by saved(), which the window shows as its one alert.
class FileExporter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using Completion = std::function<void(bool)>;

    enum class Format { Pdf, Txt, Doc };
    // What a written file holds, for the window's one "saved" alert: a chat
    // (a conversation, one answer, a humanizer run) or a tool's document.
    enum class Saved { Chat, File };
    Q_ENUM(Saved)
    // What of a session is written: the whole conversation (the chat's and
    // the history row's export), or a writing tool's stored run.
    enum class Scope { Conversation, ToolRun };

    FileExporter(FilePanels *panels, ExportNotice *notice, QObject *parent = nullptr);
    ~FileExporter() override;

    // The instance QML reaches; the application installs its own.
    static void setInstance(FileExporter *exporter);
    static FileExporter *instance();
    static FileExporter *create(QQmlEngine *, QJSEngine *);

    // The format the screens name "pdf", "txt" or "doc"; none for anything else.
    static std::optional<Format> formatNamed(QStringView name);

    // Every export of a stored session goes through here. An unknown format
    // name writes nothing and reports false.
    void exportSession(ChatSession *session, Format format, Scope scope, const Completion &completion);
    void exportSession(ChatSession *session, QStringView formatName, Scope scope, const Completion &completion);

    // The exports' Markdown-like text as styled runs.
    static StyledText parseMarkdownPDF(const QString &text);

    // A tool session as labelled text, RTF and PDF (the document generator's
    // downloads).
    void exportAsTXT(ChatSession *session, const Completion &completion);
    void exportAsDOC(ChatSession *session, const Completion &completion);
    void exportAsPDF(ChatSession *session, const Completion &completion);
    // One humanizer run.
    void exportAsPDFHumanize(const QString &inputTextHumanizer, const QString &humanizeResult,
                             const Completion &completion);
    // One question with its answer; a cancel reports false.
    void exportAsPDF(const QString &question, const QString &response, const QString &fileName,
                     const Completion &completion);
    // A whole session, image sessions included (the history row, the chat's
    // export).
    void exportAsPDFFullSession(ChatSession *session, const Completion &completion);
    void exportAsTxtFullSession(ChatSession *session, const Completion &completion);
    void exportAsDocFullSession(ChatSession *session, const Completion &completion);

    Q_INVOKABLE bool exportAsTXT(ChatSession *session);
    Q_INVOKABLE bool exportAsDOC(ChatSession *session);
    Q_INVOKABLE bool exportAsPDF(ChatSession *session);
    Q_INVOKABLE bool exportAsPDFHumanize(const QString &inputTextHumanizer, const QString &humanizeResult);
    Q_INVOKABLE bool exportAsPDF(const QString &question, const QString &response, const QString &fileName);
    Q_INVOKABLE bool exportAsPDFFullSession(ChatSession *session);
    Q_INVOKABLE bool exportAsTxtFullSession(ChatSession *session);
    Q_INVOKABLE bool exportAsDocFullSession(ChatSession *session);

signals:
    // A file the user chose was written, through whichever entry; a cancel
    // or a failure (reported by the notice) brings none.
    void saved(FileExporter::Saved what);

private:
    // The chosen local path, or empty when the user cancelled.
    QString askForPath(const QString &title, FilePanels::SaveType type, const QString &proposedName);
    // Write the file; a failure prints `errorLine` with the reason (then
    // `failedLine`, when given) and tells the user.
    bool writeOrReport(const QString &path, const QByteArray &bytes, const QString &errorLine,
                       const QString &failedLine = {});
    bool writeOrReport(const QString &path, const ExportPdfDocument &doc);
    void reportFailure(const QString &detail);

    FilePanels *m_panels;
    ExportNotice *m_notice;
};
