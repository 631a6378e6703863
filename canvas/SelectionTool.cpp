#include "canvas/SelectionTool.h"

#include "canvas/Canvas.h"
#include "canvas/StrokeGeometry.h"

void SelectionTool::press(Canvas& c, const PointerEvent& e) {
    c.stroke().startx = e.x();
    c.stroke().starty = e.y();
    c.ov().Shape3.visible = false;
    c.overlaysChanged();
}

void SelectionTool::drag(Canvas& c, const PointerEvent& e) {
    if (const auto r = stroke::rubberRect(QPointF(c.stroke().startx, c.stroke().starty), e.pos)) {
        c.ov().Shape3.rect = *r;
        c.ov().Shape3.visible = true;
        c.overlaysChanged();
    }
}
