// The canvas logic alone, without an editor or a window: a tool state, a filled
// undo ring and pointer steps with button and shift state; the tools' own state
// through a ToolContext.
#pragma once

#include "canvas/Canvas.h"
#include "support/ScriptedServices.h"
#include "support/TestBasics.h"

// The canvas's undo ring, for a test to step back on or scribble in; the canvas
// itself hands it to nobody.
inline UndoRing& undoOf(Canvas& c) {
    return const_cast<UndoRing&>(c.undo());
}

struct CanvasRig {
    MapState map;
    LineSettings lines;
    ScriptedServices services;
    Canvas c{map, lines, services};
    ToolContext tools{c};

    explicit CanvasRig(int tool) {
        c.startValues();
        c.chooseTool(ToolState(tool));
    }
    void press(QPointF p, int shift = 0, int button = PointerEvent::Left) {
        c.press({button, shift, p});
    }
    void drag(QPointF p, int shift = 0, int buttons = PointerEvent::Left) {
        c.move({buttons, shift, p});
    }
    void release(QPointF p, int shift = 0, int button = PointerEvent::Left) {
        c.release({button, shift, p});
    }
};
