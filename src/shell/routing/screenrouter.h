#pragma once

#include "navigation/navigationstate.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <functional>

class HomeScreenViewModel;
class ChatSession;

// How the window moves between screens: the back actions of the tool screens
// and panels, the jump from a trending card to its tool, and the chat export.
// It changes only the navigation state and calls the screens' reset operations.
class ScreenRouter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")

public:
    using Reset = std::function<void()>;
    // Saves `session` in `format` ("pdf", "txt" or "doc"); the exporter
    // announces a written file itself.
    using ExportSession = std::function<void(ChatSession *session, const QString &format)>;

    ScreenRouter(NavigationState *navigation, HomeScreenViewModel *engine, QObject *parent = nullptr);

    // What the back action of a tool screen resets after dismissTab().
    void setBackReset(NavigationState::SideBarType tab, Reset reset);
    void setExporter(ExportSession exporter);

    // Back from the tool screen shown; resets it as its back action says.
    Q_INVOKABLE void backFromTool(NavigationState::SideBarType tab);
    Q_INVOKABLE void dismissTab();
    Q_INVOKABLE void returnToPreviousPanel();
    // A trending card was chosen; `title` is the card's title.
    Q_INVOKABLE void handleToolSelection(const QString &title);
    // Layer actions of the trending list and the explore screen.
    Q_INVOKABLE void closeTrending();
    Q_INVOKABLE void closeExplore();
    // Exports the conversation on screen (else the one selected in the history).
    Q_INVOKABLE void handleExport(const QString &format);

private:
    QPointer<NavigationState> m_navigation;
    QPointer<HomeScreenViewModel> m_engine;
    QHash<int, Reset> m_backResets;
    ExportSession m_exporter;
};
