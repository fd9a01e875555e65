#pragma once

// Parsing Markdown with cmark-gfm into the typed tree. The usual entry point is
// Document::parse (node.h), which also handles block directives.

#include "node.h"

#include <QByteArrayView>

namespace ploq::md {

// Deeper nesting than this (quotes in quotes, emphasis in emphasis, ...) is
// flattened into the node at this depth, so that every recursive pass over the
// tree stays within a small stack whatever the input.
inline constexpr int kMaxTreeDepth = 96;

class MarkupParser
{
public:
    // One run of Markdown through cmark-gfm (extensions "table", "strikethrough",
    // "tasklist"), converted into a Document. With parseMath the TeX delimiters
    // are escaped first and the math pass runs on the result. Never fails.
    static std::unique_ptr<Document> parseString(const QString &text, const QUrl &source = {},
                                                 ParseOptions options = {});

    // The same on UTF-8 text. The offsets are added to every source position,
    // for runs that start further down (or further right) in a larger text.
    static std::unique_ptr<Document> parseUtf8(QByteArrayView utf8, const QUrl &source, ParseOptions options,
                                               int lineOffset = 0, int columnOffset = 0);

    // The cmark-gfm option word for the options: table spans always, smart
    // punctuation unless disableSmartOpts, source positions unless disableSourcePosOpts.
    static int cmarkOptions(ParseOptions options);
};

} // namespace ploq::md
