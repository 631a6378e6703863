#include "canvas/RectangleTool.h"

#include "canvas/Canvas.h"
#include "canvas/StrokeGeometry.h"
#include "lines/DoubleLine.h"

void RectangleTool::press(Canvas& c, const PointerEvent& e) {
    c.startx = e.x();
    c.starty = e.y();
    c.ov.Shape6.rect.setSize(QSizeF(1, 1));
    c.ov.Shape6.kind = OverlayShape::Rectangle;
    c.ov.Shape6.width = c.picmain.penWidth;
    c.ov.Shape6.visible = true;
    if (!filled_) c.picmain.fillStyle = Surface::FillTransparent;
    c.overlaysChanged();
}

void RectangleTool::drag(Canvas& c, const PointerEvent& e) {
    if (const auto r = stroke::rubberRect(QPointF(c.startx, c.starty), e.pos)) {
        c.ov.Shape6.rect = *r;
        c.overlaysChanged();
    }
}

void RectangleTool::release(Canvas& c, const PointerEvent& e) {
    const QPointF a(c.startx, c.starty);
    if (filled_) {
        c.picmain.filledBox(a, e.pos, c.picmain.penColor);
    } else {
        c.picmain.box(a, e.pos);
        if (c.lines.nijyuflag == -1)
            doubleline::innerBox(c.picmain, a, e.pos, c.lines.nijyuhaba);
    }
    c.ov.Shape6.visible = false;
    c.overlaysChanged();
}
