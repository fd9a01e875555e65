/*
 * Takes a file from a panel or a drop, checks it, reads it and holds it as base64 text for the
 * next request. Two kinds are kept, a file attachment (image or PDF) and a plant photo, and
 * attaching one clears the other. Panel choices are handled within the call, while drops are read
 * on a one-thread pool that hands its results back through queued calls, so the members change
 * only on this object's thread. The plant photo also has a preview copy on disk, which this object
 * creates and deletes.
 */
#include "attachments.h"

#include "common/localization.h"
#include "common/logging.h"
#include "common/paths.h"
#include "common/settings.h"
#include "filepanels.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPdfDocument>
#include <QTemporaryFile>

#include <filesystem>
#include <optional>

Q_LOGGING_CATEGORY(lcAttachments, PLOQ_APP_ID ".Attachments")

namespace {

// The three-argument arg() fills the places in one pass, so a file name that contains "%2" is
// shown as it is and not filled in.
QString describe(const QString &path, const QString &what, const QString &reason)
{
    return QStringLiteral("The file “%1” couldn’t be %2: %3").arg(QFileInfo(path).fileName(), what, reason);
}

// The file's size attribute, read before the file itself.
struct SizeAttribute
{
    QString error; // set when the attributes could not be read
    std::optional<qint64> size; // none when the file has no size (not a regular file)
};

// Has three outcomes: `error` set, `size` set, or neither when the path is no regular file.
// Callers must test them in that order. status() follows links, so a link to a regular file counts
// as one.
SizeAttribute readSizeAttribute(const QString &path)
{
    SizeAttribute result;
    const std::filesystem::path fsPath(QFile::encodeName(path).toStdString());
    std::error_code ec;
    const auto status = std::filesystem::status(fsPath, ec);
    if (ec) {
        result.error = describe(path, QStringLiteral("opened"), QString::fromLocal8Bit(ec.message().c_str()));
        return result;
    }
    if (!std::filesystem::is_regular_file(status))
        return result;
    const auto size = std::filesystem::file_size(fsPath, ec);
    if (ec) {
        result.error = describe(path, QStringLiteral("opened"), QString::fromLocal8Bit(ec.message().c_str()));
        return result;
    }
    result.size = qint64(size);
    return result;
}

// The whole file, or the error's description.
std::optional<QByteArray> readWholeFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = describe(path, QStringLiteral("read"), file.errorString());
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    // readAll cannot report a failure itself and may return only part of the file, so the error
    // state is checked before the bytes are used.
    if (file.error() != QFileDevice::NoError) {
        *error = describe(path, QStringLiteral("read"), file.errorString());
        return std::nullopt;
    }
    return bytes;
}

// The PDF is loaded without a password, so a protected one answers with IncorrectPassword.
bool isLockedPdf(const QString &path)
{
    QPdfDocument document;
    // A PDF that cannot be opened at all is attached as an ordinary file.
    return document.load(path) == QPdfDocument::Error::IncorrectPassword;
}

QString base64(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// Takes the part after the last dot of the address: "Scan.PDF" gives "pdf" and "a.tar.gz" gives
// "gz".
QString lowerSuffix(const QUrl &url)
{
    return QFileInfo(url.path()).suffix().toLower();
}

} // namespace

Attachments::Attachments(FilePanels *panels, const Settings *settings, QObject *parent)
    : QObject(parent)
    , m_panels(panels)
    , m_settings(settings)
{
    m_invalidTypeTimer.setSingleShot(true);
    m_invalidTypeTimer.setInterval(InvalidTypeHintMs);
    // Takes the hint down when its time is up; the test avoids a signal when it is already down.
    connect(&m_invalidTypeTimer, &QTimer::timeout, this, [this] {
        if (m_invalidType) {
            m_invalidType = false;
            emit invalidPlantImageTypeErrorChanged();
        }
    });
    // One dropped file at a time, so that the last drop wins.
    m_dropReaders.setMaxThreadCount(1);
}

Attachments::~Attachments()
{
    // Drop readers post back to this object.
    m_dropReaders.waitForDone();
    // The readers have ended by now, and calls they queued are discarded with this QObject, so no
    // later photo can create another preview file.
    removePreviewFile();
}

