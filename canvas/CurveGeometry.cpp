/*
 * Bends a base line by table lookup: bend sorts the line's slope (whether P2 lies right of P1,
 * whether P1's y is at least P2's) and Q's place against both ends, then finds the matching kRows
 * row. makeArc turns that row into two quarter ellipses, A at P2 and B at P1. drawCurve then puts
 * A and then B on a surface, each as an arc or, when a semi-axis is zero, as a straight line.
 */
#include "canvas/CurveGeometry.h"

#include "platform/Surface.h"

#include <array>
#include <cmath>

namespace curvegeom {

namespace {

using V = Vertical;
using H = Horizontal;
using C = Corner;

// Key: the two slope flags and Q's two classes. Value: the centre corner and start quarter for arc
// A (joined at P2) and for arc B (joined at P1). The table has one row for each of the 2×2×3×3 =
// 36 keys.
struct Row {
    bool x2GreaterX1;
    bool y1AtLeastY2;
    Vertical vertical;
    Horizontal horizontal;
    Corner cornerA;
    int quarterA;
    Corner cornerB;
    int quarterB;
};

// Which corner is the centre and where each quarter starts, for every way the
// base line can slope and every place the pointer can be. Either corner would
// join the two points; the table fixes which one so a bend always looks alike.
constexpr std::array<Row, 36> kRows{{
    {true, true, V::Above, H::Right, C::PointerColumn, 1, C::EndColumn, 3},
    {true, true, V::Above, H::Left, C::PointerColumn, 0, C::EndColumn, 2},
    {true, true, V::Above, H::Between, C::PointerColumn, 0, C::PointerColumn, 1},
    {true, true, V::Below, H::Right, C::EndColumn, 0, C::PointerColumn, 2},
    {true, true, V::Below, H::Left, C::EndColumn, 1, C::PointerColumn, 3},
    {true, true, V::Below, H::Between, C::PointerColumn, 3, C::PointerColumn, 2},
    {true, true, V::Between, H::Right, C::EndColumn, 0, C::EndColumn, 3},
    {true, true, V::Between, H::Left, C::EndColumn, 1, C::EndColumn, 2},
    {true, true, V::Between, H::Between, C::PointerColumn, 3, C::PointerColumn, 1},
    {true, false, V::Above, H::Right, C::EndColumn, 3, C::PointerColumn, 1},
    {true, false, V::Above, H::Left, C::EndColumn, 2, C::PointerColumn, 0},
    {true, false, V::Above, H::Between, C::PointerColumn, 0, C::PointerColumn, 1},
    {true, false, V::Below, H::Right, C::EndColumn, 0, C::PointerColumn, 2},
    {true, false, V::Below, H::Left, C::PointerColumn, 3, C::EndColumn, 1},
    {true, false, V::Below, H::Between, C::PointerColumn, 3, C::PointerColumn, 2},
    {true, false, V::Between, H::Right, C::EndColumn, 3, C::EndColumn, 0},
    {true, false, V::Between, H::Left, C::EndColumn, 2, C::EndColumn, 1},
    {true, false, V::Between, H::Between, C::PointerColumn, 0, C::PointerColumn, 2},
    {false, true, V::Above, H::Left, C::PointerColumn, 0, C::EndColumn, 2},
    {false, true, V::Above, H::Right, C::PointerColumn, 1, C::EndColumn, 3},
    {false, true, V::Above, H::Between, C::PointerColumn, 1, C::PointerColumn, 0},
    {false, true, V::Below, H::Left, C::EndColumn, 1, C::PointerColumn, 3},
    {false, true, V::Below, H::Right, C::PointerColumn, 2, C::EndColumn, 0},
    {false, true, V::Below, H::Between, C::PointerColumn, 2, C::PointerColumn, 3},
    {false, true, V::Between, H::Left, C::EndColumn, 1, C::EndColumn, 2},
    {false, true, V::Between, H::Right, C::EndColumn, 0, C::EndColumn, 3},
    {false, true, V::Between, H::Between, C::PointerColumn, 2, C::PointerColumn, 0},
    {false, false, V::Above, H::Left, C::EndColumn, 2, C::PointerColumn, 0},
    {false, false, V::Above, H::Right, C::EndColumn, 3, C::PointerColumn, 1},
    {false, false, V::Above, H::Between, C::PointerColumn, 1, C::PointerColumn, 0},
    {false, false, V::Below, H::Left, C::PointerColumn, 3, C::EndColumn, 1},
    {false, false, V::Below, H::Right, C::PointerColumn, 2, C::EndColumn, 0},
    {false, false, V::Below, H::Between, C::PointerColumn, 2, C::PointerColumn, 3},
    {false, false, V::Between, H::Left, C::EndColumn, 2, C::EndColumn, 1},
    {false, false, V::Between, H::Right, C::EndColumn, 3, C::EndColumn, 0},
    {false, false, V::Between, H::Between, C::PointerColumn, 1, C::PointerColumn, 3},
}};

Arc makeArc(QPointF end, QPointF q, Corner corner, int quarter) {
    Arc arc;
    arc.end = end;
    arc.pointer = q;
    // Either corner works because the semi-axes are the rectangle's sides. For example, end (10,
    // 20) and q (40, 60) with PointerColumn give centre (40, 20), rx 30 and ry 40, and that
    // ellipse passes through both (10, 20) and (40, 60); EndColumn gives centre (10, 60).
    arc.centre =
        corner == Corner::PointerColumn ? QPointF(q.x(), end.y()) : QPointF(end.x(), q.y());
    arc.rx = std::abs(q.x() - end.x());
    arc.ry = std::abs(q.y() - end.y());
    arc.quarter = quarter;
    return arc;
}

} // namespace

Vertical verticalClass(QPointF p1, QPointF p2, QPointF q) {
    // Strict comparisons: a Q level with either end is Between, e.g. ends at y 10 and 50 with Q at
    // y 10.
    if (q.y() < p1.y() && q.y() < p2.y()) return Vertical::Above;
    if (q.y() > p1.y() && q.y() > p2.y()) return Vertical::Below;
    return Vertical::Between;
}

Horizontal horizontalClass(QPointF p1, QPointF p2, QPointF q) {
    if (q.x() > p1.x() && q.x() > p2.x()) return Horizontal::Right;
    if (q.x() < p1.x() && q.x() < p2.x()) return Horizontal::Left;
    return Horizontal::Between;
}

Curve bend(QPointF p1, QPointF p2, QPointF q) {
    // A vertical base line (equal x) counts as xUp false and a horizontal one (equal y) as yDown
    // true, so every line finds its rows.
    const bool xUp = p2.x() > p1.x();
    const bool yDown = p1.y() >= p2.y();
    const Vertical v = verticalClass(p1, p2, q);
    const Horizontal h = horizontalClass(p1, p2, q);
    // Linear scan; the first row whose four keys match gives both arcs.
    for (const Row& r : kRows) {
        if (r.x2GreaterX1 == xUp && r.y1AtLeastY2 == yDown && r.vertical == v && r.horizontal == h)
            return {makeArc(p2, q, r.cornerA, r.quarterA), makeArc(p1, q, r.cornerB, r.quarterB)};
    }
    return {}; // unreachable: the table covers every combination
}

void drawArc(Surface& s, const Arc& arc) {
    // Q on P's row or column, e.g. P (10, 20) and Q (10, 60), gives rx 0, so the arc collapses to
    // the segment P–Q.
    if (arc.straight()) {
        s.line(arc.end, arc.pointer);
        return;
    }
    // Always a quarter turn, starting at quarter × π/2.
    s.arc(arc.centre, arc.rx, arc.ry, arc.start(), arc.start() + kPi / 2);
}

void drawCurve(Surface& s, const Curve& c) {
    drawArc(s, c.a);
    drawArc(s, c.b);
}

} // namespace curvegeom
