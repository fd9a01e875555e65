/*
 * Adapts the chat view model to the ChatControl interface. Each override passes its arguments on
 * unchanged and returns the view model's answer, so no chat state is kept here. Changes travel the
 * other way: two of the view model's signals are connected to signals of the base class.
 */
#include "homechatcontrol.h"

#include "homescreenviewmodel.h"

// `home` must not be null: every forward below uses it unchecked.
HomeChatControl::HomeChatControl(HomeScreenViewModel *home)
    : ChatControl(home)
    , m_home(home)
{
    connect(home, &HomeScreenViewModel::selectedSessionChanged, this, &ChatControl::selectedSessionChanged);
    // isGenerating() is asked per session, so the signal follows the set of running tasks. A
    // single on/off flag would not change when a second conversation starts while the first is
    // still generating.
    connect(home, &HomeScreenViewModel::ongoingTasksChanged, this, &ChatControl::generatingChanged);
}

ObjectContext *HomeChatControl::context() const
{
    return m_home->context();
}

ChatSession *HomeChatControl::selectedSession() const
{
    return m_home->selectedSession();
}

void HomeChatControl::setSelectedSession(ChatSession *session)
{
    m_home->setSelectedSession(session);
}

ChatSession *HomeChatControl::currentChatSession() const
{
    return m_home->currentChatSession();
}

void HomeChatControl::setCurrentChatSession(ChatSession *session)
{
    m_home->setCurrentChatSession(session);
}

void HomeChatControl::loadSessionMessages(ChatSession *session)
{
    m_home->loadSessionMessages(session);
}

void HomeChatControl::resetForNewChat()
{
    m_home->resetForNewChat();
}

void HomeChatControl::clearShownChat()
{
    m_home->clearShownChat();
}

bool HomeChatControl::isGenerating(const ChatSession *session) const
{
    return m_home->isGenerating(session);
}

bool HomeChatControl::ownsActiveGeneration(ChatSession *session) const
{
    return m_home->ownsActiveGeneration(session);
}

void HomeChatControl::stopGenerating(ChatSession *session)
{
    m_home->stopGenerating(session);
}

// Takes no session: the view model picks which conversation to stop.
void HomeChatControl::stopAnyGeneratingResponse()
{
    m_home->stopAnyGeneratingResponse();
}

void HomeChatControl::stopSpeaking()
{
    m_home->stopSpeaking();
}

void HomeChatControl::renameUserSession(ChatSession *session, const QString &newName)
{
    m_home->renameUserSession(session, newName);
}

void HomeChatControl::deleteUserSession(ChatSession *session)
{
    m_home->deleteUserSession(session);
}

void HomeChatControl::deleteSessions(const QList<ChatSession *> &sessions)
{
    m_home->deleteSessions(sessions);
}
