#pragma once

#include <QString>
#include <QUuid>

class ChatRecord;
class ChatSession;
class TurnHost;

// How a turn ends: completed, failed, or stopped by the user. Keeps a partial
// answer, removes a turn that produced no text (and its conversation when that
// was its only turn), and clears the conversation's generation state.
class TurnEnding
{
public:
    explicit TurnEnding(TurnHost &host)
        : m_host(host)
    {
    }

    void finishCompletedResponse(ChatSession *session, const QUuid &promptID, ChatRecord *answer,
                                 const QString &fullAnswer);
    void cleanupFailedResponse(ChatSession *session, const QUuid &promptID, ChatRecord *answer);
    void stopGenerating(ChatSession *session);

private:
    void cleanupStoppedEmptyResponse(ChatSession *session, ChatRecord *answer);
    bool isShown(const std::optional<QUuid> &id) const;
    // Removes a conversation left without messages. The chat pane and the
    // history selection are reset only when they show this conversation.
    void removeEmptiedSession(ChatSession *session);
    // After a turn of another conversation ended: the flag follows the shown one.
    void refreshShownGeneratingFlag();

    TurnHost &m_host;
};
