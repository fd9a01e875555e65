/*
 * Writes a stored attachment to a file of its own and hands that file to the desktop's default
 * viewer. Both open calls go through writeAttachment(), which decodes the data, reduces the stored
 * name to a plain file name and returns the full path, or an empty string on failure. The files
 * are left in place, since the viewer may read them after the call has returned.
 */
#include "attachmentopener.h"

#include "common/logging.h"
#include "common/paths.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QUuid>

QString AttachmentOpener::safeFileName(const QString &storedName, const QString &fallback)
{
    // Both separators are cut on every platform: "a/b\c.png" first becomes "b\c.png" and then
    // "c.png". A name ending in a separator leaves nothing and gets the fallback.
    QString name = storedName.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    name.remove(QChar(0));
    // The dot names would point to a folder instead of a file in it.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return fallback;
    return name;
}

QString AttachmentOpener::writeAttachment(const QString &base64, const QString &storedName, const QString &fallbackName,
                                          const QString &failurePrefix)
{
    // Decoding is strict: one illegal character returns an empty path without a log line, instead
    // of writing a damaged file.
    const auto data = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!data)
        return QString();
    const QString name = safeFileName(storedName, fallbackName);
    // One fresh folder per open keeps the user's file name on the window the
    // viewer opens, and never reuses a file.
    const QDir root(ploq::privateTempDir());
    const QString folderName = QStringLiteral("open-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // mkdir creates just this one level, so the root must already exist.
    if (!root.exists() || !root.mkdir(folderName)) {
        ploq::consoleLine(failurePrefix + QStringLiteral("cannot create a folder in ") + root.path());
        return QString();
    }
    const QString path = root.filePath(folderName + QLatin1Char('/') + name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        ploq::consoleLine(failurePrefix + file.errorString());
        return QString();
    }
    // The permissions are narrowed before the first byte of the attachment is written.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The write is buffered, so a full disk may show up only in flush(). The error is logged
    // before remove(), which deletes the partial file.
    if (file.write(*data) != (*data).size() || !file.flush()) {
        ploq::consoleLine(failurePrefix + file.errorString());
        file.remove();
        return QString();
    }
    file.close();
    return QFileInfo(path).absoluteFilePath();
}

bool AttachmentOpener::openImage(const QString &base64, const QString &fileName)
{
    const QString path = writeAttachment(base64, fileName, QStringLiteral("image.png"),
                                         QStringLiteral("Failed to write image to disk: "));
    return !path.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool AttachmentOpener::openPdf(const QString &base64, const QString &fileName)
{
    // A PDF without a name is refused before anything is written, whereas an image gets a
    // fallback. The fallback here serves names such as "docs/", which are not empty but reduce to
    // nothing.
    if (fileName.isEmpty())
        return false;
    const QString path = writeAttachment(base64, fileName, QStringLiteral("document.pdf"),
                                         QStringLiteral("Failed to write PDF to disk: "));
    return !path.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
