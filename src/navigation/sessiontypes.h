#pragma once

// The stored objects as QML types, so that every screen's properties are
// typed. The engine has no QML module of its own.
#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"

#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

struct ChatSessionForeign
{
    Q_GADGET
    QML_FOREIGN(ChatSession)
    QML_NAMED_ELEMENT(ChatSession)
    QML_UNCREATABLE("Stored objects come from the store")
};

struct ChatRecordForeign
{
    Q_GADGET
    QML_FOREIGN(ChatRecord)
    QML_NAMED_ELEMENT(ChatRecord)
    QML_UNCREATABLE("Stored objects come from the store")
};
