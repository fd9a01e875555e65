#pragma once

// A piece's height in the answer view, guessed from its content without
// laying it out: what the stack places a row at until the row gets an item
// and its height is measured. Cheap (no font layout), and close enough that
// a long answer's scroll bar hardly moves as rows are measured.

#include "pieces.h"

#include <QSizeF>

namespace ploq::formatting {

// `gap` is the space above the row; `mathSize` the display formula's image
// size once typeset (empty before).
qreal estimatePieceHeight(const Piece &piece, qreal gap, const QSizeF &mathSize, qreal width);

} // namespace ploq::formatting
