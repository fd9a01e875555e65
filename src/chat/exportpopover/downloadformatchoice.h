#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The export-format popover's choice: PDF until a card is clicked, and the
// one format handed to the export action when the user confirms. The format
// travels as the export's key ("pdf", "txt", "doc").
class DownloadFormatChoice : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FileFormat selectedFormat READ selectedFormat WRITE setSelectedFormat NOTIFY selectedFormatChanged FINAL)
    // Shown after "Save as ." on the confirm button, never translated.
    Q_PROPERTY(QString extension READ extension NOTIFY selectedFormatChanged FINAL)
    Q_PROPERTY(QString formatKey READ formatKey NOTIFY selectedFormatChanged FINAL)

public:
    enum class FileFormat { Pdf, Txt, Doc };
    Q_ENUM(FileFormat)

    explicit DownloadFormatChoice(QObject *parent = nullptr);

    static QString extensionOf(FileFormat format);
    static QString keyOf(FileFormat format);

    FileFormat selectedFormat() const { return m_format; }
    void setSelectedFormat(FileFormat format);
    QString extension() const { return extensionOf(m_format); }
    QString formatKey() const { return keyOf(m_format); }

    // The popover opened: it starts at PDF.
    Q_INVOKABLE void reset() { setSelectedFormat(FileFormat::Pdf); }
    // The confirm button: one `download` with the chosen format, then close.
    Q_INVOKABLE void confirm();

signals:
    void selectedFormatChanged();
    void download(const QString &format);
    void closeRequested();

private:
    FileFormat m_format = FileFormat::Pdf;
};
