#pragma once

#include "styledtext.h"

// The exports' own small Markdown-like formatter: headings and bullets line by
// line, then bold, emphasis and inline code by pattern. Tables, links, numbered
// lists, code fences and math pass through as plain lines.
namespace markdownpdf {
StyledText parse(const QString &text);

// The styles it gives each piece.
ExportTextStyle headingStyle();
ExportTextStyle lineStyle();
ExportTextStyle boldStyle();
ExportTextStyle emphasisStyle();
ExportTextStyle codeStyle();
}
