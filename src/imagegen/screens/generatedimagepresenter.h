#pragma once

#include "engine/formats/imagerecords.h"
#include "engine/store/chatsession.h"

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "imagegen/viewmodel/aiimagenerationviewmodel.h"

// What the generated-image screen shows of one record: the pending result of
// a run, or a stored image session (its picture decoded off the GUI thread),
// and its actions: copy the prompt, open the picture in the desktop's viewer,
// save it as PNG.
class GeneratedImagePresenter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // A running generation's result: no picture yet.
    Q_PROPERTY(AIImagenerationViewModel *pendingFrom READ pendingFrom WRITE setPendingFrom NOTIFY recordChanged FINAL)
    // A stored image session.
    Q_PROPERTY(ChatSession *session READ session WRITE setSession NOTIFY recordChanged FINAL)
    // Language code of the date.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY recordChanged FINAL)
    Q_PROPERTY(bool hasRecord READ hasRecord NOTIFY recordChanged FINAL)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY recordChanged FINAL)
    // A stored picture that could not be decoded.
    Q_PROPERTY(bool imageFailed READ imageFailed NOTIFY recordChanged FINAL)
    Q_PROPERTY(QString prompt READ prompt NOTIFY recordChanged FINAL)
    // Trimmed; "None" when blank (a key of the string tables).
    Q_PROPERTY(QString styleName READ styleName NOTIFY recordChanged FINAL)
    Q_PROPERTY(QUrl styleThumbnail READ styleThumbnail NOTIFY recordChanged FINAL)
    Q_PROPERTY(QString resolutionText READ resolutionText NOTIFY recordChanged FINAL)
    Q_PROPERTY(QString dateText READ dateText NOTIFY recordChanged FINAL)

public:
    // Chooses where a PNG is saved; an empty path is a cancel.
    using SavePanel = std::function<QString(const QString &title, const QString &proposedName)>;
    // Opens a file in the desktop's viewer.
    using Opener = std::function<void(const QString &path)>;

    explicit GeneratedImagePresenter(QObject *parent = nullptr);
    ~GeneratedImagePresenter() override;

    AIImagenerationViewModel *pendingFrom() const { return m_pendingFrom; }
    void setPendingFrom(AIImagenerationViewModel *vm);
    ChatSession *session() const { return m_session; }
    void setSession(ChatSession *session);
    QString language() const { return m_language; }
    void setLanguage(const QString &code);
    // Shows a record as it is (tests, the pending result).
    void setRecord(const std::optional<GeneratedImage> &record);

    bool hasRecord() const { return m_record.has_value(); }
    bool hasImage() const { return m_record && m_record->uiImage.has_value(); }
    bool imageFailed() const { return m_imageFailed; }
    QImage image() const { return hasImage() ? *m_record->uiImage : QImage(); }
    QString prompt() const { return m_record ? m_record->prompt : QString(); }
    QString styleName() const;
    QUrl styleThumbnail() const;
    QString resolutionText() const;
    QString dateText() const;
    QSize pixelSize() const;

    // Puts the prompt on the clipboard.
    Q_INVOKABLE void copyPrompt();
    // Writes a private temporary PNG and opens it; removed when this screen goes.
    Q_INVOKABLE void openInViewer();
    // The save panel, then the PNG; true when a file was written.
    Q_INVOKABLE bool download();
    QStringList previewFiles() const { return m_previewFiles; }

    static void setSavePanel(SavePanel panel);
    static void setOpener(Opener opener);
    static QString proposedDownloadName();

signals:
    void recordChanged();
    void promptCopied();
    void imageSaved(const QString &path);

private:
    void refreshPending();

    QPointer<AIImagenerationViewModel> m_pendingFrom;
    QPointer<ChatSession> m_session;
    QString m_language = QStringLiteral("en");
    std::optional<GeneratedImage> m_record;
    QFutureWatcher<QImage> m_decoding;
    QStringList m_previewFiles;
    bool m_imageFailed = false;
    QMetaObject::Connection m_pendingConnection;
};
