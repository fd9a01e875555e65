/*
 * Checks a downloaded update archive and unpacks it. verifyArchive compares the file's size with
 * the feed's length, maps the file and lets verifySignature test the bytes against the public key.
 * extractArchive reads the archive entry by entry, refuses paths and links that leave the top
 * folder, and writes the rest below the destination. All three return an empty string on success
 * and a readable reason otherwise. Extraction does not look at the signature, so verifyArchive has
 * to come first, and a failed extraction leaves the entries written so far on disk for the caller
 * to remove.
 */
#include "archivecheck.h"

#include <QDir>
#include <QFile>
#include <archive.h>
#include <archive_entry.h>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace ploq::updates {

QString verifySignature(const uchar *data, size_t size, const QByteArray &signatureBase64,
                        const QByteArray &publicKeyPem)
{
    if (signatureBase64.isEmpty())
        return QStringLiteral("the archive is not signed");
    // The default decoding skips invalid characters; this option makes them an error, so damaged
    // text is reported as malformed and not as a mismatch.
    const auto decoded = QByteArray::fromBase64Encoding(
        signatureBase64, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    // An Ed25519 signature is 64 bytes long, which is 88 characters in padded base64.
    if (!decoded || decoded.decoded.size() != 64)
        return QStringLiteral("the archive's signature is malformed");
    // The BIO reads straight from the array's memory, so `publicKeyPem` has to outlive it. The
    // smart pointers free the OpenSSL objects on every early return.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(publicKeyPem.constData(), int(publicKeyPem.size())),
                                                  &BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr, &EVP_PKEY_free);
    // The PEM reader accepts other key types too, such as RSA, so the type is checked separately.
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_ED25519)
        return QStringLiteral("the update public key is not an Ed25519 key");
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // The digest argument stays null because Ed25519 does its own hashing; OpenSSL rejects a named
    // digest for such a key.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return QStringLiteral("the signature check could not start");
    const auto *signature = reinterpret_cast<const unsigned char *>(decoded.decoded.constData());
    // The call returns 1 for a match, 0 for a mismatch and possibly a negative value for other
    // errors. Comparing with 1 keeps an error from passing as success.
    if (EVP_DigestVerify(ctx.get(), signature, size_t(decoded.decoded.size()), data, size) != 1)
        return QStringLiteral("the archive's signature does not match");
    return {};
}

QString verifyArchive(const QString &path, qint64 expectedLength, const QByteArray &signatureBase64,
                      const QByteArray &publicKeyPem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("the downloaded archive cannot be read");
    // A negative length means the feed gave none that could be read, and that is refused like a
    // wrong one. The cheap size test runs before the whole file is read for the signature.
    if (expectedLength < 0 || file.size() != expectedLength)
        return QStringLiteral("the archive's length is %1 bytes, not the %2 the feed gives")
            .arg(file.size())
            .arg(expectedLength);
    if (signatureBase64.isEmpty())
        return QStringLiteral("the archive is not signed");
    // Zero bytes cannot be mapped, so an empty file is checked through a valid pointer with size
    // 0.
    if (file.size() == 0)
        return verifySignature(reinterpret_cast<const uchar *>(""), 0, signatureBase64, publicKeyPem);
    // Ed25519 signs the whole message at once; a mapping avoids a copy.
    uchar *bytes = file.map(0, file.size());
    if (!bytes)
        return QStringLiteral("the downloaded archive cannot be read");
    const QString error = verifySignature(bytes, size_t(file.size()), signatureBase64, publicKeyPem);
    file.unmap(bytes);
    return error;
}

