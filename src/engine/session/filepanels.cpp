#include "filepanels.h"

#include <QCoreApplication>
#include <QFileDialog>

FilePanels::Choice FilePanels::saveFile(const SaveRequest &)
{
    return {};
}

FilePanels::Choice DialogFilePanels::openFile(Kind kind)
{
    QFileDialog dialog;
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
    if (dialog.exec() != QDialog::Accepted)
        return choice;
    choice.confirmed = true;
    const QList<QUrl> urls = dialog.selectedUrls();
    if (!urls.isEmpty())
        choice.url = urls.first();
    return choice;
}

FilePanels::Choice DialogFilePanels::saveFile(const SaveRequest &request)
{
    QFileDialog dialog;
    dialog.setWindowTitle(request.title);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    switch (request.type) {
    case SaveType::PlainText:
        dialog.setNameFilters({QCoreApplication::translate("FilePanels", "Plain text (*.txt)")});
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
    dialog.selectFile(request.proposedName);
    Choice choice;
    if (dialog.exec() != QDialog::Accepted)
        return choice;
    choice.confirmed = true;
    const QList<QUrl> urls = dialog.selectedUrls();
    if (!urls.isEmpty())
        choice.url = urls.first();
    return choice;
}
