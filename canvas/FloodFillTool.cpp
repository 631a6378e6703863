#include "canvas/FloodFillTool.h"

#include "app/vbmath.h"
#include "canvas/Canvas.h"

void FloodFillTool::press(Canvas& c, const PointerEvent& e) {
    c.picmain.fillStyle = Surface::FillSolid;
    c.picmain.floodFill(QPoint(vbround(e.x()), vbround(e.y())), c.picmain.penColor);
}
