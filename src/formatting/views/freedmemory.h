#pragma once

// Hands the memory that answer views freed back to the system. The C
// library keeps freed heap pages for reuse, so the thousands of small blocks
// a long answer's views held (a large table's cell documents above all) stay
// in the process after its chat is left; the window's script engine keeps
// the script objects of the views that went, and MathJax's and highlight.js's
// the garbage of their work, until their heaps grow again. Called when a view
// goes; the return runs once views stop going.

class QQmlEngine;

namespace ploq::formatting::FreedMemory {

// Schedules a return; calls close together make one.
void releaseSoon();
// The engine of the window the views live in, whose garbage goes too.
void setEngine(QQmlEngine *engine);

} // namespace ploq::formatting::FreedMemory
