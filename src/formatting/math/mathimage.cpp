#include "mathimage.h"

namespace ploq::formatting {

QImage MathImage::tinted(const QColor &color) const
{
    if (image.isNull())
        return image;
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb target = color.rgba();
    const int tr = qRed(target), tg = qGreen(target), tb = qBlue(target), ta = qAlpha(target);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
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

} // namespace ploq::formatting
