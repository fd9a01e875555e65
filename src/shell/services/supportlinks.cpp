/*
 * Reads the support addresses from the settings and hands web pages and the support mail to the
 * desktop's default handlers. The address getters look the value up on each call and share one
 * helper that trims it. The mail path builds an encoded mailto URL from the helper's subject and
 * footer; if nothing takes it, the address goes to the clipboard and the alert property is raised
 * until somebody sets it back to false.
 */
#include "supportlinks.h"

#include "common/settings.h"
#include "sharedhelper.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSupportLinks, PLOQ_APP_ID ".SupportLinks")

namespace {
// Every byte outside the unreserved set becomes %XX (upper-case hex).
QByteArray encodeHeaderValue(const QString &text)
{
    // Existing "\r\n" pairs first collapse to "\n"; otherwise the second step would turn them into
    // "\r\r\n". Each break ends up as %0D%0A.
    QString crlf = text;
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    crlf.replace(u'\n', QStringLiteral("\r\n"));
    return QUrl::toPercentEncoding(crlf);
}
}

SupportLinks::SupportLinks(Settings *settings, SharedHelper *helper, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_helper(helper)
{
}

// Empty when the settings object is gone or the key has no text. Both openURL and supportMailUrl
// refuse an empty address, so callers need no check of their own.
QString SupportLinks::setting(const QString &key) const
{
    return m_settings ? m_settings->value(key).toString().trimmed() : QString();
}

QString SupportLinks::privacyPolicyURL() const
{
    return setting(Settings::PrivacyPolicyURL);
}
QString SupportLinks::termsOfServiceURL() const
{
    return setting(Settings::TermsOfServiceURL);
}
QString SupportLinks::productPageURL() const
{
    return setting(Settings::ProductPageURL);
}
QString SupportLinks::contactPageURL() const
{
    return setting(Settings::ContactPageURL);
}

QString SupportLinks::supportEmailAddress() const
{
    return setting(Settings::SupportEmailAddress);
}

// The view that shows the alert has to write false afterwards: while the value is still true,
// another failed mail emits no signal.
void SupportLinks::setNoMailProgramAlert(bool on)
{
    if (m_noMailProgramAlert == on)
        return;
    m_noMailProgramAlert = on;
    emit noMailProgramAlertChanged();
}

QUrl SupportLinks::supportMailUrl(const QString &address, const QString &subject, const QString &body)
{
    if (address.trimmed().isEmpty())
        return {};
    // The address is encoded too, so a stray '?' or '&' cannot add headers.
    const QByteArray encoded = "mailto:" + QUrl::toPercentEncoding(address.trimmed(), "@")
        + "?subject=" + encodeHeaderValue(subject) + "&body=" + encodeHeaderValue(body);
    // The bytes are percent-encoded already, so they are taken as encoded; the subject "Support |
    // App" arrives here as "Support%20%7C%20App".
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

bool SupportLinks::openURL(const QString &address) const
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    // Only pages and mail: an address from the configuration must not open
    // local files or programs.
    const QString scheme = url.scheme().toLower();
    // A web address needs a host and a mail address needs a path, so "https:" and "mailto:" alone
    // are refused.
    const bool web = (scheme == u"https" || scheme == u"http") && !url.host().isEmpty();
    const bool mail = scheme == u"mailto" && !url.path().isEmpty();
    if (!url.isValid() || !(web || mail))
        return false;
    if (!QDesktopServices::openUrl(url)) {
        qCWarning(lcSupportLinks) << "No handler opened" << url.toDisplayString();
        return false;
    }
    return true;
}

void SupportLinks::openMailComposer()
{
    if (!m_helper)
        return;
    const QUrl url
        = supportMailUrl(setting(Settings::SupportEmailAddress), m_helper->mailSubject(), m_helper->emailBody());
    // Without a support address the URL is invalid, and the call ends without touching the
    // clipboard or the alert.
    if (!url.isValid())
        return;
    if (!QDesktopServices::openUrl(url)) {
        qCWarning(lcSupportLinks) << "No mail program opened the support mail";
        // The user can still write from wherever they read mail.
        if (QClipboard *clipboard = QGuiApplication::clipboard())
            clipboard->setText(supportEmailAddress());
        setNoMailProgramAlert(true);
    }
}
