/*
 * Asks the user for a file to open or a place to save, and hands back the choice as a URL without
 * reading or writing the file. Both panels start in the same remembered folder and update it after
 * a confirmed choice, so opening a file also moves where the next save begins. The memory lives in
 * this object only and is gone with it.
 */
#include "dialogfilepanels.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QString DialogFilePanels::startFolder() const
{
    // Checked on each call, since the folder may have been deleted or unmounted after it was
    // remembered.
    if (!m_lastFolder.isEmpty() && QFileInfo(m_lastFolder).isDir())
        return m_lastFolder;
    return QDir::homePath();
}

void DialogFilePanels::remember(const Choice &choice)
{
    // Only local files have a folder to remember: "/home/u/docs/a.pdf" leaves "/home/u/docs".
    // Other URLs keep the earlier folder.
    if (choice.confirmed && choice.url.isLocalFile())
        m_lastFolder = QFileInfo(choice.url.toLocalFile()).absolutePath();
}

FilePanels::Choice DialogFilePanels::openFile(Kind kind)
{
    QFileDialog dialog(nullptr, QString(), startFolder());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Extensions in both cases: name filters are case-sensitive on Linux.
    if (kind == Kind::PngOrPdf) {
        dialog.setNameFilters(
            {QCoreApplication::translate("FilePanels", "PNG images and PDF documents (*.png *.PNG *.pdf *.PDF)")});
    } else {
        dialog.setNameFilters({QCoreApplication::translate("FilePanels", "PNG images (*.png *.PNG)")});
    }
    Choice choice;
    // exec() blocks this call but keeps handling events, so other application code can run
    // meanwhile. Cancelling returns the default choice and keeps the remembered folder.
    if (dialog.exec() != QDialog::Accepted)
        return choice;
    choice.confirmed = true;
    const QList<QUrl> urls = dialog.selectedUrls();
    if (!urls.isEmpty())
        choice.url = urls.first();
    remember(choice);
    return choice;
}

FilePanels::Choice DialogFilePanels::saveFile(const SaveRequest &request)
{
    QFileDialog dialog(nullptr, QString(), startFolder());
    dialog.setWindowTitle(request.title);
    // Lets the user name a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    switch (request.type) {
    case SaveType::PlainText:
        dialog.setNameFilters({QCoreApplication::translate("FilePanels", "Plain text (*.txt)")});
        // The suffix is added when the typed name has none, so "notes" becomes "notes.txt".
        dialog.setDefaultSuffix(QStringLiteral("txt"));
        break;
    case SaveType::Rtf:
        dialog.setNameFilters({QCoreApplication::translate("FilePanels", "Word Document (*.rtf)")});
        dialog.setDefaultSuffix(QStringLiteral("rtf"));
        break;
    case SaveType::Pdf:
        dialog.setNameFilters({QCoreApplication::translate("FilePanels", "PDF document (*.pdf)")});
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        break;
    case SaveType::Doc:
        dialog.setNameFilters({QCoreApplication::translate("FilePanels", "Word document (*.doc)")});
        dialog.setDefaultSuffix(QStringLiteral("doc"));
        break;
    }
    // A bare name: the dialog would put it in the working folder.
    dialog.selectFile(QDir(startFolder()).filePath(request.proposedName));
    Choice choice;
    if (dialog.exec() != QDialog::Accepted)
        return choice;
    choice.confirmed = true;
    const QList<QUrl> urls = dialog.selectedUrls();
    if (!urls.isEmpty())
        choice.url = urls.first();
    remember(choice);
    return choice;
}
