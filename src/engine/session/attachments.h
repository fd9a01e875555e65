#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <functional>

class FilePanels;
class Settings;

// The one pending attachment of the next chat question: a file (PNG or PDF)
// or a plant photo (PNG), never both. Chosen in an open panel or, for the
// plant photo, dropped on the plant-photo sheet. Holds the file as base64
// until the turn takes it or the user removes it, and raises the flags that
// the chat screen and the sheet turn into alerts and hints.
//
// Texts are null when absent. Everything runs on the GUI thread except the
// reading of a dropped file.
class Attachments : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl selectedFileURL READ selectedFileURL NOTIFY selectedFileURLChanged FINAL)
    Q_PROPERTY(QString selectedImageBase64 READ selectedImageBase64 NOTIFY selectedImageBase64Changed FINAL)
    Q_PROPERTY(QString selectedFileBase64 READ selectedFileBase64 NOTIFY selectedFileBase64Changed FINAL)
    Q_PROPERTY(QUrl selectedPlantFileURL READ selectedPlantFileURL NOTIFY selectedPlantFileURLChanged FINAL)
    Q_PROPERTY(
        QString selectedPlantImageBase64 READ selectedPlantImageBase64 NOTIFY selectedPlantImageBase64Changed FINAL)
    Q_PROPERTY(bool didSelectImage READ didSelectImage WRITE setDidSelectImage NOTIFY didSelectImageChanged FINAL)
    Q_PROPERTY(QImage droppedImage READ droppedImage NOTIFY droppedImageChanged FINAL)
    // A private copy of the plant photo for image views; a new name per photo.
    Q_PROPERTY(QUrl droppedImageURL READ droppedImageURL NOTIFY droppedImageChanged FINAL)
    Q_PROPERTY(
        bool invalidPlantImageTypeError READ invalidPlantImageTypeError NOTIFY invalidPlantImageTypeErrorChanged FINAL)
    Q_PROPERTY(bool fileErrorAlert READ fileErrorAlert WRITE setFileErrorAlert NOTIFY fileErrorAlertChanged FINAL)
    Q_PROPERTY(
        bool protectedPDFAlert READ protectedPDFAlert WRITE setProtectedPDFAlert NOTIFY protectedPDFAlertChanged FINAL)
public:
    // A file is too large when size / 1,048,576 > 10: exactly 10 MiB passes.
    static constexpr double SizeLimitMiB = 10.0;
    static constexpr int InvalidTypeHintMs = 2000;
    static inline const QString PlantQuestionKey
        = QStringLiteral("What plant is this and what do you see when you look at its condition in this photo?");

    // `panels` and `settings` must outlive this object.
    Attachments(FilePanels *panels, const Settings *settings, QObject *parent = nullptr);
    ~Attachments() override;

    QUrl selectedFileURL() const { return m_fileUrl; }
    QString selectedImageBase64() const { return m_imageBase64; }
    QString selectedFileBase64() const { return m_fileBase64; }
    QUrl selectedPlantFileURL() const { return m_plantUrl; }
    QString selectedPlantImageBase64() const { return m_plantBase64; }
    bool didSelectImage() const { return m_didSelectImage; }
    QImage droppedImage() const { return m_droppedImage; }
    QUrl droppedImageURL() const { return m_previewUrl; }
    bool invalidPlantImageTypeError() const { return m_invalidType; }
    bool fileErrorAlert() const { return m_fileErrorAlert; }
    bool protectedPDFAlert() const { return m_protectedPdfAlert; }

    // The views reset these when their alert or sheet closes.
    void setDidSelectImage(bool on);
    void setFileErrorAlert(bool on);
    void setProtectedPDFAlert(bool on);
    // The chat turn restores an earlier question's attachment before asking again.
    void setSelectedFileURL(const QUrl &url);
    void setSelectedImageBase64(const QString &base64);
    void setSelectedFileBase64(const QString &base64);
    void setSelectedPlantFileURL(const QUrl &url);
    void setSelectedPlantImageBase64(const QString &base64);

    // Picks and attaches a PNG or PDF. `completion` runs when the user cancels,
    // after an attachment, and after a too large or locked file; not after a
    // file that could not be read.
    void openFinderPanel(const std::function<void()> &completion);
    Q_INVOKABLE void openFinderPanel() { openFinderPanel({}); }
    // Picks and attaches a plant photo (PNG).
    Q_INVOKABLE void openFinderPanelForPlants();
    // Dropped items (a drop's URLs): takes the first local file and returns
    // true, or returns false when there is none. The file is read off the GUI
    // thread; the attachment follows a moment later.
    Q_INVOKABLE bool handleOnDrop(const QList<QUrl> &urls);

    Q_INVOKABLE void clearFileAttachment();
    Q_INVOKABLE void clearPlantAttachment();
    Q_INVOKABLE void clearAttachments();
    Q_INVOKABLE void resetInvalidPlantImageTypeError();

    static bool isTooLarge(qint64 bytes);
    static bool countsAsPdf(const QUrl &url);
    // The plant question in `language`.
    static QString plantQuestion(const QString &language);

    // Waits for dropped files still being read (tests, shutdown).
    void waitForDrops();

signals:
    void selectedFileURLChanged();
    void selectedImageBase64Changed();
    void selectedFileBase64Changed();
    void selectedPlantFileURLChanged();
    void selectedPlantImageBase64Changed();
    void didSelectImageChanged();
    void droppedImageChanged();
    void invalidPlantImageTypeErrorChanged();
    void fileErrorAlertChanged();
    void protectedPDFAlertChanged();
    // A plant photo was attached: the input field gets `question` and web
    // search turns off (both belong to the chat engine).
    void plantPhotoAttached(const QString &question);

private:
    struct DropResult;
    void showInvalidPlantImageTypeError();
    void attachPlantPhoto(const QUrl &url, const QByteArray &bytes, const QImage &image);
    void setDroppedImage(const QImage &image, const QByteArray &pngBytes);
    void removePreviewFile();

    FilePanels *m_panels;
    const Settings *m_settings;

    QUrl m_fileUrl;
    QString m_imageBase64;
    QString m_fileBase64;
    QUrl m_plantUrl;
    QString m_plantBase64;
    bool m_didSelectImage = false;
    QImage m_droppedImage;
    QUrl m_previewUrl;
    QString m_previewPath;
    bool m_invalidType = false;
    bool m_fileErrorAlert = false;
    bool m_protectedPdfAlert = false;

    QTimer m_invalidTypeTimer;
    QThreadPool m_dropReaders; // waited for in the destructor
};
