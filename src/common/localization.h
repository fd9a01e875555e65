#pragma once

#include <QString>

namespace ploq {
// Run-time lookup of a visible text in the chosen language's table. Until the
// shell installs its translations a key comes back unchanged; it never fails.
QString localized(const QString &key, const QString &language);

using LocalizedLookup = QString (*)(const QString &key, const QString &language);
void setLocalizedLookup(LocalizedLookup lookup);
}
