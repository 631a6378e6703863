#include "canvas/PasteTool.h"

#include "canvas/ToolContext.h"
#include "platform/vbmath.h"

void PasteTool::press(ToolContext& c, const PointerEvent& e) {
    const Selection& s = c.selection();
    // A hidden frame (after "やりなおす") holds nothing to grab: the press ends
    // the placement, so a drag cannot bring the undone picture back.
    if (s.grabs(e.pos)) {
        // The grab offset: the picture keeps its place under the pointer while dragged.
        c.stroke().startx = float(e.pos.x() - s.frame().left());
        c.stroke().starty = float(e.pos.y() - s.frame().top());
        return;
    }
    // Leaving the placement takes the frame away.
    c.setToolState(ToolState::Selection);
}

void PasteTool::drag(ToolContext& c, const PointerEvent& e) {
    Selection& s = c.selection();
    if (!s.framed()) return;
    if (s.grabs(e.pos))
        s.moveTo(QPointF(e.pos.x() - c.stroke().startx, e.pos.y() - c.stroke().starty));
    // picback still holds the map from before the paste: the picture is drawn anew
    // over it at every move, so it never smears.
    Surface& map = c.picmain();
    map.copyRect(c.picback().image(), c.picback().image().rect(), QPoint(0, 0));
    const QRectF& frame = s.frame();
    const QRect part(0, 0, vbround(frame.width()), vbround(frame.height()));
    map.copyRect(s.picture().image(), part, QPoint(vbround(frame.left()), vbround(frame.top())));
    c.refresh();
}

void PasteTool::undo(ToolContext& c) {
    c.restoreUndo(true);
}

// The picture stays where it lies on the old map; the new map ends its placement.
void PasteTool::mapReplaced(ToolContext& c) {
    Tool::mapReplaced(c);
    c.setToolState(ToolState::Selection);
}
