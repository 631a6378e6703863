#include "canvas/StampTool.h"

#include "canvas/Canvas.h"
#include "canvas/StampPlacement.h"

void StampTool::press(Canvas& c, const PointerEvent& e) {
    placeSheetStamp(c, e.pos);
}
