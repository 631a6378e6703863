/*
 * A rectangle is dragged out in three steps: press records the start corner and shows the shape
 * band at the pen width, drag resizes the band through stroke::rubberRect, and release draws the
 * box and hides the band.
 */
#include "canvas/RectangleTool.h"

#include "canvas/StrokeGeometry.h"
#include "canvas/ToolContext.h"
#include "lines/DoubleLine.h"

void RectangleTool::press(ToolContext& c, const PointerEvent& e) {
    c.stroke().startx = e.x();
    c.stroke().starty = e.y();
    c.outlines().shapeBand.rect.setSize(QSizeF(1, 1));
    c.outlines().shapeBand.kind = OverlayShape::Rectangle;
    c.outlines().shapeBand.width = c.picmain().penWidth;
    c.outlines().shapeBand.visible = true;
    // The outline form sets a transparent fill for the box drawn at release; the filled form
    // leaves the fill style as it is.
    if (!filled_) c.picmain().fillStyle = Surface::FillTransparent;
    c.outlinesChanged();
}

void RectangleTool::drag(ToolContext& c, const PointerEvent& e) {
    // When rubberRect gives no rectangle, the band keeps its last rect and no change is reported.
    if (const auto r = stroke::rubberRect(QPointF(c.stroke().startx, c.stroke().starty), e.pos)) {
        c.outlines().shapeBand.rect = *r;
        c.outlinesChanged();
    }
}

void RectangleTool::release(ToolContext& c, const PointerEvent& e) {
    const QPointF a(c.stroke().startx, c.stroke().starty);
    if (filled_) {
        c.picmain().filledBox(a, e.pos, c.picmain().penColor);
    } else {
        c.picmain().box(a, e.pos);
        // nijyuflag -1 selects double lines, so an inner box is added using nijyuhaba.
        if (c.lines().nijyuflag == -1)
            doubleline::innerBox(c.picmain(), a, e.pos, c.lines().nijyuhaba);
    }
    c.outlines().shapeBand.visible = false;
    c.outlinesChanged();
}

// The filled forms are drawn with a solid pen.
bool RectangleTool::choose(ToolContext& c, bool) {
    if (filled_) {
        c.picmain().penStyle = Surface::PenSolid;
        c.lines().sentype = 0;
    }
    return true;
}
