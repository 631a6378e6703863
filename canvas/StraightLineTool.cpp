#include "canvas/StraightLineTool.h"

#include "canvas/Canvas.h"
#include "canvas/CurveDrag.h"
#include "canvas/RubberBand.h"
#include "lines/DoubleLine.h"

void StraightLineTool::press(Canvas& c, const PointerEvent& e) {
    c.startx = e.x();
    c.starty = e.y();
    rubberband::start(c, e.pos, c.picmain.penWidth);
}

void StraightLineTool::drag(Canvas& c, const PointerEvent& e) {
    if (!c.curve.bending()) {
        rubberband::follow(c, e);
        return;
    }
    curvegeom::drawCurve(c.picmain, curvedrag::restart(c, e.pos));
    c.refresh();
}

void StraightLineTool::release(Canvas& c, const PointerEvent& e) {
    // A bent line is already on the canvas: the last arcs stay.
    if (c.curve.bending()) return;
    const auto end = stroke::axisEnd(QPointF(c.startx, c.starty), e.pos, e.shift);
    if (!end) return;
    if (c.lines.nijyuflag != 0) {
        const auto o = doubleline::draw_nijyusen(c.picmain, QPointF(c.startx, c.starty), *end,
                                                 c.lines.nijyuhaba);
        c.senrodx = o.senrodx;
        c.senrody = o.senrody;
        c.habax = o.habax;
        c.habay = o.habay;
    } else {
        c.picmain.line(QPointF(c.startx, c.starty), *end);
    }
}