// The comparison is strict, so a file of exactly the limit passes. The division is done in
// floating point: 5242880 bytes count as 5.0, and one byte more counts as slightly above that.
bool Attachments::isTooLarge(qint64 bytes)
{
    return double(bytes) * (1.0 / 1048576.0) > SizeLimitMiB;
}

// Goes by the name alone; the contents are not looked at.
bool Attachments::countsAsPdf(const QUrl &url)
{
    return lowerSuffix(url) == QLatin1String("pdf");
}

QString Attachments::plantQuestion(const QString &language)
{
    return ploq::localized(PlantQuestionKey, language);
}

void Attachments::setDidSelectImage(bool on)
{
    // Like the other setters, this one signals only a real change, so a view that writes the same
    // value back sets off nothing further.
    if (m_didSelectImage == on)
        return;
    m_didSelectImage = on;
    emit didSelectImageChanged();
}

void Attachments::setFileErrorAlert(bool on)
{
    if (m_fileErrorAlert == on)
        return;
    m_fileErrorAlert = on;
    emit fileErrorAlertChanged();
}

void Attachments::setProtectedPDFAlert(bool on)
{
    if (m_protectedPdfAlert == on)
        return;
    m_protectedPdfAlert = on;
    emit protectedPDFAlertChanged();
}

void Attachments::setSelectedFileURL(const QUrl &url)
{
    if (m_fileUrl == url)
        return;
    m_fileUrl = url;
    emit selectedFileURLChanged();
}

void Attachments::setSelectedImageBase64(const QString &text)
{
    // QString treats a null and an empty text as equal, so nullness is compared separately.
    // Without that, a change between "no attachment" and "empty text" would be dropped without a
    // signal. The two other base64 setters do the same.
    if (m_imageBase64 == text && m_imageBase64.isNull() == text.isNull())
        return;
    m_imageBase64 = text;
    emit selectedImageBase64Changed();
}

void Attachments::setSelectedFileBase64(const QString &text)
{
    if (m_fileBase64 == text && m_fileBase64.isNull() == text.isNull())
        return;
    m_fileBase64 = text;
    emit selectedFileBase64Changed();
}

void Attachments::setSelectedPlantFileURL(const QUrl &url)
{
    if (m_plantUrl == url)
        return;
    m_plantUrl = url;
    emit selectedPlantFileURLChanged();
}

void Attachments::setSelectedPlantImageBase64(const QString &text)
{
    if (m_plantBase64 == text && m_plantBase64.isNull() == text.isNull())
        return;
    m_plantBase64 = text;
    emit selectedPlantImageBase64Changed();
}

// Attaches an image or PDF chosen in the panel. `completion` runs after a cancel, after the alerts
// for size and for a locked PDF, and after success; the other early returns skip it, so a caller
// cannot count on it being called.
void Attachments::openFinderPanel(const std::function<void()> &completion)
{
    // An empty std::function throws when called, so the check lets callers pass none. The
    // reference capture is fine because `done` is used only during this call.
    auto done = [&completion] {
        if (completion)
            completion();
    };

    const FilePanels::Choice choice = m_panels->openFile(FilePanels::Kind::PngOrPdf);
    if (!choice.confirmed) {
        done();
        return;
    }
    const QUrl url = choice.url;
    if (url.isEmpty() || !url.isLocalFile())
        return;
    const QString path = url.toLocalFile();

    // The attributes are read first so that an oversized file is turned away before its contents
    // are loaded into memory.
    const SizeAttribute attribute = readSizeAttribute(path);
    if (!attribute.error.isEmpty()) {
        ploq::consoleLine(QStringLiteral("Error ") + attribute.error);
        setFileErrorAlert(true);
        return;
    }
    if (!attribute.size)
        return;
    if (isTooLarge(*attribute.size)) {
        setFileErrorAlert(true);
        done();
        return;
    }
    const bool pdf = countsAsPdf(url);
    if (pdf && isLockedPdf(path)) {
        setProtectedPDFAlert(true);
        done();
        return;
    }

    // The address is set only once the contents are in hand, so that a failed
    // read never leaves an attachment without data.
    QString error;
    const std::optional<QByteArray> bytes = readWholeFile(path, &error);
    if (!bytes) {
        ploq::consoleLine(QStringLiteral("Error ") + error);
        setFileErrorAlert(true);
        return;
    }
    setSelectedFileURL(url);
    const QString text = base64(*bytes);
    // Keeps one attachment at a time: the plant photo goes, and below one base64 text is set while
    // the other is made null. Whatever is not named *.pdf is stored as an image.
    clearPlantAttachment();
    if (pdf) {
        setSelectedFileBase64(text);
        setSelectedImageBase64(QString());
    } else {
        setSelectedImageBase64(text);
        setSelectedFileBase64(QString());
    }
    done();
}

