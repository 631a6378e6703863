#include "platform/CircleReach.h"

#include <algorithm>
#include <cmath>

namespace circlereach {

std::vector<QRect> ring(QPointF centre, double radius, double reach, int band) {
    std::vector<QRect> parts;
    radius = std::abs(radius);
    const double outer = radius + reach, inner = radius - reach;
    const double cx = centre.x(), cy = centre.y();
    band = std::max(1, band);
    // Bands sit on a grid from the picture's top: the bands of two circles line up.
    const int last = int(std::ceil(cy + outer));
    const int first = int(std::floor(std::floor(cy - outer) / band)) * band;
    for (int top = first; top <= last; top += band) {
        const int bottom = std::min(top + band - 1, last);
        // The band covers rows top..bottom, the plane from top to bottom + 1.
        const double nearest = cy < top ? top - cy : (cy > bottom + 1 ? cy - (bottom + 1) : 0.0);
        const double farthest = std::max(std::abs(top - cy), std::abs(bottom + 1 - cy));
        if (nearest >= outer) continue;
        const double half = std::sqrt(outer * outer - nearest * nearest);
        const int left = int(std::floor(cx - half)), right = int(std::ceil(cx + half));
        // Pixels wholly inside the inner circle on every row of the band are left out.
        int holeFirst = 1, holeLast = 0;
        if (inner > farthest) {
            const double hole = std::sqrt(inner * inner - farthest * farthest);
            holeFirst = int(std::ceil(cx - hole));
            holeLast = int(std::floor(cx + hole)) - 1;
        }
        if (holeFirst > holeLast) {
            parts.emplace_back(QPoint(left, top), QPoint(right, bottom));
        } else {
            parts.emplace_back(QPoint(left, top), QPoint(holeFirst - 1, bottom));
            parts.emplace_back(QPoint(holeLast + 1, top), QPoint(right, bottom));
        }
    }
    return parts;
}

} // namespace circlereach
