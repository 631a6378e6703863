#include "canvas/UserStampTool.h"

#include "canvas/Canvas.h"
#include "canvas/StampPlacement.h"

void UserStampTool::press(Canvas& c, const PointerEvent& e) {
    placeUserStamp(c, e.pos);
}
