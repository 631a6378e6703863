#include "canvas/FloodFillTool.h"

#include "platform/vbmath.h"
#include "canvas/Canvas.h"

void FloodFillTool::press(Canvas& c, const PointerEvent& e) {
    c.picmain().fillStyle = Surface::FillSolid;
    c.picmain().floodFill(QPoint(vbround(e.x()), vbround(e.y())), c.picmain().penColor);
}

// Choosing the bucket asks for the fill colour; a cancel ends the choice there.
bool FloodFillTool::choose(Canvas& c, bool) {
    const auto colour = c.services().chooseColor();
    if (!colour) return false;
    c.picmain().fillColor = colour->rgb() & 0xFFFFFF;
    return true;
}
