#include "brandfont.h"

#include <QCoreApplication>
#include <QFont>

namespace ploq::design {

QString brandFontFamily()
{
    return QStringLiteral("Manrope");
}

QStringList brandFontFallbacks()
{
    // Debian's fonts-noto-ui-core and fonts-noto-core. Each has Regular and
    // Bold and no lighter face, so Light text falls to Regular of the same
    // family. The UI cut of Arabic keeps the brand font's line height (the
    // plain cut's lines are half as tall again).
    return {
        QStringLiteral("Noto Sans Arabic UI"),
        QStringLiteral("Noto Sans Hebrew"),
    };
}

void installBrandFontFallbacks()
{
    // Adds only the families not listed yet, so a second call changes nothing.
    QFont::insertSubstitutions(brandFontFamily(), brandFontFallbacks());
}

} // namespace ploq::design

namespace {
void installAtStart()
{
    ploq::design::installBrandFontFallbacks();
}
}

Q_COREAPP_STARTUP_FUNCTION(installAtStart)
