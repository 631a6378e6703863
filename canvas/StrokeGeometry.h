// Pure geometry of the simple strokes: the axis constraint of straight strokes,
// the rectangle rubber band and the circle radius.
#pragma once

#include <QPointF>
#include <QRectF>
#include <optional>

namespace stroke {

// End point of a straight stroke from start to p: Shift keeps start's y, Ctrl keeps
// start's x; any other combination of keys gives no end point at all.
inline std::optional<QPointF> axisEnd(QPointF start, QPointF p, int shift) {
    switch (shift) {
    case 0: return p;
    case 1: return QPointF(p.x(), start.y());
    case 2: return QPointF(start.x(), p.y());
    default: return std::nullopt;
    }
}

// The rectangle rubber band: unchanged (nullopt) when p shares the anchor's x or y.
inline std::optional<QRectF> rubberRect(QPointF anchor, QPointF p) {
    if (p.x() == anchor.x() || p.y() == anchor.y()) return std::nullopt;
    return QRectF(std::min(p.x(), anchor.x()), std::min(p.y(), anchor.y()),
                  std::abs(p.x() - anchor.x()), std::abs(p.y() - anchor.y()));
}

// Radius of a circle centred at the anchor and reaching p.
inline double circleRadius(QPointF anchor, QPointF p) {
    const double dx = std::abs(p.x() - anchor.x());
    const double dy = std::abs(p.y() - anchor.y());
    if (dx == 0) return dy;
    if (dy == 0) return dx;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace stroke
