/*
 * Builds a sidebar panel joined to a chat control on the harness's view model, a navigation state
 * and a recording double for the tool screens, so a test can drive the panel and read what reached
 * each of them. Sessions go into the harness's store context and are saved as they are added. Part
 * of the panel's reaction to a change is queued, so a test calls settle() before it reads the
 * selection.
 */
#pragma once

// The sidebar over a real chat engine, store and stand-in: sessions written
// the way the screens write them, and tool screens that record what the
// sidebar asks of them.
#include "chatharness.h"

#include "chat/home/homechatcontrol.h"

#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "history/list/historylistmodel.h"
#include "history/list/historysearchmodel.h"
#include "history/panel/sidebarpanel.h"
#include "history/panel/sidebartoolhooks.h"
#include "navigation/navigationstate.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>
#include <QUuid>

// Logs most requests as a verb and the tool's enum number, so a test rebuilds the same text with
// int(tool) to look for it. Plain reads and setCurrentChatSession() leave no entry.
class RecordingTools : public SidebarToolHooks
{
public:
    // A tool without an entry gives null, and value() adds none to the hash.
    ChatSession *currentChatSession(Tool tool) const override { return current.value(tool); }
    void setCurrentChatSession(Tool tool, ChatSession *s) override { current[tool] = s; }
    void loadSessionMessages(Tool tool, ChatSession *s) override
    {
        calls << QStringLiteral("load %1").arg(int(tool));
        current[tool] = s;
    }
    void resetData(Tool tool) override { calls << QStringLiteral("reset %1").arg(int(tool)); }
    void clearOutput(Tool tool) override { calls << QStringLiteral("clear %1").arg(int(tool)); }
    void cancelBusinessGeneration() override { calls << QStringLiteral("cancelBusiness"); }
    void stopGenerating(ChatSession *s) override
    {
        // Logged for whichever session is passed, but the streaming mark is dropped only when it
        // names that same session.
        stopped << s;
        if (streamingInto == s)
            streamingInto = nullptr;
    }
    bool isImageGenerating() const override { return imageGenerating; }
    void clearSelectedTool() override { calls << QStringLiteral("clearTool"); }

    QHash<Tool, ChatSession *> current;
    QStringList calls;
    QList<ChatSession *> stopped;
    ChatSession *streamingInto = nullptr;
    bool imageGenerating = false;
};

struct SidebarWorld
{
    explicit SidebarWorld(ChatHarness &h)
        : harness(h)
        , chat(new HomeChatControl(&h.vm()))
    {
        panel.setChat(chat);
        panel.setNavigation(&nav);
        panel.setToolHooks(&tools);
    }

    ObjectContext *context() const { return harness.context(); }

    // A listed session: one question and its answer; `minutes` orders them.
    ChatSession *addChat(const std::optional<QString> &title, int minutes, const QString &queryType = {})
    {
        ChatSession *s = context()->insertSession();
        s->setId(QUuid::createUuid());
        // Minute 1 gives 1'700'000'060, a fixed time, so the order of the list does not depend on
        // when the test runs.
        s->setCreatedAt(QDateTime::fromSecsSinceEpoch(1'700'000'000 + minutes * 60, Qt::UTC));
        s->setFirstTitle(title);
        if (!queryType.isEmpty())
            s->setQueryType(queryType);
        for (const char *sender : {"user", "assistant"}) {
            ChatRecord *r = context()->insertRecord();
            r->setId(QUuid::createUuid());
            r->setCreatedAt(s->createdAt());
            r->setSenderType(QString::fromLatin1(sender));
            r->setQuestion(QStringLiteral("q"));
            s->addToMessages(r);
        }
        context()->save();
        return s;
    }
    ChatSession *addImage(int minutes)
    {
        ChatSession *s = context()->insertSession();
        s->setId(QUuid::createUuid());
        s->setCreatedAt(QDateTime::fromSecsSinceEpoch(1'700'000'000 + minutes * 60, Qt::UTC));
        s->setQueryType(QStringLiteral("image"));
        s->setImageData(QByteArray("png"));
        // No records are added here: the image data alone gets this session listed.
        context()->save();
        return s;
    }
    // Runs the queued selection upkeep of the last changes.
    void settle() { panel.flushPendingChange(); }

    ChatHarness &harness;
    ChatControl *chat; // owned by the harness's view model
    NavigationState nav;
    RecordingTools tools;
    // Declared last so that it is destroyed first, while nav and tools, whose addresses it was
    // given, still exist.
    SideBarPanel panel;
};
