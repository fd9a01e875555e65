#pragma once

// Which links of an answer may be opened: web pages and mail addresses only.
// Anything else (file:, javascript:, data:, custom schemes, relative paths)
// opens nothing and is shown as plain text.

#include <QString>
#include <QUrl>

namespace ploq::formatting {

class LinkPolicy
{
public:
    static bool isOpenable(const QUrl &url);
    // The destination as an encoded href when it may be opened, else empty.
    static QString openableHref(const QString &destination);
    // Opens the link with the desktop's handler when it may be opened.
    static bool open(const QString &href);
};

} // namespace ploq::formatting
