// Double lines: two parallel lines nijyuhaba apart instead of one straight line,
// and the inner outline of rectangles and circles. The perpendicular offsets are
// shared with the railway rails.
#pragma once

#include "platform/Surface.h"

#include <QPointF>

namespace doubleline {

// senrodx, senrody: the stroke rounded ("senro", track, as the railway shares them);
// habax, habay: the offset from the centre line to one of the two lines ("haba",
// width; habay never negative).
struct Offsets {
    int senrodx = 0, senrody = 0, habax = 0, habay = 0;
};

// Offsets at half-distance h from the stroke start -> end (rounding half to even).
Offsets offsets(QPointF start, QPointF end, double h);

// draw_nijyusen ("nijyusen", double line): the two lines of a straight double line, pen width 1, in the pen colour and style.
Offsets draw_nijyusen(Surface& s, QPointF start, QPointF end, int nijyuhaba);

// The inner outline of a box from press to release, n pixels inside, drawn only
// when both sides exceed 2n.
void innerBox(Surface& s, QPointF press, QPointF release, int n);
// The inner circle of radius r - n, drawn only when r exceeds n.
void innerCircle(Surface& s, QPointF centre, double r, int n);

} // namespace doubleline
