#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class Settings;
class SharedHelper;

// Opening web pages and the support mail with the system's default handlers.
// The addresses are deployment settings.
class SupportLinks : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application provides the support links")
    Q_PROPERTY(QString privacyPolicyURL READ privacyPolicyURL CONSTANT FINAL)
    Q_PROPERTY(QString termsOfServiceURL READ termsOfServiceURL CONSTANT FINAL)
    Q_PROPERTY(QString productPageURL READ productPageURL CONSTANT FINAL)
    Q_PROPERTY(QString contactPageURL READ contactPageURL CONSTANT FINAL)
    Q_PROPERTY(QString supportEmailAddress READ supportEmailAddress CONSTANT FINAL)
    // No program took the support mail; its address is on the clipboard.
    Q_PROPERTY(bool noMailProgramAlert READ noMailProgramAlert WRITE setNoMailProgramAlert NOTIFY
                   noMailProgramAlertChanged FINAL)

public:
    SupportLinks(Settings *settings, SharedHelper *helper, QObject *parent = nullptr);

    QString privacyPolicyURL() const;
    QString termsOfServiceURL() const;
    QString productPageURL() const;
    QString contactPageURL() const;
    QString supportEmailAddress() const;
    bool noMailProgramAlert() const { return m_noMailProgramAlert; }
    void setNoMailProgramAlert(bool on);

    // Opens a web or mail address; anything else, or text that is no address,
    // is ignored. Returns whether it was handed to the system.
    Q_INVOKABLE bool openURL(const QString &address) const;
    // A new mail to the support address with the subject and system details.
    // Without a mail program the address goes to the clipboard and the
    // alert rises.
    Q_INVOKABLE void openMailComposer();

    // "mailto:<address>?subject=...&body=..." with RFC 6068 encoding; an
    // invalid URL when the address is empty.
    static QUrl supportMailUrl(const QString &address, const QString &subject, const QString &body);

signals:
    void noMailProgramAlertChanged();

private:
    QString setting(const QString &key) const;

    QPointer<Settings> m_settings;
    QPointer<SharedHelper> m_helper;
    bool m_noMailProgramAlert = false;
};
