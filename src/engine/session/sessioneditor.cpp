/*
 * Builds display rows from a session's stored records and applies renames and deletions to those
 * sessions and records. Changes go to the ObjectContext and are written by its save, while the
 * host is told separately what to show, so most edits touch both. Deleting one question is the
 * longest path: it silences speech, stops a running answer, removes the row, deletes the records,
 * saves, and then either deletes the emptied session or reloads the one on screen. Save failures
 * are logged and do not reach the caller.
 */
#include "sessioneditor.h"

#include "common/logging.h"
#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "engine/store/recordops.h"

#include <QLoggingCategory>
#include <memory>

Q_LOGGING_CATEGORY(lcSessionEditing, PLOQ_APP_ID ".SessionEditing")

namespace {
const QString User = QStringLiteral("user");
const QString Assistant = QStringLiteral("assistant");

}

SessionEditor::SessionEditor(ObjectContext *context, SessionEditorHost *host)
    : m_context(context)
    , m_host(host)
{
}

QueryAnswerModel SessionEditor::queryAnswerModel(const ChatRecord *question, const std::optional<QString> &response)
{
    QueryAnswerModel row;
    // The row carries the question's id, not the answer's, so the same id finds both the shown row
    // and the question record in deleteQueryAnswer and renamePrompt.
    row.id = question->id();
    row.question = question->question();
    row.response = response;
    row.createdAt = QDateTime::currentDateTime();
    row.imageName = question->imageName();
    row.pdfFileName = question->pdfFileNamePDF();
    row.imageBase64 = question->imageBase64();
    row.pdfBase64 = question->pdfBase64();
    row.plantImageBase64 = question->plantImageBase64();
    row.plantImageName = question->plantImageName();
    return row;
}

QList<QueryAnswerModel> SessionEditor::rows(const ChatSession *session)
{
    QList<QueryAnswerModel> result;
    // The latest question still waiting for an answer. For user Q1, user Q2, assistant A1,
    // assistant A2, Q1 becomes a row without a response, Q2 is paired with A1, and A2 is dropped
    // because nothing is pending by then.
    const ChatRecord *pending = nullptr;
    for (const ChatRecord *record : recordops::sortedRecords(session)) {
        const std::optional<QString> sender = record->senderType();
        if (sender == User) {
            if (pending)
                result.append(queryAnswerModel(pending, std::nullopt));
            pending = record;
        } else if (sender == Assistant) {
            if (pending) {
                result.append(queryAnswerModel(pending, record->safeResponse()));
                pending = nullptr;
            }
        }
    }
    if (pending)
        result.append(queryAnswerModel(pending, std::nullopt));
    return result;
}

void SessionEditor::loadSessionMessages(ChatSession *session)
{
    if (!session || !session->isUsable())
        return;
    m_host->setIsGeneratingResponse(m_host->isGenerating(session));
    m_host->setTitle(session->firstTitle().value_or(QString()));
    m_host->setRows(rows(session));
}

bool SessionEditor::saveWithConsoleLine(const QString &prefix)
{
    // The result matters to deleteQueryAnswer, which must not go on to the session once the save
    // has failed; the other callers ignore it.
    QString error;
    if (m_context->save(&error))
        return true;
    ploq::consoleLine(prefix + error);
    return false;
}

void SessionEditor::renameUserSession(ChatSession *session, const QString &newName)
{
    if (!session || !session->isUsable())
        return;
    session->setFirstTitle(newName);
    if (m_host->currentChatSession() == session)
        m_host->setTitle(newName);
    saveWithConsoleLine(QStringLiteral("Failed to rename session: "));
}

void SessionEditor::deleteUserSession(ChatSession *session)
{
    if (!session)
        return;
    // Compared and reset before the deletion, so the host is moved to a new chat while the session
    // still exists.
    if (m_host->currentChatSession() == session)
        m_host->resetForNewChat();
    m_context->deleteObject(session);
    saveWithConsoleLine(QStringLiteral("Failed to delete UserMessage: "));
}

