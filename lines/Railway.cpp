#include "lines/Railway.h"

#include "platform/vbmath.h"

#include <cmath>

namespace railway {

namespace {

constexpr QRgb kBlack = 0x000000;

doubleline::Offsets geometry(QPointF start, QPointF end) {
    return doubleline::offsets(start, end, kHalfGauge);
}

// Unit vector along the stroke as the ties step: (cos a, sin a) of the rounded
// slope, pointed backwards when the end lies left of the start.
QPointF stepDirection(QPointF start, QPointF end, const doubleline::Offsets& o) {
    if (o.senrodx == 0) return QPointF(0, o.senrody > 0 ? 1 : -1);
    const double a = std::atan(double(o.senrody) / double(o.senrodx));
    const double sign = end.x() > start.x() ? 1 : -1;
    return QPointF(sign * std::cos(a), sign * std::sin(a));
}

// Whole number of tie steps: the stroke's length / 20. Taken from the length
// itself rather than |dx| / (20 cos a), whose rounding loses the last tie when
// the length is an exact multiple of 20 on a slanted stroke (36, 48 is 60 long).
int tieSteps(const doubleline::Offsets& o) {
    const double length = std::hypot(double(o.senrodx), double(o.senrody));
    return int(std::floor(length / kTieSpacing + 1e-9));
}

void drawTies(Surface& s, QPointF start, QPointF end, const doubleline::Offsets& o) {
    s.penWidth = kRailWidth;
    for (const QPointF& p : tieCentres(start, end, o))
        s.line(QPointF(p.x() - o.habax, p.y() + o.habay), QPointF(p.x() + o.habax, p.y() - o.habay),
               kBlack);
}

} // namespace

std::vector<QPointF> tieCentres(QPointF start, QPointF end, const doubleline::Offsets& o) {
    const QPointF u = stepDirection(start, end, o);
    const int n = tieSteps(o);
    std::vector<QPointF> ties;
    ties.reserve(size_t(n) + 1);
    for (int i = 0; i <= n; ++i)
        ties.push_back(start + kTieSpacing * i * u);
    return ties;
}

doubleline::Offsets draw_senro(Surface& s, QPointF start, QPointF end) {
    s.penWidth = kRailWidth;
    const doubleline::Offsets o = geometry(start, end);
    s.line(QPointF(start.x() - o.habax, start.y() + o.habay),
           QPointF(end.x() - o.habax, end.y() + o.habay), kBlack);
    s.line(QPointF(start.x() + o.habax, start.y() - o.habay),
           QPointF(end.x() + o.habax, end.y() - o.habay), kBlack);
    return o;
}

void draw_senrokuro(Surface& s, QPointF start, QPointF end, const doubleline::Offsets& o) {
    drawTies(s, start, end, o);
    s.fillStyle = Surface::FillSolid;
    s.fillColor = kBlack;
    // Cells 0, 2, 4, … each closed by tie 2j + 1; floor, so that no tie step at all
    // gives no cell (truncating -1 / 2 would give one).
    const int n = tieSteps(o);
    const int m = int(std::floor((n - 1) / 2.0));
    const QPointF u = stepDirection(start, end, o);
    for (int j = 0; j <= m; ++j) {
        // Vertical cells are seeded 5 pixels past their tie, slanted ones halfway.
        const double along = o.senrodx == 0 ? 5 + 40 * j : 40 * j + 10;
        const QPointF seed = start + along * u;
        s.floodFill(QPoint(vbround(seed.x()), vbround(seed.y())), kBlack);
    }
}

doubleline::Offsets draw_senrositetu(Surface& s, QPointF start, QPointF end) {
    const doubleline::Offsets o = geometry(start, end);
    drawTies(s, start, end, o);
    return o;
}

} // namespace railway
