// How the command layer tells the windows what changed. Every window that shows
// part of the map's state listens; each method has an empty default, so a window
// hears only what it shows.
#pragma once

#include "canvas/CanvasPopup.h"
#include "canvas/ToolState.h"

class EditorListener {
public:
    virtual ~EditorListener() = default;
    // The canvas bitmap changed: show it again.
    virtual void canvasChanged() {}
    // An outline moved, appeared or vanished, or the pointer shape changed.
    virtual void overlaysChanged() {}
    // The canvas bitmap changed its size.
    virtual void canvasResized() {}
    // The tool state changed, by a command or by a tool itself.
    virtual void toolStateChanged(ToolState) {}
    // A non-left press on the canvas wants this pop-up menu at the pointer.
    virtual void popupRequested(CanvasPopup) {}
    // The stamp scale changed (index into the scale table, -1 for none).
    virtual void stampScaleChanged(int) {}
    // The stamp turn changed (quarter turns 0..3).
    virtual void rotationChanged(int) {}
    // The system clipboard's content changed (this program's copy or another's),
    // or a paste learnt more of it.
    virtual void clipboardChanged() {}
};
