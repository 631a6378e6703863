/*
 * Each accessor returns the Canvas's own member, so a tool reads and writes the canvas's state
 * directly; the context holds nothing but the reference. Requests such as refresh, setToolState,
 * endStroke and the pen calls run the canvas's methods of the same name. The map is handed out
 * read-only, while the stamp pictures, picback and services are writable only.
 */
#include "canvas/ToolContext.h"

#include "canvas/Canvas.h"

Surface& ToolContext::picmain() {
    return c_.picmain_;
}
const Surface& ToolContext::picmain() const {
    return c_.picmain_;
}
Surface& ToolContext::picback() {
    return c_.picback_;
}
Selection& ToolContext::selection() {
    return c_.selection_;
}
const Selection& ToolContext::selection() const {
    return c_.selection_;
}
Overlays& ToolContext::outlines() {
    return c_.ov_;
}
const Overlays& ToolContext::outlines() const {
    return c_.ov_;
}
void ToolContext::outlinesChanged() {
    c_.outlinesChanged();
}

StrokeState& ToolContext::stroke() {
    return c_.stroke_;
}
const StrokeState& ToolContext::stroke() const {
    return c_.stroke_;
}
CurveState& ToolContext::curve() {
    return c_.curve_;
}
const CurveState& ToolContext::curve() const {
    return c_.curve_;
}
ToolVariants& ToolContext::variants() {
    return c_.variants_;
}
const ToolVariants& ToolContext::variants() const {
    return c_.variants_;
}
StampPictures& ToolContext::stamps() {
    return c_.stamps_;
}
const MapState& ToolContext::map() const {
    return c_.map_;
}
LineSettings& ToolContext::lines() {
    return c_.lines_;
}
const LineSettings& ToolContext::lines() const {
    return c_.lines_;
}
Services& ToolContext::services() {
    return c_.services_;
}

void ToolContext::refresh() {
    c_.refresh();
}
void ToolContext::canvasResized() {
    c_.canvasResized();
}
void ToolContext::setToolState(ToolState state) {
    c_.setToolState(state);
}
ToolState ToolContext::toolState() const {
    return c_.toolState_;
}
ToolState ToolContext::motostate() const {
    return c_.motostate_;
}
QRgb ToolContext::riverColour() const {
    return c_.riverColour_;
}
void ToolContext::restoreUndo(bool pastePlacement) {
    // The ring puts the restored picture on picmain and, outside paste placement, makes picback
    // follow it.
    c_.undo_.restore(c_.picmain_, c_.picback_, pastePlacement);
}
void ToolContext::endStroke() {
    c_.endStroke();
}
void ToolContext::savePen() {
    c_.savePen();
}
void ToolContext::restorePen() {
    c_.restorePen();
}
