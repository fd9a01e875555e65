#pragma once

// Block directives: lines of the form
//
//     @Name
//     @Name(arguments)
//     @Name(arguments) {
//         blocks, possibly more directives
//     }
//
// The opening line stands alone (up to three spaces of indentation, nothing
// after the optional "{"); a line holding only "}" closes the innermost open
// directive, and an unclosed one ends with the text. Lines inside fenced code
// blocks are never directives. Every run of ordinary lines is parsed by
// MarkupParser with the caller's options, so math never pairs across a directive.
//
// With parseMinimalDoxygen, lines starting with "\param name", "\returns",
// "\return", "\note", "\abstract" or "\discussion" (also with "@") begin a
// Doxygen node that holds the rest of the line and the lines after it up to a
// blank line.

#include "node.h"

#include <QByteArrayView>

namespace ploq::md {

class BlockDirectiveParser
{
public:
    static std::unique_ptr<Document> parse(QByteArrayView utf8, const QUrl &source, ParseOptions options);

    // Directives nested deeper than this are read as ordinary lines.
    static constexpr int kMaxNesting = 32;
};

} // namespace ploq::md
