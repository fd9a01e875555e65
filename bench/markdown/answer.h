#pragma once

#include <QString>

// A long assistant answer of about 57 KB: prose, lists, task items, tables,
// code blocks, links and 60 formulas (36 inline, 24 display).
QString benchmarkAnswer();
