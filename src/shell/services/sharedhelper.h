#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The version, system and country texts of the support mail, and the app's
// name. The country is the locale's region at creation time.
class SharedHelper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application provides the shared helper")
    Q_PROPERTY(QString versionNumber READ versionNumber CONSTANT)
    Q_PROPERTY(QString countryCode READ countryCode CONSTANT)
    Q_PROPERTY(QString appName READ appName CONSTANT)

public:
    // From the application's name and version and the system locale.
    explicit SharedHelper(QObject *parent = nullptr);
    SharedHelper(const QString &appName, const QString &versionNumber, const QString &countryCode,
                 const QString &systemVersion, QObject *parent = nullptr);

    // "1.0" when the application has no version.
    QString versionNumber() const { return m_versionNumber; }
    // Upper case; empty when the locale has no region.
    QString countryCode() const { return m_countryCode; }
    // "App" when the application has no name.
    QString appName() const { return m_appName; }
    // The operating system's version as three numbers ("12.0.0").
    QString macOSVersion() const { return m_systemVersion; }

    // The support mail's footer.
    QString emailBody() const;
    QString mailSubject() const;

    // The running system's version padded to three numbers; "0.0.0" when unknown.
    static QString runningSystemVersion();
    static QString threeNumbers(const QString &version);

private:
    QString m_appName;
    QString m_versionNumber;
    QString m_countryCode;
    QString m_systemVersion;
};
