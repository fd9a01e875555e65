#pragma once

#include "toolprofile.h"
#include "toolrunner.h"
#include "toolservices.h"

#include "navigation/navigationstate.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

class ChatControl;
class ChatSession;

// What the three streamed writing tools share around their runner: the shown
// session and its title, and the screen's run, back and reopen actions. The
// screens call these; each tool says whether it can run, how a run starts and
// what its result is.
class WritingToolViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Base of the writing tools")

    Q_PROPERTY(ChatSession *currentChatSession READ currentChatSession WRITE setCurrentChatSession NOTIFY
                   currentChatSessionChanged FINAL)
    // Title of the shown session; the back action clears it.
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged FINAL)
    // The form holds what a run needs.
    Q_PROPERTY(bool canGenerate READ canGenerate NOTIFY canGenerateChanged FINAL)

public:
    ~WritingToolViewModel() override;

    ChatSession *currentChatSession() const { return m_runner.currentChatSession(); }
    void setCurrentChatSession(ChatSession *session) { m_runner.setCurrentChatSession(session); }
    QString title() const { return m_runner.title(); }
    void setTitle(const QString &title) { m_runner.setTitle(title); }
    const ToolRunner &runner() const { return m_runner; }

    // The chat's history selection and the window's navigation, which the
    // screen's actions move; without them those steps are skipped.
    void setScreenLinks(ChatControl *chat, NavigationState *navigation);
    // Whether the network is reachable; connected until one is given.
    void setConnectivity(std::function<bool()> isConnected);

    virtual bool canGenerate() const { return true; }

    // The screen's run action: nothing without what a run needs; offline it
    // reports generateRefusedOffline() instead of starting.
    Q_INVOKABLE void generate();
    // The screen's back action: the shown session, its title and result go
    // and the history selection is cleared. The router resets the form.
    Q_INVOKABLE void goBack();
    // Shows the current session: a live stored run is loaded, a gone one
    // clears the result.
    Q_INVOKABLE void applySession();
    // Shows a stored session of this tool again.
    Q_INVOKABLE virtual void loadSessionMessages(ChatSession *chatSession) = 0;

signals:
    void currentChatSessionChanged();
    void titleChanged();
    void canGenerateChanged();
    void generateRefusedOffline();

protected:
    WritingToolViewModel(const ToolServices &services, const ToolProfile &profile, NavigationState::SideBarType tab,
                         QObject *parent);

    // Starts the tool's run; canGenerate() and the network were checked.
    virtual void startRun() = 0;
    // The tool's result and form after the back action cleared the session.
    virtual void clearOnBack() { }
    // The current session is gone or empty: the result it showed goes.
    virtual void clearShownRun() { }
    // Before currentChatSessionChanged() is emitted.
    virtual void currentSessionReplaced() { }

    // Shows this tool's screen now, or once the current step has returned.
    void showTab();
    void showTabLater();
    // A finished run: selected in the history and shown, once the current
    // step has returned.
    void reopenLater(ChatSession *session);

    ToolRunner m_runner;

private:
    NavigationState::SideBarType m_tab;
    QPointer<ChatControl> m_chat;
    QPointer<NavigationState> m_navigation;
    std::function<bool()> m_isConnected;
};
