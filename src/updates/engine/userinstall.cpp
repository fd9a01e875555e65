/*
 * Installs, switches and rolls back versions by moving whole folders and re-pointing two symbolic
 * links, so the links themselves are the record of which version is current and which is kept.
 * install() checks the version text before building a path from it, moves the tree in, flips
 * `current`, and then turns to `previous` and the older folders. rollback() swaps the two links
 * and deletes no version. The path getters just join strings onto a prefix fixed at construction.
 */
#include "userinstall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace ploq::updates {

// A relative prefix is resolved against the working directory once, here, so a later change of
// directory does not shift the layout.
UserInstall::UserInstall(const QString &prefix)
    : m_prefix(QDir::cleanPath(QDir(prefix).absolutePath()))
{
}

QString UserInstall::defaultPrefix()
{
    return QDir::homePath() + QStringLiteral("/.local");
}

QString UserInstall::libRoot() const
{
    return m_prefix + QStringLiteral("/lib/ploq");
}

QString UserInstall::currentLink() const
{
    return libRoot() + QStringLiteral("/current");
}

QString UserInstall::previousLink() const
{
    return libRoot() + QStringLiteral("/previous");
}

QString UserInstall::launcherPath() const
{
    return m_prefix + QStringLiteral("/bin/ploq");
}

QString UserInstall::currentExecutable() const
{
    return currentLink() + QStringLiteral("/bin/ploq");
}

QString UserInstall::currentVersion() const
{
    // The link's target need not exist: a dangling link still yields a name. symLinkTarget() gives
    // an absolute path whose last part is the version, so .../lib/ploq/1.2 gives 1.2.
    return QFileInfo(currentLink()).symLinkTarget().isEmpty()
        ? QString()
        : QFileInfo(QFile::symLinkTarget(currentLink())).fileName();
}

QString UserInstall::previousVersion() const
{
    return QFileInfo(previousLink()).symLinkTarget().isEmpty()
        ? QString()
        : QFileInfo(QFile::symLinkTarget(previousLink())).fileName();
}

bool UserInstall::isSafeVersion(const QString &version)
{
    // No slash can match and the first character must be a letter or digit, which keeps out paths,
    // hidden names and a leading "-". "1.2+b3" passes; "1..2" matches the pattern but fails the
    // second test.
    static const QRegularExpression safe(QStringLiteral("^[0-9A-Za-z][0-9A-Za-z._+-]{0,63}$"));
    return safe.match(version).hasMatch() && !version.contains(QLatin1String(".."));
}

QString UserInstall::stampedVersion(const QString &executable, const QString &fallback)
{
    // For .../1.2/bin/ploq this opens .../1.2/VERSION.
    QFile file(QFileInfo(executable).absolutePath() + QStringLiteral("/../VERSION"));
    if (!file.open(QIODevice::ReadOnly))
        return fallback;
    // The read is capped at 128 bytes, and trimming drops a final newline before the text is
    // checked.
    const QString version = QString::fromUtf8(file.read(128)).trimmed();
    return isSafeVersion(version) ? version : fallback;
}

bool UserInstall::contains(const QString &executable, QString *why) const
{
    // Both sides are canonical, so a program started through `current` is compared by its real
    // version folder. A path that does not exist becomes empty and is refused below.
    const QString root = QFileInfo(libRoot()).canonicalFilePath();
    const QFileInfo exe(QFileInfo(executable).canonicalFilePath());
    const QDir versionDir = exe.dir(); // .../bin
    // Two steps up from the program: .../lib/ploq/1.2/bin/ploq gives .../lib/ploq/1.2, whose
    // parent has to be the root.
    const QString versionPath = QFileInfo(versionDir.absolutePath()).absolutePath();
    if (root.isEmpty() || exe.fileName() != QLatin1String("ploq") || QFileInfo(versionPath).absolutePath() != root) {
        if (why)
            *why = QStringLiteral("%1 is not a user install under %2 (a build tree or a system package)")
                       .arg(executable, libRoot());
        return false;
    }
    if (!QFileInfo(currentLink()).isSymLink()) {
        if (why)
            *why = QStringLiteral("%1 has no current version link").arg(libRoot());
        return false;
    }
    return true;
}

