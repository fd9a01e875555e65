#pragma once

#include <QColor>
#include <QImage>
#include <QList>

// The 512 x 512 conic gradient bitmap of the turning glow: the colours go once
// round the centre, with a hard seam where the last meets the first. Made
// once per colour list and kept for the life of the process.
namespace ConicGradientImage {
// Null when fewer than two colours are valid.
QImage image(const QList<QColor> &colors);
// The cache key of a colour list (sRGB components joined by "," and "|").
QString key(const QList<QColor> &colors);
}
