#include "canvas/RectangleTool.h"

#include "canvas/Canvas.h"
#include "canvas/StrokeGeometry.h"
#include "lines/DoubleLine.h"

void RectangleTool::press(Canvas& c, const PointerEvent& e) {
    c.stroke().startx = e.x();
    c.stroke().starty = e.y();
    c.ov().Shape6.rect.setSize(QSizeF(1, 1));
    c.ov().Shape6.kind = OverlayShape::Rectangle;
    c.ov().Shape6.width = c.picmain().penWidth;
    c.ov().Shape6.visible = true;
    if (!filled_) c.picmain().fillStyle = Surface::FillTransparent;
    c.overlaysChanged();
}

void RectangleTool::drag(Canvas& c, const PointerEvent& e) {
    if (const auto r = stroke::rubberRect(QPointF(c.stroke().startx, c.stroke().starty), e.pos)) {
        c.ov().Shape6.rect = *r;
        c.overlaysChanged();
    }
}

void RectangleTool::release(Canvas& c, const PointerEvent& e) {
    const QPointF a(c.stroke().startx, c.stroke().starty);
    if (filled_) {
        c.picmain().filledBox(a, e.pos, c.picmain().penColor);
    } else {
        c.picmain().box(a, e.pos);
        if (c.lines().nijyuflag == -1)
            doubleline::innerBox(c.picmain(), a, e.pos, c.lines().nijyuhaba);
    }
    c.ov().Shape6.visible = false;
    c.overlaysChanged();
}

// The filled forms are drawn with a solid pen.
bool RectangleTool::choose(Canvas& c, bool) {
    if (filled_) {
        c.picmain().penStyle = Surface::PenSolid;
        c.lines().sentype = 0;
    }
    return true;
}
