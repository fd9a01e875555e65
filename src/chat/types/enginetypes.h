#pragma once

// The chat engine's objects as QML types, so that the chat screen's
// properties are typed (the stored sessions are in the navigation module).
#include "engine/chat/modelcapabilities.h"
#include "engine/chat/queryanswerlistmodel.h"
#include "engine/chat/remotemodelcatalog.h"
#include "engine/chat/remotemodelitem.h"

#include <QtQml/qqmlregistration.h>

struct QueryAnswerListModelForeign
{
    Q_GADGET
    QML_FOREIGN(QueryAnswerListModel)
    QML_NAMED_ELEMENT(QueryAnswerListModel)
    QML_UNCREATABLE("Owned by the chat engine")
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
