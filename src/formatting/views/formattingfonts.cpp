/*
 * Registers the bundled font files with Qt once per process and builds QFont values that refer to
 * them by family name. The two halves meet only in those names, so a font built before
 * ensureLoaded() has run may resolve to some other installed family.
 */
#include "formattingfonts.h"

#include <QFontDatabase>
#include <QLoggingCategory>
#include <QResource>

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
            // Handed over in place: the font database keeps the data for the
            // life of the process, and a copy would double it in memory.
            const QResource resource(path);
            // Only uncompressed resource data can be used in place, since fromRawData() does not
            // copy and the bytes must outlive the font. Compressed data is unpacked into an array
            // of its own.
            const QByteArray data = resource.compressionAlgorithm() == QResource::NoCompression && resource.data()
                ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size())
                : resource.uncompressedData();
            // A font that fails is logged and the loop goes on, so the others still load;
            // call_once will not try it again.
            if (data.isEmpty() || QFontDatabase::addApplicationFontFromData(data) < 0)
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

QString FormattingFonts::emojiFamily()
{
    return QStringLiteral("Noto Color Emoji");
}

QFont FormattingFonts::textFont(qreal pixelSize, int weight, bool italic)
{
    QFont font(textFamily());
    // QFont accepts only pixel sizes above zero: 0.3 rounds to 0 and is raised to 1.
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
