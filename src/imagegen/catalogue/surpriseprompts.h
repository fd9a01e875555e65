#pragma once

#include <QStringList>

namespace imagegen {
// The built-in example prompts in their fixed order: English keys, each one
// sentence describing a scene. The generator's "AI Prompt" picks one.
const QStringList &surprisePrompts();
}
