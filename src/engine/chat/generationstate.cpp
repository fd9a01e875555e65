/*
 * Keeps several separate marks of running answers: a flag, an active id, a session pointer and two
 * hashes keyed by conversation id. Whether anything generates is worked out from the flag, id,
 * pointer and task hash; the answer records do not count. Changes to those four marks lead to
 * checkAnyChanged(), which signals only when the combined result flips. The cleanup methods reuse
 * the setters, so signals follow from there.
 */
#include "generationstate.h"

#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/recordops.h"

GenerationState::GenerationState(QObject *parent)
    : QObject(parent)
{
}

void GenerationState::checkAnyChanged()
{
    // With a task running, raising the flag leaves the result at true and emits nothing; only the
    // first mark set and the last one cleared are announced.
    const bool any = isAnyResponseGenerating();
    if (any != m_lastAny) {
        m_lastAny = any;
        emit isAnyResponseGeneratingChanged();
    }
}

void GenerationState::setGeneratingResponse(bool on)
{
    if (m_isGeneratingResponse != on) {
        m_isGeneratingResponse = on;
        emit isGeneratingResponseChanged();
    }
    // Checked even when the flag stays the same, because the session QPointer can turn null by
    // itself, without a signal.
    checkAnyChanged();
}

void GenerationState::setActive(ChatSession *session, const QUuid &id)
{
    // The pointer is set first, so handlers of the id's signal already see the new session.
    m_generatingChatSession = session;
    setActiveGeneratingSessionID(id);
}

void GenerationState::setGeneratingChatSession(ChatSession *session)
{
    m_generatingChatSession = session;
    checkAnyChanged();
}

void GenerationState::setActiveGeneratingSessionID(std::optional<QUuid> id)
{
    if (m_activeID != id) {
        m_activeID = id;
        emit activeGeneratingSessionIDChanged();
    }
    checkAnyChanged();
}

void GenerationState::setTask(const QUuid &id, HttpCall *call)
{
    // A second call for the same id replaces the entry without cancelling the earlier request. A
    // destroyed call leaves a null value, but its key still counts as generating until
    // removeTask().
    m_tasks.insert(id, call);
    emit ongoingTasksChanged();
    checkAnyChanged();
}

void GenerationState::removeTask(const QUuid &id)
{
    if (m_tasks.remove(id)) {
        emit ongoingTasksChanged();
        checkAnyChanged();
    }
}

void GenerationState::setAssistantRecord(const QUuid &id, ChatRecord *record)
{
    // This hash holds plain pointers that are dereferenced later, so a record object has to
    // outlive its entry.
    m_records.insert(id, record);
}

bool GenerationState::isGenerating(const ChatSession *session) const
{
    if (!session)
        return false;
    const std::optional<QUuid> id = session->safeID();
    return id && m_tasks.contains(*id);
}

bool GenerationState::ownsActiveGeneration(const ChatSession *session) const
{
    if (!session)
        return false;
    const std::optional<QUuid> id = session->safeID();
    if (!id)
        return false;
    // The active id also covers the time between setActive() and setTask(), when isGenerating() is
    // still false.
    return m_tasks.contains(*id) || m_activeID == *id;
}

bool GenerationState::isPairedWithActiveGeneration(ChatRecord *question, ChatSession *session) const
{
    if (!session)
        return false;
    const std::optional<QUuid> id = session->safeID();
    if (!id)
        return false;
    ChatRecord *filling = m_records.value(*id);
    if (!filling || !filling->isUsable())
        return false;
    return recordops::pairedAssistantRecord(question, session) == filling;
}

bool GenerationState::isAnyResponseGenerating() const
{
    return m_isGeneratingResponse || m_activeID.has_value() || !m_tasks.isEmpty() || m_generatingChatSession;
}

void GenerationState::purgeInvalidGeneratingSession()
{
    // A destroyed session is already null here and skips this block; the last step of
    // pruneStaleGenerationState() clears its id and flag once no task is left.
    if (m_generatingChatSession && !m_generatingChatSession->safeID()) {
        m_generatingChatSession = nullptr;
        setActiveGeneratingSessionID(std::nullopt);
        setGeneratingResponse(false);
    }
}

void GenerationState::pruneStaleGenerationState()
{
    // Keys are collected first, since removing from the hash inside the loop would invalidate its
    // iterator.
    QList<QUuid> stale;
    for (auto it = m_records.cbegin(); it != m_records.cend(); ++it) {
        if (!it.value() || !it.value()->isUsable())
            stale.append(it.key());
    }
    for (const QUuid &id : stale) {
        m_records.remove(id);
        removeTask(id);
    }
    purgeInvalidGeneratingSession();
    if (!m_generatingChatSession && m_tasks.isEmpty()) {
        setActiveGeneratingSessionID(std::nullopt);
        setGeneratingResponse(false);
    }
}

void GenerationState::clearActiveIfSession(const QUuid &id)
{
    if (m_generatingChatSession && m_generatingChatSession->safeID() == id)
        m_generatingChatSession = nullptr;
    if (m_activeID == id)
        setActiveGeneratingSessionID(std::nullopt);
    checkAnyChanged();
}

void GenerationState::stopGeneratingCleanup(const QUuid &id)
{
    m_records.remove(id);
    removeTask(id);
    if (m_generatingChatSession) {
        const std::optional<QUuid> gid = m_generatingChatSession->safeID();
        // A session that no longer has an id is dropped whichever conversation ended.
        if (!gid || *gid == id)
            m_generatingChatSession = nullptr;
    }
    if (m_activeID == id)
        setActiveGeneratingSessionID(std::nullopt);
    setGeneratingResponse(false);
}
