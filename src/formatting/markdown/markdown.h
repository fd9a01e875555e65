#pragma once

// Everything of the Markdown layer in one include: the typed tree, parsing
// (Document::parse), visitors, the math pass, links and the tree dump.

#include "blockdirectives.h"
#include "links.h"
#include "math.h"
#include "node.h"
#include "parseoptions.h"
#include "parser.h"
#include "treedump.h"
#include "visitor.h"