QString UserInstall::flipLink(const QString &link, const QString &target) const
{
    // A fresh link under a private name, renamed over the old one: rename(2)
    // swaps it in one step, so `link` always points at a whole version.
    const QString temporary = link + QStringLiteral(".new-%1").arg(::getpid());
    // symlink() fails on an existing name, so a link left by a process with the same id has to go
    // first.
    QFile::remove(temporary);
    const QByteArray tmp = QFile::encodeName(temporary);
    if (::symlink(QFile::encodeName(target).constData(), tmp.constData()) != 0)
        return QStringLiteral("cannot make the link %1: %2")
            .arg(temporary, QString::fromLocal8Bit(std::strerror(errno)));
    if (::rename(tmp.constData(), QFile::encodeName(link).constData()) != 0) {
        // The error text is taken before the clean-up, which may overwrite errno.
        const QString error = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temporary);
        return QStringLiteral("cannot switch %1: %2").arg(link, error);
    }
    return {};
}

QString UserInstall::install(const QString &unpackedTree, const QString &version)
{
    if (!isSafeVersion(version))
        return QStringLiteral("the version %1 cannot name a folder").arg(version);
    const QString oldCurrent = currentVersion();
    // This has to come before the left-over clean-up below, which would otherwise delete the
    // folder `current` points at.
    if (version == oldCurrent)
        return QStringLiteral("version %1 is already installed").arg(version);
    if (!QFileInfo(unpackedTree + QStringLiteral("/bin/ploq")).isExecutable())
        return QStringLiteral("the update has no bin/ploq program");
    if (!QDir().mkpath(libRoot()))
        return QStringLiteral("cannot create %1").arg(libRoot());
    const QString target = libRoot() + QLatin1Char('/') + version;
    if (QFileInfo::exists(target)) {
        // A left-over of an earlier attempt; never the running or the kept one.
        if (version == previousVersion())
            return QStringLiteral("version %1 is kept for rollback and cannot be replaced").arg(version);
        QDir(target).removeRecursively();
    }
    // A rename moves the tree without copying, so both paths must be on the same file system. On
    // success unpackedTree no longer exists.
    if (::rename(QFile::encodeName(unpackedTree).constData(), QFile::encodeName(target).constData()) != 0)
        return QStringLiteral("cannot move the update into %1: %2")
            .arg(target, QString::fromLocal8Bit(std::strerror(errno)));
    // The target is the bare version name, which makes the link relative to libRoot(), so it
    // survives a move of the prefix.
    if (const QString error = flipLink(currentLink(), version); !error.isEmpty()) {
        QDir(target).removeRecursively();
        return error;
    }
    // Done after `current` has switched, so a failed switch leaves the rollback version as it was.
    // A first install has no old version and makes no `previous`.
    if (!oldCurrent.isEmpty())
        flipLink(previousLink(), oldCurrent);
    // Keep only current and previous.
    const QDir root(libRoot());
    // NoSymLinks keeps `current` and `previous` out of the list. With 1.2 current and 1.1
    // previous, installing 1.3 leaves 1.3 and 1.2 and removes 1.1.
    for (const QString &name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (name != version && name != oldCurrent && !name.startsWith(QLatin1Char('.')))
            QDir(root.filePath(name)).removeRecursively();
    }
    writeLauncher();
    return {};
}

QString UserInstall::rollback()
{
    const QString previous = previousVersion();
    // The link can outlive its folder, so the folder is checked too before `current` is pointed at
    // it.
    if (previous.isEmpty() || !QFileInfo::exists(libRoot() + QLatin1Char('/') + previous))
        return QStringLiteral("no earlier version is kept");
    const QString current = currentVersion();
    if (const QString error = flipLink(currentLink(), previous); !error.isEmpty())
        return error;
    // The version just left becomes the kept one, so a second rollback returns to it: 1.3/1.2
    // becomes 1.2/1.3 and then 1.3/1.2 again.
    if (!current.isEmpty())
        flipLink(previousLink(), current);
    return {};
}

QString UserInstall::writeLauncher() const
{
    if (!QDir().mkpath(QFileInfo(launcherPath()).absolutePath()))
        return QStringLiteral("cannot create %1").arg(QFileInfo(launcherPath()).absolutePath());
    QSaveFile file(launcherPath());
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write %1").arg(launcherPath());
    // The script finds the layout beside itself, so a moved prefix still works.
    file.write("#!/bin/sh\n"
               "# Starts the current version of the user install.\n"
               "here=$(dirname \"$(readlink -f \"$0\")\")\n"
               "exec \"$here/../lib/ploq/current/bin/ploq\" \"$@\"\n");
    // Set before commit(), so the launcher is already executable when it replaces the old one.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                        | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                        | QFileDevice::ExeOther);
    // QSaveFile remembers a failed write and reports it here, leaving the old launcher in place.
    if (!file.commit())
        return QStringLiteral("cannot write %1").arg(launcherPath());
    return {};
}

} // namespace ploq::updates
