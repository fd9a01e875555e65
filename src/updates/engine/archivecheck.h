#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>

namespace ploq::updates {

// Checks a downloaded archive before anything is unpacked: its size must be
// `expectedLength` and `signatureBase64` must be a valid Ed25519 signature of
// its exact bytes for `publicKeyPem`. Returns an empty text when both hold,
// else why not. Safe to call off the GUI thread.
QString verifyArchive(const QString &path, qint64 expectedLength, const QByteArray &signatureBase64,
                      const QByteArray &publicKeyPem);

// Verifies `data` against a signature; the core of verifyArchive.
QString verifySignature(const uchar *data, size_t size, const QByteArray &signatureBase64,
                        const QByteArray &publicKeyPem);

inline constexpr qint64 MaxUnpackedBytes = qint64(1) << 30; // 1 GiB

// Unpacks a .tar.xz into `destination` (an existing private folder). Every
// entry must lie in the one top folder `topFolder`; absolute paths, ".."
// pieces, links that leave the folder, device files, FIFOs and sockets, and
// more than `maxBytes` of content are refused. Returns an empty text on
// success, else the reason; on a refusal the caller removes `destination`.
QString extractArchive(const QString &archivePath, const QString &destination, const QString &topFolder,
                       qint64 maxBytes = MaxUnpackedBytes);

} // namespace ploq::updates
