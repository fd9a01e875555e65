/*
 * Keeps a desktop autostart entry in step with the launch-at-login switch. The file on disk is the
 * truth and the enabled flag is a cached reading of it, so each write or removal ends in a fresh
 * read, and a failed one leaves the flag showing what is really there. The same read runs when the
 * application becomes active. The one-time default goes through the same path and records itself
 * in the settings only once the entry is seen to be enabled.
 */
#include "launchatloginmanager.h"

#include "common/logging.h"
#include "common/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
void logFailure(const QString &operation, const QString &error)
{
    ploq::consoleLine(QStringLiteral("Launch at Login: %1 failed \u2014 %2").arg(operation, error));
}

// Desktop-entry string escapes (applied after the Exec quoting).
QString escapeString(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        default:
            out += c;
        }
    }
    return out;
}
}

LaunchAtLoginManager::LaunchAtLoginManager(Settings *settings, QObject *parent)
    : LaunchAtLoginManager(settings, defaultEntryPath(), QCoreApplication::applicationFilePath(), parent)
{
}

LaunchAtLoginManager::LaunchAtLoginManager(Settings *settings, const QString &entryPath, const QString &executable,
                                           QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_entryPath(entryPath)
    , m_executable(executable)
{
    // Set directly, without a signal, since nothing can be connected to this object yet.
    m_isEnabled = entryIsEnabled();
    // A change made outside the app shows when the window becomes active again.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                refresh();
        });
    }
}

QString LaunchAtLoginManager::defaultEntryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart/" PLOQ_APP_ID ".desktop");
}

QString LaunchAtLoginManager::execValue(const QString &executable)
{
    // Inside a quoted argument '"', '`', '$' and '\' take a backslash; '%' is
    // doubled so it is no field code. The string escapes come on top.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : executable) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        // The path /opt/a$b% first becomes "/opt/a\$b%%" with its quotes, and the string escapes
        // then double the backslash: "/opt/a\\$b%%". A single backslash in the path therefore ends
        // up as four.
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    quoted += u'"';
    return escapeString(quoted);
}

QString LaunchAtLoginManager::desktopEntry(const QString &executable, const QString &name)
{
    // Both values go into one arg() call, so a "%1" or "%2" inside the name or path is not taken
    // for a placeholder.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "Exec=%2\n"
                          "Icon=" PLOQ_APP_ID "\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(escapeString(name), execValue(executable));
}

bool LaunchAtLoginManager::entryIsEnabled() const
{
    // A missing or unreadable file counts as off. A readable one counts as on unless a line in its
    // main group switches it off.
    QFile file(m_entryPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // A desktop hides an autostart entry instead of deleting it.
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            // Keys in other groups, such as a desktop action, say nothing about autostart and are
            // skipped.
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inMainGroup)
            continue;
        const QString key = line.section(u'=', 0, 0).trimmed();
        // Takes everything after the first "=", so a value that itself contains "=" stays whole.
        const QString value = line.section(u'=', 1).trimmed();
        if (key == QLatin1String("Hidden") && value == QLatin1String("true"))
            return false;
        if (key == QLatin1String("X-GNOME-Autostart-enabled") && value == QLatin1String("false"))
            return false;
    }
    return true;
}

bool LaunchAtLoginManager::writeEntry(QString *error) const
{
    const QString dir = QFileInfo(m_entryPath).absolutePath();
    if (!QDir().mkpath(dir)) {
        *error = QStringLiteral("cannot create %1").arg(dir);
        return false;
    }
    // The text goes to a temporary file that replaces the entry only on commit, so a failure
    // leaves the old entry intact. An earlier write error also makes commit fail, which is why
    // write's result is not tested.
    QSaveFile file(m_entryPath);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    QString name = QCoreApplication::applicationName();
    if (name.isEmpty())
        name = QStringLiteral("Ploq");
    file.write(desktopEntry(m_executable, name).toUtf8());
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool LaunchAtLoginManager::removeEntry(QString *error) const
{
    QFile file(m_entryPath);
    // An entry that is already gone counts as removed, so switching off twice logs no error.
    if (!file.exists())
        return true;
    if (!file.remove()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

void LaunchAtLoginManager::refresh()
{
    const bool enabled = entryIsEnabled();
    // Signals only a real change, so repeated activations of the window do not disturb the
    // bindings.
    if (enabled == m_isEnabled)
        return;
    m_isEnabled = enabled;
    emit stateChanged();
}

void LaunchAtLoginManager::apply(bool enabled)
{
    QString error;
    if (enabled) {
        // An entry already enabled is left as it is, along with any edits and its Exec path. A
        // hidden or disabled one is replaced as a whole.
        if (!entryIsEnabled() && !writeEntry(&error))
            logFailure(QStringLiteral("register"), error);
    } else if (!removeEntry(&error)) {
        logFailure(QStringLiteral("unregister"), error);
    }
    refresh();
}

void LaunchAtLoginManager::configure()
{
    // Once the default is recorded, an entry the user later turns off stays off.
    if (!m_settings || m_settings->value(Settings::LaunchAtLoginDidApplyDefault, false).toBool())
        return;
    refresh();
    if (!m_isEnabled && !m_requiresApproval)
        apply(true);
    // Tested after the attempt: if writing failed, the flag stays unset and the next call tries
    // again.
    if (m_isEnabled || m_requiresApproval) {
        m_settings->setValue(Settings::LaunchAtLoginDidApplyDefault, true);
        m_settings->sync();
    }
}
