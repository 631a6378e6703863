#include "canvas/FloodFillTool.h"

#include "canvas/ToolContext.h"
#include "platform/vbmath.h"

void FloodFillTool::press(ToolContext& c, const PointerEvent& e) {
    c.picmain().fillStyle = Surface::FillSolid;
    c.picmain().floodFill(QPoint(vbround(e.x()), vbround(e.y())), c.picmain().penColor);
}

// Choosing the bucket asks for the fill colour; a cancel ends the choice there.
bool FloodFillTool::choose(ToolContext& c, bool) {
    const auto colour = c.services().chooseColor();
    if (!colour) return false;
    c.picmain().fillColor = colour->rgb() & 0xFFFFFF;
    return true;
}
