#pragma once

// The bundled fonts: Manrope for text (it stands in for the "ProductSans-*"
// faces and for the system font of the answer view), DejaVu Sans Mono for code.

#include <QFont>
#include <QString>

namespace ploq::formatting {

class FormattingFonts
{
public:
    // Registers the bundled fonts with the font database once per process.
    // Needs a QGuiApplication.
    static void ensureLoaded();

    static QString textFamily(); // "Manrope"
    static QString codeFamily(); // "DejaVu Sans Mono"
    static QString emojiFamily(); // "Noto Color Emoji" (a system font)

    // The text font at a pixel size and CSS weight (0: regular).
    static QFont textFont(qreal pixelSize, int weight = 0, bool italic = false);

    // The app's named faces "ProductSans-Light", "-Regular", "-Medium" and
    // "-Bold" as Manrope of that weight; any other name gives Regular.
    static QFont productSans(const QString &name, qreal pixelSize);
};

} // namespace ploq::formatting
