#pragma once

#include <QList>

class ChatSession;
class SidebarNavigator;
struct SidebarTargets;

// Deleting sessions and keeping the sidebar's selection valid: when the
// selected session leaves the list, its nearest neighbour in the list as it
// stood before is selected (the next one below first, else the nearest one
// above), or the window shows an empty new chat.
class SelectionKeeper
{
public:
    SelectionKeeper(const SidebarTargets *targets, SidebarNavigator *navigator)
        : m_t(targets)
        , m_navigator(navigator)
    {
    }

    // The list as the user last saw it (the "previous list").
    void recordVisible(const QList<ChatSession *> &visible) { m_previous = visible; }
    const QList<ChatSession *> &previousVisible() const { return m_previous; }

    // Runs after every change of the listed sessions.
    void updateSelectionAfterChange(const QList<ChatSession *> &current);

    // Deletes one session after its confirmation; `visible` is the list now.
    void deleteSession(ChatSession *session, const QList<ChatSession *> &visible);
    // Deletes every listed session after its confirmation. `visible` reads the
    // list at the moment of deletion (stopping a stream may change it).
    template<typename VisibleFn> void deleteAll(VisibleFn visible)
    {
        stopEveryStream(visible());
        deleteAllNow(visible());
    }

    // The neighour rule: the first session of `present` found walking
    // `previous` downwards from `removed`, else upwards; none when `removed` is
    // not in `previous` or nothing is left.
    static ChatSession *sessionReplacing(const ChatSession *removed, const QList<ChatSession *> &previous,
                                         const QList<ChatSession *> &present);

private:
    void dismissAuxiliaryPanels();
    void applyReplacement(ChatSession *replacement);
    void selectSessionReplacing(ChatSession *session, const QList<ChatSession *> &visible);
    void stopStreamsInto(ChatSession *session);
    void stopEveryStream(const QList<ChatSession *> &visible);
    void deleteAllNow(const QList<ChatSession *> &visible);
    bool isImageGenerationInProgress() const;

    const SidebarTargets *m_t;
    SidebarNavigator *m_navigator;
    QList<ChatSession *> m_previous;
};
