#pragma once

// The light formatter of the tool screens and history rows: Markdown-like text
// with TeX math to one styled text, by a fixed chain of regular expressions
// (headings and bold get fonts, emphasis markers go, list markers become
// bullets, table separator rows go, math becomes plain symbols in a
// monospaced font). Pure functions; safe on any thread.

#include "styledtext.h"

namespace ploq {

// Applies the eleven rules in order to the plain text.
StyledText parseMarkdown(const QString &text);

// A TeX fragment as plain text with symbols: \pm, \Rightarrow, \implies, \neq
// and \Delta become symbols, \text{..} its text, \frac{a}{b} "a/b",
// \sqrt{x} "√(x)", \left( and \right) plain parentheses; the rest stays.
QString formatMath(const QString &tex);

} // namespace ploq
