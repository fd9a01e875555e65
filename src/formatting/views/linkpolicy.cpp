/*
 * Checks a link by its scheme and address part, once when its href is made and again when it is
 * opened, and passes it to the desktop only if the check holds.
 */
#include "linkpolicy.h"

#include <QDesktopServices>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLinks, PLOQ_APP_ID ".AnswerLinks")

namespace ploq::formatting {

bool LinkPolicy::isOpenable(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    // A mailto link has no host: the address is the path, so that is what must not be empty.
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

QString LinkPolicy::openableHref(const QString &destination)
{
    const QUrl url(destination.trimmed(), QUrl::StrictMode);
    if (!isOpenable(url))
        return {};
    return QString::fromLatin1(url.toEncoded());
}

bool LinkPolicy::open(const QString &href)
{
    const QUrl url(href, QUrl::StrictMode);
    if (!isOpenable(url)) {
        qCInfo(lcLinks) << "Not opening a link of scheme" << url.scheme();
        return false;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace ploq::formatting
