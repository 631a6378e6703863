#include "canvas/RubberBand.h"

#include "canvas/Canvas.h"

namespace rubberband {

void start(Canvas& c, QPointF at, int width) {
    c.ov().Line1.line = QLineF(at, at);
    c.ov().Line1.width = width;
    c.ov().Line1.visible = true;
    c.overlaysChanged();
}

void follow(Canvas& c, const PointerEvent& e) {
    const auto end = stroke::axisEnd(c.ov().Line1.line.p1(), e.pos, e.shift);
    if (!end) return;
    c.ov().Line1.line.setP2(*end);
    c.overlaysChanged();
}

} // namespace rubberband
