/*
 * Gives QML the copy icon, font families and link colour as constants by forwarding to the code
 * that owns them, and loads the bundled fonts on construction, before QML can read a family name.
 */
#include "formattingassets.h"

#include "formattingfonts.h"
#include "runhtml.h"

#include "formatting/code/languageicons.h"

namespace ploq::formatting {

FormattingAssets::FormattingAssets(QObject *parent)
    : QObject(parent)
{
    FormattingFonts::ensureLoaded();
}

QUrl FormattingAssets::copyIcon() const
{
    return LanguageIcons::copyIconUrl();
}

QString FormattingAssets::textFamily() const
{
    return FormattingFonts::textFamily();
}

QString FormattingAssets::codeFamily() const
{
    return FormattingFonts::codeFamily();
}

QString FormattingAssets::linkColor() const
{
    // Qualified because the bare name would find this member instead of the free function.
    return ploq::formatting::linkColor().name();
}

QFont FormattingAssets::productSans(const QString &name, qreal pixelSize) const
{
    return FormattingFonts::productSans(name, pixelSize);
}

} // namespace ploq::formatting
