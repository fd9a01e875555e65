#pragma once

// The chat engine as the writing screens' QML names it (the engine has no
// QML module of its own).
#include "engine/chat/homescreenviewmodel.h"

#include <QtQml/qqml.h>

struct WritingForeignHomeScreenViewModel
{
    Q_GADGET
    QML_FOREIGN(HomeScreenViewModel)
    QML_NAMED_ELEMENT(HomeScreenViewModel)
    QML_UNCREATABLE("Created by the application shell")
};
