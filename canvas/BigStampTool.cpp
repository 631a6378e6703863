#include "canvas/BigStampTool.h"

#include "canvas/Canvas.h"
#include "canvas/StampPlacement.h"

void BigStampTool::press(Canvas& c, const PointerEvent& e) {
    placeBigStamp(c, e.pos);
}
