/*
 * Declares a final ChatControl whose overrides all lead to one HomeScreenViewModel. Code that
 * holds the base class can read and steer the chat without including the view model's header.
 */
#pragma once

#include "navigation/chatcontrol.h"

// A forward declaration is enough because the header only holds a pointer; the .cpp file includes
// the full type.
class HomeScreenViewModel;

// The chat screen as the other screens see it: forwards to the chat view
// model, which owns it.
class HomeChatControl final : public ChatControl
{
    Q_OBJECT

public:
    explicit HomeChatControl(HomeScreenViewModel *home);

    ObjectContext *context() const override;
    ChatSession *selectedSession() const override;
    void setSelectedSession(ChatSession *session) override;
    ChatSession *currentChatSession() const override;
    void setCurrentChatSession(ChatSession *session) override;
    void loadSessionMessages(ChatSession *session) override;
    void resetForNewChat() override;
    void clearShownChat() override;
    bool isGenerating(const ChatSession *session) const override;
    bool ownsActiveGeneration(ChatSession *session) const override;
    void stopGenerating(ChatSession *session) override;
    void stopAnyGeneratingResponse() override;
    void stopSpeaking() override;
    void renameUserSession(ChatSession *session, const QString &newName) override;
    void deleteUserSession(ChatSession *session) override;
    void deleteSessions(const QList<ChatSession *> &sessions) override;

private:
    // The only state of this class, set once in the constructor and used by every override.
    HomeScreenViewModel *m_home;
};
