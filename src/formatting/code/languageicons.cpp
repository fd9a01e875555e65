/*
 * Looks up a language's SVG path in a table that is built on the first call and shared afterwards,
 * and turns resource paths into URLs.
 */
#include "languageicons.h"

#include <QHash>

namespace ploq::formatting {

namespace {

const QString kFolder = QStringLiteral(":/ploq/formatting/icons/");

const QHash<QString, QString> &icons()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        for (const char *name : {"angular", "css", "html", "http", "javascript", "json", "node", "npm", "rails",
                                 "react", "typescript", "vue", "yaml"}) {
            const QString key = QString::fromLatin1(name);
            t.insert(key, kFolder + key + QStringLiteral(".svg"));
        }
        return t;
    }();
    return table;
}

QUrl qrcUrl(const QString &path)
{
    // The path already starts with ":/", so ":/a.svg" becomes "qrc:/a.svg". An empty path has to
    // stay an empty URL, since the prefix alone would make a non-empty one.
    return path.isEmpty() ? QUrl() : QUrl(QStringLiteral("qrc") + path);
}

} // namespace

QString LanguageIcons::iconPath(const QString &language)
{
    return icons().value(language.toLower());
}

QUrl LanguageIcons::iconUrl(const QString &language)
{
    return qrcUrl(iconPath(language));
}

QString LanguageIcons::copyIconPath()
{
    return kFolder + QStringLiteral("copyIcon.svg");
}

QUrl LanguageIcons::copyIconUrl()
{
    return qrcUrl(copyIconPath());
}

} // namespace ploq::formatting