namespace {
// A relative path without "." tricks: no empty, "." or ".." pieces after the
// first, not absolute. Returns the cleaned pieces, or empty when refused.
QStringList safePieces(const QString &path)
{
    // "App/./bin//run" gives App, bin, run. "App/../x" is refused even though it would stay below
    // the destination, and a path made of "." alone gives no pieces, which callers also treat as
    // refused.
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')))
        return {};
    QStringList pieces;
    for (const QString &piece : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (piece == QLatin1String(".."))
            return {};
        if (piece != QLatin1String("."))
            pieces.append(piece);
    }
    return pieces;
}

// Whether a symbolic link at `entryPieces` pointing at `target` stays within
// the top folder.
bool linkStaysInside(const QStringList &entryPieces, const QString &target)
{
    if (target.isEmpty() || target.startsWith(QLatin1Char('/')))
        return false;
    // A relative target resolves from the folder that holds the link, so the link's own name is
    // left out. For App/lib/a with the target "../bin/b" the pieces go from App, lib to App and
    // then to App, bin, b.
    QStringList resolved = entryPieces.mid(0, entryPieces.size() - 1);
    for (const QString &piece : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (piece == QLatin1String("."))
            continue;
        if (piece == QLatin1String("..")) {
            // One piece left means the walk stands at the top folder. From App/lib/a, "../../x"
            // gets there with its first step and is refused at the second, even if later pieces
            // would lead back in.
            if (resolved.size() <= 1) // would leave the top folder
                return false;
            resolved.removeLast();
        } else {
            resolved.append(piece);
        }
    }
    return !resolved.isEmpty();
}

// libarchive uses one type for readers and writers but frees them with different functions, so
// each gets its own deleter.
struct ArchiveCloser
{
    void operator()(archive *a) const { archive_read_free(a); }
};
struct WriterCloser
{
    void operator()(archive *a) const { archive_write_free(a); }
};
}

