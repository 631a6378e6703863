// The pixels a circle's outline may touch, as rectangles in bands of rows: the
// ring without the untouched inside, so that putting back what a large circle
// covered copies its ring rather than its whole square.
#pragma once

#include <QPointF>
#include <QRect>
#include <vector>

namespace circlereach {

// Rectangles, band by band from the top, holding every pixel an unfilled
// circle of this radius, drawn with a pen `reach` pixels wide on each side of
// the path, may touch. Bands are `band` rows high.
std::vector<QRect> ring(QPointF centre, double radius, double reach, int band = 8);

} // namespace circlereach
