#include "canvas/FreeLineTool.h"

#include "canvas/Canvas.h"

void FreeLineTool::press(Canvas& c, const PointerEvent& e) { c.picmain.current = e.pos; }

void FreeLineTool::drag(Canvas& c, const PointerEvent& e) {
    c.picmain.lineTo(e.pos);
    c.refresh();
}
