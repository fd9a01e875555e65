#include "theme.h"

#include "appthememanager.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace {
struct Pair
{
    const char *light;
    const char *dark;
};

QColor pick(const Pair &p)
{
    const AppThemeManager *m = AppThemeManager::instance();
    return QColor(QLatin1StringView(m && m->dark() ? p.dark : p.light));
}
}

Theme::Theme(QObject *parent)
    : QObject(parent)
{
    if (AppThemeManager *m = AppThemeManager::instance())
        connect(m, &AppThemeManager::darkChanged, this, &Theme::changed);
}

Theme *Theme::create(QQmlEngine *, QJSEngine *)
{
    // Make sure the appearance exists before the first colour is read.
    AppThemeManager::create(nullptr, nullptr);
    return new Theme;
}

bool Theme::dark() const
{
    const AppThemeManager *m = AppThemeManager::instance();
    return m && m->dark();
}

QColor Theme::customBackgroundColor() const
{
    // screens and popovers
    return pick({"#fcfcfc", "#111111"});
}

QColor Theme::customLabelColor() const
{
    // primary text and template icons
    return pick({"#202020", "#eeeeee"});
}

QColor Theme::secondaryLabel() const
{
    return pick({"#646464", "#b4b4b4"});
}

QColor Theme::tertiaryLabel() const
{
    return pick({"#8d8d8d", "#7b7b7b"});
}

QColor Theme::quaternaryLabel() const
{
    return pick({"#bbbbbb", "#606060"});
}

QColor Theme::placeholderText() const
{
    return pick({"#8d8d8d", "#7b7b7b"});
}

QColor Theme::separator() const
{
    return pick({"#d9d9d9", "#3a3a3a"});
}

QColor Theme::controlBackground() const
{
    return pick({"#f0f0f0", "#222222"});
}

QColor Theme::chatToolHoverBackColor() const
{
    return pick({"#f9f9f9", "#191919"});
}

QColor Theme::underPageBackground() const
{
    // same as ChatToolHoverBackColor
    return pick({"#f9f9f9", "#191919"});
}

QColor Theme::sidebarSurfaceColor() const
{
    // selected and hovered sidebar rows, the search field: a component
    // background that stands out from the window's
    return pick({"#f0f0f0", "#222222"});
}

QColor Theme::exploreToolBackColor() const
{
    return pick({"#f0f0f0", "#222222"});
}

QColor Theme::customBlueColor() const
{
    return pick({"#0d74ce", "#70b8ff"});
}

QColor Theme::olympicBlueColor() const
{
    return pick({"#0090ff", "#3b9eff"});
}

QColor Theme::cascaraColor() const
{
    return pick({"#d13415", "#ec6142"});
}

QColor Theme::mattGreenColor() const
{
    return pick({"#218358", "#3dd68c"});
}

QColor Theme::marigoldColor() const
{
    return pick({"#ab6400", "#ffca16"});
}

QColor Theme::errorColor() const
{
    return pick({"#ce2c31", "#ff9592"});
}

QColor Theme::brandGradient1() const
{
    return pick({"#0090ff", "#0090ff"});
}

QColor Theme::brandGradient2() const
{
    return pick({"#8e4ec6", "#8e4ec6"});
}

QColor Theme::brandGradient3() const
{
    return pick({"#d6409f", "#d6409f"});
}

QColor Theme::brandGradient4() const
{
    return pick({"#e5484d", "#e5484d"});
}

QColor Theme::brandGradient5() const
{
    return pick({"#f76b15", "#f76b15"});
}

QList<qreal> Theme::brandStopLocations() const
{
    return {0, 0.524208, 0.781452, 0.888252, 1};
}

QString Theme::fontFamily() const
{
    return QStringLiteral("Manrope");
}
