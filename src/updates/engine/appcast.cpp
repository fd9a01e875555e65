/*
 * Turns the XML of an update feed into a list of releases and picks the newest one above a given
 * version. parseAppcast searches the document for items and lets readItem consume each up to its
 * end tag, so the outer loop carries on behind it. Version comparisons are left to
 * AppUpdateManager.
 */
#include "appcast.h"

#include "updates/manager/appupdatemanager.h"

#include <QXmlStreamReader>

namespace ploq::updates {

namespace {
AppcastItem readItem(QXmlStreamReader &xml)
{
    AppcastItem item;
    const QString ns = QString::fromLatin1(AppcastNamespace);
    // Each branch must consume its whole element; otherwise the child's end tag would end this
    // loop early and the rest of the item would be lost.
    while (xml.readNextStartElement()) {
        const bool ours = xml.namespaceUri() == ns;
        if (ours && xml.name() == QLatin1String("version")) {
            // A child element inside the version is a reader error, which fails the whole feed.
            item.version = xml.readElementText().trimmed();
        } else if (ours && xml.name() == QLatin1String("displayVersion")) {
            item.displayVersion = xml.readElementText().trimmed();
        } else if (ours && xml.name() == QLatin1String("informationOnly")) {
            // Presence alone counts: the element's text is skipped, even if it says "false".
            item.informationOnly = true;
            xml.skipCurrentElement();
        } else if (xml.namespaceUri().isEmpty() && xml.name() == QLatin1String("enclosure")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            item.url = QUrl(attributes.value(QLatin1String("url")).toString().trimmed(), QUrl::StrictMode);
            bool ok = false;
            const qint64 length = attributes.value(QLatin1String("length")).toLongLong(&ok);
            // A failed conversion yields 0, so `ok` separates it from a real zero length.
            // verifyArchive refuses -1.
            item.length = ok && length >= 0 ? length : -1;
            item.signature = attributes.value(ns, QLatin1String("edSignature")).toLatin1().trimmed();
            xml.skipCurrentElement();
        } else {
            xml.skipCurrentElement();
        }
    }
    if (item.displayVersion.isEmpty())
        item.displayVersion = item.version;
    return item;
}
}

Appcast parseAppcast(const QByteArray &data)
{
    Appcast feed;
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("item") && xml.namespaceUri().isEmpty()) {
            AppcastItem item = readItem(xml);
            // An item without a version cannot be compared, so it is dropped without an error.
            if (!item.version.isEmpty())
                feed.items.append(item);
        }
    }
    if (xml.hasError()) {
        // The error may come after complete items; they are discarded so that a truncated feed
        // offers no update.
        feed.items.clear();
        feed.error = QStringLiteral("The update feed could not be read (line %1: %2).")
                         .arg(xml.lineNumber())
                         .arg(xml.errorString());
    }
    return feed;
}

std::optional<AppcastItem> Appcast::newestAbove(const QString &runningVersion) const
{
    std::optional<AppcastItem> best;
    for (const AppcastItem &item : items) {
        if (!AppUpdateManager::isVersion(item.version, runningVersion))
            continue;
        // Running 1.2 with items 1.3, 1.5 and 1.4, `best` goes from 1.3 to 1.5 and stays there.
        if (!best || AppUpdateManager::isVersion(item.version, best->version))
            best = item;
    }
    return best;
}

} // namespace ploq::updates
