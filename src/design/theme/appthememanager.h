#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class Settings;
class QQmlEngine;
class QJSEngine;

// The appearance the user chose ("appTheme": "Light", "Dark" or "System") and
// the one the window shows. Views bind to `dark`; the Theme singleton turns it
// into colours.
class AppThemeManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString currentTheme READ currentTheme WRITE setCurrentTheme NOTIFY currentThemeChanged FINAL)
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged FINAL)

public:
    static inline const QString Light = QStringLiteral("Light");
    static inline const QString Dark = QStringLiteral("Dark");
    static inline const QString System = QStringLiteral("System");

    explicit AppThemeManager(Settings *settings, QObject *parent = nullptr);

    // The instance QML sees; the application object installs it before loading QML.
    static void setInstance(AppThemeManager *instance);
    static AppThemeManager *instance();
    static bool isInstalled();
    static AppThemeManager *create(QQmlEngine *, QJSEngine *);

    // A stored value that is none of the three reads as "System".
    QString currentTheme() const;
    void setCurrentTheme(const QString &theme);
    bool dark() const { return m_dark; }

    // Applies currentTheme one turn of the event loop later.
    Q_INVOKABLE void updateAppearance();

    // What "System" resolves to; the desktop's colour scheme when known.
    void setSystemDark(bool dark);
    bool systemDark() const { return m_systemDark; }

signals:
    void currentThemeChanged();
    void darkChanged();

private:
    void apply();

    QPointer<Settings> m_settings;
    bool m_systemDark = false;
    bool m_dark = false;
};
