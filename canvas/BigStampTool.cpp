#include "canvas/BigStampTool.h"

#include "canvas/Canvas.h"
#include "canvas/HoverOutline.h"
#include "canvas/StampPlacement.h"

void BigStampTool::press(Canvas& c, const PointerEvent& e) {
    placeBigStamp(c, e.pos);
}

void BigStampTool::hover(Canvas& c, QPointF at) { hoveroutline::bigStamp(c, at); }
