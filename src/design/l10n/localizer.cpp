#include "localizer.h"

#include "common/localization.h"
#include "common/settings.h"
#include "languages.h"
#include "translationcatalog.h"

#include <QCoreApplication>
#include <QQmlEngine>

QPointer<Localizer> Localizer::s_instance;

Localizer::Localizer(Settings *settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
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
    s_instance = instance;
}

Localizer *Localizer::instance()
{
    return s_instance;
}

Localizer *Localizer::create(QQmlEngine *, QJSEngine *)
{
    if (!s_instance) {
        auto *settings = new Settings(qApp);
        s_instance = new Localizer(settings, qApp);
    }
    QQmlEngine::setObjectOwnership(s_instance, QQmlEngine::CppOwnership);
    return s_instance;
}

QString Localizer::language() const
{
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
