/*
 * Sends the big stamp tool's press to placing the stamp at the pointer, and its hover to drawing
 * the stamp's outline there.
 */
#include "canvas/BigStampTool.h"

#include "canvas/HoverOutline.h"
#include "canvas/StampPlacement.h"
#include "canvas/ToolContext.h"

void BigStampTool::press(ToolContext& c, const PointerEvent& e) {
    placeBigStamp(c, e.pos);
}

void BigStampTool::hover(ToolContext& c, QPointF at) {
    hoveroutline::bigStamp(c, at);
}
