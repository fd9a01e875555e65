#pragma once

#include "toolprofile.h"
#include "toolrun.h"
#include "toolservices.h"

#include "engine/store/chatsession.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class TitleGenerator;

// The run of a streamed writing tool, shared by the business-name generator,
// the document generator and the humanizer. It owns what the three have in
// common: the shown session and its title, the session of the running run,
// the running run itself and the pending title request. The view models keep
// their own flags and fields and decide the order of their steps.
//
// Late events are dropped by identity: only the run started last, while its
// session is still the generating session, reaches the view model. A reset
// supersedes a run by clearing the generating session.
class ToolRunner : public QObject
{
    Q_OBJECT
public:
    static inline const QString NewChatTitle = QStringLiteral("New Chat");

    ToolRunner(const ToolServices &services, const ToolProfile &profile, QObject *parent = nullptr);
    ~ToolRunner() override;

    const ToolProfile &profile() const { return m_profile; }
    const ToolServices &services() const { return m_services; }

    // The display name of the chosen model, read whenever a request is built.
    void setPlanProvider(std::function<std::optional<QString>()> provider);
    // The model id sent for the chosen model: an unknown or absent name gives
    // the catalogue's first model, an empty catalogue "".
    QString modelId() const;

    ChatSession *currentChatSession() const { return m_currentChatSession; }
    void setCurrentChatSession(ChatSession *session);
    // The generated title of the shown session; "New Chat" after a failed title
    // request, empty before either.
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    ChatSession *generatingChatSession() const { return m_generatingChatSession; }
    bool hasRunningRun() const { return m_run != nullptr; }
    // A run is streaming into `session` and its text still counts.
    bool isGeneratingInto(const ChatSession *session) const
    {
        return session && m_run && m_generatingChatSession == session;
    }
    bool hasPendingTitleRequest() const;

    // The shown session, or a new tool session when none is shown or the shown
    // one was deleted; it becomes the session of the run about to start.
    ChatSession *beginRun();
    // Asks for a title for `query` when `title` is empty or "New Chat"; the
    // answer titles `session` unless a title arrived meanwhile.
    void requestTitleIfNeeded(const QString &query, ChatSession *session);
    // Seals and posts the run's request: `question` as prompt, the tool's
    // instructions, the chosen model, no attachments, no history, no web search.
    void send(const QString &question, const QString &systemPrompt, ChatSession *session);

    // Stores a finished run in its session with the current title.
    void storeRun(ChatSession *session, const QString &question, const QString &answer);
    // The run has ended well and is stored: no run is generating any more.
    void clearGeneratingSession() { m_generatingChatSession = nullptr; }

    // Ignores the running run from now on; its stream runs on to its end.
    void supersede();
    // Stops the running run's stream and the pending title request.
    void cancel();
    void cancelTitleRequest();

signals:
    void currentChatSessionChanged();
    void titleChanged();
    // The running run's whole answer so far; only when it grew.
    void answerUpdated(const QString &fullAnswer);
    void runSucceeded(ChatSession *session, const QString &question, const QString &answer);
    void runFailed();

private:
    bool isCurrent(const ToolRun *run) const;
    void applyTitle(ChatSession *session, const QString &title);

    ToolServices m_services;
    const ToolProfile &m_profile;
    std::function<std::optional<QString>()> m_plan;
    TitleGenerator *m_titles;
    QPointer<ChatSession> m_currentChatSession;
    QPointer<ChatSession> m_generatingChatSession;
    QPointer<ToolRun> m_run;
    QString m_title;
};
