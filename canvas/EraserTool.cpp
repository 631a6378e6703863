/*
 * Erasing paints in the back colour: press borrows the pen, then either wipes the pen outline's
 * square at once (square eraser, kesigomusikaku nonzero) or starts a line that drag extends (round
 * eraser). Release puts the pen back.
 */
#include "canvas/EraserTool.h"

#include "canvas/HoverOutline.h"
#include "canvas/ToolContext.h"

void EraserTool::press(ToolContext& c, const PointerEvent& e) {
    Surface& s = c.picmain();
    c.savePen();
    s.penColor = s.backColor();
    if (c.variants().kesigomusikaku != 0) {
        s.penWidth = 1;
        // The square is the pen outline last placed by hover, so the wipe covers the square that
        // was shown rather than one centred on e.pos.
        const QRectF r = c.outlines().penOutline.rect;
        s.filledBox(r.topLeft(), QPointF(r.left() + r.width(), r.top() + r.height()), s.backColor());
    } else {
        s.current = e.pos;
    }
}

void EraserTool::drag(ToolContext& c, const PointerEvent& e) {
    // The square eraser does all its wiping at press, so dragging adds nothing.
    if (c.variants().kesigomusikaku != 0) return;
    c.picmain().lineTo(e.pos);
    c.refresh();
}

void EraserTool::release(ToolContext& c, const PointerEvent&) {
    c.restorePen();
}

void EraserTool::hover(ToolContext& c, QPointF at) {
    hoveroutline::pen(c, at);
}

bool EraserTool::variantOn(const ToolContext& c) const {
    return c.variants().kesigomusikaku != 0;
}

namespace {
void shapePenOutline(ToolContext& c) {
    c.outlines().penOutline.kind =
        c.variants().kesigomusikaku != 0 ? OverlayShape::Square : OverlayShape::Circle;
}
} // namespace

void EraserTool::activate(ToolContext& c) {
    shapePenOutline(c);
}

void EraserTool::deactivate(ToolContext& c) {
    Tool::deactivate(c);
    c.outlines().penOutline.kind = OverlayShape::Circle;
}

// The right button switches between the round and the square eraser; the outline follows.
bool EraserTool::choose(ToolContext& c, bool rightButton) {
    int& square = c.variants().kesigomusikaku;
    // Any nonzero value counts as square, so the toggle maps it to 0 and 0 to -1.
    if (rightButton) square = square != 0 ? 0 : -1;
    shapePenOutline(c);
    return true;
}
