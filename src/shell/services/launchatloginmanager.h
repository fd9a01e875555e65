#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Settings;

// Starting the app at login through an XDG autostart entry
// ($XDG_CONFIG_HOME/autostart/<app id>.desktop). Mirrors the entry's state for
// the settings switch, writes or removes it on request, and turns it on once
// per installation. Desktops need no approval step, so `requiresApproval`
// stays false.
class LaunchAtLoginManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application provides the launch-at-login manager")
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool requiresApproval READ requiresApproval NOTIFY stateChanged FINAL)

public:
    // Uses the standard entry path and the running binary.
    explicit LaunchAtLoginManager(Settings *settings, QObject *parent = nullptr);
    LaunchAtLoginManager(Settings *settings, const QString &entryPath, const QString &executable,
                         QObject *parent = nullptr);

    bool isEnabled() const { return m_isEnabled; }
    bool requiresApproval() const { return m_requiresApproval; }
    QString entryPath() const { return m_entryPath; }

    // The one-time default: turns the entry on unless it was applied before.
    Q_INVOKABLE void configure();
    // Re-reads the entry's state.
    Q_INVOKABLE void refresh();
    // Writes (true) or removes (false) the entry, logs a failure, refreshes.
    Q_INVOKABLE void apply(bool enabled);

    static QString defaultEntryPath();
    // The entry's text for a binary.
    static QString desktopEntry(const QString &executable, const QString &name);
    // The binary's path as one Exec argument: quoted, with the desktop-entry
    // escapes applied.
    static QString execValue(const QString &executable);

signals:
    void stateChanged();

private:
    bool entryIsEnabled() const;
    bool writeEntry(QString *error) const;
    bool removeEntry(QString *error) const;

    QPointer<Settings> m_settings;
    QString m_entryPath;
    QString m_executable;
    bool m_isEnabled = false;
    bool m_requiresApproval = false;
};
