/*
 * Draws a circle centred on the press point: press stores the centre and sets the fill, each move
 * redraws the preview over the backup, and release draws the final circle at the last radius,
 * adding the inner circle of a double line to outlines.
 */
#include "canvas/CircleTool.h"

#include "canvas/StrokeGeometry.h"
#include "canvas/ToolContext.h"
#include "lines/DoubleLine.h"

void CircleTool::press(ToolContext& c, const PointerEvent& e) {
    c.stroke().startx = e.x();
    c.stroke().starty = e.y();
    if (filled_) {
        c.picmain().fillStyle = Surface::FillSolid;
        c.picmain().fillColor = c.picmain().penColor;
    } else {
        c.picmain().fillStyle = Surface::FillTransparent;
    }
}

void CircleTool::drag(ToolContext& c, const PointerEvent& e) {
    const QImage& back = c.picback().image();
    // Restoring the whole backup first erases the previous preview.
    c.picmain().copyRect(back, back.rect(), QPoint(0, 0));
    c.stroke().hankei = stroke::circleRadius(QPointF(c.stroke().startx, c.stroke().starty), e.pos);
    c.picmain().circle(QPointF(c.stroke().startx, c.stroke().starty), c.stroke().hankei);
    c.refresh();
}

void CircleTool::release(ToolContext& c, const PointerEvent&) {
    const QPointF centre(c.stroke().startx, c.stroke().starty);
    // Without a move, hankei is the radius kept from the previous circle.
    c.picmain().circle(centre, c.stroke().hankei);
    if (!filled_ && c.lines().nijyuflag == -1)
        doubleline::innerCircle(c.picmain(), centre, c.stroke().hankei, c.lines().nijyuhaba);
}

// The filled forms are drawn with a solid pen.
bool CircleTool::choose(ToolContext& c, bool) {
    if (filled_) {
        c.picmain().penStyle = Surface::PenSolid;
        c.lines().sentype = 0;
    }
    return true;
}
