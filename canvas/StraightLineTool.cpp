#include "canvas/StraightLineTool.h"

#include "canvas/Canvas.h"
#include "canvas/RubberBand.h"
#include "lines/DoubleLine.h"

void StraightLineTool::press(Canvas& c, const PointerEvent& e) {
    c.startx = e.x();
    c.starty = e.y();
    rubberband::start(c, e.pos, c.picmain.penWidth);
}

void StraightLineTool::drag(Canvas& c, const PointerEvent& e) {
    if (!c.curve.bending()) rubberband::follow(c, e);
}

void StraightLineTool::release(Canvas& c, const PointerEvent& e) {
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
