#include "formattingfonts.h"

#include <QFontDatabase>
#include <QLoggingCategory>

#include <mutex>

Q_LOGGING_CATEGORY(lcFonts, PLOQ_APP_ID ".FormattingFonts")

namespace ploq::formatting {

void FormattingFonts::ensureLoaded()
{
    static std::once_flag once;
    std::call_once(once, [] {
        static const char *const files[] = {
            "Manrope-Light.ttf",    "Manrope-Regular.ttf", "Manrope-Medium.ttf",
            "Manrope-SemiBold.ttf", "Manrope-Bold.ttf",    "DejaVuSansMono.ttf",
        };
        for (const char *file : files) {
            const QString path = QStringLiteral(":/ploq/fonts/") + QLatin1String(file);
            if (QFontDatabase::addApplicationFont(path) < 0)
                qCWarning(lcFonts) << "Could not load the bundled font" << path;
        }
    });
}

QString FormattingFonts::textFamily()
{
    return QStringLiteral("Manrope");
}

QString FormattingFonts::codeFamily()
{
    return QStringLiteral("DejaVu Sans Mono");
}

QFont FormattingFonts::textFont(qreal pixelSize, int weight, bool italic)
{
    QFont font(textFamily());
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    font.setWeight(QFont::Weight(weight > 0 ? weight : 400));
    font.setItalic(italic);
    return font;
}

QFont FormattingFonts::productSans(const QString &name, qreal pixelSize)
{
    int weight = 400;
    if (name == QLatin1String("ProductSans-Light"))
        weight = 300;
    else if (name == QLatin1String("ProductSans-Medium"))
        weight = 500;
    else if (name == QLatin1String("ProductSans-Bold"))
        weight = 700;
    return textFont(pixelSize, weight);
}

} // namespace ploq::formatting
