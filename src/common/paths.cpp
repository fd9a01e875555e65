/*
 * Creates the folder with any missing parents and sets owner-only access again on each call, then
 * returns its path.
 */
#include "paths.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace ploq {
QString privateTempDir()
{
    const QString dir
        = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/ploq/tmp");
    QDir().mkpath(dir);
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return dir;
}
}
