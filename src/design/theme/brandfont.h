#pragma once

#include <QString>
#include <QStringList>

namespace ploq::design {

// The family of the four "ProductSans-*" roles.
QString brandFontFamily();

// Faces for scripts the brand family lacks, tried before the desktop's own
// fallbacks. Left to fontconfig, the fallback depends on the weight: for
// Light it finds DejaVu Sans ExtraLight, which has no Arabic, and ends on a
// monospaced face that spaces Arabic letters apart; Hebrew changes face
// between Light and Regular.
QStringList brandFontFallbacks();

// Registers brandFontFallbacks() as substitutes of the brand family. Runs by
// itself when the application object is made, before any text is laid out.
void installBrandFontFallbacks();

} // namespace ploq::design
