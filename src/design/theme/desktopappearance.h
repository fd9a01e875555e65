#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QPointer>

class AppThemeManager;

// What "System" means on this desktop: the freedesktop settings portal's
// "org.freedesktop.appearance" "color-scheme" (1 dark, 2 light, 0 no
// preference), followed live through its SettingChanged signal. Without a
// portal, or with no preference, the application palette's lightness decides.
class DesktopAppearance : public QObject
{
    Q_OBJECT

public:
    enum class ColorScheme { NoPreference = 0, PreferDark = 1, PreferLight = 2 };

    explicit DesktopAppearance(AppThemeManager *theme, QObject *parent = nullptr);
    // The portal on the given bus (tests use a private one).
    DesktopAppearance(AppThemeManager *theme, const QDBusConnection &bus, QObject *parent = nullptr);

    bool portalAvailable() const { return m_portalAvailable; }
    ColorScheme colorScheme() const { return m_scheme; }
    // Dark when the portal says so, else the palette's lightness.
    bool systemDark() const;

signals:
    void systemDarkChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onSettingChanged(const QDBusMessage &message);

private:
    void readPortal();
    void setScheme(ColorScheme scheme);
    void publish();
    static bool paletteIsDark();

    QPointer<AppThemeManager> m_theme;
    QDBusConnection m_bus;
    bool m_portalAvailable = false;
    ColorScheme m_scheme = ColorScheme::NoPreference;
    bool m_lastDark = false;
};
