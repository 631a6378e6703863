/*
 * Default steps every tool inherits: hiding outlines and the selection frame, stepping back in the
 * undo ring, forgetting curve state, and ending a stroke that was cut off.
 */
#include "canvas/Tool.h"

#include "canvas/ToolContext.h"

void Tool::deactivate(ToolContext& c) {
    Overlays& ov = c.outlines();
    ov.textOutline.visible = ov.stampOutline.visible = false;
    c.selection().hide();
}

void Tool::pointerLeft(ToolContext& c) {
    Overlays& ov = c.outlines();
    ov.textOutline.visible = ov.stampOutline.visible = ov.penOutline.visible = false;
}

void Tool::undo(ToolContext& c) {
    // false asks for the ordinary ring step, not the paste-placement restore.
    c.restoreUndo(false);
}

void Tool::mapReplaced(ToolContext& c) {
    c.curve() = CurveState();
}

void Tool::abort(ToolContext& c) {
    c.restorePen();
    c.outlines().rubberLine.visible = false;
    c.outlines().shapeBand.visible = false;
}
