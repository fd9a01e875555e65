/*
 * Settles records, generation state and screen when an answer completes, fails or is stopped. Each
 * path first resolves the session's id, since the generation state is looked up by it; a session
 * without one leads only to a purge of stale state. A turn without text loses its records, and a
 * session left empty goes with them. The rows are reloaded only for the conversation on screen,
 * and all paths reach the store, the state and the screen through m_host.
 */
#include "turnending.h"

#include "generationstate.h"
#include "queryanswerlistmodel.h"
#include "turnhost.h"

#include "common/logging.h"
#include "engine/store/answersaver.h"
#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "engine/store/recordops.h"

#include <QPointer>

namespace {
std::optional<QUuid> safeID(const ChatSession *session)
{
    return session ? session->safeID() : std::nullopt;
}

bool usable(const ChatRecord *record)
{
    return record && record->isUsable();
}
}

// The test of `id` matters: two absent ids compare equal, so without it a missing id would count
// as shown while no chat is open.
bool TurnEnding::isShown(const std::optional<QUuid> &id) const
{
    return id && safeID(m_host.currentChatSession()) == id;
}

// True only if the shown conversation has an answer in progress. If A is shown and generating
// while B ends in the background, the flag stays true.
void TurnEnding::refreshShownGeneratingFlag()
{
    const std::optional<QUuid> shown = safeID(m_host.currentChatSession());
    m_host.generation().setGeneratingResponse(shown && m_host.generation().assistantRecord(*shown));
}

void TurnEnding::removeEmptiedSession(ChatSession *session)
{
    // Worked out before the deletion, so that the session pointer is not needed afterwards.
    const bool onScreen = session == m_host.currentChatSession() || session == m_host.selectedSession();
    recordops::deleteEmptySession(session);
    if (!onScreen) {
        refreshShownGeneratingFlag(); // another conversation is on screen: leave it alone
        return;
    }
    m_host.resetForNewChat();
    m_host.generation().setGeneratingResponse(false);
    m_host.setCurrentChatSession(nullptr);
    m_host.setSelectedSession(nullptr);
}

void TurnEnding::finishCompletedResponse(ChatSession *session, const QUuid &, ChatRecord *answer,
                                         const QString &fullAnswer)
{
    GenerationState &state = m_host.generation();
    const std::optional<QUuid> id = safeID(session);
    if (!id) {
        state.pruneStaleGenerationState();
        return;
    }
    // The answer record can be gone by now; then nothing is stored and only the state is cleaned.
    if (!usable(answer)) {
        state.stopGeneratingCleanup(*id);
        return;
    }
    // The full text replaces whatever part was stored so far. Text and mark are set before the
    // save so that they are stored together.
    answer->setResponse(fullAnswer);
    answer->setCutOff(false); // it reached its end
    m_host.context()->saveOrLog(QStringLiteral("HomeScreenViewModel:1206"));
    m_host.summarizeIfNeeded(session);
    state.removeTask(*id);
    state.removeAssistantRecord(*id);
    state.clearActiveIfSession(*id);
    if (isShown(id)) {
        state.setGeneratingResponse(false);
        m_host.loadSessionMessages(session);
    } else {
        refreshShownGeneratingFlag();
    }
}

void TurnEnding::cleanupFailedResponse(ChatSession *session, const QUuid &promptID, ChatRecord *answer)
{
    GenerationState &state = m_host.generation();
    const std::optional<QUuid> id = safeID(session);
    if (!id) {
        state.pruneStaleGenerationState();
        return;
    }
    // A list of its own, taken before anything is deleted, so the deletions below can't change it
    // during the loop.
    const QList<ChatRecord *> messages = session->messages();
    state.removeTask(*id);
    state.removeAssistantRecord(*id);
    state.clearActiveIfSession(*id);

    // White space alone counts as no text. With real text both records stay, and the cut-off mark
    // is left as it was, so a new answer that failed midway remains marked.
    const bool hasText = usable(answer) && !answer->safeResponse().trimmed().isEmpty();
    if (!hasText) {
        if (usable(answer))
            m_host.context()->deleteObject(answer);
        for (ChatRecord *record : messages) {
            if (record->safeID() == promptID) {
                // The question goes; give its text back to the user.
                if (isShown(id))
                    m_host.restoreQuestionText(record->question());
                // Comes after the text was handed back, because that reads it from this record.
                m_host.context()->deleteObject(record);
                break;
            }
        }
    }
    // A failed save is only logged; the screen and the state are still brought up to date.
    QString error;
    if (!m_host.context()->save(&error))
        ploq::consoleLine(QStringLiteral("Failed to clean up failed response: ") + error);

    // Asked after the deletions, so a conversation whose only turn failed is removed here.
    if (!session->hasMessages()) {
        removeEmptiedSession(session);
    } else if (isShown(id)) {
        state.setGeneratingResponse(false);
        m_host.loadSessionMessages(session);
    } else {
        refreshShownGeneratingFlag();
    }
}

