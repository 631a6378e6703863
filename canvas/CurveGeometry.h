// Bending a straight base line from P1 to P2 through the pointer Q: two quarter
// ellipses, arc A from P2 to Q and arc B from P1 to Q, each centred on a corner
// of the rectangle its two points span. Pure geometry plus the one routine that
// puts an arc on a surface.
#pragma once

#include <QPointF>

class Surface;

namespace curvegeom {

// The program's value of pi; the quarter angles are multiples of its half.
constexpr double kPi = 3.14159265;

// Where Q lies against both ends of the base line, ends counted as between.
enum class Vertical { Above, Below, Between };
enum class Horizontal { Right, Left, Between };

// Which corner of the rectangle spanned by the end point P and Q is the centre:
// under the pointer, on P's row (Q.x, P.y), or under the end point (P.x, Q.y).
enum class Corner { PointerColumn, EndColumn };

struct Arc {
    QPointF end;     // P: the end of the base line this arc joins
    QPointF pointer; // Q
    QPointF centre;
    double rx = 0, ry = 0;
    int quarter = 0; // the arc runs from quarter * pi/2 to (quarter + 1) * pi/2
    double start() const { return quarter * kPi / 2; }
    // A zero semi-axis leaves no ellipse: the arc is the straight line from P to Q.
    bool straight() const { return rx == 0 || ry == 0; }
};

struct Curve {
    Arc a; // joins P2 and Q
    Arc b; // joins P1 and Q
};

Vertical verticalClass(QPointF p1, QPointF p2, QPointF q);
Horizontal horizontalClass(QPointF p1, QPointF p2, QPointF q);

Curve bend(QPointF p1, QPointF p2, QPointF q);

// The arc (or its straight line) with the surface's pen.
void drawArc(Surface& s, const Arc& arc);
// Arc A, then arc B.
void drawCurve(Surface& s, const Curve& c);

} // namespace curvegeom
