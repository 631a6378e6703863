/*
 * The rubber line overlay is kept here: start shows a zero-length line at the press point, and
 * follow moves its far end.
 */
#include "canvas/RubberBand.h"

#include "canvas/ToolContext.h"

namespace rubberband {

void start(ToolContext& c, QPointF at, int width) {
    c.outlines().rubberLine.line = QLineF(at, at);
    c.outlines().rubberLine.width = width;
    c.outlines().rubberLine.visible = true;
    c.outlinesChanged();
}

void follow(ToolContext& c, const PointerEvent& e) {
    const auto end = stroke::axisEnd(c.outlines().rubberLine.line.p1(), e.pos, e.shift);
    // With no constrained end, the line stays as it was and no change is reported.
    if (!end) return;
    c.outlines().rubberLine.line.setP2(*end);
    c.outlinesChanged();
}

} // namespace rubberband