void SessionEditor::deleteSessions(const QList<ChatSession *> &sessions)
{
    m_context->deleteSessions(sessions);
    // The deletions are written on a worker: thousands of rows would hold the
    // window for a noticeable time. Other pending changes are saved as usual.
    const QString prefix = QStringLiteral("Failed to delete UserMessage: ");
    QString error;
    if (!m_context->saveDeletionsInBackground(&error)) {
        ploq::consoleLine(prefix + error);
        return;
    }
    // Still saving means the outcome arrives later through deletionsSaved; otherwise there is
    // nothing to wait for and no handler is attached.
    if (m_context->isSavingInBackground()) {
        // The handler must disconnect itself after one report, but its connection handle exists
        // only once connect has returned; the shared pointer lets the lambda read the handle
        // filled in afterwards. Without the disconnect, handlers would pile up and one later
        // failure would be logged several times.
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = QObject::connect(m_context, &ObjectContext::deletionsSaved, m_context,
                                 [once, prefix](bool ok, const QString &failure) {
                                     QObject::disconnect(*once);
                                     if (!ok)
                                         ploq::consoleLine(prefix + failure);
                                 });
    }
    saveWithConsoleLine(prefix);
}

void SessionEditor::deleteQueryAnswer(const QUuid &messageID)
{
    m_host->stopSpeechIfNeeded(messageID);

    QString fetchError;
    const QList<ChatRecord *> found = m_context->fetchRecords(messageID, 1, &fetchError);
    // An error and an empty result are kept apart: after an error the row stays, since the record
    // may still exist.
    if (!fetchError.isEmpty()) {
        ploq::consoleLine(QStringLiteral("Failed to delete response row: ") + fetchError);
        return;
    }
    if (found.isEmpty()) {
        // A row that never reached the store: only the row goes.
        m_host->removeRows(messageID);
        return;
    }
    ChatRecord *question = found.first();
    ChatSession *session = question->session();
    if (!session || !session->isUsable()) {
        m_host->removeRows(messageID);
        m_context->deleteObject(question);
        saveWithConsoleLine(QStringLiteral("Failed to delete response row: "));
        return;
    }

    // Stopping comes before the answer is looked up, because the stop may itself remove records of
    // this turn.
    if (m_host->isPairedWithActiveGeneration(question, session)) {
        m_host->stopGenerating(session);
        // The stop removes an empty turn itself.
        if (!question->isUsable()) {
            m_host->removeRows(messageID);
            return;
        }
    }

    // Looked up before the question is deleted, since the pairing starts from the question and its
    // session.
    ChatRecord *answer = recordops::pairedAssistantRecord(question, session);
    m_host->removeRows(messageID);
    m_context->deleteObject(question);
    if (answer)
        m_context->deleteObject(answer);
    if (!saveWithConsoleLine(QStringLiteral("Failed to delete response row: ")))
        return;

    // Reached only after a successful save. A session with a generation still running is kept even
    // when it has no messages.
    if (!session->hasMessages() && !m_host->isGenerating(session)) {
        deleteUserSession(session);
        m_host->setSelectedSession(nullptr);
    } else if (m_host->currentChatSession() == session) {
        loadSessionMessages(session);
    }
}

void SessionEditor::renamePrompt(const QUuid &messageID, const QString &newPrompt)
{
    const QString text = newPrompt.trimmed();
    if (text.isEmpty())
        return;
    // The row changes before the record is looked up, so a row without a stored record still shows
    // the new text.
    m_host->setRowQuestion(messageID, text);

    const QList<ChatRecord *> found = m_context->fetchRecords(messageID, 1);
    if (found.isEmpty())
        return;
    found.first()->setQuestion(text);
    QString error;
    // No console line here; the change stays pending and a later save writes it.
    if (!m_context->save(&error))
        qCWarning(lcSessionEditing) << "edited question not saved yet:" << error;
}
