#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class Settings;

namespace ploq::l10n {

// The 32 language codes the app ships texts for, in the order the settings
// panel and the seeding use.
const QStringList &supportedLanguages();

// The English name the settings panel lists a code under; an unknown code
// is shown as itself.
QString languageName(const QString &code);

// The supported code that best matches a list of preferred languages (most
// preferred first): an exact code, then the Chinese script, then the bare
// language; the first preference with any match wins. "en" when none matches.
QString matchPreferredLanguage(const QStringList &preferred);

// Stores the best match under "selectedLanguage" unless a value is stored
// already (any value, even one outside the 32). Returns true when it stored.
bool seedPreferredLanguageIfNeeded(Settings &settings, const QStringList &preferred = QLocale::system().uiLanguages());

}