QString extractArchive(const QString &archivePath, const QString &destination, const QString &topFolder,
                       qint64 maxBytes)
{
    // Only the tar format and the xz filter are enabled, so a zip archive, for example, is not
    // recognised.
    std::unique_ptr<archive, ArchiveCloser> reader(archive_read_new());
    archive_read_support_filter_xz(reader.get());
    archive_read_support_format_tar(reader.get());
    const QByteArray nativePath = QFile::encodeName(archivePath);
    if (archive_read_open_filename(reader.get(), nativePath.constData(), 64 * 1024) != ARCHIVE_OK)
        return QStringLiteral("the archive cannot be opened: %1")
            .arg(QString::fromLocal8Bit(archive_error_string(reader.get())));

    std::unique_ptr<archive, WriterCloser> writer(archive_write_disk_new());
    // Paths are checked below and then placed under `destination`, so the
    // absolute-path flag cannot be used; the other guards stay on. No owners,
    // ACLs, extended attributes or special bits are taken from the archive.
    archive_write_disk_set_options(writer.get(),
                                   ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_SECURE_SYMLINKS
                                       | ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_NO_OVERWRITE);

    // An absolute prefix makes the result independent of the working directory: with the
    // destination /tmp/u, the entry App/bin is written to /tmp/u/App/bin.
    const QString base = QDir(destination).absolutePath() + QLatin1Char('/');
    // Two totals are held against `maxBytes`: the sizes the headers announce, which can stop an
    // entry before it is written, and the bytes that really come out, which also covers entries
    // without a size.
    qint64 declared = 0;
    qint64 written = 0;
    archive_entry *entry = nullptr;
    for (;;) {
        const int r = archive_read_next_header(reader.get(), &entry);
        if (r == ARCHIVE_EOF)
            break;
        // A warning still delivers a usable entry, so reading goes on; any other status ends the
        // extraction.
        if (r != ARCHIVE_OK && r != ARCHIVE_WARN)
            return QStringLiteral("the archive is damaged: %1")
                .arg(QString::fromLocal8Bit(archive_error_string(reader.get())));
        const char *rawPath = archive_entry_pathname(entry);
        // The name can be null when it cannot be converted; the empty path that results is refused
        // below.
        const QString path = rawPath ? QString::fromUtf8(rawPath) : QString();
        if (path.startsWith(QLatin1Char('/')))
            return QStringLiteral("the archive holds an absolute path: %1").arg(path);
        const QStringList pieces = safePieces(path);
        if (pieces.isEmpty())
            return QStringLiteral("the archive holds a path that leaves its folder: %1").arg(path);
        if (pieces.first() != topFolder)
            return QStringLiteral("the archive holds %1 outside its folder %2").arg(path, topFolder);

        const mode_t type = archive_entry_filetype(entry);
        if (type != AE_IFREG && type != AE_IFDIR && type != AE_IFLNK)
            return QStringLiteral("the archive holds a device or special file: %1").arg(path);
        // The target is checked but not rewritten, because a relative link keeps its meaning
        // wherever the top folder is placed.
        if (type == AE_IFLNK) {
            const char *target = archive_entry_symlink(entry);
            if (!target || !linkStaysInside(pieces, QString::fromUtf8(target)))
                return QStringLiteral("the archive holds a link that leaves its folder: %1").arg(path);
        }
        if (const char *hardlink = archive_entry_hardlink(entry)) {
            const QStringList linkPieces = safePieces(QString::fromUtf8(hardlink));
            if (linkPieces.isEmpty() || linkPieces.first() != topFolder)
                return QStringLiteral("the archive holds a link that leaves its folder: %1").arg(path);
            // A hard link names another entry by its path in the archive. It needs the same prefix
            // as the entries themselves; without it the name would be looked up from the working
            // directory.
            archive_entry_set_hardlink(entry, QFile::encodeName(base + linkPieces.join(QLatin1Char('/'))).constData());
        }
        if (archive_entry_size_is_set(entry)) {
            // A negative size counts as 0, so it cannot lower the total. With a limit of 100
            // bytes, entries of 60 and 50 are refused at the second header, as 110 exceeds it.
            declared += std::max<qint64>(0, archive_entry_size(entry));
            if (declared > maxBytes)
                return QStringLiteral("the archive unpacks to more than %1 MiB").arg(maxBytes >> 20);
        }
        // Write access for group and others and the setuid, setgid and sticky bits are masked out:
        // 0664 becomes 0644 and 04777 becomes 0755.
        archive_entry_set_perm(entry, archive_entry_perm(entry) & 0755);
        // Set after all path checks and built from the cleaned pieces, so what was checked is what
        // gets written.
        archive_entry_set_pathname(entry, QFile::encodeName(base + pieces.join(QLatin1Char('/'))).constData());

        // Stricter than the reading side: even a warning from the writer ends the extraction. An
        // existing file of the same name also fails here because of the no-overwrite flag.
        if (archive_write_header(writer.get(), entry) != ARCHIVE_OK)
            return QStringLiteral("an entry of the archive cannot be written: %1")
                .arg(QString::fromLocal8Bit(archive_error_string(writer.get())));
        if (type == AE_IFREG) {
            const void *block = nullptr;
            size_t size = 0;
            la_int64_t offset = 0;
            for (;;) {
                const int rb = archive_read_data_block(reader.get(), &block, &size, &offset);
                if (rb == ARCHIVE_EOF)
                    break;
                if (rb != ARCHIVE_OK)
                    return QStringLiteral("the archive is damaged: %1")
                        .arg(QString::fromLocal8Bit(archive_error_string(reader.get())));
                // Counted before the write, so the block that crosses the limit does not reach the
                // disk.
                written += qint64(size);
                if (written > maxBytes)
                    return QStringLiteral("the archive unpacks to more than %1 MiB").arg(maxBytes >> 20);
                // The offset matters for sparse files, whose blocks need not follow one another
                // directly.
                if (archive_write_data_block(writer.get(), block, size, offset) != ARCHIVE_OK)
                    return QStringLiteral("the update cannot be unpacked: %1")
                        .arg(QString::fromLocal8Bit(archive_error_string(writer.get())));
            }
        }
        if (archive_write_finish_entry(writer.get()) != ARCHIVE_OK)
            return QStringLiteral("the update cannot be unpacked: %1")
                .arg(QString::fromLocal8Bit(archive_error_string(writer.get())));
    }
    // Closing applies what the writer put off, such as the times and permissions of folders, so it
    // can still fail. It is called explicitly because the deleter would drop the error.
    if (archive_write_close(writer.get()) != ARCHIVE_OK)
        return QStringLiteral("the update cannot be unpacked: %1")
            .arg(QString::fromLocal8Bit(archive_error_string(writer.get())));
    return {};
}

} // namespace ploq::updates
