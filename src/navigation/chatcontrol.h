#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ChatSession;
class ObjectContext;

// What the screens beside the chat (the sidebar, the writing tools) ask of the
// chat screen: its history selection, the chat it shows and its streams. The
// chat module implements it over its view model; the application hands that
// one instance to every screen that needs it, so those screens never link the
// chat module.
class ChatControl : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")

public:
    using QObject::QObject;

    virtual ObjectContext *context() const = 0;
    // The history selection.
    virtual ChatSession *selectedSession() const = 0;
    virtual void setSelectedSession(ChatSession *session) = 0;
    // The session the chat shows.
    virtual ChatSession *currentChatSession() const = 0;
    virtual void setCurrentChatSession(ChatSession *session) = 0;
    virtual void loadSessionMessages(ChatSession *session) = 0;
    virtual void resetForNewChat() = 0;
    // Empties the shown chat; a pending title request still finishes.
    virtual void clearShownChat() = 0;
    virtual bool isGenerating(const ChatSession *session) const = 0;
    virtual bool ownsActiveGeneration(ChatSession *session) const = 0;
    virtual void stopGenerating(ChatSession *session) = 0;
    virtual void stopAnyGeneratingResponse() = 0;
    virtual void stopSpeaking() = 0;
    virtual void renameUserSession(ChatSession *session, const QString &newName) = 0;
    virtual void deleteUserSession(ChatSession *session) = 0;
    virtual void deleteSessions(const QList<ChatSession *> &sessions) = 0;

signals:
    void selectedSessionChanged();
    // The set of sessions with a running answer changed.
    void generatingChanged();
};
