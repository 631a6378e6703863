#include "canvas/CurveDrag.h"

#include "canvas/RubberBand.h"
#include "canvas/ToolContext.h"

namespace curvedrag {

curvegeom::Curve restart(ToolContext& c, QPointF q) {
    // The bending press took no backup, so picback still holds the map from
    // before the base line.
    const QImage& back = c.picback().image();
    c.picmain().copyRect(back, back.rect(), QPoint(0, 0));
    const CurveState& k = c.curve();
    return curvegeom::bend(QPointF(k.magex1, k.magey1), QPointF(k.magex2, k.magey2), q);
}

void followOrBend(ToolContext& c, const PointerEvent& e,
                  const std::function<void(const curvegeom::Curve&)>& drawCurve) {
    if (!c.curve().bending()) {
        rubberband::follow(c, e);
        return;
    }
    drawCurve(restart(c, e.pos));
    c.refresh();
}

} // namespace curvedrag
