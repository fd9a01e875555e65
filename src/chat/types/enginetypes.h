#pragma once

// The chat engine's objects as QML types, so that the chat screen's
// properties are typed. The engine has no QML module of its own.
#include "engine/chat/modelcapabilities.h"
#include "engine/chat/queryanswerlistmodel.h"
#include "engine/chat/remotemodelcatalog.h"
#include "engine/chat/remotemodelitem.h"
#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"

#include <QtQml/qqmlregistration.h>

struct QueryAnswerListModelForeign
{
    Q_GADGET
    QML_FOREIGN(QueryAnswerListModel)
    QML_NAMED_ELEMENT(QueryAnswerListModel)
    QML_UNCREATABLE("Owned by the chat engine")
};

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

struct RemoteModelCatalogForeign
{
    Q_GADGET
    QML_FOREIGN(RemoteModelCatalog)
    QML_NAMED_ELEMENT(RemoteModelCatalog)
    QML_UNCREATABLE("Created by the application shell")
};

struct ModelCapabilitiesForeign
{
    Q_GADGET
    QML_FOREIGN(ModelCapabilities)
    QML_VALUE_TYPE(modelCapabilities)
};

struct RemoteModelItemForeign
{
    Q_GADGET
    QML_FOREIGN(RemoteModelItem)
    QML_VALUE_TYPE(remoteModelItem)
};
