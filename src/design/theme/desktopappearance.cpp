/*
 * Works out whether the desktop is dark and hands the answer to the theme manager. The constructor
 * subscribes to the portal, reads the starting value and passes on the first result without a
 * signal. Later portal signals come in through setScheme() and palette changes through
 * eventFilter(); both end in publish(), which compares with m_lastDark so that only a real flip
 * goes any further.
 */
#include "desktopappearance.h"

#include "appthememanager.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusReply>
#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPalette>

Q_LOGGING_CATEGORY(lcAppearance, PLOQ_APP_ID ".Appearance")

namespace {
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kNamespace = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");
// The first frame waits for this at most; a portal that is slower to start
// still reaches us through SettingChanged.
constexpr int kReadTimeoutMs = 250;

// Read() wraps the value in one more variant than ReadOne(); unwrap both.
QVariant unwrap(QVariant value)
{
    // Each pass peels one layer, a QDBusVariant or a still marshalled QDBusArgument. A uint 1
    // inside two variants takes two passes, and the third stops at the plain value.
    for (int i = 0; i < 3; ++i) {
        if (value.userType() == qMetaTypeId<QDBusVariant>())
            value = value.value<QDBusVariant>().variant();
        else if (value.userType() == qMetaTypeId<QDBusArgument>()) {
            QDBusVariant inner;
            value.value<QDBusArgument>() >> inner;
            value = inner.variant();
        } else
            break;
    }
    return value;
}

// Anything that does not convert to a number from 0 to 2 counts as no preference: 1 gives
// PreferDark, 3 gives NoPreference.
DesktopAppearance::ColorScheme schemeFrom(const QVariant &raw)
{
    bool ok = false;
    const uint v = unwrap(raw).toUInt(&ok);
    if (!ok || v > 2)
        return DesktopAppearance::ColorScheme::NoPreference;
    return static_cast<DesktopAppearance::ColorScheme>(v);
}
}

DesktopAppearance::DesktopAppearance(AppThemeManager *theme, QObject *parent)
    : DesktopAppearance(theme, QDBusConnection::sessionBus(), parent)
{
}

DesktopAppearance::DesktopAppearance(AppThemeManager *theme, const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_theme(theme)
    , m_bus(bus)
{
    if (m_bus.isConnected()) {
        // Subscribed before the read, so that a change made meanwhile still arrives. The slot is
        // matched by its text at run time, so renaming it means changing this string too.
        m_bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                      SLOT(onSettingChanged(QDBusMessage)));
        readPortal();
    }
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
    m_lastDark = systemDark();
    if (m_theme)
        m_theme->setSystemDark(m_lastDark);
}

bool DesktopAppearance::systemDark() const
{
    switch (m_scheme) {
    case ColorScheme::PreferDark:
        return true;
    case ColorScheme::PreferLight:
        return false;
    case ColorScheme::NoPreference:
        break;
    }
    return paletteIsDark();
}

bool DesktopAppearance::paletteIsDark()
{
    // Lightness runs from 0 to 255: a #202020 window gives 32 and is dark, #f0f0f0 gives 240 and
    // is light.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

void DesktopAppearance::readPortal()
{
    auto msg = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("ReadOne"));
    msg << kNamespace << kKey;
    QDBusMessage reply = m_bus.call(msg, QDBus::Block, kReadTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        // Older portals only have Read.
        msg = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
        msg << kNamespace << kKey;
        reply = m_bus.call(msg, QDBus::Block, kReadTimeoutMs);
    }
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qCDebug(lcAppearance) << "no settings portal:" << reply.errorMessage();
        return;
    }
    m_portalAvailable = true;
    m_scheme = schemeFrom(reply.arguments().constFirst());
}

void DesktopAppearance::onSettingChanged(const QDBusMessage &message)
{
    // Taken as a whole message: QtDBus refuses slots with a QDBusVariant
    // parameter until that type is first used.
    const QList<QVariant> args = message.arguments();
    if (args.size() != 3 || args.at(0).toString() != kNamespace || args.at(1).toString() != kKey)
        return;
    // A signal proves the portal is there even if the read at startup got no reply.
    m_portalAvailable = true;
    setScheme(schemeFrom(args.at(2)));
}

void DesktopAppearance::setScheme(ColorScheme scheme)
{
    m_scheme = scheme;
    publish();
}

void DesktopAppearance::publish()
{
    const bool dark = systemDark();
    // Going from PreferDark to NoPreference under a dark palette yields true both times, so
    // nothing is sent.
    if (dark == m_lastDark)
        return;
    m_lastDark = dark;
    if (m_theme)
        m_theme->setSystemDark(dark);
    emit systemDarkChanged();
}

bool DesktopAppearance::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees events for other objects too, hence the check of `watched`. An explicit
    // preference outranks the palette, so then there is nothing to recompute.
    if (event->type() == QEvent::ApplicationPaletteChange && watched == QCoreApplication::instance()
        && m_scheme == ColorScheme::NoPreference)
        publish();
    return false;
}
