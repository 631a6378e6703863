/*
 * A press anchors the selection frame and hides the old one; each drag redraws the frame from that
 * anchor to the pointer.
 */
#include "canvas/SelectionTool.h"

#include "canvas/StrokeGeometry.h"
#include "canvas/ToolContext.h"

void SelectionTool::press(ToolContext& c, const PointerEvent& e) {
    c.stroke().startx = e.x();
    c.stroke().starty = e.y();
    c.selection().hide();
}

void SelectionTool::drag(ToolContext& c, const PointerEvent& e) {
    // A pointer level with the anchor gives no rectangle, so the frame stays as it was.
    if (const auto r = stroke::rubberRect(QPointF(c.stroke().startx, c.stroke().starty), e.pos))
        c.selection().show(*r);
}
