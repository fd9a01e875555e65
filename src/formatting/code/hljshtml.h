#pragma once

// Reads highlight.js's HTML result back into text and styled runs.
//
// highlight.js writes only escaped text, `<span class="...">` and `</span>`;
// anything else, or text that differs from the input, means the result cannot
// be trusted and nullopt is returned (the caller shows the code plain).

#include "codetheme.h"
#include "highlightedcode.h"

#include <optional>

namespace ploq::formatting {

std::optional<HighlightedCode> runsFromHighlightHtml(const QString &html, const QString &code, const CodeTheme &theme);

} // namespace ploq::formatting
