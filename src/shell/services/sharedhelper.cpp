/*
 * Collects the app's name and version, the country and the system's description once, at
 * construction, and formats them into the support mail's subject and footer. The constructor that
 * takes a language gathers the values from the running process and delegates to the other one,
 * which applies the fallbacks and normalises case and spaces, so both routes store the same form.
 */
#include "sharedhelper.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSysInfo>
#include <QVersionNumber>

namespace {
QString orDefault(const QString &value, const QString &fallback)
{
    return value.isEmpty() ? fallback : value;
}

// An empty result means the locale names no region, which countryOf takes as the cue to try the
// app's language.
QString regionOf(const QLocale &locale)
{
    if (locale.territory() == QLocale::AnyTerritory || locale.language() == QLocale::C)
        return {};
    return QLocale::territoryToCode(locale.territory()).toUpper();
}
}

SharedHelper::SharedHelper(const QString &appLanguage, QObject *parent)
    : SharedHelper(QCoreApplication::applicationName(), QCoreApplication::applicationVersion(),
                   countryOf(QLocale::system(), appLanguage), runningSystemName(), parent)
{
}

QString SharedHelper::runningSystemName()
{
    const QString pretty = QSysInfo::prettyProductName().trimmed();
    if (!pretty.isEmpty() && pretty != QLatin1String("Unknown"))
        return pretty;
    return (QSysInfo::kernelType() + u' ' + QSysInfo::kernelVersion()).trimmed();
}

QString SharedHelper::countryOf(const QLocale &environment, const QString &language)
{
    const QString region = regionOf(environment);
    if (!region.isEmpty() || language.trimmed().isEmpty())
        return region;
    // A bare language resolves to its usual region: "de" gives "DE" and "pt" gives "BR".
    return regionOf(QLocale(language.trimmed()));
}

// Only the name and the version have fallbacks; the country and the system text may stay empty.
SharedHelper::SharedHelper(const QString &appName, const QString &versionNumber, const QString &countryCode,
                           const QString &systemVersion, QObject *parent)
    : QObject(parent)
    , m_appName(orDefault(appName, QStringLiteral("App")))
    , m_versionNumber(orDefault(versionNumber, QStringLiteral("1.0")))
    , m_countryCode(countryCode.toUpper())
    , m_systemVersion(systemVersion.trimmed())
{
}

QString SharedHelper::threeNumbers(const QString &version)
{
    // Segments are integers, so "24.04" becomes "24.4.0"; a fourth number is dropped, and text
    // without a leading number gives "0.0.0".
    QList<int> numbers = QVersionNumber::fromString(version).segments();
    while (numbers.size() < 3)
        numbers.append(0);
    return QStringLiteral("%1.%2.%3").arg(numbers[0]).arg(numbers[1]).arg(numbers[2]);
}

QString SharedHelper::runningSystemVersion()
{
    return threeNumbers(QSysInfo::productVersion());
}

QString SharedHelper::mailSubject() const
{
    return QStringLiteral("Support | ") + m_appName;
}

QString SharedHelper::emailBody() const
{
    // The leading line breaks leave room above the footer for the user's own message.
    return QStringLiteral("\n\n\n\n----------------------------------------\nApp Version: ") + m_versionNumber
        + QStringLiteral("\nMacOS Version: ") + m_systemVersion + QStringLiteral("\nCountry: ") + m_countryCode;
}
