/*
 * Draws a straight line from the press point to the release point, with a rubber band started at
 * the press. A drag either follows or bends through curvedrag, with drawCurve painting any curve.
 * The release applies the axis constraint and draws a double line of width nijyuhaba when
 * nijyuflag is set.
 */
#include "canvas/StraightLineTool.h"

#include "canvas/CurveDrag.h"
#include "canvas/HoverOutline.h"
#include "canvas/RubberBand.h"
#include "canvas/ToolContext.h"
#include "lines/DoubleLine.h"

void StraightLineTool::press(ToolContext& c, const PointerEvent& e) {
    c.stroke().startx = e.x();
    c.stroke().starty = e.y();
    rubberband::start(c, e.pos, c.picmain().penWidth);
}

void StraightLineTool::drag(ToolContext& c, const PointerEvent& e) {
    curvedrag::followOrBend(c, e, [&c](const curvegeom::Curve& curve) {
        curvegeom::drawCurve(c.picmain(), curve);
    });
}

void StraightLineTool::release(ToolContext& c, const PointerEvent& e) {
    // A bent line is already on the canvas: the last arcs stay.
    if (c.curve().bending()) return;
    const auto end = stroke::axisEnd(QPointF(c.stroke().startx, c.stroke().starty), e.pos, e.shift);
    // Any keys other than none, Shift alone or Ctrl alone give no end point, and nothing is drawn.
    if (!end) return;
    if (c.lines().nijyuflag != 0) {
        doubleline::draw_nijyusen(c.picmain(), QPointF(c.stroke().startx, c.stroke().starty), *end,
                                  c.lines().nijyuhaba);
    } else {
        c.picmain().line(QPointF(c.stroke().startx, c.stroke().starty), *end);
    }
}

void StraightLineTool::hover(ToolContext& c, QPointF at) {
    hoveroutline::pen(c, at);
}
