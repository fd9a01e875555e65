/*
 * Reports a failed export through the application window's alert, or through a modal QMessageBox
 * when ask() returns false, with the same translated title and message in both.
 */
#include "exportnotice.h"

#include "design/controls/windowalerts.h"
#include "design/l10n/localizer.h"

#include <QMessageBox>

namespace {
QString tr(const QString &key)
{
    const Localizer *localizer = Localizer::instance();
    return localizer->lookup(key, localizer->language());
}
}

void MessageBoxExportNotice::showExportFailed(const QString &detail)
{
    // The window's own alert when a window is on screen.
    const QString message = tr(QStringLiteral("The file could not be saved."));
    // An empty detail adds no line break, so the message does not end in a blank line.
    if (WindowAlerts::instance()->ask({tr(QStringLiteral("Export Failed")),
                                       detail.isEmpty() ? message : message + QLatin1Char('\n') + detail,
                                       tr(QStringLiteral("OK")), QString(), false}))
        return;
    QMessageBox box(QMessageBox::Warning, tr(QStringLiteral("Export Failed")),
                    tr(QStringLiteral("The file could not be saved.")), QMessageBox::Ok);
    box.setInformativeText(detail);
    box.exec();
}
