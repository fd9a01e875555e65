#pragma once

#include <QColor>
#include <QStringView>

#include <optional>

namespace ploq {

// A colour from a hex text of 6 digits (RRGGBB, opaque) or 8 digits (RRGGBBAA,
// opacity last, unlike QColor's #AARRGGBB). Surrounding white space and every
// "#" are ignored; a "0x" prefix is read. The length is counted on the text
// left after removing "#", so "12345G" gives the colour of 0x12345. Any other
// length, or no hex digit at the start, gives none.
std::optional<QColor> colorFromHex(QStringView text);

} // namespace ploq
