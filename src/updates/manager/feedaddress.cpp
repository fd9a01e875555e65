#include "feedaddress.h"

#include <QHostAddress>

namespace ploq::updates {

bool isAllowedUpdateAddress(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    if (url.host() == QLatin1String("localhost"))
        return true;
    const QHostAddress host(url.host());
    return !host.isNull() && host.isLoopback();
}

QUrl appcastURL(const QVariantMap &forceUpdateSection, const QUrl &builtIn)
{
    const QVariant value = forceUpdateSection.value(QStringLiteral("AppcastURL"));
    if (value.typeId() != QMetaType::QString)
        return builtIn;
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return builtIn;
    const QUrl url(text, QUrl::StrictMode);
    // Case-sensitive on purpose: "HTTPS://" is not taken. Plain http leaves the
    // feed open to tampering on the way, so only loopback may use it.
    const QString scheme = text.section(QLatin1Char(':'), 0, 0);
    if (scheme != url.scheme() || !isAllowedUpdateAddress(url))
        return builtIn;
    return url;
}

} // namespace ploq::updates
