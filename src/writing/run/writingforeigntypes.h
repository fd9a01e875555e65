#pragma once

// Engine types that the writing tools' properties name, so that screens
// binding them get typed properties. The engine has no QML module of its own.
#include "engine/store/chatsession.h"

#include <QtQml/qqml.h>

struct WritingForeignChatSession
{
    Q_GADGET
    QML_FOREIGN(ChatSession)
    QML_NAMED_ELEMENT(ChatSession)
    QML_UNCREATABLE("Stored sessions come from the store")
};
