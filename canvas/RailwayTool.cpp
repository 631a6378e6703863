#include "canvas/RailwayTool.h"

#include "canvas/FeatureStroke.h"
#include "canvas/RubberBand.h"
#include "canvas/ToolContext.h"
#include "lines/Railway.h"

namespace {

constexpr int kBandWidth = 10;
constexpr QRgb kBandColour = 0x808080;

} // namespace

void RailwayTool::press(ToolContext& c, const PointerEvent& e) {
    c.stroke().startx = e.x();
    c.stroke().starty = e.y();
    c.outlines().rubberLine.colour = kBandColour;
    rubberband::start(c, e.pos, kBandWidth);
    c.savePen();
}

// The curve option never bends a railway: the band always follows.
void RailwayTool::drag(ToolContext& c, const PointerEvent& e) {
    rubberband::follow(c, e);
}

void RailwayTool::release(ToolContext& c, const PointerEvent& e) {
    Surface& s = c.picmain();
    const QPointF start(c.stroke().startx, c.stroke().starty);
    if (const auto end = stroke::axisEnd(start, e.pos, e.shift)) {
        if (c.lines().sitetuflag != 0) {
            s.penWidth = railway::kPrivateLineWidth;
            s.line(start, *end, 0x000000);
            railway::draw_senrositetu(s, start, *end);
        } else {
            const auto o = railway::draw_senro(s, start, *end);
            railway::draw_senrokuro(s, start, *end, o);
        }
    }
    // The JR cells leave the fill black; the saved pen puts back the fill colour
    // the child chose for the flood fill tool too.
    c.restorePen();
}
