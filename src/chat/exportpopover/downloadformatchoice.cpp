/*
 * Keeps the chosen file format and turns it into two texts, one to show and one to hand on. A
 * change of format announces all three properties through one signal, and confirm() sends the key
 * out.
 */
#include "downloadformatchoice.h"

DownloadFormatChoice::DownloadFormatChoice(QObject *parent)
    : QObject(parent)
{
}

QString DownloadFormatChoice::extensionOf(FileFormat format)
{
    switch (format) {
    case FileFormat::Pdf:
        return QStringLiteral("PDF");
    case FileFormat::Txt:
        return QStringLiteral("TXT");
    case FileFormat::Doc:
        // The two texts differ here: Doc is shown as "DOCX" but travels as "doc".
        return QStringLiteral("DOCX");
    }
    return {};
}

QString DownloadFormatChoice::keyOf(FileFormat format)
{
    switch (format) {
    case FileFormat::Pdf:
        return QStringLiteral("pdf");
    case FileFormat::Txt:
        return QStringLiteral("txt");
    case FileFormat::Doc:
        return QStringLiteral("doc");
    }
    return {};
}

void DownloadFormatChoice::setSelectedFormat(FileFormat format)
{
    if (m_format == format)
        return;
    m_format = format;
    emit selectedFormatChanged();
}

void DownloadFormatChoice::confirm()
{
    // The format goes out before the close request, so a directly connected receiver has it while
    // the popover is still open.
    emit download(formatKey());
    emit closeRequested();
}
