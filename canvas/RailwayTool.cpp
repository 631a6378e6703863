#include "canvas/RailwayTool.h"

#include "canvas/Canvas.h"
#include "canvas/FeatureStroke.h"
#include "canvas/RubberBand.h"
#include "lines/Railway.h"

namespace {

constexpr int kBandWidth = 10;
constexpr QRgb kBandColour = 0x808080;

void keep(Canvas& c, const doubleline::Offsets& o) {
    c.senrodx = o.senrodx;
    c.senrody = o.senrody;
    c.habax = o.habax;
    c.habay = o.habay;
}

} // namespace

void RailwayTool::press(Canvas& c, const PointerEvent& e) {
    c.startx = e.x();
    c.starty = e.y();
    c.ov.Line1.colour = kBandColour;
    rubberband::start(c, e.pos, kBandWidth);
    featurestroke::savePen(c);
}

// The curve option never bends a railway: the band always follows.
void RailwayTool::drag(Canvas& c, const PointerEvent& e) {
    rubberband::follow(c, e);
}

void RailwayTool::release(Canvas& c, const PointerEvent& e) {
    Surface& s = c.picmain;
    const QPointF start(c.startx, c.starty);
    // The JR cells leave the fill black; the fill colour the child chose for the
    // flood fill tool must survive a railway.
    const int fillStyle = s.fillStyle;
    const QRgb fillColor = s.fillColor;
    if (const auto end = stroke::axisEnd(start, e.pos, e.shift)) {
        if (c.lines.sitetuflag != 0) {
            s.penWidth = railway::kPrivateLineWidth;
            s.line(start, *end, 0x000000);
            keep(c, railway::draw_senrositetu(s, start, *end));
        } else {
            const auto o = railway::draw_senro(s, start, *end);
            keep(c, o);
            railway::draw_senrokuro(s, start, *end, o);
        }
    }
    s.fillStyle = fillStyle;
    s.fillColor = fillColor;
    featurestroke::restorePen(c);
}
