#include "canvas/RoadTool.h"

#include "canvas/CurveDrag.h"
#include "canvas/FeatureStroke.h"
#include "canvas/RubberBand.h"

namespace {

bool straightMode(const Canvas& c) {
    return c.variants().roadmassugu == -1;
}
int bandWidth(const Canvas& c) {
    return c.lines().roadwidth * 5;
}

} // namespace

void RoadTool::press(Canvas& c, const PointerEvent& e) {
    c.savePen();
    c.stroke().startx = e.x();
    c.stroke().starty = e.y();
    if (straightMode(c))
        rubberband::start(c, e.pos, bandWidth(c));
    else
        c.picmain().current = e.pos;
}

void RoadTool::drag(Canvas& c, const PointerEvent& e) {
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
    if (!featurestroke::pathHasRoom(c)) return;
    s.penColor = kBand;
    s.penWidth = bandWidth(c);
    s.lineTo(e.pos);
    if (c.lines().roadwidth != 1) featurestroke::recordPoint(c, e.pos);
    c.refresh();
}

void RoadTool::release(Canvas& c, const PointerEvent& e) {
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
    } else if (c.stroke().pathcount >= StrokeState::kPathLength) {
        // A full path was cut short while drawing: a centre line would stop
        // midway, so none is drawn.
        c.stroke().pathcount = 0;
    } else {
        if (c.lines().roadwidth != 1) {
            s.penStyle = Surface::PenSolid;
            s.penWidth = 1;
            s.penColor = kCentre;
        }
        featurestroke::drawPath(c);
    }
    // Every release, the cut-short one too, hands the next tool its own pen back.
    c.restorePen();
}

bool RoadTool::variantOn(const Canvas& c) const { return !straightMode(c); }

// The right button switches between straight and freehand roads.
bool RoadTool::choose(Canvas& c, bool rightButton) {
    int& straight = c.variants().roadmassugu;
    if (rightButton) straight = straight == -1 ? 0 : -1;
    return true;
}
