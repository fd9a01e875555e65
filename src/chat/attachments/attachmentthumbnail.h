#pragma once

#include <QCache>
#include <QImage>
#include <QString>
#include <QUrl>
#include <QUuid>

// The process-wide cache of attachment thumbnails (64 entries, 24 MiB of
// width x height x 4), shared by the conversation list, edit-and-resend and
// the composer's file preview. Images are reduced to 160 on the longer side.
// GUI thread only.
namespace AttachmentThumbnail {
constexpr int MaxEntries = 64;
constexpr int MaxCost = 0x1800000;
constexpr int MaxSide = 160;

QCache<QString, QImage> &cache();
// `image` reduced so its longer side is 160 (unchanged when already smaller
// or when a side is empty).
QImage downscaled(const QImage &image);
QImage store(const QImage &image, const QString &key);
// Thumbnail of a file on disk, keyed by path and modification time, so a
// changed file gets a new one. Null when no image can be read from it.
QImage imageContentsOf(const QUrl &url);
QString fileKey(const QUrl &url);
// Thumbnail of a stored turn's attachment ("image" or "plant"). Null when the
// text is not base64 or not an image.
QImage messageImage(const QUuid &id, const QString &kind, const QString &base64);
QString turnKey(const QUuid &id, const QString &kind);
} // namespace AttachmentThumbnail
