#include "canvas/UserStampTool.h"

#include "canvas/Canvas.h"
#include "canvas/HoverOutline.h"
#include "canvas/StampPlacement.h"

void UserStampTool::press(Canvas& c, const PointerEvent& e) {
    placeUserStamp(c, e.pos);
}

void UserStampTool::hover(Canvas& c, QPointF at) { hoveroutline::stamp(c, at); }
