#include "mathimage.h"

namespace ploq::formatting {

QImage MathImage::tinted(const QColor &color, const QColor &errorColor) const
{
    if (image.isNull())
        return image;
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb target = color.rgba();
    const int tr = qRed(target), tg = qGreen(target), tb = qBlue(target), ta = qAlpha(target);
    // MathJax marks errors, and commands it does not know, in pure red.
    const bool recolourError = errorColor.isValid();
    const QRgb err = errorColor.rgba();
    constexpr int kBoxAlpha = 38; // the error box: about 15 % of the error colour
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            if (recolourError && a > 0 && qBlue(p) == 0 && qRed(p) * 255 >= 250 * a && (hasError || qGreen(p) == 0)) {
                // Red text on its yellow box and the blends between them:
                // green tells how much of the box shows.
                const int box = qGreen(p) * 255 / a;
                const int textAlpha = (255 - box) * a / 255;
                const int boxAlpha = box * a / 255 * kBoxAlpha / 255;
                const int outA = textAlpha + boxAlpha * (255 - textAlpha) / 255;
                const auto channel = [&](int c) { return c * outA / 255; };
                line[x] = qRgba(channel(qRed(err)), channel(qGreen(err)), channel(qBlue(err)), outA);
                continue;
            }
            // Premultiplied black ink of any coverage has zero colour channels.
            if (a == 0 || (qRed(p) | qGreen(p) | qBlue(p)) != 0)
                continue;
            const int alpha = a * ta / 255;
            line[x] = qRgba(tr * alpha / 255, tg * alpha / 255, tb * alpha / 255, alpha);
        }
    }
    out.setDevicePixelRatio(image.devicePixelRatio());
    return out;
}

MathImage MathImage::compacted() const
{
    if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied)
        return *this;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Premultiplied black ink of any coverage has zero colour channels.
            if ((line[x] & 0x00ffffff) != 0)
                return *this;
        }
    }
    MathImage out = *this;
    out.image = image.convertToFormat(QImage::Format_Alpha8);
    out.image.setDevicePixelRatio(image.devicePixelRatio());
    return out;
}

} // namespace ploq::formatting
