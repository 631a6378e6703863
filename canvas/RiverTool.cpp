#include "canvas/RiverTool.h"

#include "canvas/CurveDrag.h"
#include "canvas/FeatureStroke.h"
#include "canvas/HoverOutline.h"
#include "canvas/RubberBand.h"

namespace {

bool straightMode(const ToolContext& c) {
    return c.variants().kawamassugu != 0;
}
bool framed(const ToolContext& c) {
    return c.lines().kawawaku != 0;
}
// The whole width, which is also the frame's; the water inside a frame is
// narrower by three pixels on each side.
int outerWidth(const ToolContext& c) {
    return c.lines().futosa * 4 + 8;
}
int innerWidth(const ToolContext& c) {
    return c.lines().futosa * 4 + 2;
}

// The water inside a freehand frame, along the recorded path; empties the path.
void drawWater(ToolContext& c) {
    Surface& s = c.picmain();
    s.penWidth = innerWidth(c);
    s.penColor = c.riverColour();
    featurestroke::drawPath(c);
}

} // namespace

void RiverTool::press(ToolContext& c, const PointerEvent& e) {
    Surface& s = c.picmain();
    s.current = e.pos;
    c.stroke().startx = e.x();
    c.stroke().starty = e.y();
    c.savePen();
    s.penColor = c.riverColour();
    s.penWidth = outerWidth(c);
    c.outlines().rubberLine.width = outerWidth(c);
    if (straightMode(c)) rubberband::start(c, e.pos, outerWidth(c));
}

void RiverTool::drag(ToolContext& c, const PointerEvent& e) {
    Surface& s = c.picmain();
    if (straightMode(c)) {
        curvedrag::followOrBend(c, e, [&c, &s](const curvegeom::Curve& curve) {
            s.penWidth = outerWidth(c);
            if (framed(c)) {
                s.penColor = kFrame;
                curvegeom::drawCurve(s, curve);
                s.penWidth = innerWidth(c);
                s.penColor = c.riverColour();
            }
            curvegeom::drawCurve(s, curve);
        });
        return;
    }
    if (framed(c)) {
        // The frame is drawn first as a grey band; the water goes inside it at release.
        s.penColor = kFrame;
        s.penWidth = outerWidth(c);
        s.lineTo(e.pos);
        featurestroke::recordPoint(c, e.pos);
    } else {
        s.penWidth = outerWidth(c);
        s.lineTo(e.pos);
    }
    c.refresh();
    if (featurestroke::pathFull(c)) c.endStroke();
}

void RiverTool::release(ToolContext& c, const PointerEvent& e) {
    Surface& s = c.picmain();
    const QPointF start(c.stroke().startx, c.stroke().starty);
    if (straightMode(c)) {
        if (!c.curve().bending()) {
            if (const auto end = stroke::axisEnd(start, e.pos, e.shift)) {
                s.penWidth = outerWidth(c);
                if (framed(c)) {
                    s.line(start, *end, kFrame);
                    s.penWidth = innerWidth(c);
                }
                s.line(start, *end);
            }
        }
    } else if (framed(c)) {
        drawWater(c);
    }
    c.restorePen();
}

// A freehand frame already on the map gets its water; a straight river's rubber
// band simply goes.
void RiverTool::abort(ToolContext& c) {
    if (!straightMode(c) && framed(c)) drawWater(c);
    Tool::abort(c);
}

bool RiverTool::canBend(const ToolContext& c) const {
    return straightMode(c);
}

void RiverTool::hover(ToolContext& c, QPointF at) {
    hoveroutline::pen(c, at);
}

int RiverTool::penWidth(const LineSettings& lines) const { return lines.riverWidth(); }

bool RiverTool::variantOn(const ToolContext& c) const {
    return straightMode(c);
}

// The right button switches between freehand and straight rivers.
bool RiverTool::choose(ToolContext& c, bool rightButton) {
    int& straight = c.variants().kawamassugu;
    if (rightButton) straight = straight != 0 ? 0 : -1;
    return true;
}
