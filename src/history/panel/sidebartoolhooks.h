#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ChatSession;

// What the sidebar asks of the screens built after it: the three writing tools,
// the image generator and the catalogue's tool page. The window gives the
// sidebar a subclass that forwards to those view models; this base stands for
// "no such screens" and does nothing.
class SidebarToolHooks : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Subclassed by the window for its tool screens")

public:
    enum class Tool { Humanizer, BusinessName, DocGenerator };
    Q_ENUM(Tool)

    explicit SidebarToolHooks(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // The run a tool screen shows.
    virtual ChatSession *currentChatSession(Tool) const { return nullptr; }
    virtual void setCurrentChatSession(Tool, ChatSession *) { }
    // Reopens a stored run in its tool and makes it the tool's current run.
    virtual void loadSessionMessages(Tool, ChatSession *) { }
    // resetHumanizeData / resetBusinessData / resetDocGeneratedData.
    virtual void resetData(Tool) { }
    // Empties the tool's result: humanizedText / generatedName / generatedDoc.
    virtual void clearOutput(Tool) { }
    // The business-name tool's cancelGeneration.
    virtual void cancelBusinessGeneration() { }
    // Stops every tool stream that writes into `session`, before it is deleted.
    virtual void stopGenerating(ChatSession *) { }
    // The image generator is generating.
    virtual bool isImageGenerating() const { return false; }
    // Clears the catalogue tool whose page is shown (the root's selectedTool).
    virtual void clearSelectedTool() { }
};
