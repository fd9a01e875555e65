#pragma once

#include <QUrl>
#include <QVariant>

namespace ploq::updates {

// The update feed's address from the remote "ForceUpdate" section: the
// "AppcastURL" text trimmed, when it parses and its scheme is exactly "https"
// (or "http" to a loopback host); any other value gives `builtIn`.
QUrl appcastURL(const QVariantMap &forceUpdateSection, const QUrl &builtIn);

// Whether an address may be fetched for updates: https, or plain http only to
// this machine (the test stand-in).
bool isAllowedUpdateAddress(const QUrl &url);

} // namespace ploq::updates
