/*
 * Looks settings up in layers: what the user has stored wins, then a table of bundled defaults
 * read once at construction, then the caller's fallback. Writes and removals touch the user layer
 * only, so the defaults stay fixed for the object's lifetime. The named getters all go through the
 * same lookup and turn the result into a string.
 */
#include "settings.h"

#include "logging.h"

#include <QFile>

namespace {
// The bundled defaults: a flat "key=value" ini file; ';' starts a comment.
QHash<QString, QString> loadDefaults()
{
    QHash<QString, QString> values;
    QFile res(QStringLiteral(":/config/defaults.ini"));
    if (!res.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCWarning(lcSettings) << "Bundled defaults are unavailable";
        return values;
    }
    while (!res.atEnd()) {
        const QString line = QString::fromUtf8(res.readLine()).trimmed();
        // Section headers are skipped, not turned into a key prefix, so the same key in two
        // sections collides and the later line wins.
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'['))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        // Only the first '=' splits, so "a=b=c" gives key "a" with value "b=c". A line without '='
        // (eq is -1) or without a key (eq is 0) is dropped.
        if (eq > 0)
            values.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return values;
}
}

Settings::Settings(QObject *parent)
    : QObject(parent)
    , m_user(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ploq"),
                                         QStringLiteral("Ploq")))
    , m_defaults(loadDefaults())
{
}

Settings::Settings(const QString &iniPath, QObject *parent)
    : QObject(parent)
    , m_user(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
    , m_defaults(loadDefaults())
{
}

Settings::~Settings() = default;

QVariant Settings::value(const QString &key, const QVariant &fallback) const
{
    if (m_user->contains(key))
        return m_user->value(key);
    const auto it = m_defaults.constFind(key);
    if (it != m_defaults.constEnd())
        return *it;
    return fallback;
}

void Settings::setValue(const QString &key, const QVariant &value)
{
    m_user->setValue(key, value);
    emit valueChanged(key);
}

// Looks at the user layer only: a key that has just a bundled default gives false here, though
// value() finds it.
bool Settings::contains(const QString &key) const
{
    return m_user->contains(key);
}

void Settings::remove(const QString &key)
{
    m_user->remove(key);
    // Listeners should read the key again, since value() may now return the bundled default
    // instead of nothing.
    emit valueChanged(key);
}

void Settings::sync()
{
    m_user->sync();
}

QString Settings::backendBaseURL() const
{
    return value(BackendBaseURL).toString();
}

QString Settings::backendPublicKey() const
{
    return value(BackendPublicKey).toString();
}

QString Settings::storageHost() const
{
    return value(StorageHost).toString();
}

QString Settings::updateFeedURL() const
{
    return value(UpdateFeedURL).toString();
}

QString Settings::selectedLanguage() const
{
    const QString lang = value(SelectedLanguage).toString();
    return lang.isEmpty() ? QStringLiteral("en") : lang;
}

QString Settings::fileName() const
{
    return m_user->fileName();
}
