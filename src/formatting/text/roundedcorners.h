#pragma once

#include <QFlags>
#include <QPainterPath>
#include <QRectF>

namespace ploq {

// Corners of a rectangle, y growing downwards. The raw values are fixed:
// bottom-right is 4 and bottom-left 8.
enum class RectCorner {
    TopLeft = 1,
    TopRight = 2,
    BottomRight = 4,
    BottomLeft = 8,
};
Q_DECLARE_FLAGS(RectCorners, RectCorner)
Q_DECLARE_OPERATORS_FOR_FLAGS(RectCorners)

inline constexpr RectCorners kAllCorners {0xf};

// Outline of `rect` with the chosen corners rounded by `radius` and the others
// square, clockwise on screen from the top-left. The radius is used as given,
// not reduced to fit; callers pass one that fits (the code block header: 8).
QPainterPath roundedCornersPath(const QRectF &rect, qreal radius, RectCorners corners);

} // namespace ploq
