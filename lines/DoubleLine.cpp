/*
 * Works out how far a stroke's two side lines lie from its centre line, using the stroke's rounded
 * slope, and draws double lines and inner outlines. draw_nijyusen passes offsets half the gap and
 * draws the stroke twice, shifted once by (-habax, +habay) and once by (+habax, -habay). innerBox
 * and innerCircle are independent of the offsets.
 */
#include "lines/DoubleLine.h"

#include "platform/vbmath.h"

#include <cmath>

namespace doubleline {

Offsets offsets(QPointF start, QPointF end, double h) {
    Offsets o;
    o.senrodx = vbround(end.x() - start.x());
    o.senrody = vbround(end.y() - start.y());
    if (o.senrodx != 0) {
        // Example: a stroke 30 right and 40 down with h = 2 gives a = atan(4/3), so habax =
        // vbround(1.6) = 2 and habay = vbround(1.2) = 1.
        const double a = std::atan(double(o.senrody) / double(o.senrodx));
        o.habax = vbround(h * std::sin(a));
        o.habay = std::abs(vbround(h * std::cos(a)));
    } else {
        // A vertical stroke has no slope to take, so its lines are shifted sideways by h alone.
        o.habax = vbround(h);
        o.habay = 0;
    }
    return o;
}

Offsets draw_nijyusen(Surface& s, QPointF start, QPointF end, int nijyuhaba) {
    s.penWidth = 1;
    const Offsets o = offsets(start, end, nijyuhaba / 2.0);
    s.line(QPointF(start.x() - o.habax, start.y() + o.habay),
           QPointF(end.x() - o.habax, end.y() + o.habay));
    s.line(QPointF(start.x() + o.habax, start.y() - o.habay),
           QPointF(end.x() + o.habax, end.y() - o.habay));
    return o;
}

void innerBox(Surface& s, QPointF press, QPointF release, int n) {
    if (!(std::abs(press.x() - release.x()) > 2.0 * n && std::abs(press.y() - release.y()) > 2.0 * n))
        return;
    // Each corner moves n inwards: towards the other corner on both axes.
    const double sx = press.x() < release.x() ? n : -n;
    const double sy = press.y() < release.y() ? n : -n;
    s.box(QPointF(press.x() + sx, press.y() + sy), QPointF(release.x() - sx, release.y() - sy));
}

void innerCircle(Surface& s, QPointF centre, double r, int n) {
    if (r > n) s.circle(centre, r - n);
}

} // namespace doubleline
