/*
 * Holds one optional record and derives the screen's texts, sizes and picture from it on request.
 * The record comes from a view model's pending result, from a stored session or from setRecord(),
 * and the latest one replaces the others. A session's details appear first and its picture is
 * added when the worker has decoded it. Nearly all state is announced through recordChanged(), so
 * bindings re-read everything together. The viewer and save actions encode the current picture to
 * PNG again and reach the desktop through two replaceable functions.
 */
#include "generatedimagepresenter.h"

#include "common/logging.h"
#include "common/paths.h"
#include "imagegen/catalogue/stylecatalogue.h"
#include "imagegen/store/imagecodec.h"
#include "imagegen/store/imagesessions.h"
#include "imagegen/viewmodel/aiimagenerationviewmodel.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

Q_LOGGING_CATEGORY(lcImageScreen, PLOQ_APP_ID ".GeneratedImage")

namespace {
// Returns a reference to one function shared by all presenters, so setSavePanel() replaces it for
// the whole process. The default runs a modal dialog and returns an empty path when it is
// dismissed.
GeneratedImagePresenter::SavePanel &savePanel()
{
    static GeneratedImagePresenter::SavePanel panel = [](const QString &title, const QString &name) {
        QFileDialog dialog;
        dialog.setWindowTitle(title);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters({QStringLiteral("PNG (*.png)")});
        dialog.setDefaultSuffix(QStringLiteral("png"));
        dialog.selectFile(name);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().first();
    };
    return panel;
}

GeneratedImagePresenter::Opener &opener()
{
    static GeneratedImagePresenter::Opener open
        = [](const QString &path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    return open;
}

// The file manager shows the file selected; without one, its folder opens.
void revealInFolder(const QString &path)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList {QUrl::fromLocalFile(path).toString()} << QString();
    // Blocks the caller for up to three seconds. An error reply or a timeout leads to opening the
    // folder instead.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 3000);
    if (reply.type() != QDBusMessage::ReplyMessage)
        opener()(QFileInfo(path).absolutePath());
}
}

GeneratedImagePresenter::GeneratedImagePresenter(QObject *parent)
    : QObject(parent)
{
    connect(&m_decoding, &QFutureWatcher<QImage>::finished, this, [this] {
        // The session may have been cleared or destroyed while its picture was being decoded;
        // there is then no record to complete.
        if (!m_session || !m_record)
            return;
        const QImage image = m_decoding.result();
        // A null picture means the decode failed: the record keeps what it had and imageFailed()
        // turns true.
        if (!image.isNull())
            m_record->uiImage = image;
        m_imageFailed = image.isNull();
        emit recordChanged();
    });
}

GeneratedImagePresenter::~GeneratedImagePresenter()
{
    // Preview files live as long as the screen that made them.
    for (const QString &file : std::as_const(m_previewFiles))
        QFile::remove(file);
}

void GeneratedImagePresenter::setSavePanel(SavePanel panel)
{
    savePanel() = std::move(panel);
}

void GeneratedImagePresenter::setOpener(Opener open)
{
    opener() = std::move(open);
}

void GeneratedImagePresenter::setPendingFrom(AIImagenerationViewModel *vm)
{
    if (vm == m_pendingFrom)
        return;
    disconnect(m_pendingConnection);
    m_pendingFrom = vm;
    if (vm)
        m_pendingConnection = connect(vm, &AIImagenerationViewModel::pendingResultChanged, this,
                                      &GeneratedImagePresenter::refreshPending);
    // The signal covers later changes only, so the result already present is fetched here.
    refreshPending();
}

void GeneratedImagePresenter::refreshPending()
{
    // When the view model is cleared or gone, the last record stays on show.
    if (!m_pendingFrom)
        return;
    m_record = m_pendingFrom->pendingResult();
    emit recordChanged();
}

void GeneratedImagePresenter::setSession(ChatSession *session)
{
    if (session == m_session)
        return;
    m_session = session;
    // A decode already running cannot be stopped. Setting the next future below detaches the
    // watcher from the old one, so an earlier session's picture does not land in the new record.
    m_decoding.cancel();
    m_imageFailed = false;
    if (!session || !session->isUsable()) {
        m_record.reset();
        emit recordChanged();
        return;
    }
    // The details at once; the picture once it is decoded.
    m_record = imagesessions::generatedImage(session, QImage());
    emit recordChanged();
    // Read here, on the object's own thread: the worker receives just the bytes and never touches
    // the session. Missing data takes the same path as an empty array.
    const QByteArray data = session->imageData().value_or(QByteArray());
    m_decoding.setFuture(QtConcurrent::run(imagecodec::decode, data));
}

void GeneratedImagePresenter::setRecord(const std::optional<GeneratedImage> &record)
{
    m_record = record;
    emit recordChanged();
}

