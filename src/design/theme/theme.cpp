#include "theme.h"

#include "appthememanager.h"
#include "brandfont.h"

#include <QCoreApplication>
#include <QQmlEngine>

// Light and dark values are steps of the @radix-ui/colors scales (pinned in
// package.json): 1-2 app backgrounds, 3-5 component backgrounds and hover,
// 6-8 borders, 9-10 solid accents, 11-12 text. Each getter names its step.

namespace {
struct Pair
{
    const char *light;
    const char *dark;
};

QColor pick(const Pair &p)
{
    return QColor(QLatin1StringView(AppThemeManager::instance()->dark() ? p.dark : p.light));
}
}

Theme::Theme(QObject *parent)
    : QObject(parent)
{
    connect(AppThemeManager::instance(), &AppThemeManager::darkChanged, this, &Theme::changed);
}

Theme *Theme::create(QQmlEngine *, QJSEngine *)
{
    return new Theme;
}

bool Theme::dark() const
{
    return AppThemeManager::instance()->dark();
}

QColor Theme::customBackgroundColor() const
{
    // screens and popovers
    // @radix-ui/colors: gray 1
    return pick({"#fcfcfc", "#111111"});
}

QColor Theme::customLabelColor() const
{
    // primary text and template icons
    // @radix-ui/colors: gray 12
    return pick({"#202020", "#eeeeee"});
}

QColor Theme::secondaryLabel() const
{
    // @radix-ui/colors: gray 11
    return pick({"#646464", "#b4b4b4"});
}

QColor Theme::tertiaryLabel() const
{
    // @radix-ui/colors: gray 9, dark gray 10 (step 9 is too faint on dark)
    return pick({"#8d8d8d", "#7b7b7b"});
}

QColor Theme::quaternaryLabel() const
{
    // @radix-ui/colors: gray 8
    return pick({"#bbbbbb", "#606060"});
}

QColor Theme::placeholderText() const
{
    // @radix-ui/colors: gray 9, dark gray 10
    return pick({"#8d8d8d", "#7b7b7b"});
}

QColor Theme::separator() const
{
    // @radix-ui/colors: gray 6
    return pick({"#d9d9d9", "#3a3a3a"});
}

QColor Theme::controlBackground() const
{
    // @radix-ui/colors: gray 3
    return pick({"#f0f0f0", "#222222"});
}

QColor Theme::chatToolHoverBackColor() const
{
    // @radix-ui/colors: gray 4 (hover)
    return pick({"#e8e8e8", "#2a2a2a"});
}

QColor Theme::underPageBackground() const
{
    // @radix-ui/colors: gray 4, the same asset as ChatToolHoverBackColor
    return pick({"#e8e8e8", "#2a2a2a"});
}

QColor Theme::sidebarSurfaceColor() const
{
    // @radix-ui/colors: gray 3; selected and hovered sidebar rows and the
    // search field stand out from the window's background
    return pick({"#f0f0f0", "#222222"});
}

QColor Theme::exploreToolBackColor() const
{
    // @radix-ui/colors: gray 3
    return pick({"#f0f0f0", "#222222"});
}

QColor Theme::customBlueColor() const
{
    // @radix-ui/colors: blue 11
    return pick({"#0d74ce", "#70b8ff"});
}

QColor Theme::olympicBlueColor() const
{
    // @radix-ui/colors: blue 9, glow
    return pick({"#0090ff", "#0090ff"});
}

QColor Theme::cascaraColor() const
{
    // @radix-ui/colors: tomato 9, glow
    return pick({"#e54d2e", "#e54d2e"});
}

QColor Theme::mattGreenColor() const
{
    // @radix-ui/colors: green 9, glow
    return pick({"#30a46c", "#30a46c"});
}

QColor Theme::marigoldColor() const
{
    // @radix-ui/colors: amber 9, glow
    return pick({"#ffc53d", "#ffc53d"});
}

QColor Theme::errorColor() const
{
    // @radix-ui/colors: red 11
    return pick({"#ce2c31", "#ff9592"});
}

