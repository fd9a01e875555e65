/*
 * Forwards lookups to one process-wide function pointer; installing null brings back unchanged
 * keys.
 */
#include "localization.h"

namespace ploq {
namespace {
LocalizedLookup g_lookup = nullptr;
}

QString localized(const QString &key, const QString &language)
{
    return g_lookup ? g_lookup(key, language) : key;
}

void setLocalizedLookup(LocalizedLookup lookup)
{
    g_lookup = lookup;
}
}