void GeneratedImagePresenter::setLanguage(const QString &code)
{
    if (code == m_language)
        return;
    m_language = code;
    emit recordChanged();
}

QString GeneratedImagePresenter::styleName() const
{
    const QString name = m_record ? m_record->style.name.trimmed() : QString();
    return name.isEmpty() ? imagegen::NoneStyleName : name;
}

QUrl GeneratedImagePresenter::styleThumbnail() const
{
    // Built from styleName(), so a blank style gets the thumbnail of the "None" style.
    return QUrl(imagegen::thumbnailUrl(styleName()));
}

// The decoded picture's real size takes precedence over the requested preset. The result is 0 x 0
// when the record has neither, and an invalid size when there is no record.
QSize GeneratedImagePresenter::pixelSize() const
{
    if (!m_record)
        return {};
    if (m_record->uiImage && !m_record->uiImage->isNull())
        return m_record->uiImage->size();
    if (m_record->aspectRatio)
        return QSize(m_record->aspectRatio->width, m_record->aspectRatio->height);
    return QSize(0, 0);
}

QString GeneratedImagePresenter::resolutionText() const
{
    if (!m_record)
        return {};
    const QSize size = pixelSize();
    const int w = size.width();
    const int h = size.height();
    // The record's own label is preferred to one computed from the pixels. A 1:1 preset at 1024 x
    // 1024 reads "1:1 (1024 × 1024)"; an unknown size leaves the label alone, and an empty label
    // leaves the dimensions alone.
    const QString label = m_record->aspectRatio ? m_record->aspectRatio->ratio : AspectRatio::ratioLabel(w, h);
    if (w < 1 || h < 1)
        return label;
    const QString dimensions = QStringLiteral("%1 \u00D7 %2").arg(w).arg(h);
    if (!label.isEmpty())
        return QStringLiteral("%1 (%2)").arg(label, dimensions);
    return dimensions;
}

QString GeneratedImagePresenter::dateText() const
{
    if (!m_record)
        return {};
    QString code = m_language;
    // Turns a code such as "pt-BR" into "pt_BR", the language and territory form QLocale reads. An
    // unrecognised code falls back to the C locale.
    code.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QLocale locale(code);
    // The order of the parts is fixed by the pattern; the locale supplies the month name and the
    // AM/PM text.
    return locale.toString(m_record->createdAt.toLocalTime(), QStringLiteral("MMM d, yyyy, hh:mm AP"));
}

void GeneratedImagePresenter::copyPrompt()
{
    if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(prompt());
    }
    emit promptCopied();
}

void GeneratedImagePresenter::openInViewer()
{
    if (!hasImage())
        return;
    const QByteArray png = imagecodec::encodePng(image());
    if (png.isEmpty())
        return;
    // A new name for each opening keeps a file that a viewer still shows from being overwritten.
    const QString path = QDir(ploq::privateTempDir())
                             .filePath(QStringLiteral("PreviewImage-%1.png")
                                           .arg(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()));
    QFile file(path);
    // A short write, for example on a full disk, counts as a failure, and the partial file is
    // removed.
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size()) {
        ploq::consoleLine(QStringLiteral("Failed to write preview image: ") + file.errorString());
        file.remove();
        return;
    }
    // Closing flushes the data before another program reads the file. The path is recorded before
    // opening so the destructor can remove it.
    file.close();
    m_previewFiles.append(path);
    opener()(path);
}

QString GeneratedImagePresenter::proposedDownloadName()
{
    return QStringLiteral("GeneratedImage_%1.png")
        .arg(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().left(8));
}

bool GeneratedImagePresenter::download()
{
    // Encoded before the panel is shown, so the user is not asked for a path when there is nothing
    // to save.
    const QByteArray png = hasImage() ? imagecodec::encodePng(image()) : QByteArray();
    if (png.isEmpty()) {
        ploq::consoleLine(QStringLiteral("Failed to generate PNG data"));
        return false;
    }
    const QString path = savePanel()(QStringLiteral("Save Generated Image"), proposedDownloadName());
    if (path.isEmpty()) {
        ploq::consoleLine(QStringLiteral("Save cancelled by user"));
        return false;
    }
    // QSaveFile writes to a temporary file and puts it in place at commit(). The tests run in
    // order, so an incomplete write is never committed and an existing file at that path survives
    // a failure.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.commit()) {
        ploq::consoleLine(QStringLiteral("Failed to save image: ") + file.errorString());
        return false;
    }
    ploq::consoleLine(QStringLiteral("Image saved to ") + path);
    // May wait for the file manager, so imageSaved() can follow the finished write with a delay.
    revealInFolder(path);
    emit imageSaved(path);
    return true;
}