QColor Theme::brandGradient1() const
{
    // @radix-ui/colors: blue 9
    return pick({"#0090ff", "#0090ff"});
}

QColor Theme::brandGradient2() const
{
    // @radix-ui/colors: purple 9
    return pick({"#8e4ec6", "#8e4ec6"});
}

QColor Theme::brandGradient3() const
{
    // @radix-ui/colors: pink 9
    return pick({"#d6409f", "#d6409f"});
}

QColor Theme::brandGradient4() const
{
    // @radix-ui/colors: red 9
    return pick({"#e5484d", "#e5484d"});
}

QColor Theme::brandGradient5() const
{
    // @radix-ui/colors: orange 9
    return pick({"#f76b15", "#f76b15"});
}

QColor Theme::answerLineColor() const
{
    // light: the answer's own "#E5E5E5"
    return pick({"#e5e5e5", "#3a3a3a"});
}

QColor Theme::codeHeaderColor() const
{
    // light: black at 10 %, as the answer's code header has it
    return pick({"#1a000000", "#313131"});
}

QColor Theme::copyButtonColor() const
{
    return pick({"#e5e5e5", "#2a2a2a"});
}

QColor Theme::textSelectionColor() const
{
    return pick({"#c2e5ff", "#104d87"});
}

QList<qreal> Theme::brandStopLocations() const
{
    return {0, 0.524208, 0.781452, 0.888252, 1};
}

QString Theme::fontFamily() const
{
    return ploq::design::brandFontFamily();
}

QColor Theme::storeNoticeBackground() const
{
    // @radix-ui/colors: amber 3
    return pick({"#fff7c2", "#302008"});
}

QColor Theme::storeNoticeBorder() const
{
    // @radix-ui/colors: amber 6
    return pick({"#f3d673", "#5c3d05"});
}

QColor Theme::sidebarBackgroundColor() const
{
    // @radix-ui/colors: gray 2; the sidebar column, under its gray 3 rows
    return pick({"#f9f9f9", "#191919"});
}

QColor Theme::systemRed() const
{
    // @radix-ui/colors: red 9 / red 10
    return pick({"#e5484d", "#ec5d5e"});
}

QColor Theme::systemBlue() const
{
    // @radix-ui/colors: blue 9 / blue 10
    return pick({"#0090ff", "#3b9eff"});
}

QColor Theme::systemGreen() const
{
    // @radix-ui/colors: green 9 / green 10
    return pick({"#30a46c", "#33b074"});
}

QColor Theme::systemCyan() const
{
    // @radix-ui/colors: cyan 9 / cyan 10
    return pick({"#00a2c7", "#23afd0"});
}

QColor Theme::systemPurple() const
{
    // @radix-ui/colors: purple 9 / purple 10
    return pick({"#8e4ec6", "#9a5cd0"});
}

QColor Theme::systemPink() const
{
    // @radix-ui/colors: pink 9 / pink 10
    return pick({"#d6409f", "#de51a8"});
}

QColor Theme::socialCardBackColor() const
{
    // the light "CustomBackgroundColor" in both: @radix-ui/colors gray 1
    return pick({"#fcfcfc", "#fcfcfc"});
}

QColor Theme::socialCardLabelColor() const
{
    // the light "CustomLabelColor" in both: @radix-ui/colors gray 12
    return pick({"#202020", "#202020"});
}

QColor Theme::socialCardTintColor() const
{
    // the light orange in both: @radix-ui/colors orange 9
    return pick({"#f76b15", "#f76b15"});
}

QColor Theme::shadowColor() const
{
    // black, lighter on the light background than on the dark one
    return dark() ? QColor(0, 0, 0, 110) : QColor(0, 0, 0, 38);
}

QColor Theme::onAccentColor() const
{
    // the solid accent and red steps (9) carry white text in both appearances
    return QColor(0xff, 0xff, 0xff);
}

QColor Theme::scrimColor() const
{
    return dark() ? QColor(0, 0, 0, 140) : QColor(0, 0, 0, 64);
}
