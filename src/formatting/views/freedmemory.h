#pragma once

// Hands the memory that answer views freed back to the system. The C
// library keeps freed heap pages for reuse, so the thousands of small blocks
// a long answer's views held (a large table's cell documents above all) stay
// in the process after its chat is left, and MathJax's and highlight.js's
// script heaps keep the garbage of their work until they grow again. Called
// when a view goes; the return runs once views stop going.

namespace ploq::formatting::FreedMemory {

// Schedules a return; calls close together make one.
void releaseSoon();

} // namespace ploq::formatting::FreedMemory
