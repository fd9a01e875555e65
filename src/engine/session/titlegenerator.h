#pragma once

#include "textpath.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class ChatSession;
class HttpClient;
class ObjectContext;
class Settings;

// Short titles for new conversations. A conversation is stored as "New Chat";
// with each question asked while it still has that title, the backend is asked
// for a short title in the question's language, which becomes `firstTitle`.
//
// There is one pending title request for the whole engine: a new request, a
// stop and the start of a new chat cancel it, and a cancelled request writes
// nothing. Only a 2xx reply counts as a title.
class TitleGenerator : public QObject
{
    Q_OBJECT
public:
    static inline const QString SystemPrompt = QStringLiteral("title-generator");
    static inline const QString NewChatTitle = QStringLiteral("New Chat");
    static inline const QString SaveLabel = QStringLiteral("HomeScreenViewModel:generateTitleIfNeeded");

    // All three must outlive this object; `context` is the store's main-thread context.
    TitleGenerator(HttpClient *http, const Settings *settings, ObjectContext *context, QObject *parent = nullptr);
    ~TitleGenerator() override;

    // The model id to ask with, read each time a request is built (the chosen
    // model's id, or the default one's). Empty when unset.
    void setModelIdProvider(std::function<QString()> provider);
    // How a request without a model id waits for the model list.
    void setModelListWait(textpath::ModelListWait wait) { m_modelListWait = std::move(wait); }

    // True while the conversation is usable and its title, trimmed, is empty or
    // exactly "New Chat".
    static bool needsGeneratedTitle(const ChatSession *session);

    // When the conversation needs a title: asks for one with `question` and
    // stores it, unless the conversation was renamed or deleted meanwhile.
    // The request is posted after the caller returns.
    void generateTitleIfNeeded(const QString &question, ChatSession *session);

    // Asks for a title; `completion` gets the cleaned title, or "New Chat" when
    // the request could not be made, failed or brought no text. Not called for
    // a cancelled request.
    void generateTitle(const QString &question, std::function<void(const QString &)> completion);

    // Cancels the pending request, also one not posted yet. Nothing is written.
    void cancel();
    bool hasPendingRequest() const;

    // The instructions followed by the question.
    static QString titlePrompt(const QString &question);
    // Line feeds removed, white space trimmed; "New Chat" when nothing is left.
    static QString cleanReply(const QString &reply);

signals:
    // `firstTitle` of `session` was set to `title` (before the save). The chat
    // engine mirrors it when the session is the one on screen.
    void titleStored(ChatSession *session, const QString &title);

private:
    struct Job;
    void handleSent(const std::shared_ptr<Job> &job, const textpath::Sent &sent);

    HttpClient *m_http;
    const Settings *m_settings;
    ObjectContext *m_context;
    std::function<QString()> m_modelId;
    textpath::ModelListWait m_modelListWait;
    std::shared_ptr<Job> m_pending; // the one pending request, posted or about to be
};
