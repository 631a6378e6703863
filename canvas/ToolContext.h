// What a tool may touch: the map and its backup, the selection, the outlines, the
// stroke, curve and variant state, the stamp pictures, the pen a stroke borrows,
// the settings it reads and the few requests it makes of the canvas (repaint,
// resize, another tool state, the end of its stroke). The tools get nothing else;
// the canvas hands a context to every tool step.
#pragma once

#include "canvas/CurveState.h"
#include "canvas/MapState.h"
#include "canvas/Overlays.h"
#include "canvas/Selection.h"
#include "canvas/StampPictures.h"
#include "canvas/StrokeState.h"
#include "canvas/ToolState.h"
#include "canvas/ToolVariants.h"
#include "lines/LineSettings.h"
#include "platform/Services.h"
#include "platform/Surface.h"

class Canvas;

class ToolContext {
public:
    explicit ToolContext(Canvas& canvas) : c_(canvas) {}

    Surface& picmain();
    const Surface& picmain() const;
    Surface& picback();
    Selection& selection();
    const Selection& selection() const;
    // Tools change the outlines here and then call outlinesChanged().
    Overlays& outlines();
    const Overlays& outlines() const;
    void outlinesChanged();

    StrokeState& stroke();
    const StrokeState& stroke() const;
    CurveState& curve();
    const CurveState& curve() const;
    ToolVariants& variants();
    const ToolVariants& variants() const;
    StampPictures& stamps();
    const MapState& map() const;
    // Choosing a tool may force a line kind.
    LineSettings& lines();
    const LineSettings& lines() const;
    Services& services();

    // The bitmap changed (repaint), or its size did.
    void refresh();
    void canvasResized();
    // Another tool state (paste placement ending, an edge drag going back).
    void setToolState(ToolState state);
    ToolState toolState() const;
    ToolState motostate() const;
    QRgb riverColour() const;
    // "やりなおす" on the map: one more step back in the undo ring, or, while a paste
    // is placed, the map from before the paste (the ring untouched).
    void restoreUndo(bool pastePlacement);
    // Ends the open stroke through the tool's abort step.
    void endStroke();
    // Borrowing the pen for a stroke: saved at press, put back once at its end.
    void savePen();
    void restorePen();

private:
    Canvas& c_;
};
