/*
 * Answers text lookups from one translation table per language. lookup() and hasTable() take the
 * mutex and then call translator(), which loads a table on first request and caches the outcome,
 * failures included. The fallback code is worked out once in the constructor, so a later change of
 * the system's languages does not alter it.
 */
#include "translationcatalog.h"

#include "common/localization.h"
#include "languages.h"

#include <QFile>
#include <QLocale>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTranslator>

namespace ploq::l10n {
namespace {
// Must equal the context name inside the compiled tables; otherwise translate() finds nothing and
// the keys themselves are shown.
const char kContext[] = "Ploq";

QString tablePath(const QString &code)
{
    return QStringLiteral(":/i18n/ploq_%1.qm").arg(code);
}

QString lookupThroughCatalog(const QString &key, const QString &language)
{
    return TranslationCatalog::instance().lookup(key, language);
}
}

TranslationCatalog::TranslationCatalog()
    : m_fallbackCode(matchPreferredLanguage(QLocale::system().uiLanguages()))
{
}

TranslationCatalog::~TranslationCatalog() = default;

TranslationCatalog &TranslationCatalog::instance()
{
    static TranslationCatalog catalog;
    return catalog;
}

void TranslationCatalog::install()
{
    ploq::setLocalizedLookup(&lookupThroughCatalog);
}

// The caller must hold m_mutex, because this may insert into m_translators. The returned pointer
// outlives the lock: entries are not removed, and growing the hash does not move the translators.
const QTranslator *TranslationCatalog::translator(const QString &code)
{
    // Codes come from settings; only a plain tag may name a resource file.
    static const QRegularExpression plainTag(QStringLiteral("^[A-Za-z]{2,3}(-[A-Za-z0-9]{2,8})*$"));
    const auto it = m_translators.constFind(code);
    if (it != m_translators.constEnd())
        return it->get();

    std::shared_ptr<QTranslator> loaded;
    // "pt-BR" passes the pattern, while "pt_BR" or a code with a slash does not and is cached as
    // having no table.
    if (plainTag.match(code).hasMatch() && QFile::exists(tablePath(code))) {
        loaded = std::make_shared<QTranslator>();
        if (!loaded->load(tablePath(code)))
            loaded.reset();
    }
    m_translators.insert(code, loaded);
    return loaded.get();
}

bool TranslationCatalog::hasTable(const QString &code)
{
    QMutexLocker lock(&m_mutex);
    return translator(code) != nullptr;
}

QString TranslationCatalog::lookup(const QString &key, const QString &code)
{
    if (key.isEmpty())
        return key;
    QMutexLocker lock(&m_mutex);
    const QTranslator *table = translator(code);
    if (!table && code != m_fallbackCode)
        table = translator(m_fallbackCode);
    if (!table)
        return key;
    const QString text = table->translate(kContext, key.toUtf8().constData());
    // A text missing from an existing table falls back to its key, not to the fallback language.
    return text.isEmpty() ? key : text;
}

}