void TurnEnding::stopGenerating(ChatSession *session)
{
    GenerationState &state = m_host.generation();
    if (!session)
        return;
    const std::optional<QUuid> id = session->safeID();
    if (!id) {
        state.purgeInvalidGeneratingSession();
        return;
    }
    // Both are cancelled before the call is looked up, so a turn that has no running call yet is
    // stopped too.
    m_host.cancelTitleRequest();
    m_host.cancelPendingTurn(*id);

    if (HttpCall *call = state.task(*id)) {
        state.removeTask(*id); // before cancelling: the cancellation reports synchronously
        call->cancel();
    } else {
        state.removeTask(*id);
    }

    if (ChatRecord *answer = state.assistantRecord(*id)) {
        // The saver finishes before the text is read below and before the record may be deleted.
        if (AnswerSaver *saver = m_host.context()->answerSaver())
            saver->finish(answer->safeID().value_or(QUuid()));
        // No visible text yet: the whole turn is taken back, and the helper also clears the
        // generation state.
        if (answer->safeResponse().trimmed().isEmpty()) {
            cleanupStoppedEmptyResponse(session, answer);
            return;
        }
        answer->setCutOff(false); // the user ended it where they wanted
        m_host.context()->saveOrLog(QStringLiteral("HomeScreenViewModel:stopGenerating"));
    }
    state.removeAssistantRecord(*id);

    // Also entered when the user has left the conversation but it is still the active generating
    // one.
    if (isShown(id) || state.activeGeneratingSessionID() == id) {
        state.setGeneratingResponse(false);
        if (state.activeGeneratingSessionID() == id)
            state.setActiveGeneratingSessionID(std::nullopt);
        QueryAnswerListModel &rows = m_host.rows();
        for (int i = 0; i < rows.count(); ++i) {
            // Only the first row without text is changed: an absent response becomes a present,
            // empty one.
            if (rows.at(i).response.value_or(QString()).trimmed().isEmpty()) {
                rows.setResponse(i, QString(""));
                break;
            }
        }
        // Rebuilt only while this conversation is the one shown: an active
        // conversation the user has left must not replace the shown rows.
        QPointer<ChatSession> guard(session);
        // The host is captured instead of this, so the queued call does not depend on this object
        // still existing.
        TurnHost *host = &m_host;
        // Queued, so the reload runs from the event loop after this method has returned. Qt drops
        // it if the host object is destroyed first.
        QMetaObject::invokeMethod(
            m_host.hostObject(),
            [host, guard] {
                // Checked again at that time, since the session may have been deleted or another
                // one opened in between.
                if (guard && guard->isUsable() && host->currentChatSession() == guard)
                    host->loadSessionMessages(guard);
            },
            Qt::QueuedConnection);
    }
}

// Removes question and answer of a stopped turn without text. Unlike after a failure, the
// question's text is not handed back.
void TurnEnding::cleanupStoppedEmptyResponse(ChatSession *session, ChatRecord *answer)
{
    GenerationState &state = m_host.generation();
    const std::optional<QUuid> id = session->safeID();
    if (!id) {
        state.purgeInvalidGeneratingSession();
        return;
    }
    const QList<ChatRecord *> sorted = recordops::sortedRecords(session);
    // No prompt id is known here, so the question is found by position: it is the record just
    // before the answer, which insertAnswerRecord dates later than its question.
    const qsizetype at = sorted.indexOf(answer);
    // An answer that is not in this session gives no position to go by, so no record is deleted.
    if (at < 0) {
        state.stopGeneratingCleanup(*id);
        return;
    }
    // At position 0 there is no record before the answer, and only the answer goes.
    if (at > 0)
        m_host.context()->deleteObject(sorted.at(at - 1)); // the turn's question
    m_host.context()->deleteObject(answer);
    QString error;
    if (!m_host.context()->save(&error))
        ploq::consoleLine(QStringLiteral("Failed to clean up stopped response: ") + error);

    if (!session->hasMessages()) {
        removeEmptiedSession(session);
    } else if (isShown(id)) {
        m_host.loadSessionMessages(session);
        state.setGeneratingResponse(false);
    }
    // Works on the id copied at the top, so it is still valid when the session was removed above.
    state.stopGeneratingCleanup(*id);
}
