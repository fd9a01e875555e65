#include "appthememanager.h"

#include "common/settings.h"

#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngine>
#include <QTimer>

QPointer<AppThemeManager> AppThemeManager::s_instance;

AppThemeManager::AppThemeManager(Settings *settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    const QPalette palette = QGuiApplication::palette();
    m_systemDark = palette.color(QPalette::Window).lightness() < 128;
    apply();
}

void AppThemeManager::setInstance(AppThemeManager *instance)
{
    s_instance = instance;
}

AppThemeManager *AppThemeManager::instance()
{
    return s_instance;
}

AppThemeManager *AppThemeManager::create(QQmlEngine *, QJSEngine *)
{
    if (!s_instance) {
        // Views loaded without the application object (tests, tools) get one
        // over the user's settings, owned by the application.
        auto *settings = new Settings(qApp);
        s_instance = new AppThemeManager(settings, qApp);
    }
    QQmlEngine::setObjectOwnership(s_instance, QQmlEngine::CppOwnership);
    return s_instance;
}

QString AppThemeManager::currentTheme() const
{
    const QString stored = m_settings ? m_settings->value(Settings::AppTheme).toString() : QString();
    if (stored == Light || stored == Dark)
        return stored;
    return System;
}

void AppThemeManager::setCurrentTheme(const QString &theme)
{
    if (!m_settings || theme == currentTheme())
        return;
    m_settings->setValue(Settings::AppTheme, theme);
    emit currentThemeChanged();
}

void AppThemeManager::updateAppearance()
{
    QTimer::singleShot(0, this, &AppThemeManager::apply);
}

void AppThemeManager::setSystemDark(bool dark)
{
    m_systemDark = dark;
    apply();
}

void AppThemeManager::apply()
{
    const QString theme = currentTheme();
    const bool dark = theme == Dark || (theme == System && m_systemDark);
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit darkChanged();
}
