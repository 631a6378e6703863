#include "canvas/EraserTool.h"

#include "canvas/Canvas.h"
#include "canvas/HoverOutline.h"

void EraserTool::press(Canvas& c, const PointerEvent& e) {
    Surface& s = c.picmain();
    c.savePen();
    s.penColor = s.backColor();
    if (c.variants().kesigomusikaku != 0) {
        s.penWidth = 1;
        const QRectF r = c.ov().Shape5.rect;
        s.filledBox(r.topLeft(), QPointF(r.left() + r.width(), r.top() + r.height()), s.backColor());
    } else {
        s.current = e.pos;
    }
}

void EraserTool::drag(Canvas& c, const PointerEvent& e) {
    if (c.variants().kesigomusikaku != 0) return;
    c.picmain().lineTo(e.pos);
    c.refresh();
}

void EraserTool::release(Canvas& c, const PointerEvent&) {
    c.restorePen();
}

void EraserTool::hover(Canvas& c, QPointF at) { hoveroutline::pen(c, at); }

bool EraserTool::variantOn(const Canvas& c) const { return c.variants().kesigomusikaku != 0; }

// The right button switches between the round and the square eraser; the outline follows.
bool EraserTool::choose(Canvas& c, bool rightButton) {
    int& square = c.variants().kesigomusikaku;
    if (rightButton) square = square != 0 ? 0 : -1;
    c.ov().Shape5.kind = square != 0 ? OverlayShape::Square : OverlayShape::Circle;
    return true;
}
