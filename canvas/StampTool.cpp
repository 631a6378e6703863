#include "canvas/StampTool.h"

#include "canvas/Canvas.h"
#include "canvas/HoverOutline.h"
#include "canvas/StampPlacement.h"

void StampTool::press(Canvas& c, const PointerEvent& e) {
    placeSheetStamp(c, e.pos);
}

void StampTool::hover(Canvas& c, QPointF at) { hoveroutline::stamp(c, at); }
