#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <memory>

class QTranslator;

namespace ploq::l10n {

// The compiled string tables (":/i18n/ploq_<code>.qm"), one QTranslator per
// language code, loaded on first use and asked directly. They are never
// installed on the application, so Qt's own texts and the layout direction
// do not follow the app's language.
class TranslationCatalog
{
public:
    // The one catalogue of the process.
    static TranslationCatalog &instance();

    // The text of `key` in the table of `code`; the key itself when the table
    // lacks it. A code without a table reads the table of the system's
    // preferred language, as the main bundle would.
    QString lookup(const QString &key, const QString &code);

    // Whether a compiled table exists for the code.
    bool hasTable(const QString &code);

    // Makes ploq::localized() use this catalogue.
    static void install();

    ~TranslationCatalog();

private:
    TranslationCatalog();
    const QTranslator *translator(const QString &code);

    QMutex m_mutex;
    // A null entry remembers that a code has no table.
    QHash<QString, std::shared_ptr<QTranslator>> m_translators;
    QString m_fallbackCode;
};

}
