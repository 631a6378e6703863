// The bending drag shared by the straight line, the straight road and the
// straight river: put the canvas back as it was before the base line, then
// bend that line through the pointer.
#pragma once

#include "canvas/CurveGeometry.h"

#include <QPointF>

class Canvas;

namespace curvedrag {

// Erases the base line and the previous arcs and gives the curve through q.
curvegeom::Curve restart(Canvas& c, QPointF q);

} // namespace curvedrag
