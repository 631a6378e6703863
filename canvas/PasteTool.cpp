#include "canvas/PasteTool.h"

#include "platform/vbmath.h"
#include "canvas/Canvas.h"

namespace {
bool strictlyInside(const QRectF& r, QPointF p) {
    return r.left() < p.x() && p.x() < r.left() + r.width() && r.top() < p.y() &&
           p.y() < r.top() + r.height();
}
} // namespace

void PasteTool::press(Canvas& c, const PointerEvent& e) {
    OverlayShape& frame = c.ov().Shape3;
    // A hidden frame (after "やりなおす") holds nothing to grab: the press ends
    // the placement, so a drag cannot bring the undone picture back.
    if (frame.visible && strictlyInside(frame.rect, e.pos)) {
        // The grab offset: the picture keeps its place under the pointer while dragged.
        c.stroke().startx = float(e.pos.x() - frame.rect.left());
        c.stroke().starty = float(e.pos.y() - frame.rect.top());
        return;
    }
    c.setToolState(ToolState::Selection);
    frame.visible = false;
    c.overlaysChanged();
}

void PasteTool::drag(Canvas& c, const PointerEvent& e) {
    OverlayShape& frame = c.ov().Shape3;
    if (!frame.visible) return;
    if (strictlyInside(frame.rect, e.pos)) {
        frame.rect.moveTopLeft(QPointF(e.pos.x() - c.stroke().startx, e.pos.y() - c.stroke().starty));
        c.overlaysChanged();
    }
    // picback still holds the map from before the paste: the picture is drawn anew
    // over it at every move, so it never smears.
    Surface& map = c.picmain();
    map.copyRect(c.picback().image(), c.picback().image().rect(), QPoint(0, 0));
    const QRect part(0, 0, vbround(frame.rect.width()), vbround(frame.rect.height()));
    map.copyRect(c.piccopy().image(), part,
                 QPoint(vbround(frame.rect.left()), vbround(frame.rect.top())));
    c.refresh();
}
