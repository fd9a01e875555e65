#pragma once

// The code block's language icons and its copy button icon (SVG resources).

#include <QString>
#include <QUrl>

namespace ploq::formatting {

class LanguageIcons
{
public:
    // Resource path (":/...") of the icon for a language name, matched in
    // lower case against the 13 named icons; empty when there is none.
    static QString iconPath(const QString &language);
    // The same as a "qrc:" URL for QML; empty when there is none.
    static QUrl iconUrl(const QString &language);

    static QString copyIconPath();
    static QUrl copyIconUrl();
};

} // namespace ploq::formatting
