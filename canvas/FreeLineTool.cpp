#include "canvas/FreeLineTool.h"

#include "canvas/Canvas.h"
#include "canvas/HoverOutline.h"

void FreeLineTool::press(Canvas& c, const PointerEvent& e) { c.picmain().current = e.pos; }

void FreeLineTool::drag(Canvas& c, const PointerEvent& e) {
    c.picmain().lineTo(e.pos);
    c.refresh();
}

void FreeLineTool::hover(Canvas& c, QPointF at) { hoveroutline::pen(c, at); }

// Free lines have no double form: choosing them goes back to single lines.
bool FreeLineTool::choose(Canvas& c, bool) {
    if (c.lines().nijyuflag == -1) c.lines().nijyuflag = 0;
    return true;
}
