/*
 * Registers two engine classes with QML through foreign wrapper gadgets, so that QML can name the
 * types but cannot create instances of them.
 */
#pragma once

#include "engine/chat/homescreenviewmodel.h"
#include "engine/store/chatsession.h"

#include <QtQml/qqml.h>

// Engine types the sidebar's QML names.
struct ForeignChatSession
{
    Q_GADGET
    QML_FOREIGN(ChatSession)
    QML_NAMED_ELEMENT(ChatSession)
    QML_UNCREATABLE("Stored sessions come from the store")
};

struct ForeignHomeScreenViewModel
{
    Q_GADGET
    QML_FOREIGN(HomeScreenViewModel)
    QML_NAMED_ELEMENT(HomeScreenViewModel)
    QML_UNCREATABLE("Created by the application shell")
};
