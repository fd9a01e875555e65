#include "filepanels.h"

#include <QCoreApplication>
#include <QFileDialog>

FilePanels::Choice DialogFilePanels::openFile(Kind kind)
{
    QFileDialog dialog;
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Extensions in both cases: name filters are case-sensitive on Linux.
    if (kind == Kind::PngOrPdf) {
        dialog.setNameFilters({QCoreApplication::translate("FilePanels", "PNG images and PDF documents (*.png *.PNG *.pdf *.PDF)")});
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
