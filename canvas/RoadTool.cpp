#include "canvas/RoadTool.h"

#include "canvas/CurveDrag.h"
#include "canvas/FeatureStroke.h"
#include "canvas/RubberBand.h"

namespace {

bool straightMode(const ToolContext& c) {
    return c.variants().roadmassugu == -1;
}
int bandWidth(const ToolContext& c) {
    return c.lines().roadwidth * 5;
}

// The solid white centre line along the recorded path (none on a one-row road,
// whose path stays empty); empties the path.
void drawCentreLine(ToolContext& c) {
    Surface& s = c.picmain();
    if (c.lines().roadwidth != 1) {
        s.penStyle = Surface::PenSolid;
        s.penWidth = 1;
        s.penColor = RoadTool::kCentre;
    }
    featurestroke::drawPath(c);
}

} // namespace

void RoadTool::press(ToolContext& c, const PointerEvent& e) {
    c.savePen();
    c.stroke().startx = e.x();
    c.stroke().starty = e.y();
    if (straightMode(c))
        rubberband::start(c, e.pos, bandWidth(c));
    else
        c.picmain().current = e.pos;
}

void RoadTool::drag(ToolContext& c, const PointerEvent& e) {
    Surface& s = c.picmain();
    if (straightMode(c)) {
        curvedrag::followOrBend(c, e, [&c, &s](const curvegeom::Curve& curve) {
            s.penColor = kBand;
            s.penWidth = bandWidth(c);
            curvegeom::drawCurve(s, curve);
            if (c.lines().roadwidth >= 2) {
                s.penColor = kCentre;
                s.penWidth = 1;
                s.penStyle = Surface::PenDash;
                curvegeom::drawCurve(s, curve);
            }
        });
        return;
    }
    // Freehand: the band follows the pointer; its points make the centre line at
    // release. A one-row road has no centre line, so it records nothing and never fills up.
    s.penColor = kBand;
    s.penWidth = bandWidth(c);
    s.lineTo(e.pos);
    if (c.lines().roadwidth != 1) featurestroke::recordPoint(c, e.pos);
    c.refresh();
    if (featurestroke::pathFull(c)) c.endStroke();
}

void RoadTool::release(ToolContext& c, const PointerEvent& e) {
    Surface& s = c.picmain();
    if (straightMode(c) && !c.curve().bending()) {
        const QPointF start(c.stroke().startx, c.stroke().starty);
        if (const auto end = stroke::axisEnd(start, e.pos, e.shift)) {
            s.penWidth = bandWidth(c);
            s.line(start, *end, kBand);
            if (c.lines().roadwidth > 1) {
                s.penWidth = 1;
                s.penStyle = Surface::PenDash;
                s.line(start, *end, kCentre);
            }
        }
    } else {
        drawCentreLine(c);
    }
    c.restorePen();
}

// A freehand band already on the map gets its centre line; a straight road's
// rubber band simply goes.
void RoadTool::abort(ToolContext& c) {
    drawCentreLine(c);
    Tool::abort(c);
}

bool RoadTool::canBend(const ToolContext& c) const {
    return straightMode(c);
}

bool RoadTool::variantOn(const ToolContext& c) const {
    return !straightMode(c);
}

// The right button switches between straight and freehand roads.
bool RoadTool::choose(ToolContext& c, bool rightButton) {
    int& straight = c.variants().roadmassugu;
    if (rightButton) straight = straight == -1 ? 0 : -1;
    return true;
}
