#include "exportnotice.h"

#include "design/l10n/localizer.h"

#include <QMessageBox>

namespace {
QString tr(const QString &key)
{
    Localizer *localizer = Localizer::instance();
    return localizer ? localizer->lookup(key, localizer->language()) : key;
}
}

void MessageBoxExportNotice::showExportFailed(const QString &detail)
{
    QMessageBox box(QMessageBox::Warning, tr(QStringLiteral("Export Failed")),
                    tr(QStringLiteral("The file could not be saved.")), QMessageBox::Ok);
    box.setInformativeText(detail);
    box.exec();
}
