#include "canvas/EraserTool.h"

#include "canvas/Canvas.h"

void EraserTool::press(Canvas& c, const PointerEvent& e) {
    Surface& s = c.picmain;
    c.motocolor = s.penColor;
    s.penColor = s.backColor();
    c.motowidth = s.penWidth;
    if (c.kesigomusikaku != 0) {
        s.penWidth = 1;
        const QRectF r = c.ov.Shape5.rect;
        s.filledBox(r.topLeft(), QPointF(r.left() + r.width(), r.top() + r.height()), s.backColor());
    } else {
        s.current = e.pos;
    }
}

void EraserTool::drag(Canvas& c, const PointerEvent& e) {
    if (c.kesigomusikaku != 0) return;
    c.picmain.lineTo(e.pos);
    c.refresh();
}

void EraserTool::release(Canvas& c, const PointerEvent&) {
    c.picmain.penColor = c.motocolor;
    c.picmain.penWidth = c.motowidth;
}