void Attachments::openFinderPanelForPlants()
{
    const FilePanels::Choice choice = m_panels->openFile(FilePanels::Kind::Png);
    if (!choice.confirmed || choice.url.isEmpty() || !choice.url.isLocalFile())
        return;
    const QUrl url = choice.url;
    const QString path = url.toLocalFile();

    const SizeAttribute attribute = readSizeAttribute(path);
    if (!attribute.error.isEmpty()) {
        ploq::consoleLine(QStringLiteral("Error ") + attribute.error);
        setFileErrorAlert(true);
        return;
    }
    if (!attribute.size)
        return;
    if (isTooLarge(*attribute.size)) {
        setFileErrorAlert(true);
        return;
    }

    QString error;
    const std::optional<QByteArray> bytes = readWholeFile(path, &error);
    if (!bytes) {
        ploq::consoleLine(QStringLiteral("Error ") + error);
        setFileErrorAlert(true);
        return;
    }
    // Decodes the bytes already read instead of opening the file again, so the picture and the
    // base64 text come from the same contents.
    QImage image;
    image.loadFromData(*bytes);
    if (image.isNull()) {
        // Not a photo after all: attaching only its address would send a plant
        // analysis with no photo. Treated like an unreadable file.
        qCInfo(lcAttachments) << "plant photo could not be decoded:" << path;
        setFileErrorAlert(true);
        return;
    }
    attachPlantPhoto(url, *bytes, image);
}

// Shared end of the panel and drop paths; it must run on this object's thread because it changes
// members and emits signals. plantPhotoAttached comes after the photo's own setters, so a slot
// finds the address, text and preview in place. Without settings the question is asked for in
// "en".
void Attachments::attachPlantPhoto(const QUrl &url, const QByteArray &bytes, const QImage &image)
{
    setSelectedPlantFileURL(url);
    setSelectedPlantImageBase64(base64(bytes));
    setDroppedImage(image, bytes);
    setDidSelectImage(true);
    emit plantPhotoAttached(plantQuestion(m_settings ? m_settings->selectedLanguage() : QStringLiteral("en")));
    clearFileAttachment();
}

// Starts a reader for the first local file and ignores the rest: for a web address, a.png and
// b.png, only a.png is read. True means that a reader was started, not that the photo was
// accepted, since the checks run later.
bool Attachments::handleOnDrop(const QList<QUrl> &urls)
{
    for (const QUrl &url : urls) {
        if (!url.isLocalFile())
            continue;
        // From here the code runs on the pool thread. It captures the address by value, because
        // the list may be gone by then, and reaches the object's state only through queued calls.
        m_dropReaders.start([this, url] {
            auto refuse = [this] {
                QMetaObject::invokeMethod(
                    this, [this] { showInvalidPlantImageTypeError(); }, Qt::QueuedConnection);
            };
            if (lowerSuffix(url) != QLatin1String("png")) {
                refuse();
                return;
            }
            // Posted before the slow checks, so a hint left by an earlier drop goes at once.
            // Queued calls run in the order posted, so a refusal further down can still raise the
            // hint again.
            QMetaObject::invokeMethod(
                this, [this] { resetInvalidPlantImageTypeError(); }, Qt::QueuedConnection);

            const QString path = url.toLocalFile();
            const SizeAttribute attribute = readSizeAttribute(path);
            // A broken link, a folder, a pipe or a device named *.png is
            // refused with the error line; a pipe would block the reader.
            if (!attribute.error.isEmpty()) {
                ploq::consoleLine(QStringLiteral("Error checking dropped file size: ") + attribute.error);
                refuse();
                return;
            }
            if (!attribute.size) {
                refuse();
                return;
            }
            // An oversized drop only writes a console line and raises no hint; 12582912 bytes are
            // printed as 12.00.
            if (isTooLarge(*attribute.size)) {
                ploq::consoleLine(QStringLiteral("Dropped file exceeds 10 MB limit (")
                                  + QString::asprintf("%.2f", double(*attribute.size) / 1048576.0)
                                  + QStringLiteral(" MB)."));
                return;
            }
            QImageReader reader(path);
            const QImage image = reader.read();
            if (image.isNull()) {
                // A file that cannot be opened is refused aloud; one that is
                // not a picture is ignored.
                if (reader.error() == QImageReader::FileNotFoundError || reader.error() == QImageReader::DeviceError)
                    refuse();
                return;
            }
            QString error;
            // The file's own bytes are read besides the decoded picture, because they are what
            // gets sent and copied for the preview.
            const std::optional<QByteArray> bytes = readWholeFile(path, &error);
            if (!bytes) {
                ploq::consoleLine(QStringLiteral("Error checking dropped file size: ") + error);
                refuse();
                return;
            }
            const QByteArray data = *bytes;
            // The bytes and the image are captured by value; both types share their data
            // implicitly, so this copies no pixels.
            QMetaObject::invokeMethod(
                this, [this, url, data, image] { attachPlantPhoto(url, data, image); }, Qt::QueuedConnection);
        });
        return true;
    }
    return false;
}

