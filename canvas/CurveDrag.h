// The bending drag shared by the straight line, the straight road and the
// straight river: put the canvas back as it was before the base line, then
// bend that line through the pointer.
#pragma once

#include "canvas/CurveGeometry.h"

#include "canvas/PointerEvent.h"

#include <QPointF>
#include <functional>

class ToolContext;

namespace curvedrag {

// Erases the base line and the previous arcs and gives the curve through q.
curvegeom::Curve restart(ToolContext& c, QPointF q);

// The drag of a straight stroke: the rubber band follows the pointer, or, while the
// curve option bends, the base line is bent through the pointer and drawn by drawCurve.
void followOrBend(ToolContext& c, const PointerEvent& e,
                  const std::function<void(const curvegeom::Curve&)>& drawCurve);

} // namespace curvedrag
