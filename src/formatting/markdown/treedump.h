#pragma once

// A readable dump of a Markdown tree, one node per line:
//
//     Document
//     ├─ Heading level: 1
//     │  └─ Text "Title"
//     └─ Paragraph
//        ├─ Text "Let "
//        └─ InlineMath "x^2"
//
// Strings are quoted with \n, \t, \" and \\ escaped.

#include "node.h"

namespace ploq::md {

struct DumpOptions
{
    bool sourceRanges = false; // append "@line:col-line:col" where known
};

QString dumpTree(const Node &root, DumpOptions options = {});

// A string quoted and escaped as in the dump.
QString quotedForDump(const QString &s);

} // namespace ploq::md
