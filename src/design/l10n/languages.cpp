/*
 * Holds the language table and turns a list of preferred languages into one of its codes.
 * matchPreferredLanguage() passes each preference to matchOne(), which tries an exact code, then
 * the Chinese script, then the bare language, and returns an empty string when nothing fits.
 * seedPreferredLanguageIfNeeded() stores the result, but only while the setting is absent.
 */
#include "languages.h"

#include "common/settings.h"

#include <QHash>

namespace ploq::l10n {
namespace {
struct Language
{
    const char *code;
    const char *name;
};

// List order matters: it is the order offered to the matcher (so a bare "pt"
// lands on pt-PT before pt-BR).
constexpr Language kLanguages[] = {
    {"en", "English"},         {"ar", "Arabic"},     {"zh-Hans", "Chinese (Simplified)"},
    {"zh-HK", "Hong kong"},    {"de", "German"},     {"fr", "French"},
    {"it", "Italian"},         {"id", "Indonesian"}, {"pt-PT", "Portuguese"},
    {"vi", "Vietnamese"},      {"ca", "Catalan"},    {"cs", "Czech"},
    {"da", "Danish"},          {"nl", "Dutch"},      {"fi", "Finnish"},
    {"el", "Greek"},           {"he", "Hebrew"},     {"hi", "Hindi"},
    {"hu", "Hungarian"},       {"ja", "Japanese"},   {"ko", "Korean"},
    {"ms", "Malay"},           {"pl", "Polish"},     {"pt-BR", "Portuguese (Brazil)"},
    {"ro", "Romanian"},        {"ru", "Russian"},    {"sk", "Slovak"},
    {"es", "Spanish (Spain)"}, {"sv", "Swedish"},    {"th", "Thai"},
    {"tr", "Turkish"},         {"uk", "Ukrainian"},
};

// Ignores case but returns the table's own spelling, so "pt-br" gives "pt-BR". Empty when the code
// is not in the table.
QString supportedCodeFor(const QString &candidate)
{
    for (const QString &code : supportedLanguages()) {
        if (code.compare(candidate, Qt::CaseInsensitive) == 0)
            return code;
    }
    return {};
}

// The ISO 639 code of a tag's language, also for legacy tags ("iw", "in").
QString languageCode(const QString &tag)
{
    const QString subtag = tag.section(u'-', 0, 0).toLower();
    const QLocale locale(tag);
    // A tag QLocale does not know ends up as the C locale, whose code says nothing about the tag,
    // so the tag's own first part is used.
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return subtag;
    const QString code = QLocale::languageToCode(locale.language());
    return code.isEmpty() ? subtag : code;
}

QString matchOne(const QString &preference)
{
    QString tag = preference.trimmed();
    // Accepts the underscore form too: "pt_BR" becomes "pt-BR".
    tag.replace(u'_', u'-');
    if (tag.isEmpty())
        return {};

    // Must come before the language loop, which would send "pt-BR" to the earlier "pt-PT".
    if (const QString exact = supportedCodeFor(tag); !exact.isEmpty())
        return exact;

    const QString language = languageCode(tag);
    // Chinese cannot be left to the loop below, where "zh-Hans" comes first and would also take
    // Traditional tags. "zh-TW" has no script subtag, but its region implies Traditional, so it
    // gives "zh-HK".
    if (language == u"zh") {
        // The script decides: an explicit subtag, else the one the region implies.
        const QStringList subtags = tag.split(u'-');
        bool traditional = false;
        if (subtags.contains(QStringLiteral("Hant"), Qt::CaseInsensitive))
            traditional = true;
        else if (!subtags.contains(QStringLiteral("Hans"), Qt::CaseInsensitive))
            traditional = QLocale(tag).script() == QLocale::TraditionalHanScript;
        return traditional ? QStringLiteral("zh-HK") : QStringLiteral("zh-Hans");
    }

    // Drops region and script on both sides: "de-AT" finds "de". The first entry in table order
    // wins.
    for (const QString &code : supportedLanguages()) {
        if (code.section(u'-', 0, 0) == language)
            return code;
    }
    return {};
}
}

const QStringList &supportedLanguages()
{
    // Built once on the first call and kept for the life of the process, so the returned reference
    // stays valid.
    static const QStringList codes = [] {
        QStringList list;
        for (const Language &l : kLanguages)
            list << QString::fromLatin1(l.code);
        return list;
    }();
    return codes;
}

QString languageName(const QString &code)
{
    for (const Language &l : kLanguages) {
        // Unlike the matcher, this comparison is case-sensitive: "pt-br" comes back unchanged.
        if (code == QLatin1String(l.code))
            return QString::fromLatin1(l.name);
    }
    return code;
}

QString matchPreferredLanguage(const QStringList &preferred)
{
    // An earlier preference wins even if its match is looser: {"de-AT", "fr"} gives "de", not the
    // exact "fr".
    for (const QString &preference : preferred) {
        const QString match = matchOne(preference);
        if (!match.isEmpty())
            return match;
    }
    return QStringLiteral("en");
}

bool seedPreferredLanguageIfNeeded(Settings &settings, const QStringList &preferred)
{
    if (settings.contains(Settings::SelectedLanguage))
        return false;
    settings.setValue(Settings::SelectedLanguage, matchPreferredLanguage(preferred));
    settings.sync();
    return true;
}

}
