#pragma once

#include "sidebartoolhooks.h"

#include "navigation/chatcontrol.h"
#include "navigation/navigationstate.h"

#include <QPointer>
#include <optional>

class ChatSession;

// The view models and navigation state the sidebar writes; owned by the window.
struct SidebarTargets
{
    QPointer<ChatControl> chat;
    QPointer<NavigationState> navigation;
    QPointer<SidebarToolHooks> tools;

    bool isComplete() const { return chat && navigation; }
    // The history selection of the engine.
    ChatSession *selectedSession() const;
    void setSelectedSession(ChatSession *session) const;
};

// Moves the window between its screens: New Chat, the three navigation rows,
// opening a stored session in the screen that made it, and selecting a
// neighbour programmatically. Writes the navigation state in a fixed order;
// the window decides from it what to show.
class SidebarNavigator
{
public:
    explicit SidebarNavigator(const SidebarTargets *targets)
        : m_t(targets)
    {
    }

    void startNewChat();
    void openImageGenerator();
    void openExplorePloqs();
    void openMoreTools();
    // A click on a history row.
    void openSession(ChatSession *session);
    // Selecting a neighbour after the selection disappeared: keeps the panels.
    void applySelection(ChatSession *session);

private:
    // The tool screen that made a stored run.
    struct ToolScreen
    {
        SidebarToolHooks::Tool tool;
        NavigationState::SideBarType tab;
    };
    static std::optional<ToolScreen> toolScreenOf(const ChatSession &session);
    void openInToolScreen(const ToolScreen &screen, ChatSession *session);
    void resetPreviousTabs();
    void resetSelectedHistoryChat();
    SidebarToolHooks *tools() const;

    const SidebarTargets *m_t;
};