void Attachments::waitForDrops()
{
    // Waits for the readers only. Their results are queued calls, so the attachment appears once
    // this object's event loop has run them.
    m_dropReaders.waitForDone();
}

void Attachments::showInvalidPlantImageTypeError()
{
    // Stopping and starting again gives a repeated refusal the full display time, while the signal
    // is sent only when the hint first appears.
    m_invalidTypeTimer.stop();
    if (!m_invalidType) {
        m_invalidType = true;
        emit invalidPlantImageTypeErrorChanged();
    }
    m_invalidTypeTimer.start();
}

void Attachments::resetInvalidPlantImageTypeError()
{
    // The timer is stopped too, or it would stay running for a hint that is no longer shown.
    m_invalidTypeTimer.stop();
    if (m_invalidType) {
        m_invalidType = false;
        emit invalidPlantImageTypeErrorChanged();
    }
}

void Attachments::clearFileAttachment()
{
    setSelectedFileURL(QUrl());
    setSelectedImageBase64(QString());
    setSelectedFileBase64(QString());
}

void Attachments::clearPlantAttachment()
{
    setSelectedPlantFileURL(QUrl());
    setSelectedPlantImageBase64(QString());
    // A null image also deletes the preview file and clears its address.
    setDroppedImage(QImage(), QByteArray());
}

void Attachments::clearAttachments()
{
    clearFileAttachment();
    clearPlantAttachment();
}

void Attachments::setDroppedImage(const QImage &image, const QByteArray &pngBytes)
{
    // Clearing when nothing is held must stay silent. A null image while one is held passes on and
    // clears it.
    if (image.isNull() && m_droppedImage.isNull())
        return;
    // The old copy goes before the new one is written. If writing then fails, the preview address
    // stays empty, but the image is still held and the change is still signalled.
    removePreviewFile();
    m_droppedImage = image;
    if (!image.isNull() && !pngBytes.isEmpty()) {
        // A new name per photo: image views cache by address.
        QTemporaryFile file(ploq::privateTempDir() + QStringLiteral("/plant-XXXXXX.png"));
        // Otherwise QTemporaryFile would delete the file at the end of this block, before a view
        // could load it. From here on removePreviewFile is responsible for deleting it.
        file.setAutoRemove(false);
        // A short write, for example on a full disk, counts as a failure, and the partial file is
        // removed below.
        if (file.open() && file.write(pngBytes) == pngBytes.size()) {
            m_previewPath = file.fileName();
            m_previewUrl = QUrl::fromLocalFile(m_previewPath);
        } else {
            qCWarning(lcAttachments) << "preview copy failed:" << file.errorString();
            if (!file.fileName().isEmpty())
                QFile::remove(file.fileName());
        }
    }
    emit droppedImageChanged();
}

void Attachments::removePreviewFile()
{
    // An empty path means that no copy exists, so repeated calls do no harm.
    if (!m_previewPath.isEmpty())
        QFile::remove(m_previewPath);
    m_previewPath.clear();
    m_previewUrl.clear();
}
