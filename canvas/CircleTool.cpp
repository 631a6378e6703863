#include "canvas/CircleTool.h"

#include "canvas/Canvas.h"
#include "canvas/StrokeGeometry.h"
#include "lines/DoubleLine.h"

void CircleTool::press(Canvas& c, const PointerEvent& e) {
    c.startx = e.x();
    c.starty = e.y();
    if (filled_) {
        c.picmain.fillStyle = Surface::FillSolid;
        c.picmain.fillColor = c.picmain.penColor;
    } else {
        c.picmain.fillStyle = Surface::FillTransparent;
    }
}

void CircleTool::drag(Canvas& c, const PointerEvent& e) {
    const QImage& back = c.picback.image();
    c.picmain.copyRect(back, back.rect(), QPoint(0, 0));
    c.hankei = stroke::circleRadius(QPointF(c.startx, c.starty), e.pos);
    c.picmain.circle(QPointF(c.startx, c.starty), c.hankei);
    c.refresh();
}

void CircleTool::release(Canvas& c, const PointerEvent&) {
    const QPointF centre(c.startx, c.starty);
    c.picmain.circle(centre, c.hankei);
    if (!filled_ && c.lines.nijyuflag == -1)
        doubleline::innerCircle(c.picmain, centre, c.hankei, c.lines.nijyuhaba);
}
