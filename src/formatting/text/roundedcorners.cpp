#include "roundedcorners.h"

#include <QLineF>

#include <cmath>

namespace ploq {

namespace {

// The tangent arc of 2-D drawing (PostScript arct, canvas arcTo): a line from
// the current point to where an arc of `radius` touches the line towards
// `corner`, then that arc up to the line from `corner` towards `end`.
void arcToPoint(QPainterPath &path, QPointF corner, QPointF end, qreal radius)
{
    const QPointF start = path.currentPosition();
    const QPointF v1 = start - corner;
    const QPointF v2 = end - corner;
    const qreal l1 = std::hypot(v1.x(), v1.y());
    const qreal l2 = std::hypot(v2.x(), v2.y());
    const qreal cross = v1.x() * v2.y() - v1.y() * v2.x();
    if (radius <= 0 || l1 == 0 || l2 == 0 || std::abs(cross) < 1e-12) {
        path.lineTo(corner);
        return;
    }
    const QPointF u1 = v1 / l1;
    const QPointF u2 = v2 / l2;
    const qreal cosAngle = std::clamp(u1.x() * u2.x() + u1.y() * u2.y(), -1.0, 1.0);
    const qreal half = std::acos(cosAngle) / 2;
    const qreal tangentDistance = radius / std::tan(half);
    const QPointF t1 = corner + u1 * tangentDistance;
    const QPointF t2 = corner + u2 * tangentDistance;
    QPointF bisector = u1 + u2;
    bisector /= std::hypot(bisector.x(), bisector.y());
    const QPointF centre = corner + bisector * (radius / std::sin(half));
    // QPainterPath angles are in degrees, counter-clockwise on screen, so y is flipped.
    const auto angleOf
        = [&](QPointF p) { return std::atan2(-(p.y() - centre.y()), p.x() - centre.x()) * 180.0 / M_PI; };
    const qreal startAngle = angleOf(t1);
    qreal sweep = angleOf(t2) - startAngle;
    while (sweep > 180)
        sweep -= 360;
    while (sweep < -180)
        sweep += 360;
    path.lineTo(t1);
    path.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), startAngle, sweep);
}

} // namespace

QPainterPath roundedCornersPath(const QRectF &rect, qreal radius, RectCorners corners)
{
    const qreal tl = corners.testFlag(RectCorner::TopLeft) ? radius : 0;
    const qreal tr = corners.testFlag(RectCorner::TopRight) ? radius : 0;
    const qreal br = corners.testFlag(RectCorner::BottomRight) ? radius : 0;
    const qreal bl = corners.testFlag(RectCorner::BottomLeft) ? radius : 0;
    const qreal minX = rect.left(), minY = rect.top(), maxX = rect.right(), maxY = rect.bottom();

    QPainterPath path;
    path.moveTo(minX, minY + tl);
    arcToPoint(path, {minX, minY}, {minX + tl, minY}, radius);
    path.lineTo(maxX - tr, minY);
    arcToPoint(path, {maxX, minY}, {maxX, minY + tr}, radius);
    path.lineTo(maxX, maxY - br);
    arcToPoint(path, {maxX, maxY}, {maxX - br, maxY}, radius);
    path.lineTo(minX + bl, maxY);
    arcToPoint(path, {minX, maxY}, {minX, maxY - bl}, radius);
    path.closeSubpath();
    return path;
}

} // namespace ploq
