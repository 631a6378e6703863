// What the canvas logic tells the layer above it: the bitmap, the outlines, the
// size and the tool state changed, or a pop-up menu is wanted at the pointer.
#pragma once

#include "canvas/CanvasPopup.h"
#include "canvas/ToolState.h"

class CanvasHost {
public:
    virtual ~CanvasHost() = default;
    // The bitmap changed: show it.
    virtual void refresh() = 0;
    // An outline moved, appeared or vanished, or the pointer shape changed.
    virtual void outlinesChanged() = 0;
    // The canvas bitmap changed its size.
    virtual void canvasResized() = 0;
    // The tool state changed (by a command or by a tool itself).
    virtual void toolStateChanged(ToolState state) = 0;
    // A non-left press: open this pop-up menu at the pointer.
    virtual void showPopup(CanvasPopup popup) = 0;
};
