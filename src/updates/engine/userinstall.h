#pragma once

#include <QString>

namespace ploq::updates {

// The per-user install layout under a prefix (~/.local for users):
//   <prefix>/lib/ploq/<version>/bin/ploq   one folder per installed version
//   <prefix>/lib/ploq/current -> <version> flipped atomically by an install
//   <prefix>/lib/ploq/previous -> <version> kept for one rollback
//   <prefix>/bin/ploq                       starts current/bin/ploq
class UserInstall
{
public:
    explicit UserInstall(const QString &prefix);

    static QString defaultPrefix(); // ~/.local

    QString prefix() const { return m_prefix; }
    QString libRoot() const;
    QString currentLink() const;
    QString previousLink() const;
    QString launcherPath() const;
    QString currentExecutable() const;
    // The version `current` points at; empty when none.
    QString currentVersion() const;
    QString previousVersion() const;

    // Whether `executable` is the program of one of this layout's versions;
    // otherwise `why` says what it is.
    bool contains(const QString &executable, QString *why) const;

    // A version text that is safe as a folder name.
    static bool isSafeVersion(const QString &version);

    // The version stamped into the install tree `executable` belongs to
    // (<version>/VERSION beside bin/), so one build can be packed as several
    // releases; `fallback` when there is none or it is unusable.
    static QString stampedVersion(const QString &executable, const QString &fallback);

    // Moves the unpacked tree (holding bin/ploq) to lib/ploq/<version>, makes
    // `previous` the old current, flips `current` to it, writes the launcher
    // and removes versions older than previous. Returns an empty text on
    // success; on failure `current` is unchanged.
    QString install(const QString &unpackedTree, const QString &version);
    // Flips `current` back to `previous`.
    QString rollback();
    // Writes <prefix>/bin/ploq.
    QString writeLauncher() const;

private:
    QString flipLink(const QString &link, const QString &target) const;
    QString m_prefix;
};

} // namespace ploq::updates
