/*
 * Builds a throw-away home and publishes it through environment variables. It must run before
 * QApplication is constructed, which reads QT_QPA_PLATFORM to choose its platform plugin.
 */
#include "testmain.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

namespace ploqtest {
QString isolateEnvironment()
{
    // Static, so the folder lasts until exit instead of vanishing on return.
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/ploq-test-XXXXXX"));
    const QString root = home.path();
    const char *names[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"};
    const char *dirs[] = {"/config", "/data", "/cache", "/state", "/runtime"};
    qputenv("HOME", root.toUtf8());
    for (int i = 0; i < 5; ++i) {
        const QString dir = root + QLatin1String(dirs[i]);
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv(names[i], dir.toUtf8());
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return root;
}
}
