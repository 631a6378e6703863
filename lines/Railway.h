// Railways: JR as two rails with ties every 20 pixels and every other cell
// filled black; the private railway as ties across a thick centre line (drawn by
// the railway tool). The rails lie 4 pixels either side of the centre line, so
// the stroke geometry is the double line's with a half-distance of 4.
#pragma once

#include "platform/Surface.h"
#include "lines/DoubleLine.h"

#include <QPointF>
#include <vector>

namespace railway {

constexpr double kHalfGauge = 4; // rails 8 pixels apart, centre to centre
constexpr int kRailWidth = 2;    // rails and ties
constexpr double kTieSpacing = 20;
constexpr int kPrivateLineWidth = 3;

// Centres of the ties 0..n on the centre line: tie 0 at the start, one every 20
// pixels towards the end, the last one no further than the end. o comes from the
// stroke geometry of the same start and end.
std::vector<QPointF> tieCentres(QPointF start, QPointF end, const doubleline::Offsets& o);

// draw_senro ("senro", railway track): the two rails, pen width 2, black. Returns the stroke geometry it used.
doubleline::Offsets draw_senro(Surface& s, QPointF start, QPointF end);
// draw_senrokuro ("kuro", black): JR ties and the black cells 0, 2, 4, …; o is what draw_senro returned for the
// same start and end. Leaves the fill solid black.
void draw_senrokuro(Surface& s, QPointF start, QPointF end, const doubleline::Offsets& o);
// draw_senrositetu ("sitetu", private railway): its ties, pen width 2, black. Returns the stroke geometry it used.
doubleline::Offsets draw_senrositetu(Surface& s, QPointF start, QPointF end);

} // namespace railway
