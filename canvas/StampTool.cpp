/*
 * Places the current sheet's stamp at a press, shows the stamp outline on hover, and repeats it at
 * the stored point.
 */
#include "canvas/StampTool.h"

#include "canvas/HoverOutline.h"
#include "canvas/StampPlacement.h"
#include "canvas/ToolContext.h"

void StampTool::press(ToolContext& c, const PointerEvent& e) {
    placeSheetStamp(c, e.pos);
}

void StampTool::hover(ToolContext& c, QPointF at) {
    hoveroutline::stamp(c, at);
}

void StampTool::placeAgain(ToolContext& c) {
    placeSheetStamp(c, QPointF(c.stroke().startx, c.stroke().starty));
}
