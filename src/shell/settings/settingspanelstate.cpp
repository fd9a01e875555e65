/*
 * Keeps a popover's open state in step with clicks and outside dismissals, and serves the language
 * list of the settings panel. Every change of the open state passes through setOpen, which
 * timestamps each close so that click can tell a fresh dismissal from an old one. The language
 * functions share one fixed table, and the row lookup uses the same sorted list that the panel
 * shows, so a row index matches that list.
 */
#include "settingspanelstate.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <algorithm>

namespace {
const QHash<QString, QString> &names()
{
    static const QHash<QString, QString> table {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("ar"), QStringLiteral("Arabic")},
        {QStringLiteral("zh-Hans"), QStringLiteral("Chinese (Simplified)")},
        {QStringLiteral("zh-HK"), QStringLiteral("Hong kong")},
        {QStringLiteral("de"), QStringLiteral("German")},
        {QStringLiteral("fr"), QStringLiteral("French")},
        {QStringLiteral("it"), QStringLiteral("Italian")},
        {QStringLiteral("id"), QStringLiteral("Indonesian")},
        {QStringLiteral("pt-PT"), QStringLiteral("Portuguese")},
        {QStringLiteral("vi"), QStringLiteral("Vietnamese")},
        {QStringLiteral("ca"), QStringLiteral("Catalan")},
        {QStringLiteral("cs"), QStringLiteral("Czech")},
        {QStringLiteral("da"), QStringLiteral("Danish")},
        {QStringLiteral("nl"), QStringLiteral("Dutch")},
        {QStringLiteral("fi"), QStringLiteral("Finnish")},
        {QStringLiteral("tr"), QStringLiteral("Turkish")},
        {QStringLiteral("el"), QStringLiteral("Greek")},
        {QStringLiteral("he"), QStringLiteral("Hebrew")},
        {QStringLiteral("hi"), QStringLiteral("Hindi")},
        {QStringLiteral("hu"), QStringLiteral("Hungarian")},
        {QStringLiteral("ja"), QStringLiteral("Japanese")},
        {QStringLiteral("ko"), QStringLiteral("Korean")},
        {QStringLiteral("ms"), QStringLiteral("Malay")},
        {QStringLiteral("pl"), QStringLiteral("Polish")},
        {QStringLiteral("pt-BR"), QStringLiteral("Portuguese (Brazil)")},
        {QStringLiteral("ro"), QStringLiteral("Romanian")},
        {QStringLiteral("ru"), QStringLiteral("Russian")},
        {QStringLiteral("sk"), QStringLiteral("Slovak")},
        {QStringLiteral("es"), QStringLiteral("Spanish (Spain)")},
        {QStringLiteral("sv"), QStringLiteral("Swedish")},
        {QStringLiteral("th"), QStringLiteral("Thai")},
        {QStringLiteral("uk"), QStringLiteral("Ukrainian")},
    };
    return table;
}
}

PopoverToggle::PopoverToggle(QObject *parent)
    : QObject(parent)
{
    // One timer serves all toggles and is started by the first. Being static, it outlives the
    // lambda and needs no capture; only differences between readings matter, so the starting point
    // is irrelevant.
    static QElapsedTimer monotonic;
    if (!monotonic.isValid())
        monotonic.start();
    m_clock = [] { return monotonic.elapsed(); };
}

void PopoverToggle::setOpen(bool open)
{
    // A repeated close stops here and keeps the first dismissal time, so it cannot prolong the
    // reopen guard.
    if (open == m_open)
        return;
    m_open = open;
    // Recorded before the signal, so a handler that calls click() already meets the new time.
    if (!open)
        m_dismissedAt = m_clock();
    emit openChanged();
}

void PopoverToggle::click()
{
    if (m_open) {
        setOpen(false);
        return;
    }
    // With a close at 1000 ms, a click at 1250 is still ignored and one at 1251 opens. The test
    // for a negative time lets the very first click through. A close made by click() itself starts
    // the same guard.
    if (m_dismissedAt >= 0 && m_clock() - m_dismissedAt <= ReopenGuardMs)
        return;
    setOpen(true);
}

SettingsPanelState::SettingsPanelState(QObject *parent)
    : QObject(parent)
{
}

QString SettingsPanelState::displayName(const QString &code)
{
    return names().value(code, code);
}

QStringList SettingsPanelState::languagesByName()
{
    // A hash has no defined order, so the keys are sorted on every call.
    QStringList codes = names().keys();
    // Plain code-point order of the names, as the list is sorted for every language.
    std::sort(codes.begin(), codes.end(), [](const QString &a, const QString &b) {
        // A name that begins another sorts first: "Portuguese" comes before "Portuguese (Brazil)".
        return QString::compare(displayName(a), displayName(b), Qt::CaseSensitive) < 0;
    });
    return codes;
}

void SettingsPanelState::copyToClipboard(const QString &text) const
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

int SettingsPanelState::languageRow(const QString &code)
{
    // The match is exact and case-sensitive: "ar" (Arabic) is row 0 and "ca" (Catalan) row 1,
    // while "AR" gives -1.
    return int(languagesByName().indexOf(code));
}
