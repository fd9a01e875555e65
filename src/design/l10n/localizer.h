#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class Settings;
class QQmlEngine;
class QJSEngine;

// The language every visible text is shown in ("selectedLanguage") and the
// lookup of a text in it. QML calls Tr.t(key), which depends on `language`,
// so every text re-evaluates when the language changes. Constructing one also
// makes the C++ side's ploq::localized() read the same tables.
class Localizer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged FINAL)

public:
    explicit Localizer(Settings *settings, QObject *parent = nullptr);

    static void setInstance(Localizer *instance);
    static Localizer *instance();
    static bool isInstalled();
    static Localizer *create(QQmlEngine *, QJSEngine *);

    QString language() const;
    void setLanguage(const QString &language);

    Q_INVOKABLE QString lookup(const QString &key, const QString &language) const;

    // The 32 codes in list order, and the English name each is listed under.
    Q_INVOKABLE QStringList supportedLanguages() const;
    Q_INVOKABLE QString languageName(const QString &code) const;

signals:
    void languageChanged();

private:
    QPointer<Settings> m_settings;
};
