/*
 * Combines the stored theme choice with the system's appearance into one dark flag. apply() is
 * where the flag changes. setCurrentTheme() stores and announces the choice without calling it, so
 * updateAppearance() has to follow for the window to change.
 */
#include "appthememanager.h"

#include "common/serviceslot.h"
#include "common/settings.h"

#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngine>
#include <QTimer>

namespace {
ploq::ServiceSlot<AppThemeManager> s_installed("AppThemeManager");
}

AppThemeManager::AppThemeManager(Settings *settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    const QPalette palette = QGuiApplication::palette();
    // A first guess from the window colour: lightness runs from 0 to 255, so a grey of 40 counts
    // as dark. setSystemDark() replaces it.
    m_systemDark = palette.color(QPalette::Window).lightness() < 128;
    apply();
}

void AppThemeManager::setInstance(AppThemeManager *instance)
{
    s_installed.install(instance);
}

bool AppThemeManager::isInstalled()
{
    return s_installed.isInstalled();
}

AppThemeManager *AppThemeManager::instance()
{
    return s_installed.get();
}

AppThemeManager *AppThemeManager::create(QQmlEngine *, QJSEngine *)
{
    AppThemeManager *manager = instance();
    // Keeps the QML engine from deleting an object that C++ owns.
    QQmlEngine::setObjectOwnership(manager, QQmlEngine::CppOwnership);
    return manager;
}

QString AppThemeManager::currentTheme() const
{
    const QString stored = m_settings ? m_settings->value(Settings::AppTheme).toString() : QString();
    // The match is exact, so "dark" in lower case reads as "System".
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
    // With this object as context, the call is dropped if the manager is destroyed first.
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
    // Going from "Dark" to "System" on a dark desktop changes nothing visible, so no signal is
    // sent.
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit darkChanged();
}
