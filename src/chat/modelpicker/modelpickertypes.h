#pragma once

// A catalogue entry as a QML value type, so the popover's rows are typed.
#include "engine/chat/remotemodelitem.h"

#include <QtQml/qqmlregistration.h>

struct RemoteModelItemForeign
{
    Q_GADGET
    QML_FOREIGN(RemoteModelItem)
    QML_VALUE_TYPE(remoteModelItem)
};
