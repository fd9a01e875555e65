/*
 * Gives QML the current language and the lookup of texts in it. The language is not kept here: it
 * is read from and written to Settings, and languageChanged() is sent from the valueChanged
 * handler, so a change written elsewhere in Settings reaches QML by the same path.
 */
#include "localizer.h"

#include "common/localization.h"
#include "common/serviceslot.h"
#include "common/settings.h"
#include "languages.h"
#include "translationcatalog.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace {
ploq::ServiceSlot<Localizer> s_installed("Localizer");
}

Localizer::Localizer(Settings *settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    // Runs even without settings, since lookup() depends on it in either case.
    ploq::l10n::TranslationCatalog::install();
    if (m_settings) {
        connect(m_settings, &Settings::valueChanged, this, [this](const QString &key) {
            if (key == Settings::SelectedLanguage)
                emit languageChanged();
        });
    }
}

void Localizer::setInstance(Localizer *instance)
{
    s_installed.install(instance);
}

bool Localizer::isInstalled()
{
    return s_installed.isInstalled();
}

Localizer *Localizer::instance()
{
    return s_installed.get();
}

Localizer *Localizer::create(QQmlEngine *, QJSEngine *)
{
    Localizer *localizer = instance();
    // The installed instance belongs to the C++ side; without this the QML engine could delete it
    // along with itself.
    QQmlEngine::setObjectOwnership(localizer, QQmlEngine::CppOwnership);
    return localizer;
}

QString Localizer::language() const
{
    // The QPointer turns null if the settings object is destroyed, and the language then reads as
    // English.
    return m_settings ? m_settings->selectedLanguage() : QStringLiteral("en");
}

void Localizer::setLanguage(const QString &language)
{
    if (!m_settings || language == this->language())
        return;
    m_settings->setValue(Settings::SelectedLanguage, language);
}

QString Localizer::lookup(const QString &key, const QString &language) const
{
    return ploq::localized(key, language);
}

QStringList Localizer::supportedLanguages() const
{
    return ploq::l10n::supportedLanguages();
}

QString Localizer::languageName(const QString &code) const
{
    return ploq::l10n::languageName(code);
}
