#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class HomeScreenViewModel;
class NavigationState;

// Turns the chat composer's text into a chat turn: the network test, the
// trimming, the shown session's busy test, then the system prompt chosen by
// the pending attachment. Everything after the hand-over is the engine's.
class SendPath : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the root view")

public:
    using ConnectivityTest = std::function<bool()>;

    SendPath(HomeScreenViewModel *engine, NavigationState *navigation, ConnectivityTest isConnected,
             QObject *parent = nullptr);

    // The send entry of the chat composers (send button, Return, edit-and-resend,
    // the tool page's send).
    Q_INVOKABLE void onSubmitEnterButton();
    // Sends the given (or the composer's) text unless the shown session is busy.
    void onSendButtonAction(const std::optional<QString> &promptText = std::nullopt);

    // The three fixed system prompts, byte for byte as the backend expects them.
    static QString fileAnalysisPrompt();
    static QString plantAnalysisPrompt();
    static QString plainChatPrompt();

    // Leading and trailing Unicode white space and line breaks removed.
    static QString trimmed(const QString &text);

private:
    QPointer<HomeScreenViewModel> m_engine;
    QPointer<NavigationState> m_navigation;
    ConnectivityTest m_isConnected;
};
