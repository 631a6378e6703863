#include "canvas/FreeLineTool.h"

#include "canvas/HoverOutline.h"
#include "canvas/ToolContext.h"

void FreeLineTool::press(ToolContext& c, const PointerEvent& e) {
    c.picmain().current = e.pos;
}

void FreeLineTool::drag(ToolContext& c, const PointerEvent& e) {
    c.picmain().lineTo(e.pos);
    c.refresh();
}

void FreeLineTool::hover(ToolContext& c, QPointF at) {
    hoveroutline::pen(c, at);
}

// Free lines have no double form: choosing them goes back to single lines.
bool FreeLineTool::choose(ToolContext& c, bool) {
    if (c.lines().nijyuflag == -1) c.lines().nijyuflag = 0;
    return true;
}
