#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

namespace ploq::updates {

// One release of the feed.
struct AppcastItem
{
    QString version;
    QString displayVersion;
    bool informationOnly = false;
    QUrl url; // the archive
    qint64 length = -1; // bytes; -1 when missing or unreadable
    QByteArray signature; // Ed25519 over the archive's bytes; empty when missing
};

struct Appcast
{
    QList<AppcastItem> items;
    QString error; // set when the feed could not be read

    // The newest item strictly above `runningVersion`, or none.
    std::optional<AppcastItem> newestAbove(const QString &runningVersion) const;
};

// Reads an RSS appcast with the "https://ploq.app/xml/appcast-1" elements.
Appcast parseAppcast(const QByteArray &xml);

inline constexpr char AppcastNamespace[] = "https://ploq.app/xml/appcast-1";

} // namespace ploq::updates
