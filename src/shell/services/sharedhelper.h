#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The version, system and country texts of the support mail, and the app's
// name. The country is the environment locale's region at creation time, else
// the region of the app's language.
class SharedHelper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application provides the shared helper")
    Q_PROPERTY(QString versionNumber READ versionNumber CONSTANT FINAL)
    Q_PROPERTY(QString countryCode READ countryCode CONSTANT FINAL)
    Q_PROPERTY(QString appName READ appName CONSTANT FINAL)

public:
    // From the application's name and version, the running system and the
    // environment's locale (`appLanguage`'s region when it names none).
    explicit SharedHelper(const QString &appLanguage = QString(), QObject *parent = nullptr);
    SharedHelper(const QString &appName, const QString &versionNumber, const QString &countryCode,
                 const QString &systemVersion, QObject *parent = nullptr);

    // "1.0" when the application has no version.
    QString versionNumber() const { return m_versionNumber; }
    // Upper case; empty when the locale has no region.
    QString countryCode() const { return m_countryCode; }
    // "App" when the application has no name.
    QString appName() const { return m_appName; }
    // The operating system's name and version ("Debian GNU/Linux 12 (bookworm)").
    QString macOSVersion() const { return m_systemVersion; }

    // The support mail's footer.
    QString emailBody() const;
    QString mailSubject() const;

    // The running system's version padded to three numbers; "0.0.0" when unknown.
    static QString runningSystemVersion();
    static QString threeNumbers(const QString &version);
    // The running system's name and version as the system gives it.
    static QString runningSystemName();
    // The region of `environment`, else of `language`'s usual locale; upper
    // case, empty when neither names one.
    static QString countryOf(const QLocale &environment, const QString &language);

private:
    QString m_appName;
    QString m_versionNumber;
    QString m_countryCode;
    QString m_systemVersion;
};
