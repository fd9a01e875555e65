/*
 * Carries the screen actions of a writing tool to its runner, the chat history selection and the
 * navigation. Runner signals are passed on as the view model's own, and the tool-specific parts go
 * through virtual hooks. Actions marked "later" wait for the event loop, so the code that asked
 * for them finishes first.
 */
#include "writingtoolviewmodel.h"

#include "engine/store/chatsession.h"
#include "navigation/chatcontrol.h"

#include <QTimer>

WritingToolViewModel::WritingToolViewModel(const ToolServices &services, const ToolProfile &profile,
                                           NavigationState::SideBarType tab, QObject *parent)
    : QObject(parent)
    , m_runner(services, profile)
    , m_tab(tab)
{
    // The hook runs before the signal, so a subclass has already dropped state of the old session
    // when bindings read the new one.
    connect(&m_runner, &ToolRunner::currentChatSessionChanged, this, [this] {
        currentSessionReplaced();
        emit currentChatSessionChanged();
    });
    connect(&m_runner, &ToolRunner::titleChanged, this, &WritingToolViewModel::titleChanged);
}

WritingToolViewModel::~WritingToolViewModel() = default;

void WritingToolViewModel::setScreenLinks(ChatControl *chat, NavigationState *navigation)
{
    m_chat = chat;
    m_navigation = navigation;
}

void WritingToolViewModel::setConnectivity(std::function<bool()> isConnected)
{
    m_isConnected = std::move(isConnected);
}

void WritingToolViewModel::generate()
{
    // The form is checked before the network, so an incomplete form offline does nothing and
    // reports no refusal.
    if (!canGenerate())
        return;
    if (m_isConnected && !m_isConnected()) {
        emit generateRefusedOffline();
        return;
    }
    startRun();
}

void WritingToolViewModel::goBack()
{
    // The history is touched only when something is selected there. The tool's hook comes last and
    // finds session and title already cleared.
    if (m_chat && m_chat->selectedSession())
        m_chat->setSelectedSession(nullptr);
    setCurrentChatSession(nullptr);
    setTitle(QString());
    clearOnBack();
}

void WritingToolViewModel::applySession()
{
    ChatSession *session = currentChatSession();
    if (session && session->isUsable())
        loadSessionMessages(session);
    else
        clearShownRun();
}

void WritingToolViewModel::showTab()
{
    if (m_navigation)
        m_navigation->setSelectedTab(m_tab);
}

void WritingToolViewModel::showTabLater()
{
    QTimer::singleShot(0, this, &WritingToolViewModel::showTab);
}

void WritingToolViewModel::reopenLater(ChatSession *session)
{
    // The QPointer becomes null if the session is destroyed before the timer fires, so
    // loadSessionMessages() must cope with null. With this as the timer's context, nothing runs
    // once the view model is gone.
    QTimer::singleShot(0, this, [this, session = QPointer<ChatSession>(session)] {
        if (m_chat)
            m_chat->setSelectedSession(session);
        loadSessionMessages(session);
        showTab();
    });
}
